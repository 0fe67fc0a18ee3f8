#pragma once
#include <QIcon>

#include "ui/widgets/frame_controls.h"

namespace zenkora {

// Our own toolbar pictures, drawn in code so they scale with the button size.
QIcon toolIcon(ToolIcon icon);
// The cross of every window's own close button, the style's title-bar one, so that all
// the frameless windows close under the same picture.
QIcon windowCloseIcon();

}  // namespace zenkora
