// The status-bar hints of the toolbars: each page writes the hints of its own controls
// into panel 0 when the mouse moves over them.
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

void MainWindow::connectHints() {
    const PageHints& hints = tx().shell.pageHints;
    const auto show = [this](const QString& text) { setStatusText(0, text); };
    listsPage_->installStatusHints(hints.lists, show);
    loadPage_->installStatusHints(hints.load, show);
    timetablePage_->installStatusHints(hints.timetable, show);
    substitutionsPage_->installStatusHints(hints.substitutions, show);
}

}  // namespace zenkora
