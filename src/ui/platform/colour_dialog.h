#pragma once
#include <QColor>
#include <optional>

class QWidget;

namespace zenkora {

// Gives Qt's colour dialog the program's sixteen custom colours. Qt keeps them for the
// whole run (and across runs in its own settings), so they are set again before every
// dialog: each opens with the same slots, whatever an earlier dialog or run left there.
void presetCustomColours();

// Runs the colour dialog from `initial`; nothing when it is cancelled.
std::optional<QColor> pickColour(const QColor& initial, QWidget* parent);

}  // namespace zenkora
