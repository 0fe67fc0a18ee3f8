#include "ui/settings/colours_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/school/school.h"
#include "ui/platform/colour_dialog.h"
#include "ui/platform/platform.h"
#include "ui/settings/list_appearance.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/preferences_file.h"
#include "ui/widgets/qt_text.h"
#include "ui/settings/settings_window.h"
#include "ui/window_set.h"
#include "ui/platform/window_shape.h"

namespace zenkora {

RangNamuna::RangNamuna(QWidget* parent) : QWidget(parent) { setFixedSize(25, 25); }

void RangNamuna::setRang(const QColor& c) {
    if (c == rang_) return;
    rang_ = c;
    update();
}

void RangNamuna::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(rang_);
    p.setPen(Qt::black);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

void RangNamuna::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit bosildi();
}

QColor ColoursWindow::standartRang(int n) {
    static const QColor ranglar[oxirgi + 1] = {
        {}, {}, QColor(255, 255, 255), QColor(244, 244, 244), QColor(148, 255, 148), QColor(255, 148, 148),
        QColor(148, 255, 148), QColor(255, 148, 148), QColor(255, 255, 148), QColor(0, 240, 255),
        QColor(118, 188, 255), QColor(254, 176, 0)};
    return n >= birinchi && n <= oxirgi ? ranglar[n] : QColor();
}

ColoursWindow::ColoursWindow(SettingsWindow* settings, ListAppearance* lists, QWidget* parent)
    : QDialog(parent), settings_(settings), lists_(lists) {
    setObjectName("Form32");
    setWindowFlag(Qt::FramelessWindowHint);
    const SettingsTexts& t = (settings ? settings->texts() : texts(Edition::uz)).settings;
    setWindowTitle(q(t.ranglarSarlavha));

    auto* sarlavha = new QHBoxLayout;
    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    auto* panel1 = new QLabel(q(t.ranglarNomi), this);
    panel1->setObjectName("Panel1");
    SpeedButton[1] = new QToolButton(this);
    SpeedButton[1]->setObjectName("SpeedButton1");
    SpeedButton[1]->setText(QStringLiteral("x"));
    SpeedButton[1]->setToolTip(q(t.oynaniYopish));
    sarlavha->addWidget(image1);
    sarlavha->addWidget(panel1, 1);
    moveWindowByPressing(image1);
    moveWindowByPressing(panel1);
    sarlavha->addWidget(SpeedButton[1]);

    // Groups of swatches: lists 2-3, loads 4-5, working area 6-8, timetable 9-11.
    const std::string* guruhlar[] = {&t.royxatlarGuruhi, &t.yuklamalarGuruhi, &t.ishchiSoxaGuruhi,
                                     &t.darsJadvaliGuruhi};
    const int guruhBoshi[] = {2, 4, 6, 9, 12};
    auto* jadval = new QGridLayout;
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(q(*guruhlar[g]), this);
        auto* bl = new QGridLayout(box);
        for (int n = guruhBoshi[g]; n < guruhBoshi[g + 1]; ++n) {
            Shape[n] = new RangNamuna(this);
            Shape[n]->setObjectName(QStringLiteral("Shape%1").arg(n));
            SpeedButton[n] = new QToolButton(this);
            SpeedButton[n]->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
            SpeedButton[n]->setText(QStringLiteral("..."));
            const int row = n - guruhBoshi[g];
            bl->addWidget(new QLabel(q(t.rangIzohlari[n - birinchi]), this), row, 0);
            bl->addWidget(Shape[n], row, 1);
            bl->addWidget(SpeedButton[n], row, 2);
            connect(Shape[n], &RangNamuna::bosildi, this, [this, n] { rangTanla(n); });
            connect(SpeedButton[n], &QToolButton::clicked, this, [this, n] { rangTanla(n); });
        }
        jadval->addWidget(box, g / 2, g % 2);
    }

    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.standart), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    Button3 = new QPushButton(q(t.bekorQilish), this);
    Button3->setObjectName("Button3");
    Button3->setAutoDefault(false);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) tugmalar->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addLayout(jadval);
    layout->addLayout(tugmalar);

    connect(Button1, &QPushButton::clicked, this, &ColoursWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ColoursWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &ColoursWindow::Button3Click);
    connect(SpeedButton[1], &QToolButton::clicked, this, &ColoursWindow::SpeedButton1Click);

    // The background swatch follows the main window's colour dialog however it is opened.
    if (lists_) lists_->ColorDialog1Show = [this] { rangtanlov = 0; };

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &ColoursWindow::Timer1Timer);
    Timer1->start();
}

ColoursWindow::ColoursWindow(WindowSet& w)
    : ColoursWindow(w.settingsWindow, ListAppearance::of(w.mainWindow) ? ListAppearance::of(w.mainWindow) : new ListAppearance(w.mainWindow, &w.school),
              w.mainWindow) {
    setMainWindow(w.mainWindow);
    setPlatform(&w.platform);
    parametrlar_ = std::make_unique<PreferencesFile>(this, settings_, lists_);
    MainWindow* main = w.mainWindow;
    parametrlar_->xatoXabari = [main](const QString& sabab) {
        main->showMessage(sabab.toStdString(), DialogKind::error, mbOK, {});
    };
    Button5Click = [this] { return parametrlar_->yozish(); };
    lists_->parametrlarniYozish = Button5Click;
    auto buyash = [this] {
        if (settings_) lists_->qatorlarniBuyash(Shape[3]->rang(), settings_->interfeys().shaxmat);
    };
    connect(this, &ColoursWindow::ranglarUzgardi, this, buyash);
    if (settings_) {
        settings_->setPreferencesWriter(Button5Click);
        settings_->setRefreshRequest([this](int ms) { lists_->sorov(true, true, ms); });
        connect(settings_, &SettingsWindow::nastroykaQilindi, this, buyash);
    }
    parametrlar_->uqish();
    buyash();
}

ColoursWindow::~ColoursWindow() = default;

void ColoursWindow::Timer1Timer() {
    // Pure white is transparent in the timetable's cell pictures, so no state may be pure white.
    if (ColorDialog1 == QColor(255, 255, 255)) ColorDialog1 = QColor(254, 255, 255);
    if (rangtanlov < 0 || rangtanlov > 9) return;
    RangNamuna* namuna = Shape[rangtanlov + birinchi];
    const QColor yangi = rangtanlov == 0 ? (lists_ ? lists_->ColorDialog1 : namuna->rang()) : ColorDialog1;
    if (yangi == namuna->rang()) return;
    namuna->setRang(yangi);
    emit ranglarUzgardi();
}

void ColoursWindow::rangTanla(int n) {
    if (n == birinchi) {
        if (lists_) lists_->ColorDialog1Execute();
        Timer1Timer();
        return;
    }
    rangtanlov = n - birinchi;
    ColorDialog1 = Shape[n]->rang();
    std::optional<QColor> c;
    if (rangTanlash) {
        c = rangTanlash(ColorDialog1);
    } else {
        c = pickColour(ColorDialog1, this);
    }
    if (c) ColorDialog1 = *c;
    Timer1Timer();
}

void ColoursWindow::ochish() {
    show();
    raise();
}

void ColoursWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    for (int n = birinchi; n <= oxirgi; ++n) eskiranglar[n - birinchi] = Shape[n]->rang();
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    Timer1->setInterval(100);
    Button1->setFocus();
}

void ColoursWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

void ColoursWindow::Button1Click() {
    if (lists_) lists_->sorov(false, true);
    if (lists_ && settings_) lists_->qatorlarniBuyash(Shape[3]->rang(), settings_->interfeys().shaxmat);
    // A file that cannot be written keeps the window open, so nothing looks saved that is not.
    if (Button5Click && !Button5Click()) return;
    hide();
}

void ColoursWindow::standartHolatRanglari() {
    for (int n = birinchi + 1; n <= oxirgi; ++n) Shape[n]->setRang(standartRang(n));
    emit ranglarUzgardi();
}

void ColoursWindow::Button2Click() {
    rangtanlov = rangtanlovYuq;
    if (lists_) lists_->ColorDialog1 = QColor(255, 255, 255);
    for (int n = birinchi; n <= oxirgi; ++n) Shape[n]->setRang(standartRang(n));
    emit ranglarUzgardi();
}

void ColoursWindow::Button3Click() {
    rangtanlov = rangtanlovYuq;
    for (int n = birinchi; n <= oxirgi; ++n) Shape[n]->setRang(eskiranglar[n - birinchi]);
    // The lists' background goes back too, so the lists, the background swatch and
    // the preferences file keep telling the same colour.
    if (lists_) lists_->ColorDialog1 = eskiranglar[0];
    emit ranglarUzgardi();
    hide();
}

void ColoursWindow::SpeedButton1Click() { hide(); }

}  // namespace zenkora
