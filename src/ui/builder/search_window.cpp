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

namespace zenkora {

namespace {

const QColor qizil(255, 140, 140);
const QColor yashil(140, 255, 140);
constexpr int bekorInterval = 1000;  // the search timer's interval while no search runs

// A number in the general floating-point format with the editions' decimal comma, as the
// opening counts write it whatever the system's locale says; never "-0".
QString umumiy(double v) {
    if (v == 0) v = 0;
    QString t = QString::number(v, 'g', 15);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The counts of a penalty record in the order of the edits 2..13 (1 and 6 are halved).
std::array<int32_t, 14> sanoqlar(const jarimatype& j) {
    return {0,           j.sinfqolgan,  j.kamkunlar, j.kopkunlar,  j.sinfdarcha, j.urinxato,   j.ustozqolgan,
            j.ustozdarcha, j.ketmaket, j.bittadars, j.binolar,    j.gigiyena17, j.gigiyena89, j.chegaralar};
}

QString vaqtMatni(qint64 ms) {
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

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(24, 24));
    Panel2 = new QLabel(q(t.ustaNomi), this);
    Panel2->setObjectName("Panel2");
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setAutoFillBackground(true);
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName("SpeedButton4");
    SpeedButton4->setText(QStringLiteral("x"));
    SpeedButton4->setToolTip(q(t.oynaniYopish));
    moveWindowByPressing(Image1);
    moveWindowByPressing(Panel2);
    auto* sarlavha = new QHBoxLayout;
    sarlavha->addWidget(Image1);
    sarlavha->addWidget(Panel2, 1);
    sarlavha->addWidget(SpeedButton4);

    const auto guruh = [this](const char* name, const std::string& title) {
        auto* g = new QGroupBox(q(title), this);
        g->setObjectName(name);
        g->setEnabled(false);  // the counts are only shown
        readableWhenDisabled(g);
        new QGridLayout(g);
        return g;
    };
    GroupBox1 = guruh("GroupBox1", t.sinflarGuruhi);
    GroupBox2 = guruh("GroupBox2", t.ustozlarGuruhi);
    GroupBox3 = guruh("GroupBox3", t.gigiyenaGuruhi);
    for (int i = 1; i <= 13; ++i) {
        QGroupBox* g = i <= 5 ? GroupBox1 : i <= 10 ? GroupBox2 : GroupBox3;
        auto* grid = static_cast<QGridLayout*>(g->layout());
        Edit[i] = new QLineEdit(g);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        Edit[i]->setReadOnly(true);
        Edit[i]->setMaximumWidth(110);
        // The frame is disabled, yet the counts are what the user reads: keep them legible.
        QPalette p = Edit[i]->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        Edit[i]->setPalette(p);
        auto* label = new QLabel(q(t.jarimaNomlari[i]), g);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(Edit[i], row, 1);
    }

    auto* panel3 = new QWidget(this);
    panel3->setObjectName("Panel3");
    auto* qiymat = new QHBoxLayout(panel3);
    auto* qiymatNomi = new QLabel(q(t.qiymatNomi), panel3);
    qiymatNomi->setObjectName("Label14");
    Edit[14] = new QLineEdit(panel3);
    Edit[14]->setObjectName("Edit14");
    Edit[14]->setReadOnly(true);
    qiymat->addWidget(qiymatNomi);
    qiymat->addWidget(Edit[14], 1);
    Edit[15] = new QLineEdit(this);
    Edit[15]->setObjectName("Edit15");
    Edit[15]->setReadOnly(true);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    for (const std::string& r : t.rejimlar) ComboBox1->addItem(q(r));
    ComboBox1->setCurrentIndex(t.boshlangichRejim);
    const auto tugma = [this](const char* name, const std::string& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(q(text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    SpeedButton1 = tugma("SpeedButton1", t.boshlash);
    SpeedButton2 = tugma("SpeedButton2", t.toxtatish);
    SpeedButton3 = tugma("SpeedButton3", t.qabulQilish);
    SpeedButton3->hide();
    auto* boshqaruv = new QHBoxLayout;
    boshqaruv->addWidget(ComboBox1, 1);
    boshqaruv->addWidget(SpeedButton1);
    boshqaruv->addWidget(SpeedButton2);
    boshqaruv->addWidget(SpeedButton3);

    StaticText1 = new QLabel(vaqtmatni_, this);
    StaticText1->setObjectName("StaticText1");
    StaticText2 = new QLabel(this);
    StaticText2->setObjectName("StaticText2");
    auto* vaqtNomi = new QLabel(q(t.vaqtNomi), this);
    vaqtNomi->setObjectName("Label15");
    auto* sanoqNomi = new QLabel(q(t.sanoqNomi), this);
    sanoqNomi->setObjectName("Label16");
    Button1 = new QPushButton(q(t.chiqish), this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    auto* pastki = new QHBoxLayout;
    pastki->addWidget(vaqtNomi);
    pastki->addWidget(StaticText1);
    pastki->addSpacing(16);
    pastki->addWidget(sanoqNomi);
    pastki->addWidget(StaticText2, 1);
    pastki->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    auto* jarimalar = new QHBoxLayout;
    jarimalar->addWidget(GroupBox1);
    jarimalar->addWidget(GroupBox2);
    layout->addLayout(jarimalar);
    layout->addWidget(GroupBox3);
    layout->addWidget(panel3);
    layout->addWidget(Edit[15]);
    layout->addLayout(boshqaruv);
    layout->addLayout(pastki);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(bekorInterval);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &SearchWindow::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &SearchWindow::Timer2Timer);
    Timer1->start();
    Timer2->start();

    connect(SpeedButton1, &QToolButton::clicked, this, &SearchWindow::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &SearchWindow::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &SearchWindow::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &QDialog::close);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::launch() {
    izlashsanoq_ = 0;
    sinovBor_ = false;
    session_ = std::make_unique<SearchSession>(school_);
}

void SearchWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void SearchWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    FormClose();
}

void SearchWindow::FormShow() {
    SpeedButton3->hide();
    if (!session_) launch();
    showAccepted();
    const bool tuliq = Edit[1]->text() == QLatin1String("0");
    const BuilderTexts& t = school_.tx().builder;
    Edit[15]->setText(tuliq ? q(t.jadvalTuzilganOchilishda)
                            : q(t.jadvalTugallanmagan) + Edit[1]->text() + q(t.jadvalTugallanmaganOxiri));
    colour(Edit[15], tuliq);
    for (int i = 1; i <= 13; ++i) colour(Edit[i], Edit[i]->text() == QLatin1String("0"));
    platform_.sounds.play(Sound::oynachiq);
}

void SearchWindow::FormClose() {
    izlashsanoq_ = 0;
    Timer1->setInterval(bekorInterval);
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
    sinovBor_ = false;
    platform_.sounds.play(Sound::ciqish);
    emit closed();
}

// The accepted timetable's counts in full, and its value.
void SearchWindow::showAccepted() {
    const jarimatype& a = session_->builder().qabuljarima();
    const std::array<int32_t, 14> n = sanoqlar(a);
    for (int i = 1; i <= 13; ++i) Edit[i]->setText(QString::number(n[static_cast<std::size_t>(i)]));
    Edit[1]->setText(q(yarimSoatMatni(a.sinfqolgan)));
    Edit[6]->setText(q(yarimSoatMatni(a.ustozqolgan)));
    Edit[3]->setText(QStringLiteral("0"));
    Edit[14]->setText(umumiy(-a.qiymat));
}

// The last trial's counts, each beside the accepted one.
void SearchWindow::showTrial() {
    const jarimatype& x = session_->builder().sinovjarima();
    const jarimatype& a = session_->builder().qabuljarima();
    const std::array<int32_t, 14> nx = sanoqlar(x), na = sanoqlar(a);
    for (int i = 1; i <= 13; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool yarim = i == 1 || i == 6;
        const QString sx = yarim ? umumiy(nx[k] / 2.0) : QString::number(nx[k]);
        const QString sa = yarim ? umumiy(na[k] / 2.0) : QString::number(na[k]);
        Edit[i]->setText(sx + QStringLiteral(" (") + sa + QLatin1Char(')'));
        colour(Edit[i], nx[k] <= 0);
    }
    Edit[14]->setText(umumiy(-x.qiymat) + QStringLiteral(" (") + umumiy(-a.qiymat) + QLatin1Char(')'));
}

// The accepted timetable's state; success only when nothing is left unplaced.
void SearchWindow::showStatus(int32_t sinfqolgan) {
    const BuilderTexts& t = school_.tx().builder;
    const bool tuliq = sinfqolgan <= 0;
    Edit[15]->setText(tuliq ? q(t.izlashdaTuzilgan)
                            : q(t.izlashdaTugallanmagan) + umumiy(sinfqolgan / 2.0) + q(t.izlashdaTugallanmaganOxiri));
    colour(Edit[15], tuliq);
}

void SearchWindow::colour(QWidget* w, bool good) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, good ? yashil : qizil);
    w->setPalette(p);
}

SearchMode SearchWindow::mode() const {
    const BuilderTexts& t = school_.tx().builder;
    const std::string m = s(ComboBox1->currentText());
    if (m == t.rejimlar[0]) return SearchMode::yaxshirogi;
    if (m == t.rejimlar[1]) return SearchMode::avtomat;
    return SearchMode::boshqa;
}

void SearchWindow::SpeedButton1Click() {
    if (!session_) return;
    izlashsanoq_ = 1;
    soat_.start();
    vaqtmatni_ = vaqtMatni(0);
    StaticText1->setText(vaqtmatni_);
    Timer1->setInterval(1);
    SpeedButton3->hide();
}

void SearchWindow::SpeedButton2Click() {
    const bool izlardi = Timer1->interval() != bekorInterval;
    izlashsanoq_ = 0;
    if (session_ && session_->running()) return;  // the running construction's trial will wait
    if (izlardi && sinovBor_) SpeedButton3->show();
    Timer1->setInterval(bekorInterval);
}

void SearchWindow::SpeedButton3Click() {
    if (!session_ || session_->running() || !sinovBor_) return;
    const TimetableBuilder& b = session_->builder();
    if (b.sinovjarima().qiymat > b.qabuljarima().qiymat) {
        const BuilderTexts& t = school_.tx().builder;
        if (!confirm_ || !confirm_(t.yomonrogiSavoli, t.ha, t.yuq)) return;
        if (!session_ || session_->running()) return;  // closed or restarted while asking
    }
    acceptTrial();
    showAccepted();
    SpeedButton3->hide();
}

void SearchWindow::acceptTrial() {
    session_->commit();
    sinovBor_ = false;
    showStatus(session_->builder().qabuljarima().sinfqolgan);
    emit committed();
}

void SearchWindow::Timer1Timer() {
    if (session_ && session_->running()) {
        if (!session_->finished()) return;
        session_->take();
        trialFinished();
    }
    if (izlashsanoq_ <= 0 || !session_) {
        Timer1->setInterval(bekorInterval);
        return;
    }
    StaticText2->setText(QString::number(izlashsanoq_));
    ++izlashsanoq_;
    StaticText1->setText(vaqtmatni_);
    session_->startConstruction();
}

void SearchWindow::trialFinished() {
    sinovBor_ = true;
    const TimetableBuilder& b = session_->builder();
    showTrial();
    showStatus(b.qabuljarima().sinfqolgan);
    if (izlashsanoq_ <= 0) {  // stopped while it was built: it waits to be accepted
        SpeedButton3->show();
        return;
    }
    if (!b.sinovYaxshiroq()) return;
    switch (mode()) {
        case SearchMode::yaxshirogi:
            izlashsanoq_ = 0;
            SpeedButton3->show();
            break;
        case SearchMode::avtomat:
            acceptTrial();
            break;
        case SearchMode::boshqa:
            break;
    }
}

void SearchWindow::Timer2Timer() {
    if (izlashsanoq_ >= 1 && soat_.isValid()) vaqtmatni_ = vaqtMatni(soat_.elapsed());
    StaticText1->setText(vaqtmatni_);
}

}  // namespace zenkora
