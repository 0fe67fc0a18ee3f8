#include "ui/mainwindow/search_launch.h"

#include "ui/builder/search_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"
#include "ui/widgets/open_over.h"
#include "ui/platform/platform.h"

namespace zenkora {

void connectSearchLaunch(WindowSet& w) {
    MainWindow* main = w.mainWindow;
    SearchWindow* search = w.builderWindow;
    search->setConfirm([main](const std::string& question, const std::string& yes, const std::string& no) {
        return main->platform().messages.show(question, DialogKind::confirmation, mbOK | mbCancel, {yes, no}) == mrOk;
    });
    const std::string& hint = main->tx().builder.ishgaTushirish;
    main->timetablePage()->setSearchHint(q(hint));
    QObject::connect(main->timetablePage(), &TimetablePage::searchRequested, search, [search] {
        search->launch();
        openOver(search);
    });
    // The pages behind the window show each timetable it puts into the school, and the
    // school as it is when it closes.
    TimetablePage* page = main->timetablePage();
    QObject::connect(search, &SearchWindow::committed, page, &TimetablePage::showPlacements);
    QObject::connect(search, &SearchWindow::closed, page, &TimetablePage::showPlacements);
}

}  // namespace zenkora
