#pragma once
#include <QPoint>
#include <optional>

class QWidget;

namespace zenkora {

// Gives a window that is about to be shown its size and its place, once: its inside
// centred on its owner's inside (the top-level window of its parent), or, when it is
// given a place, the top-left corner of its inside there. Either way the whole window,
// frame included, stays on the owner's screen as far as its size allows. The window is
// then shown where it stands, and whatever the window manager does with it stands:
// nothing answers the manager's moves. A window without a visible owner and without a
// place is left where Qt puts it.
void placeBeforeShowing(QWidget* window, std::optional<QPoint> place = std::nullopt);

// Every layout inside a window that is not yet shown takes its size now rather than on the
// window's first showing: a box's layout tells the window's layout of a new size only
// through an event still waiting in the queue, so the innermost are settled first.
void settleLayouts(QWidget& window);

}  // namespace zenkora
