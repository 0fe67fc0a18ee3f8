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
void MainWindow::TabbedNotebook2Change(int page) {
    platform().sounds.play(Sound::mhmm);
    timetablePage->refreshView(page, sinftanlov, ustoztanlov);
}
void MainWindow::ComboBox6Change() { timetablePage->refreshOverview(); }

// Substitutions page.
void MainWindow::ComboBox7Change() { hammasiniYoz(substitutionsPage->ComboBox7Change()); }

// Printing: print_commands.cpp.

}  // namespace zenkora
