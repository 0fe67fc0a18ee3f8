// Main-window commands whose work belongs to other parts of the program. Each starts
// empty (or with the least the frame needs) and gets its body in its own part's file:
// move the line from here to there.
#include <QComboBox>
#include <QTabBar>
#include <QTreeWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

// Lists page: lists_commands.cpp.

// Timetable pages.
void MainWindow::showTimetableView(int page) {
    platform().sounds.play(Sound::mhmm);
    timetablePage_->refreshView(page, sinftanlov, ustoztanlov);
}
void MainWindow::repaintOverview() { timetablePage_->refreshOverview(); }

// Substitutions page.
void MainWindow::showSubstitutions() { showCount(substitutionsPage_->refillList()); }

// Printing: print_commands.cpp.

}  // namespace zenkora
