#include "ui/substitutions/substitutions_menu.h"

#include <QTabWidget>

#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

void wireSubstitutionsMenu(MainWindow& m) {
    SubstitutionsPage& page = *m.substitutionsPage();
    LoadPage& load = *m.loadPage();
    page.useListMenu(load.PopupMenu1, load.Qoshish1, load.Malumotnitaxrirlash1, load.Ochirish1, load.Chopetish3,
                     [&m] { return m.currentPage() == MainWindow::almashtirishlar; });
}

}  // namespace zenkora
