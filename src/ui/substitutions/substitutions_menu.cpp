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
    SubstitutionsPage& page = *m.substitutionsPage();
    LoadPage& load = *m.loadPage();
    QMenu* menu = load.PopupMenu1;
    QTreeWidget* list = page.zamenlist;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, menu,
                     [menu, list](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
    menuKeysFirst(list, menu);
    const std::pair<QAction*, QToolButton*> entries[] = {
        {load.Qoshish1, page.SpeedButton46},
        {load.Malumotnitaxrirlash1, page.SpeedButton47},
        {load.Ochirish1, page.SpeedButton48},
        {load.Chopetish3, page.SpeedButton49},
    };
    for (const auto& [entry, button] : entries)
        QObject::connect(entry, &QAction::triggered, button, [&m, button = button] {
            if (m.currentPage() == MainWindow::almashtirishlar) button->click();
        });
}

}  // namespace zenkora
