// Main-window commands whose work belongs to other parts of the program. Each starts
// empty (or with the least the frame needs) and gets its body in its own part's file:
// move the line from here to there.
#include <QComboBox>
#include <QTabBar>
#include <QTreeWidget>

#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

// Timetable editing.
void MainWindow::Darsjadvalinitozalash1Click() {}

// Lists page.
void MainWindow::SpeedButton1Click() {}
void MainWindow::SpeedButton2Click() {}
void MainWindow::TabSet1Change(int newTab, uint8_t&) {
    listsPage->showTab(newTab);
    if (QTreeWidget* list = listsPage->list(newTab)) hammasiniYoz(list->topLevelItemCount());
}

// Loads page.
void MainWindow::SpeedButton4Click() {}
void MainWindow::SpeedButton6Click() {}
void MainWindow::TabSet2Change(int newTab, uint8_t&) {
    loadPage->showView(newTab);
    if (newTab == LoadPage::reja_) hammasiniYoz(school_.sinfsoni);
}
void MainWindow::Panel10Click() {}
void MainWindow::ComboBox9Change() {}
void MainWindow::Button1Click() {}

// Timetable pages.
void MainWindow::TabbedNotebook2Change(int) {}

// Substitutions page.
void MainWindow::ComboBox7Change() { hammasiniYoz(substitutionsPage->zamenlist->topLevelItemCount()); }

// Printing: print_commands.cpp.

}  // namespace zenkora
