// The main window's menu command "Shrift", and the way the lists' font and colours reach
// the pages.
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/settings/list_appearance.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

void MainWindow::useListAppearance(ListAppearance* lists) {
    listAppearance_ = lists;
    if (!lists) return;
    connect(lists, &ListAppearance::listFontChanged, this, &MainWindow::setListFont);
    connect(lists, &ListAppearance::listColoursChanged, this, &MainWindow::setListColours);
}

void MainWindow::setListFont(const ListFont& font) {
    listsPage_->setListFont(font);
    loadPage_->setListFont(font);
    timetablePage_->setListFont(font);
    substitutionsPage_->setListFont(font);
}

void MainWindow::setListColours(const ListColours& colours) {
    listsPage_->setListColours(colours);
    loadPage_->setListColours(colours);
    timetablePage_->setListColours(colours);
    substitutionsPage_->setListColours(colours);
}

void MainWindow::chooseListFont() {
    if (!listAppearance_) return;
    platform().sounds.play(Sound::oynachiq);
    // Closing the dialog, confirmed or not, asks for the refresh, which runs after it.
    listAppearance_->chooseFont();
    platform().sounds.play(Sound::ciqish);
}

}  // namespace zenkora
