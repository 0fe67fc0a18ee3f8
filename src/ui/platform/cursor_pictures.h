#pragma once
#include <QCursor>

namespace zenkora {

// Our own picture of a cursor slot 1..12, drawn in code.
QCursor cursorPicture(int slot);

}  // namespace zenkora
