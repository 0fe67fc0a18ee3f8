/*
 * Shares the loads page's context menu onto the substitutions list. The menu's add, change, remove
 * and print entries then click the matching toolbar buttons of the substitutions page.
 */
#include "ui/substitutions/substitutions_menu.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/widgets/menu_keys.h"

namespace zenkora {

void wireSubstitutionsMenu(MainWindow& m) {
    SubstitutionsPage& page = *m.substitutionsPage;
    LoadPage& load = *m.loadPage;
    load.shareMenu(page.zamenlist);
    const std::pair<LoadPage::MenuEntry, QToolButton*> entries[] = {
        {LoadPage::MenuEntry::add, page.SpeedButton46},
        {LoadPage::MenuEntry::change, page.SpeedButton47},
        {LoadPage::MenuEntry::remove, page.SpeedButton48},
        {LoadPage::MenuEntry::print, page.SpeedButton49},
    };
    // An entry clicks its button only while the notebook shows the substitutions tab, so from
    // other tabs the shared entries do nothing here. The button pointer is captured by value
    // because the array ends with this function, while `m` is held by reference.
    for (const auto& [entry, button] : entries)
        load.onMenuEntry(entry, button, [&m, button = button] {
            if (m.TabbedNotebook1->currentIndex() == MainWindow::almashtirishlar) button->click();
        });
}

}  // namespace zenkora
