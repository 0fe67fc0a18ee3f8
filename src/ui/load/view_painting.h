#pragma once
// How the loads page's two big views paint their cells: the curriculum grid's texts from
// the cell's edge with its chequered stripes, the lesson list's stripes by lesson.
class QTableWidget;
class QTreeWidget;

namespace zenkora {

void rejaKataklariniChizish(QTableWidget* reja);  // curriculum_grid.cpp
void syukQatorlariniChizish(QTreeWidget* syuk);   // load_page_lists.cpp

}  // namespace zenkora
