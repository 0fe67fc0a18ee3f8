// Main-window commands whose work belongs to other parts of the program. Each starts
// empty (or with the least the frame needs) and gets its body in its own part's file:
// move the line from here to there.
#include <QComboBox>
#include <QTabBar>
#include <QTreeWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/platform/platform.h"
#include "ui/load/load_page.h"
#include "ui/shell/main_window.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

// Timetable editing.
void TForm2::Darsjadvalinitozalash1Click() {}

// Lists page.
void TForm2::SpeedButton1Click() {}
void TForm2::SpeedButton2Click() {}
void TForm2::TabSet1Change(int newTab, uint8_t&) {
    listsPage->showTab(newTab);
    if (QTreeWidget* list = listsPage->list(newTab)) hammasiniYoz(list->topLevelItemCount());
}

// Loads page.
void TForm2::SpeedButton4Click() {}
void TForm2::SpeedButton6Click() {}
void TForm2::TabSet2Change(int newTab, uint8_t&) {
    loadPage->showView(newTab);
    if (newTab == LoadPage::reja_) hammasiniYoz(school_.sinfsoni);
}
void TForm2::Panel10Click() {}
void TForm2::ComboBox9Change() {}
void TForm2::Button1Click() {}

// Timetable pages.
void TForm2::TabbedNotebook2Change(int page) {
    platform().sounds.play(Sound::mhmm);
    timetablePage->TabbedNotebook2Change(page, sinftanlov, ustoztanlov);
}

// Substitutions page.
void TForm2::ComboBox7Change() { hammasiniYoz(substitutionsPage->zamenlist->topLevelItemCount()); }

// Printing.
void TForm2::SpeedButton10Click() {}
void TForm2::SpeedButton11Click() {}
void TForm2::SpeedButton19Click() {}
void TForm2::SpeedButton29Click() {}
void TForm2::SpeedButton50Click() {}
void TForm2::SpeedButton25Click() {}
void TForm2::SpeedButton49Click() {}

}  // namespace zenkora
