// How the main window's parts follow its size, and how the timetable's expand buttons
// give the timetable the whole screen.
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QEvent>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <array>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/widgets/frame_controls.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/message_dialog.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

namespace {

// Widths of the filter strips by toolbar style (large, medium, small): how much less than
// the window's width each strip is.
struct StripWidths {
    int panel1, shape2, panel2, shape1, panel14, panel15, shape7;
};
constexpr std::array<StripWidths, 3> stripWidths = {{
    {525, 527, 308, 309, 310, 318, 322},
    {420, 422, 250, 252, 252, 260, 264},
    {233, 235, 143, 144, 145, 153, 157},
}};

}  // namespace

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QRect frame = frameGeometry();
    applyResizeRule(std::max(frame.width(), width()), std::max(frame.height(), height()));
}

void MainWindow::applyResizeRule(int W, int H) {
    const StripWidths& s = stripWidths[static_cast<std::size_t>(std::clamp(toolbarStyle, 1, 3) - 1)];
    loadPage_->fitFilterStrip(W - s.panel1, W - s.shape2);
    listsPage_->setClassFilterWidths(W - s.panel2, W - s.shape1);
    substitutionsPage_->resizeTeacherFilter(W - s.panel14, W - s.panel15, W - s.shape7);
    if (W < minimumWidth()) return;

    // 100 pixels for the count, or what its text needs where that is more; the hints'
    // panel gives up what the count takes beyond 100.
    const int count = std::max(100, statusPanel(1)->sizeHint().width() + 2);
    statusPanel(0)->setFixedWidth(W - 20 - count);
    statusPanel(1)->setFixedWidth(count);
    fitHintPanel();

    shareGridHeights(H);

    // Full integers: a byte would wrap on windows wider than about 1600 pixels. The week
    // grids take the width whichever page is shown: the overview's period cells paint at
    // their own columns' width, and a resize on its page left the day columns as narrow as
    // its periods until the next resize.
    katakeni = roundHalfEven((W - 80) / 6.0);
    timetablePage_->setDayWidth(katakeni);
}

// The grids keep their remembered share of the page; the lesson lists take the rest.
// While the status bar shows, the menus, the chooser tabs and the status bar go and the
// window is maximised; otherwise they come back and the window keeps its state.
void MainWindow::toggleExpanded() {
    QStatusBar* bar = statusBar();
    const bool hide = bar->isVisible();
    for (QAction* menu : menuBar()->actions()) menu->setVisible(!hide);
    timetablePage_->showChooserTabs(!hide);
    bar->setVisible(!hide);
    if (hide) showMaximized();
}

void MainWindow::shareGridHeights(int H) {
    timetablePage_->divideSplit(TimetablePage::sinflar, H - 150, classGridHeight_, classListHeight_);
    timetablePage_->divideSplit(TimetablePage::ustozlar, H - 150, teacherGridHeight_, teacherListHeight_);
}

// A splitter hidden while the window was sized does not keep the sizes it was told: each
// showing divides its laid-out height again in the remembered ratio.
void MainWindow::splitterShown(int view) {
    const std::optional<int> h = timetablePage_->shownSplitHeight(view);
    if (!h) return;
    const bool classes = view == TimetablePage::sinflar;
    const int grid = classes ? classGridHeight_ : teacherGridHeight_;
    const int list = classes ? classListHeight_ : teacherListHeight_;
    timetablePage_->divideSplit(view, *h, grid, list);
}

}  // namespace zenkora
