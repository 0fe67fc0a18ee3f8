#pragma once
class QWidget;

namespace zenkora {

// Gives a borderless window a rectangle with elliptic corners of the given diameter
// as its shape, covering (0, 0) to (width, height).
void setRoundedShape(QWidget* window, int width, int height, int cornerDiameter);

// Lets the user drag a borderless window by pressing on one of its parts: each part
// passed here moves its top-level window when the left button goes down on it.
void moveWindowByPressing(QWidget* part);

// The keyboard layout the program once forced for its shortcuts: Linux keeps the user's
// layout and Qt matches shortcuts by key, so there is nothing to do.
inline void usKlaviaturasi() {}

}  // namespace zenkora
