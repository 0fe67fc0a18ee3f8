#pragma once
#include <QIcon>

#include "ui/widgets/frame_controls.h"

namespace zenkora {

// Our own toolbar pictures, drawn in code so they scale with the button size.
QIcon toolIcon(ToolIcon icon);

}  // namespace zenkora
