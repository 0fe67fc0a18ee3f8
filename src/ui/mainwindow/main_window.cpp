#include "ui/mainwindow/main_window.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_commands.h"
#include "ui/load/load_page.h"
#include "ui/platform/platform.h"
#include "ui/widgets/artwork.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/window_set.h"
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
    sahifalarniQurish();
    // Queued: the page's layout has given the panes their heights by then.
    connect(timetablePage, &TimetablePage::splitShown, this, &MainWindow::panellarKurindi, Qt::QueuedConnection);
    menyularniQurish();
    holatSatriniQurish();
    izohlarniUlash();
    sarlavhaniYangilash();
}

MainWindow::~MainWindow() = default;

Platform& MainWindow::platform() {
    if (windows_) return windows_->platform;
    if (!ownPlatform_) ownPlatform_ = std::make_unique<Platform>();
    return *ownPlatform_;
}

void MainWindow::sarlavhaniYangilash() {
    setWindowTitle(q(school_.jadvalnomi + school_.tx().shell.sarlavhaQushimchasi));
}

void MainWindow::sahifalarniQurish() {
    const Texts& t = tx();
    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    TabbedNotebook1->setDocumentMode(false);
    listsPage = new ListsPage(t);
    loadPage = new LoadPage(t);
    timetablePage = new TimetablePage(t);
    timetablePage->attach(school_, &platform().cursors);
    connect(timetablePage, &TimetablePage::statusText, this, &MainWindow::setStatusText);
    connect(timetablePage, &TimetablePage::sinfTanlandi, this, [this](int c) { sinftanlov = c; });
    connect(timetablePage, &TimetablePage::ustozTanlandi, this, [this](int t) { ustoztanlov = t; });
    timetablePage->setConfirm([this](const std::string& savol) {
        const EditingTexts& e = school_.tx().editing;
        return mymessagedlg(savol, DialogKind::confirmation, mbOK | mbCancel, {e.ha, e.yuq}) == mrOk;
    });
    substitutionsPage = new SubstitutionsPage(school_, this);
    TabbedNotebook1->addTab(listsPage, q(t.shell.sahifalar[0]));
    TabbedNotebook1->addTab(loadPage, q(t.shell.sahifalar[1]));
    TabbedNotebook1->addTab(timetablePage, q(t.shell.sahifalar[2]));
    TabbedNotebook1->addTab(substitutionsPage, q(t.shell.sahifalar[3]));
    setCentralWidget(TabbedNotebook1);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &MainWindow::TabbedNotebook1Change);
    connect(TabbedNotebook1, &QTabWidget::tabBarClicked, this, [this] { TabbedNotebook1Click(); });

    // The pages' own switches.
    connect(listsPage->TabSet1, &QTabBar::currentChanged, this, [this](int tab) {
        platform().sounds.play(Sound::mhmm);
        TabSet1Change(tab, sinftopildi);
    });
    connect(loadPage->TabSet2, &QTabBar::currentChanged, this, [this](int tab) {
        platform().sounds.play(Sound::mhmm);
        TabSet2Change(tab, sinftopildi);
    });
    connect(loadPage->Panel10, &QPushButton::clicked, this, &MainWindow::Panel10Click);
    yuklamaSahifasiniUlash(*this);
    connect(timetablePage, &TimetablePage::viewChanged, this, &MainWindow::TabbedNotebook2Change);
    connect(substitutionsPage->ComboBox7, &QComboBox::currentIndexChanged, this, &MainWindow::ComboBox7Change);
    tahrirlashniUlash();
}

void MainWindow::holatSatriniQurish() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);
    bar->setStyleSheet(QStringLiteral("#StatusBar1 { background: rgb(166,202,240); }"
                                      "#StatusBar1 QLabel { padding: 1px 4px; }"));
    panel0_ = new QLabel(bar);
    panel0_->setObjectName("StatusPanel0");
    panel0_->setFixedWidth(600);
    panel1_ = new QLabel(bar);
    panel1_->setObjectName("StatusPanel1");
    panel1_->setFixedWidth(50);
    bar->addWidget(panel0_);
    bar->addWidget(panel1_);
    setStatusBar(bar);
}

QLabel* MainWindow::statusPanel(int panel) const { return panel == 0 ? panel0_ : panel == 1 ? panel1_ : nullptr; }

void MainWindow::setStatusText(int panel, const QString& text) {
    QLabel* l = statusPanel(panel);
    if (!l) return;
    l->setText(text);
    // The count panel is 50 pixels wide, and wider where the count would not fit in it:
    // the label's own size hint counts its frame, margins and the indent it draws with.
    // The hints' panel gives up what the count panel grows by, so that the bar still
    // holds both.
    if (l == panel1_) {
        const int was = l->minimumWidth();
        const int now = std::max(was <= 50 ? 50 : std::min(was, 100), l->sizeHint().width() + 2);
        l->setFixedWidth(now);
        panel0_->setFixedWidth(std::max(0, panel0_->minimumWidth() - (now - was)));
    }
}

QString MainWindow::statusText(int panel) const {
    const QLabel* l = statusPanel(panel);
    return l ? l->text() : QString();
}

void MainWindow::hammasiniYoz(int count) {
    setStatusText(1, q(tx().shell.hammasi) + QString::number(count) + q(tx().shell.ta));
}

void MainWindow::bandKursor() {
    CursorSlots& c = platform().cursors;
    c.eskikursor = c.screenSlot();
    c.setScreenSlot(CursorSlots::band);
}

void MainWindow::kursorniQaytarish() {
    CursorSlots& c = platform().cursors;
    c.setScreenSlot(c.eskikursor);
}

int MainWindow::mymessagedlg(const std::string& msg, DialogKind kind, Buttons buttons,
                         const std::vector<std::string>& captions) {
    std::array<QString, buttonKindCount> standard;
    for (std::size_t k = 0; k < standard.size(); ++k) standard[k] = q(tx().shell.standartTugmalar[k]);
    QStringList labels;
    for (const std::string& c : captions) labels << q(c);
    const CursorSlots& cursors = platform().cursors;
    // The dialog belongs to whichever window asked; while a secondary window works the main
    // window is disabled, and a dialog owned by it would be disabled too.
    QWidget* owner = QApplication::activeWindow();
    if (!owner || !owner->isEnabled()) owner = isEnabled() ? this : nullptr;
    MessageDialog dialog(q(tx().shell.dialogSarlavhasi), q(msg), kind, buttons, labels, standard,
                         cursors.cursor(cursors.handSlot()), owner);
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) cursors.setControlSlot(b, cursors.handSlot());
    return dialog.exec();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The splash window is the application's main window: closing it ends the run.
    if (windows_ && windows_->splashWindow) windows_->splashWindow->close();
}

void MainWindow::boshlanishQadami2() {
    loadPage->Panel16->move(72, loadPage->Panel16->y());
    timetablePage->resetOverviewChoices();
    const CursorSlots& cursors = platform().cursors;
    for (QToolButton* b : findChildren<QToolButton*>()) cursors.setControlSlot(b, cursors.buttonSlot());
    for (QTabBar* t : findChildren<QTabBar*>()) cursors.setControlSlot(t, cursors.handSlot());
    for (QTreeWidget* l : findChildren<QTreeWidget*>()) cursors.setControlSlot(l->viewport(), cursors.listSlot());
    cursors.setControlSlot(loadPage->reja->viewport(), cursors.listSlot());
    sarlavhaniYangilash();
    loadPage->TabSet2->setCurrentIndex(0);
    timetablePage->writeGridHeaders(tx());
    std::tie(sinfrbalandlik, sinfjbalandlik) = timetablePage->paneHeights(TimetablePage::sinflar);
    std::tie(ustozrbalandlik, ustozjbalandlik) = timetablePage->paneHeights(TimetablePage::ustozlar);
    sinfjbalandlik += 5;
    ustozjbalandlik += 5;
    // A page never shown has not been laid out: its panes' heights say nothing yet, so the
    // designed three to one holds until the page's first showing divides it by that ratio.
    if (!timetablePage->shownSplitHeight(TimetablePage::sinflar) || sinfrbalandlik < 80) sinfrbalandlik = ustozrbalandlik = 330, sinfjbalandlik = ustozjbalandlik = 115;
    school_.sinfsoni = school_.fansoni = school_.xonasoni = school_.ustozsoni = 0;
    // The lists page is the one shown at start: give its count at once.
    TabSet1Change(listsPage->TabSet1->currentIndex(), sinftopildi);
    for (QComboBox* c : {loadPage->Comfan, loadPage->Comustoz, loadPage->Comsinf})
        if (c->count() > 0) c->setCurrentIndex(0);
}

}  // namespace zenkora
