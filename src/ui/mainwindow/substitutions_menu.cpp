/*
 * Hands the load page's list menu to the substitutions page, whose entries then act only while
 * almashtirishlar is the current page.
 */
#include "ui/mainwindow/substitutions_menu.h"

#include <QTabWidget>

#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

void wireSubstitutionsMenu(MainWindow& m) {
    m.substitutionsPage()->useListMenu(*m.loadPage(), [&m] { return m.currentPage() == MainWindow::almashtirishlar; });
}

}  // namespace zenkora
