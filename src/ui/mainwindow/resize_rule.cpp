// How the main window's parts follow its size.
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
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
#include "ui/widgets/message_dialog.h"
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

void setWidth(QWidget* w, int width) {
    if (w) w->resize(std::max(0, width), w->height());
}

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

    shareGridHeights(H);

    // Full integers: a byte would wrap on windows wider than about 1600 pixels.
    katakeni = roundHalfEven((W - 80) / 6.0);
    int pictureWidth = katakeni + 3;
    if (timetablePage_->TabbedNotebook2->currentIndex() == TimetablePage::maktab) {
        const int S = timetablePage_->HeaderControl1->sectionSize(6);
        const int C = timetablePage_->umumiyr->columnCount();
        if (C > 2) {
            const double perDay = (C - 2) / 6.0;
            pictureWidth = roundHalfEven(S / perDay) + 1;
            katakeni = roundHalfEven(S / perDay) - 2;
        }
    }
    katak = QImage(std::max(1, pictureWidth), 32, QImage::Format_RGB32);
    katak.fill(Qt::white);
    timetablePage_->setDayWidth(katakeni);
}

// The grids keep their remembered share of the page; the lesson lists take the rest.
void MainWindow::shareGridHeights(int H) {
    auto share = [H](QSplitter* splitter, int grid, int list) {
        if (grid + list <= 0) return;
        const int gridHeight = roundHalfEven(static_cast<double>(H - 150) * grid / (grid + list));
        splitter->setSizes({gridHeight, std::max(0, H - 150 - gridHeight)});
    };
    share(timetablePage_->Splitter1, classGridHeight_, classListHeight_);
    share(timetablePage_->Splitter2, teacherGridHeight_, teacherListHeight_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && timetablePage_ &&
        (watched == timetablePage_->Splitter1 || watched == timetablePage_->Splitter2)) {
        auto* splitter = static_cast<QSplitter*>(watched);
        // Queued: the page's layout has given the panes their heights by then.
        QMetaObject::invokeMethod(this, [this, splitter] { splitterShown(splitter); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// A splitter hidden while the window was sized does not keep the sizes it was told: each
// showing divides its laid-out height again in the remembered ratio.
void MainWindow::splitterShown(QSplitter* splitter) {
    if (!splitter->isVisible()) return;
    const bool classes = splitter == timetablePage_->Splitter1;
    const int grid = classes ? classGridHeight_ : teacherGridHeight_;
    const int list = classes ? classListHeight_ : teacherListHeight_;
    if (grid + list <= 0) return;
    const int h = splitter->height() - splitter->handleWidth();
    const int gridHeight = roundHalfEven(static_cast<double>(h) * grid / (grid + list));
    splitter->setSizes({gridHeight, std::max(0, h - gridHeight)});
}

}  // namespace zenkora
