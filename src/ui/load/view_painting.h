#pragma once
// How the loads page's lesson list paints its stripes by lesson (the curriculum grid's
// cells paint themselves: curriculum_cells.h).
class QTreeWidget;

namespace zenkora {

void syukQatorlariniChizish(QTreeWidget* syuk);  // load_page_lists.cpp

}  // namespace zenkora
