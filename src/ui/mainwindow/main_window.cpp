#include "ui/mainwindow/main_window.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/mainwindow/load_commands.h"
#include "ui/load/load_page.h"
#include "ui/platform/platform.h"
#include "ui/widgets/letter_refusal.h"
#include "ui/widgets/artwork.h"
#include "ui/widgets/page_options.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/mainwindow/window_set.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

MainWindow::MainWindow(School& school, WindowSet* windows, QWidget* parent)
    : QMainWindow(parent), school_(school), windows_(windows) {
    setObjectName("Form2");
    setWindowIcon(programIcon());
    setMinimumSize(480, 445);
    resize(850, 639);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Messages go through the platform's service: it takes the edition's captions, and the
    // main window as the owner of last resort.
    platform().messages.setTexts(&school_.tx().shell);
    platform().messages.setFallbackOwner(this);
    setRefusalServices({[this] { platform().sounds.beep(); },
                        [this](const std::string& message) {
                            platform().messages.show(message, DialogKind::warning, mbOK, {tx().shell.tugmaOk});
                        },
                        &tx().document});
    buildPages();
    // Queued: the page's layout has given the panes their heights by then.
    connect(timetablePage_, &TimetablePage::splitShown, this, &MainWindow::splitterShown, Qt::QueuedConnection);
    buildMenus();
    buildStatusBar();
    connectHints();
    updateCaption();
}

MainWindow::~MainWindow() {
    platform().messages.setFallbackOwner(nullptr);
    setRefusalServices({});
}

Platform& MainWindow::platform() {
    if (windows_) return windows_->platform;
    if (!ownPlatform_) ownPlatform_ = std::make_unique<Platform>();
    return *ownPlatform_;
}

void MainWindow::updateCaption() {
    setWindowTitle(q(school_.jadvalnomi + school_.tx().shell.sarlavhaQushimchasi));
}

void MainWindow::buildPages() {
    const Texts& t = tx();
    pageTabs_ = new QTabWidget(this);
    pageTabs_->setObjectName("TabbedNotebook1");
    pageTabs_->setDocumentMode(false);
    listsPage_ = new ListsPage(t);
    loadPage_ = new LoadPage(t);
    timetablePage_ = new TimetablePage(t);
    timetablePage_->attach(school_, &platform().cursors);
    connect(timetablePage_, &TimetablePage::statusText, this, &MainWindow::setStatusText);
    connect(timetablePage_, &TimetablePage::sinfTanlandi, this, [this](int c) { sinftanlov = c; });
    connect(timetablePage_, &TimetablePage::ustozTanlandi, this, [this](int t) { ustoztanlov = t; });
    timetablePage_->setConfirm([this](const std::string& savol) {
        const EditingTexts& e = school_.tx().editing;
        return platform().messages.show(savol, DialogKind::confirmation, mbOK | mbCancel, {e.ha, e.yuq}) == mrOk;
    });
    substitutionsPage_ = new SubstitutionsPage(school_, platform(), this);
    pageTabs_->addTab(listsPage_, q(t.shell.sahifalar[0]));
    pageTabs_->addTab(loadPage_, q(t.shell.sahifalar[1]));
    pageTabs_->addTab(timetablePage_, q(t.shell.sahifalar[2]));
    pageTabs_->addTab(substitutionsPage_, q(t.shell.sahifalar[3]));
    setCentralWidget(pageTabs_);
    connect(pageTabs_, &QTabWidget::currentChanged, this, &MainWindow::enterPage);
    connect(pageTabs_, &QTabWidget::tabBarClicked, this, [this] { clearHint(); });

    // The pages' own switches.
    connect(listsPage_, &ListsPage::tabChosen, this, [this](int tab) {
        platform().sounds.play(Sound::mhmm);
        showListTab(tab);
    });
    connect(loadPage_, &LoadPage::viewChosen, this, [this](int tab) {
        platform().sounds.play(Sound::mhmm);
        showLoadView(tab);
    });
    connect(loadPage_, &LoadPage::groupingPressed, this, &MainWindow::switchGrouping);
    yuklamaSahifasiniUlash(*this);
    connect(timetablePage_, &TimetablePage::viewChanged, this, &MainWindow::showTimetableView);
    connect(timetablePage_, &TimetablePage::expandRequested, this, &MainWindow::toggleExpanded);
    connect(substitutionsPage_, &SubstitutionsPage::teacherFilterChanged, this, &MainWindow::showSubstitutions);
    connect(substitutionsPage_, &SubstitutionsPage::refillRequested, this, &MainWindow::showSubstitutions);
    connectEditing();
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);
    bar->setStyleSheet(QStringLiteral("#StatusBar1 { background: rgb(166,202,240); }"
                                      "#StatusBar1 QLabel { padding: 1px 4px; }"));
    hintPanel_ = new QLabel(bar);
    hintPanel_->setObjectName("StatusPanel0");
    hintPanel_->setFixedWidth(600);
    hintPanel_->setWordWrap(true);
    countPanel_ = new QLabel(bar);
    countPanel_->setObjectName("StatusPanel1");
    countPanel_->setFixedWidth(50);
    bar->addWidget(hintPanel_);
    bar->addWidget(countPanel_);
    setStatusBar(bar);
}

QLabel* MainWindow::statusPanel(int panel) const { return panel == 0 ? hintPanel_ : panel == 1 ? countPanel_ : nullptr; }

void MainWindow::setStatusText(int panel, const QString& text) {
    QLabel* l = statusPanel(panel);
    if (!l) return;
    l->setText(text);
    if (l == hintPanel_) fitHintPanel();
    // The count panel is 50 pixels wide, and wider where the count would not fit in it:
    // the label's own size hint counts its frame, margins and the indent it draws with.
    // The hints' panel gives up what the count panel grows by, so that the bar still
    // holds both.
    if (l == countPanel_) {
        const int was = l->minimumWidth();
        const int now = std::max(was <= 50 ? 50 : std::min(was, 100), l->sizeHint().width() + 2);
        l->setFixedWidth(now);
        hintPanel_->setFixedWidth(std::max(0, hintPanel_->minimumWidth() - (now - was)));
        fitHintPanel();
    }
}

// A hint longer than its panel is wide (the Russian print hints, any hint in a narrow
// window) goes on as many lines as it needs, and the status bar grows for as long as it
// shows: cut at the panel's edge it said nothing of the formats it offers.
void MainWindow::fitHintPanel() {
    const int needed = hintPanel_->heightForWidth(hintPanel_->width());
    if (needed > hintPanel_->heightForWidth(QWIDGETSIZE_MAX)) {
        hintPanel_->setFixedHeight(needed);
    } else {  // one line: the bar's own height, as the count beside it has
        hintPanel_->setMinimumHeight(0);
        hintPanel_->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

QString MainWindow::statusText(int panel) const {
    const QLabel* l = statusPanel(panel);
    return l ? l->text() : QString();
}

void MainWindow::showCount(int count) {
    setStatusText(1, q(tx().shell.hammasi) + QString::number(count) + q(tx().shell.ta));
}

void MainWindow::showBusyCursor() {
    CursorSlots& c = platform().cursors;
    c.eskikursor = c.screenSlot();
    c.setScreenSlot(CursorSlots::band);
}

void MainWindow::restoreCursor() {
    CursorSlots& c = platform().cursors;
    c.setScreenSlot(c.eskikursor);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    firstShow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // The splash window is the application's main window: closing it ends the run.
    if (windows_ && windows_->splashWindow) windows_->splashWindow->close();
}

void MainWindow::setPageOptions(const PageOptions& o) {
    // The resize rule sizes the filter strips by the style.
    toolbarStyle = o.toolbarStyle;
    if (!o.valid()) return;
    if (o.cursors) giveCursorSlot(*o.cursors, pageTabs_, o.cursors->handSlot());
    listsPage_->setPageOptions(o);
    loadPage_->setPageOptions(o);
    timetablePage_->setPageOptions(o);
    substitutionsPage_->setPageOptions(o);
}

void MainWindow::finishStartup() {
    loadPage_->placeTeacherStrip();
    timetablePage_->resetOverviewChoices();
    const CursorSlots& cursors = platform().cursors;
    for (QWidget* own : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(pageTabs_->tabBar()), static_cast<QWidget*>(statusBar())})
        giveStartupCursors(own, cursors);
    listsPage_->useStartupCursors(cursors);
    loadPage_->useStartupCursors(cursors);
    timetablePage_->useStartupCursors(cursors);
    substitutionsPage_->useStartupCursors(cursors);
    // The windows made over this one have no cursors of their own to set: they take the
    // start-up cursors with it.
    for (QWidget* owned : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (owned->isWindow()) giveStartupCursors(owned, cursors);
    updateCaption();
    loadPage_->chooseView(0);
    timetablePage_->writeGridHeaders(tx());
    std::tie(classGridHeight_, classListHeight_) = timetablePage_->paneHeights(TimetablePage::sinflar);
    std::tie(teacherGridHeight_, teacherListHeight_) = timetablePage_->paneHeights(TimetablePage::ustozlar);
    classListHeight_ += 5;
    teacherListHeight_ += 5;
    // A page never shown has not been laid out: its panes' heights say nothing yet, so the
    // designed three to one holds until the page's first showing divides it by that ratio.
    if (!timetablePage_->shownSplitHeight(TimetablePage::sinflar) || classGridHeight_ < 80) classGridHeight_ = teacherGridHeight_ = 330, classListHeight_ = teacherListHeight_ = 115;
    // The program starts on a new, untitled document (the splash has just named it and set
    // its settings): whatever the tables held, it counts no class, subject, room or
    // teacher. A document named on the command line is opened only at the first showing.
    school_.sinfsoni = school_.fansoni = school_.xonasoni = school_.ustozsoni = 0;
    // The lists page is the one shown at start: give its count at once.
    showListTab(listsPage_->currentTab());
    loadPage_->rewindFilters();
}

}  // namespace zenkora
