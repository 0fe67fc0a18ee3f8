#include "ui/settings/settings_window.h"

#include "ui/widgets/tool_icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/settings/settings_rules.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/settings_window_main.h"
#include "ui/window_set.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/document_text_rule.h"

namespace zenkora {

namespace {

// The penalty spin edits: their number, the weight they edit and their inner page.
struct JarimaBoshqaruvi {
    int raqam;
    int32_t PenaltyWeights::*vazn;
    int sahifa;  // 0 classes, 1 teachers, 2 hygiene
};
constexpr JarimaBoshqaruvi jarimalar[] = {
    {10, &PenaltyWeights::sinfQuyilmagan, 0},   {11, &PenaltyWeights::sinfKunlikOrtiq, 0},
    {12, &PenaltyWeights::sinfKunlikKam, 0},    {13, &PenaltyWeights::sinfChetki, 0},
    {14, &PenaltyWeights::sinfBushJoy, 0},      {16, &PenaltyWeights::ustozQuyilmagan, 1},
    {17, &PenaltyWeights::ustozBittaBush, 1},   {18, &PenaltyWeights::ustozKetmaKetBush, 1},
    {19, &PenaltyWeights::ustozBittaDars, 1},   {21, &PenaltyWeights::ustozBinoUtish, 1},
    {15, &PenaltyWeights::ustozMetodKun, 1},    {7, &PenaltyWeights::gigiyena17, 2},
    {8, &PenaltyWeights::gigiyena89, 2},        {9, &PenaltyWeights::murakkabChegara, 2},
};

// The school's working-time spin edits and the settings they show.
struct IshVaqtiBoshqaruvi {
    int raqam;
    uint8_t Sozlamalar::*qiymat;
    const SozlamaOraligi* oraliq;
};
constexpr IshVaqtiBoshqaruvi ishVaqti[] = {
    {6, &Sozlamalar::ishkuni, &ishkuniOraligi},
    {1, &Sozlamalar::navbatsoni, &navbatsoniOraligi},
    {3, &Sozlamalar::navbatboshi1, &navbatboshi1Oraligi},
    {4, &Sozlamalar::navbatboshi2, &navbatboshi2Oraligi},
    {5, &Sozlamalar::navbatboshi3, &navbatboshi3Oraligi},
    {2, &Sozlamalar::navbatdarslar, &navbatdarslarOraligi},
};

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

}  // namespace

SettingsWindow::SettingsWindow(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form9");
    setWindowFlag(Qt::FramelessWindowHint);
    const SettingsTexts& t = school.tx().settings;
    setWindowTitle(q(t.sozlashSarlavha));

    auto* sarlavha = new QHBoxLayout;
    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    auto* panel7 = new QLabel(q(t.sozlashNomi), this);
    panel7->setObjectName("Panel7");
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName("SpeedButton4");
    SpeedButton4->setText(QStringLiteral("x"));
    SpeedButton4->setToolTip(q(t.oynaniYopish));
    sarlavha->addWidget(image1);
    sarlavha->addWidget(panel7, 1);
    moveWindowByPressing(image1);
    moveWindowByPressing(panel7);
    sarlavha->addWidget(SpeedButton4);

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    TabbedNotebook1->addTab(atributlarSahifasi(), q(t.sahifalar[0]));
    TabbedNotebook1->addTab(interfeysSahifasi(), q(t.sahifalar[1]));
    TabbedNotebook1->addTab(jarimalarSahifasi(), q(t.sahifalar[2]));

    Button2 = new QPushButton(q(t.ok), this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    Button1 = new QPushButton(q(t.standart), this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch(1);
    tugmalar->addWidget(Button2);
    tugmalar->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addWidget(TabbedNotebook1);
    layout->addLayout(tugmalar);

    connect(Button2, &QPushButton::clicked, this, &SettingsWindow::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &SettingsWindow::Button1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &SettingsWindow::SpeedButton4Click);
    connect(SpinEdit[1], &QSpinBox::valueChanged, this, &SettingsWindow::SpinEdit1Change);
    connect(SpinEdit[2], &QSpinBox::valueChanged, this, &SettingsWindow::SpinEdit2Change);
    connect(SpinEdit[6], &QSpinBox::valueChanged, this, &SettingsWindow::SpinEdit6Change);
    for (int u = 1; u <= 3; ++u)
        connect(SpeedButton[u], &QToolButton::clicked, this, [this, u] { uslubniTanlash(u); });

    // The controls show what is in force, so a new document stores what is used.
    maktabdanYuklash();
    interfeysniKursat(amaldagi_);
}

SettingsWindow::SettingsWindow(WindowSet& w) : SettingsWindow(w.school, w.mainWindow) {
    setEditors(w.classEditor, w.teacherEditor);
    setMainWindow(w.mainWindow);
    setPlatform(&w.platform);
}

QSpinBox* SettingsWindow::spin(int n, int min, int max, int value) {
    auto* s = new QSpinBox(this);
    s->setObjectName(QStringLiteral("SpinEdit%1").arg(n));
    s->setRange(min, max);
    s->setValue(value);
    SpinEdit[n] = s;
    return s;
}

QWidget* SettingsWindow::atributlarSahifasi() {
    const SettingsTexts& t = school_.tx().settings;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    Edit1 = edit(this, "Edit1");
    Edit2 = edit(this, "Edit2");
    Edit3 = edit(this, "Edit3");
    Edit4 = edit(this, "Edit4");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    for (const std::string& tur : t.tumanTurlari) ComboBox1->addItem(q(tur));
    ComboBox1->setCurrentText(q(t.tumanTuriStandart));
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) hujjatMatniQoidasi(e, school_.tx().document);
    hujjatMatniQoidasi(ComboBox1, school_.tx().document);
    auto* tumanQatori = new QHBoxLayout;
    tumanQatori->addWidget(Edit2, 1);
    tumanQatori->addWidget(ComboBox1);
    form->addRow(q(t.viloyat), Edit1);
    form->addRow(q(t.tuman), tumanQatori);
    form->addRow(q(t.muassasa), Edit3);
    form->addRow(q(t.direktor), Edit4);
    form->addRow(q(t.ishKuni), spin(6, ishkuniOraligi.min, ishkuniOraligi.max, ishkuniOraligi.standart));
    form->addRow(q(t.xaftalarMiqdori),
                 spin(20, xaftalarOraligi.min, xaftalarOraligi.max, xaftalarOraligi.standart));

    auto* navbatlar = new QGroupBox(q(t.navbatlarGuruhi), this);
    auto* nf = new QFormLayout(navbatlar);
    nf->addRow(q(t.navbatMiqdori),
               spin(1, navbatsoniOraligi.min, navbatsoniOraligi.max, navbatsoniOraligi.standart));
    const SozlamaOraligi* boshlar[] = {&navbatboshi1Oraligi, &navbatboshi2Oraligi, &navbatboshi3Oraligi};
    for (int k = 0; k < 3; ++k)
        nf->addRow(q(t.navbatBoshlanishi[k]), spin(3 + k, boshlar[k]->min, boshlar[k]->max, boshlar[k]->standart));
    SpinEdit[4]->setEnabled(false);
    SpinEdit[5]->setEnabled(false);
    auto* darslar = new QHBoxLayout;
    darslar->addWidget(new QLabel(q(t.darslarMiqdori), this));
    darslar->addWidget(
        spin(2, navbatdarslarOraligi.min, navbatdarslarOraligi.max, navbatdarslarOraligi.standart));
    darslar->addWidget(new QLabel(q(t.danOshmasin), this));
    nf->addRow(darslar);
    form->addRow(navbatlar);
    return page;
}

QWidget* SettingsWindow::interfeysSahifasi() {
    const SettingsTexts& t = school_.tx().settings;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItem(q(t.tilBandi));
    if (t.tilGuruhiBor) {
        auto* til = new QGroupBox(q(t.tilGuruhi), this);
        auto* tl = new QFormLayout(til);
        tl->addRow(q(t.tilniTanlang), ComboBox2);
        layout->addWidget(til);
    } else {
        ComboBox2->hide();
    }

    auto* tugmachalar = new QGroupBox(q(t.tugmachalarGuruhi), this);
    auto* tb = new QHBoxLayout(tugmachalar);
    const QSize olchamlar[] = {{}, {72, 71}, {57, 55}, {30, 33}};
    for (int u = 1; u <= 3; ++u) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(u));
        b->setFixedSize(olchamlar[u]);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Each style shows its own picture, so the medium and small ones are seen too.
        b->setIcon(toolIcon(ToolIcon::add));
        b->setIconSize(u == 1 ? QSize(32, 32) : u == 2 ? QSize(24, 24) : QSize(16, 16));
        if (u == 1) b->setText(q(t.qushish));
        SpeedButton[u] = b;
        tb->addWidget(b);
    }
    tb->addStretch(1);
    layout->addWidget(tugmachalar);

    auto guruh = [&](const std::string& sarlavha, std::initializer_list<QWidget*> ichida) {
        auto* g = new QGroupBox(q(sarlavha), this);
        auto* gl = new QVBoxLayout(g);
        for (QWidget* w : ichida) gl->addWidget(w);
        layout->addWidget(g);
    };
    CheckBox1 = new QCheckBox(q(t.tovushliInterfeys), this);
    CheckBox1->setObjectName("CheckBox1");
    RadioButton1 = new QRadioButton(q(t.indikatorYuqorida), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(q(t.indikatorPastda), this);
    RadioButton2->setObjectName("RadioButton2");
    CheckBox2 = new QCheckBox(q(t.kursorUchibYonsin), this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox(q(t.shaxmatQatorlar), this);
    CheckBox3->setObjectName("CheckBox3");
    guruh(t.tovushGuruhi, {CheckBox1});
    guruh(t.indikatorGuruhi, {RadioButton1, RadioButton2});
    guruh(t.kursorGuruhi, {CheckBox2});
    guruh(t.rangGuruhi, {CheckBox3});
    layout->addStretch(1);
    return page;
}

QWidget* SettingsWindow::jarimalarSahifasi() {
    const SettingsTexts& t = school_.tx().settings;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    TabbedNotebook2 = new QTabWidget(this);
    TabbedNotebook2->setObjectName("TabbedNotebook2");
    // The three penalty pages show their whole names: the window widens to them rather
    // than hide the third behind scroll arrows.
    TabbedNotebook2->tabBar()->setUsesScrollButtons(false);
    std::array<QFormLayout*, 3> formlar{};
    for (int p = 0; p < 3; ++p) {
        auto* inner = new QWidget;
        formlar[p] = new QFormLayout(inner);
        TabbedNotebook2->addTab(inner, q(t.jarimaSahifalari[p]));
    }
    const PenaltyWeights standart;
    for (const JarimaBoshqaruvi& j : jarimalar)
        formlar[j.sahifa]->addRow(q(t.jarimaIzohlari[j.raqam]),
                                  spin(j.raqam, jarimaOraligi.min, jarimaOraligi.max, standart.*j.vazn));
    layout->addWidget(TabbedNotebook2);
    return page;
}

void SettingsWindow::setEditors(ClassEditor* classEditor, TeacherEditor* teacherEditor) {
    // The editors adjust their own boxes to what this window shows.
    if (classEditor) {
        connect(this, &SettingsWindow::navbatlarTasdiqlandi, classEditor, &ClassEditor::navbatlarTasdiqlandi);
        connect(this, &SettingsWindow::navbatlarKursatildi, classEditor, &ClassEditor::navbatlarKursatildi);
        connect(this, &SettingsWindow::kupDarslarKursatildi, classEditor, &ClassEditor::kupDarslarKursatildi);
        connect(this, &SettingsWindow::kupDarslarChegarasi, classEditor, &ClassEditor::kupDarslarChegarasi);
    }
    if (teacherEditor)
        connect(this, &SettingsWindow::ishKunlariKursatildi, teacherEditor, &TeacherEditor::ishKunlariKursatildi);
}

void SettingsWindow::maktabdanYuklash() {
    const Sozlamalar s = chegaralangan(school_.sozlamalar);
    school_.sozlamalar = s;  // what the controls can show is what is in force
    Edit1->setText(q(s.viloyatnomi));
    Edit2->setText(q(s.tumannomi));
    ComboBox1->setCurrentText(q(s.tumanturi));
    Edit3->setText(q(s.muassasanomi));
    Edit4->setText(q(s.direktornomi));
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) SpinEdit[c.raqam]->setValue(s.*c.qiymat);
    for (const JarimaBoshqaruvi& j : jarimalar) {
        school_.jarimalar.*j.vazn = jarimaOraligi.chegarala(school_.jarimalar.*j.vazn);
        SpinEdit[j.raqam]->setValue(school_.jarimalar.*j.vazn);
    }
    school_.yuklamaXaftalari.xaftalar = xaftalarOraligi.chegarala(school_.yuklamaXaftalari.xaftalar);
    SpinEdit[20]->setValue(school_.yuklamaXaftalari.xaftalar);
    // The shift boxes' enabled states follow the count even when it did not change.
    SpinEdit1Change();
}

void SettingsWindow::interfeysniKursat(const InterfaceOptions& o) {
    CheckBox1->setChecked(o.tovush);
    if (o.uslub >= 1 && o.uslub <= 3) uslubniTanlash(o.uslub);
    RadioButton1->setChecked(o.yuqorida);
    RadioButton2->setChecked(!o.yuqorida);
    CheckBox2->setChecked(o.miltillash);
    CheckBox3->setChecked(o.shaxmat);
}

InterfaceOptions SettingsWindow::kursatilganInterfeys() const {
    InterfaceOptions o;
    o.tovush = CheckBox1->isChecked();
    o.uslub = tugmachaUslubi();
    o.yuqorida = RadioButton1->isChecked();
    o.miltillash = CheckBox2->isChecked();
    o.shaxmat = CheckBox3->isChecked();
    return o;
}

int SettingsWindow::tugmachaUslubi() const {
    for (int u = 1; u <= 3; ++u)
        if (!SpeedButton[u]->autoRaise()) return u;
    return 1;
}

void SettingsWindow::uslubniTanlash(int uslub) {
    for (int u = 1; u <= 3; ++u) SpeedButton[u]->setAutoRaise(u != uslub);
}

void SettingsWindow::nastroyka() {
    Sozlamalar yangi = school_.sozlamalar;
    yangi.viloyatnomi = s(Edit1->text());
    yangi.tumannomi = s(Edit2->text());
    yangi.tumanturi = s(ComboBox1->currentText());
    yangi.muassasanomi = s(Edit3->text());
    yangi.direktornomi = s(Edit4->text());
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) yangi.*c.qiymat = static_cast<uint8_t>(SpinEdit[c.raqam]->value());
    sozlamalarniYozish(school_, yangi);
    for (const JarimaBoshqaruvi& j : jarimalar) school_.jarimalar.*j.vazn = SpinEdit[j.raqam]->value();
    school_.yuklamaXaftalari.xaftalar = SpinEdit[20]->value();
    amaldagi_ = kursatilganInterfeys();

    if (platform_) {
        platform_->sounds.setOn(amaldagi_.tovush);
        platform_->cursors.setBlinking(amaldagi_.miltillash);
    }
    asosiyOynagaQullash();

    emit navbatlarTasdiqlandi(yangi.navbatsoni);
    emit nastroykaQilindi();
}

void SettingsWindow::asosiyOynagaQullash() {
    if (!mainWindow_) return;
    MainWindowLayout l;
    l.uslub = amaldagi_.uslub;
    l.yuqorida = amaldagi_.yuqorida;
    l.navbatlar = SpinEdit[1]->value();
    asosiyOynaniSozlash(mainWindow_, l, school_.tx().settings, platform_ ? &platform_->cursors : nullptr);
    // The main window's resize rule sizes its strips by the style.
    if (auto* main = qobject_cast<MainWindow*>(mainWindow_)) main->toolbarStyle = l.uslub;
}

void SettingsWindow::ochish() {
    TabbedNotebook1->setCurrentIndex(0);
    TabbedNotebook2->setCurrentIndex(0);
    openOver(this);
}

void SettingsWindow::Button2Click() {
    nastroyka();
    hide();
    emit okBilanYopildi();
    if (platform_) platform_->sounds.play(Sound::ciqish);
    if (writePreferences_) writePreferences_();
}

void SettingsWindow::SpeedButton4Click() {
    // Leaving without OK abandons the draft: the controls show what is in force again.
    maktabdanYuklash();
    interfeysniKursat(amaldagi_);
    hide();
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

void SettingsWindow::reject() { Button2Click(); }

void SettingsWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    Edit1->setFocus();
}

void SettingsWindow::Button1Click() {
    SpinEdit[20]->setValue(xaftalarOraligi.standart);
    switch (TabbedNotebook1->currentIndex()) {
        case 0: standartIshVaqti(); break;
        case 1: standartInterfeys(); break;
        case 2: standartJarimalar(); break;
        default: break;
    }
}

void SettingsWindow::standartIshVaqti() {
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) SpinEdit[c.raqam]->setValue(c.oraliq->standart);
    emit kupDarslarChegarasi(navbatdarslarOraligi.standart);
}

void SettingsWindow::standartInterfeys() {
    InterfaceOptions o;
    o.tovush = true;
    o.uslub = 1;
    o.yuqorida = false;
    o.miltillash = true;
    o.shaxmat = true;
    interfeysniKursat(o);
    ComboBox2->setCurrentIndex(0);
    // The lists take their font and background again at once.
    if (requestRefresh_) requestRefresh_(10);
}

void SettingsWindow::standartJarimalar() {
    const PenaltyWeights standart;
    const int sahifa = TabbedNotebook2->currentIndex();
    for (const JarimaBoshqaruvi& j : jarimalar)
        if (j.sahifa == sahifa) SpinEdit[j.raqam]->setValue(standart.*j.vazn);
}

void SettingsWindow::SpinEdit1Change() {
    const int n = SpinEdit[1]->value();
    if (n < 1 || n > 3) return;
    SpinEdit[4]->setEnabled(n >= 2);
    SpinEdit[5]->setEnabled(n >= 3);
    emit navbatlarKursatildi(n);
}

void SettingsWindow::SpinEdit2Change() {
    emit kupDarslarKursatildi(SpinEdit[2]->value());
}

void SettingsWindow::SpinEdit6Change() {
    emit ishKunlariKursatildi(SpinEdit[6]->value());
}

}  // namespace zenkora
