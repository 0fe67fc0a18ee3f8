#pragma once
// What the four pick-list refills of the main window share (MainWindow::refillClassLists,
// refillSubjectLists, refillRoomLists, refillTeacherLists, in pick_lists.cpp): the shared
// filling of lists and grids, and the tab strips that follow a pick list.
#include <QString>

#include "ui/widgets/pick_list_fill.h"

class QComboBox;
class QTabBar;

namespace zenkora {

// Makes the tab strip hold one tab per item of the combo box, in its order, each tab's
// text being the item's between `around` on both sides. No change handler runs.
void varaqlarniTuldirish(QTabBar* tabs, const QComboBox* combo, const QString& around = {});

}  // namespace zenkora
