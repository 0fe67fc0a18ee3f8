#include "ui/builder/search_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/builder/evaluation.h"
#include "ui/builder/search_session.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

const QColor red(255, 140, 140);
const QColor green(140, 255, 140);
constexpr int idleInterval = 1000;  // the search timer's interval while no search runs

// A number in the general floating-point format with the editions' decimal comma, as the
// opening counts write it whatever the system's locale says; never "-0".
QString decimalText(double v) {
    if (v == 0) v = 0;
    QString t = QString::number(v, 'g', 15);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The counts of a penalty record in the order of the edits 2..13 (1 and 6 are halved).
std::array<int32_t, 14> penaltyCounts(const jarimatype& j) {
    return {0,           j.sinfqolgan,  j.kamkunlar, j.kopkunlar,  j.sinfdarcha, j.urinxato,   j.ustozqolgan,
            j.ustozdarcha, j.ketmaket, j.bittadars, j.binolar,    j.gigiyena17, j.gigiyena89, j.chegaralar};
}

QString clockText(qint64 ms) {
    const qint64 sekund = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(sekund / 3600, 2, 10, QLatin1Char('0'))
        .arg(sekund / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(sekund % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

SearchWindow::SearchWindow(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form18");
    setWindowFlag(Qt::FramelessWindowHint);
    const BuilderTexts& t = school.tx().builder;
    setWindowTitle(q(t.sarlavha));

    iconLabel = new QLabel(this);
    iconLabel->setObjectName("Image1");
    iconLabel->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(24, 24));
    titleLabel = new QLabel(q(t.ustaNomi), this);
    titleLabel->setObjectName("Panel2");
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setAutoFillBackground(true);
    closeButton = new QToolButton(this);
    closeButton->setObjectName("SpeedButton4");
    closeButton->setText(QStringLiteral("x"));
    closeButton->setIcon(windowCloseIcon());
    closeButton->setToolTip(q(t.oynaniYopish));
    moveWindowByPressing(iconLabel);
    moveWindowByPressing(titleLabel);
    auto* sarlavha = new QHBoxLayout;
    sarlavha->addWidget(iconLabel);
    sarlavha->addWidget(titleLabel, 1);
    sarlavha->addWidget(closeButton);

    const auto countsGroup = [this](const char* name, const std::string& title) {
        auto* g = new QGroupBox(q(title), this);
        g->setObjectName(name);
        g->setEnabled(false);  // the counts are only shown
        readableWhenDisabled(g);
        new QGridLayout(g);
        return g;
    };
    classesGroup = countsGroup("GroupBox1", t.sinflarGuruhi);
    teachersGroup = countsGroup("GroupBox2", t.ustozlarGuruhi);
    hygieneGroup = countsGroup("GroupBox3", t.gigiyenaGuruhi);
    for (int i = 1; i <= 13; ++i) {
        QGroupBox* g = i <= 5 ? classesGroup : i <= 10 ? teachersGroup : hygieneGroup;
        auto* grid = static_cast<QGridLayout*>(g->layout());
        penaltyEdits[i] = new QLineEdit(g);
        penaltyEdits[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        penaltyEdits[i]->setReadOnly(true);
        penaltyEdits[i]->setMaximumWidth(110);
        // The frame is disabled, yet the counts are what the user reads: keep them legible.
        QPalette p = penaltyEdits[i]->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        penaltyEdits[i]->setPalette(p);
        auto* label = new QLabel(q(t.jarimaNomlari[i]), g);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(penaltyEdits[i], row, 1);
    }

    auto* valuePanel = new QWidget(this);
    valuePanel->setObjectName("Panel3");
    auto* qiymat = new QHBoxLayout(valuePanel);
    auto* qiymatNomi = new QLabel(q(t.qiymatNomi), valuePanel);
    qiymatNomi->setObjectName("Label14");
    valueEdit = new QLineEdit(valuePanel);
    valueEdit->setObjectName("Edit14");
    valueEdit->setReadOnly(true);
    qiymat->addWidget(qiymatNomi);
    qiymat->addWidget(valueEdit, 1);
    statusEdit = new QLineEdit(this);
    statusEdit->setObjectName("Edit15");
    statusEdit->setReadOnly(true);

    modeCombo = new QComboBox(this);
    modeCombo->setObjectName("ComboBox1");
    // A fixed list: a typed text would be neither mode, and the search would never stop
    // nor put a better trial in.
    modeCombo->setEditable(false);
    for (const std::string& r : t.rejimlar) modeCombo->addItem(q(r));
    modeCombo->setCurrentIndex(t.boshlangichRejim);
    const auto commandButton = [this](const char* name, const std::string& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(q(text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    startButton = commandButton("SpeedButton1", t.boshlash);
    stopButton = commandButton("SpeedButton2", t.toxtatish);
    acceptButton = commandButton("SpeedButton3", t.qabulQilish);
    // Accept comes and goes while the pointer rests on the row: hidden, it keeps its room,
    // so that Stop never slides to where Accept then appears.
    QSizePolicy keepsRoom = acceptButton->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    acceptButton->setSizePolicy(keepsRoom);
    acceptButton->hide();
    auto* boshqaruv = new QHBoxLayout;
    boshqaruv->addWidget(modeCombo, 1);
    boshqaruv->addWidget(startButton);
    boshqaruv->addWidget(stopButton);
    boshqaruv->addWidget(acceptButton);

    timeLabel = new QLabel(timeText_, this);
    timeLabel->setObjectName("StaticText1");
    countLabel = new QLabel(this);
    countLabel->setObjectName("StaticText2");
    auto* vaqtNomi = new QLabel(q(t.vaqtNomi), this);
    vaqtNomi->setObjectName("Label15");
    auto* sanoqNomi = new QLabel(q(t.sanoqNomi), this);
    sanoqNomi->setObjectName("Label16");
    exitButton = new QPushButton(q(t.chiqish), this);
    exitButton->setObjectName("Button1");
    exitButton->setAutoDefault(false);
    auto* pastki = new QHBoxLayout;
    pastki->addWidget(vaqtNomi);
    pastki->addWidget(timeLabel);
    pastki->addSpacing(16);
    pastki->addWidget(sanoqNomi);
    pastki->addWidget(countLabel, 1);
    pastki->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    auto* jarimalar = new QHBoxLayout;
    jarimalar->addWidget(classesGroup);
    jarimalar->addWidget(teachersGroup);
    layout->addLayout(jarimalar);
    layout->addWidget(hygieneGroup);
    layout->addWidget(valuePanel);
    layout->addWidget(statusEdit);
    layout->addLayout(boshqaruv);
    layout->addLayout(pastki);

    searchTimer = new QTimer(this);
    searchTimer->setObjectName("Timer1");
    searchTimer->setInterval(idleInterval);
    clockTimer = new QTimer(this);
    clockTimer->setObjectName("Timer2");
    clockTimer->setInterval(1000);
    connect(searchTimer, &QTimer::timeout, this, &SearchWindow::searchStep);
    connect(clockTimer, &QTimer::timeout, this, &SearchWindow::tickClock);
    searchTimer->start();
    clockTimer->start();

    connect(startButton, &QToolButton::clicked, this, &SearchWindow::startSearch);
    connect(stopButton, &QToolButton::clicked, this, &SearchWindow::stopSearch);
    connect(acceptButton, &QToolButton::clicked, this, &SearchWindow::acceptWaitingTrial);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::close);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::close);
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::launch() {
    searchCount_ = 0;
    trialWaiting_ = false;
    stopped_ = false;
    // The window outlives its openings: nothing of the last one's search shows.
    clock_.invalidate();
    timeText_ = clockText(0);
    timeLabel->setText(timeText_);
    countLabel->clear();
    session_ = std::make_unique<SearchSession>(school_);
}

void SearchWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    showOpeningState();
}

void SearchWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    endSession();
}

void SearchWindow::showOpeningState() {
    acceptButton->hide();
    if (!session_) launch();
    showAccepted();
    const bool tuliq = penaltyEdits[1]->text() == QLatin1String("0");
    const BuilderTexts& t = school_.tx().builder;
    statusEdit->setText(tuliq ? q(t.jadvalTuzilganOchilishda)
                              : q(t.jadvalTugallanmagan) + penaltyEdits[1]->text() + q(t.jadvalTugallanmaganOxiri));
    colour(statusEdit, tuliq);
    for (int i = 1; i <= 13; ++i) colour(penaltyEdits[i], penaltyEdits[i]->text() == QLatin1String("0"));
    platform_.sounds.play(Sound::oynachiq);
}

void SearchWindow::endSession() {
    searchCount_ = 0;
    searchTimer->setInterval(idleInterval);
    // A trial that was not accepted is dropped; a construction still running is let finish
    // (it reads the school, which may change once the window is closed) and thrown away.
    session_.reset();
#ifdef __GLIBC__
    // The session held the builder's tables, megabytes; freed, they would stay with the
    // process until it ends. Hand them back now.
    malloc_trim(0);
#endif
    // The window's drawing buffer is as large as the window and outlives a hide; it is
    // made again when the window next shows. Not from inside the hide itself.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible()) destroy();
        },
        Qt::QueuedConnection);
    trialWaiting_ = false;
    platform_.sounds.play(Sound::ciqish);
    emit closed();
}

// The accepted timetable's counts in full, and its value.
void SearchWindow::showAccepted() {
    const jarimatype& a = session_->builder().qabuljarima();
    const std::array<int32_t, 14> n = penaltyCounts(a);
    for (int i = 1; i <= 13; ++i) penaltyEdits[i]->setText(QString::number(n[static_cast<std::size_t>(i)]));
    penaltyEdits[1]->setText(q(yarimSoatMatni(a.sinfqolgan)));
    penaltyEdits[6]->setText(q(yarimSoatMatni(a.ustozqolgan)));
    penaltyEdits[3]->setText(QStringLiteral("0"));
    valueEdit->setText(decimalText(-a.qiymat));
}

// The last trial's counts, each beside the accepted one.
void SearchWindow::showTrial() {
    const jarimatype& x = session_->builder().sinovjarima();
    const jarimatype& a = session_->builder().qabuljarima();
    const std::array<int32_t, 14> nx = penaltyCounts(x), na = penaltyCounts(a);
    for (int i = 1; i <= 13; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool yarim = i == 1 || i == 6;
        const QString sx = yarim ? decimalText(nx[k] / 2.0) : QString::number(nx[k]);
        const QString sa = yarim ? decimalText(na[k] / 2.0) : QString::number(na[k]);
        penaltyEdits[i]->setText(sx + QStringLiteral(" (") + sa + QLatin1Char(')'));
        colour(penaltyEdits[i], nx[k] <= 0);
    }
    valueEdit->setText(decimalText(-x.qiymat) + QStringLiteral(" (") + decimalText(-a.qiymat) + QLatin1Char(')'));
}

// The accepted timetable's state; success only when nothing is left unplaced.
void SearchWindow::showStatus(int32_t sinfqolgan) {
    const BuilderTexts& t = school_.tx().builder;
    const bool tuliq = sinfqolgan <= 0;
    statusEdit->setText(tuliq ? q(t.izlashdaTuzilgan)
                              : q(t.izlashdaTugallanmagan) + decimalText(sinfqolgan / 2.0) + q(t.izlashdaTugallanmaganOxiri));
    colour(statusEdit, tuliq);
}

void SearchWindow::colour(QWidget* w, bool good) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, good ? green : red);
    w->setPalette(p);
}

SearchMode SearchWindow::mode() const {
    const BuilderTexts& t = school_.tx().builder;
    const std::string m = s(modeCombo->currentText());
    if (m == t.rejimlar[0]) return SearchMode::yaxshirogi;
    if (m == t.rejimlar[1]) return SearchMode::avtomat;
    return SearchMode::boshqa;
}

void SearchWindow::startSearch() {
    if (!session_) return;
    searchCount_ = 1;
    stopped_ = false;
    clock_.start();
    timeText_ = clockText(0);
    timeLabel->setText(timeText_);
    countLabel->clear();
    searchTimer->setInterval(1);
    acceptButton->hide();
}

void SearchWindow::stopSearch() {
    const bool izlardi = searchTimer->interval() != idleInterval;
    searchCount_ = 0;
    if (izlardi) sayStopped();
    if (session_ && session_->running()) return;  // the running construction's trial will wait
    if (izlardi && trialWaiting_) acceptButton->show();
    searchTimer->setInterval(idleInterval);
}

// Once halted, the status line says so until the next start or an Accept, whatever trial comes.
void SearchWindow::sayStopped() {
    stopped_ = true;
    statusEdit->setText(q(school_.tx().builder.izlashToxtatildi));
}

void SearchWindow::acceptWaitingTrial() {
    if (!session_ || session_->running() || !trialWaiting_) return;
    const TimetableBuilder& b = session_->builder();
    if (b.sinovjarima().qiymat > b.qabuljarima().qiymat) {
        const BuilderTexts& t = school_.tx().builder;
        if (!confirm_ || !confirm_(t.yomonrogiSavoli, t.ha, t.yuq)) return;
        if (!session_ || session_->running()) return;  // closed or restarted while asking
    }
    commitTrial();
    showAccepted();
    acceptButton->hide();
    // The status said the search had stopped; now it says what the click did.
    statusEdit->setText(q(school_.tx().builder.sinovQabulQilindi));
    colour(statusEdit, session_->builder().qabuljarima().sinfqolgan <= 0);
}

void SearchWindow::commitTrial() {
    session_->commit();
    trialWaiting_ = false;
    if (!stopped_) showStatus(session_->builder().qabuljarima().sinfqolgan);
    emit committed();
}

void SearchWindow::searchStep() {
    if (session_ && session_->running()) {
        if (!session_->finished()) return;
        session_->take();
        trialFinished();
    }
    if (searchCount_ <= 0 || !session_) {
        searchTimer->setInterval(idleInterval);
        return;
    }
    countLabel->setText(QString::number(searchCount_));
    ++searchCount_;
    timeLabel->setText(timeText_);
    session_->startConstruction();
}

void SearchWindow::trialFinished() {
    trialWaiting_ = true;
    const TimetableBuilder& b = session_->builder();
    showTrial();
    if (!stopped_) showStatus(b.qabuljarima().sinfqolgan);
    if (searchCount_ <= 0) {  // stopped while it was built: it waits to be accepted
        acceptButton->show();
        return;
    }
    if (!b.sinovYaxshiroq()) return;
    switch (mode()) {
        case SearchMode::yaxshirogi:
            searchCount_ = 0;
            sayStopped();
            acceptButton->show();
            break;
        case SearchMode::avtomat:
            commitTrial();
            break;
        case SearchMode::boshqa:
            break;
    }
}

void SearchWindow::tickClock() {
    if (searchCount_ >= 1 && clock_.isValid()) timeText_ = clockText(clock_.elapsed());
    timeLabel->setText(timeText_);
}

}  // namespace zenkora
