/*
 * Builds the settings dialog with three pages: the school's details and working time, the
 * interface options, and the penalty weights. spin registers each number box in spins_ under its
 * number. The ishVaqti and jarimalar tables tie those numbers to Sozlamalar and PenaltyWeights
 * fields through member pointers, so loading, OK and the defaults all loop over the same tables.
 * Penalty boxes write the school at every change, while texts and working time reach the school
 * only in nastroyka. Interface options in force sit in amaldagi_, and forFile_ is what the
 * preferences file receives. While the window is open, working-time changes are announced as shown
 * values, and closing without OK re-announces those in force.
 */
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
#include <utility>

#include "engine/settings/classes_beyond_settings.h"
#include "engine/settings/settings_rules.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/word_list_box.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/stored_text.h"
#include "ui/widgets/stored_values.h"

namespace zenkora {

namespace {

// The working-time spin boxes by the number in their object name.
enum SpinNumber : int {
    // Each value is the number in its box's object name and its index in spins_.
    shiftCountSpin = 1,
    lessonsPerShiftSpin = 2,
    firstShiftStartSpin = 3,
    secondShiftStartSpin = 4,
    thirdShiftStartSpin = 5,
    workingDaysSpin = 6,
    // The weeks box is kept apart from ishVaqti because it edits yuklamaXaftalari, not Sozlamalar.
    weeksSpin = 20,
};

// The penalty spin boxes: their number, the weight they edit and their inner page.
struct JarimaBoshqaruvi {
    // This number also picks the box in spins_ and the row text in jarimaIzohlari.
    int raqam;
    // A member pointer into PenaltyWeights, used on school_.jarimalar and on a default-constructed
    // PenaltyWeights alike.
    int32_t PenaltyWeights::*vazn;
    // The number of the inner tab that this box's row is added to.
    int sahifa;  // 0 classes, 1 teachers, 2 hygiene
};
// The entries are in row order within each inner page, so on the teachers page box 15 comes after
// box 21.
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
    // A member pointer into Sozlamalar. Values are stored as uint8_t, so nastroyka narrows the
    // spin values into it.
    uint8_t Sozlamalar::*qiymat;
    // Only the range's standart is read from this pointer, in restoreDefaultWorkingTime.
    const SozlamaOraligi* oraliq;
};
// Table order is the order in which loading and OK visit the boxes. The working-days box comes
// first, so its followWorkingDays signal fires before the shift signals during maktabdanYuklash.
constexpr IshVaqtiBoshqaruvi ishVaqti[] = {
    {workingDaysSpin, &Sozlamalar::ishkuni, &ishkuniOraligi},
    {shiftCountSpin, &Sozlamalar::navbatsoni, &navbatsoniOraligi},
    {firstShiftStartSpin, &Sozlamalar::navbatboshi1, &navbatboshi1Oraligi},
    {secondShiftStartSpin, &Sozlamalar::navbatboshi2, &navbatboshi2Oraligi},
    {thirdShiftStartSpin, &Sozlamalar::navbatboshi3, &navbatboshi3Oraligi},
    {lessonsPerShiftSpin, &Sozlamalar::navbatdarslar, &navbatdarslarOraligi},
};

// The edit gets its object name here, and its form row places it in the page.
QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

}  // namespace

// The pages are built first because they fill spins_ and styleButtons_. The connects below would
// get null senders otherwise.
SettingsWindow::SettingsWindow(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form9");
    setWindowFlag(Qt::FramelessWindowHint);
    const SettingsTexts& t = school.tx().settings;
    setWindowTitle(q(t.sozlashSarlavha));

    const TitleRow title = titleRow(this, q(t.sozlashNomi), "Panel7", "SpeedButton4", q(t.oynaniYopish));
    QHBoxLayout* sarlavha = title.layout;
    closeButton_ = title.close;

    pageTabs_ = new QTabWidget(this);
    pageTabs_->setObjectName("TabbedNotebook1");
    pageTabs_->addTab(schoolPage(), q(t.sahifalar[0]));
    pageTabs_->addTab(interfacePage(), q(t.sahifalar[1]));
    pageTabs_->addTab(penaltiesPage(), q(t.sahifalar[2]));

    okButton_ = new QPushButton(q(t.ok), this);
    okButton_->setObjectName("Button2");
    okButton_->setDefault(true);
    defaultsButton_ = new QPushButton(q(t.standart), this);
    defaultsButton_->setObjectName("Button1");
    defaultsButton_->setAutoDefault(false);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch(1);
    tugmalar->addWidget(okButton_);
    tugmalar->addWidget(defaultsButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addWidget(pageTabs_);
    layout->addLayout(tugmalar);

    connect(okButton_, &QPushButton::clicked, this, &SettingsWindow::acceptSettings);
    connect(defaultsButton_, &QPushButton::clicked, this, &SettingsWindow::restoreDefaults);
    connect(closeButton_, &QToolButton::clicked, this, &SettingsWindow::abandonChanges);
    // Connected before maktabdanYuklash, so loading the values already runs the follow slots.
    connect(spins_[shiftCountSpin], &QSpinBox::valueChanged, this, &SettingsWindow::followShiftCount);
    connect(spins_[lessonsPerShiftSpin], &QSpinBox::valueChanged, this, &SettingsWindow::followLessonsPerShift);
    connect(spins_[workingDaysSpin], &QSpinBox::valueChanged, this, &SettingsWindow::followWorkingDays);
    for (int u = 1; u <= 3; ++u)
        connect(styleButtons_[u], &QToolButton::clicked, this, [this, u] { chooseToolbarStyle(u); });

    // The controls show what is in force, so a new document stores what is used.
    maktabdanYuklash();
    // The options shown are amaldagi_ with its initial values. The preferences file's options
    // arrive later through interfeysniKursat.
    interfeysniKursat(amaldagi_);
}

// A second call with the same n would replace the registered box in spins_.
StoredNumberBox* SettingsWindow::spin(int n, int min, int max, int value) {
    auto* s = new StoredNumberBox("", min, max, value, this);
    s->setObjectName(QStringLiteral("SpinEdit%1").arg(n));
    spins_[n] = s;
    return s;
}

QWidget* SettingsWindow::schoolPage() {
    const SettingsTexts& t = school_.tx().settings;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    regionEdit_ = edit(this, "Edit1");
    districtEdit_ = edit(this, "Edit2");
    schoolNameEdit_ = edit(this, "Edit3");
    directorEdit_ = edit(this, "Edit4");
    districtKindCombo_ = new WordListBox(WordList::districtKind, this);
    districtKindCombo_->setObjectName("ComboBox1");
    districtKindCombo_->setEditable(true);
    districtKindCombo_->setEdition(school_.tx().edition);
    // The combo starts at the standard district kind until maktabdanYuklash shows the stored one.
    districtKindCombo_->showItem(wordListIndex(school_.tx().edition, WordList::districtKind, t.tumanTuriStandart));
    // The school-detail texts are held to the document's text rule.
    for (QLineEdit* e : {regionEdit_, districtEdit_, schoolNameEdit_, directorEdit_}) hujjatMatniQoidasi(e, school_.tx().document);
    hujjatMatniQoidasi(districtKindCombo_, school_.tx().document);
    auto* tumanQatori = new QHBoxLayout;
    tumanQatori->addWidget(districtEdit_, 1);
    tumanQatori->addWidget(districtKindCombo_);
    form->addRow(q(t.viloyat), regionEdit_);
    form->addRow(q(t.tuman), tumanQatori);
    form->addRow(q(t.muassasa), schoolNameEdit_);
    form->addRow(q(t.direktor), directorEdit_);
    form->addRow(q(t.ishKuni), spin(workingDaysSpin, ishkuniOraligi.min, ishkuniOraligi.max, ishkuniOraligi.standart));
    form->addRow(q(t.xaftalarMiqdori),
                 spin(weeksSpin, xaftalarOraligi.min, xaftalarOraligi.max, xaftalarOraligi.standart));

    auto* navbatlar = new QGroupBox(q(t.navbatlarGuruhi), this);
    auto* nf = new QFormLayout(navbatlar);
    nf->addRow(q(t.navbatMiqdori),
               spin(shiftCountSpin, navbatsoniOraligi.min, navbatsoniOraligi.max, navbatsoniOraligi.standart));
    const SozlamaOraligi* boshlar[] = {&navbatboshi1Oraligi, &navbatboshi2Oraligi, &navbatboshi3Oraligi};
    // For k = 0, 1 and 2 this makes boxes 3, 4 and 5, each with its own shift's range.
    for (int k = 0; k < 3; ++k)
        nf->addRow(q(t.navbatBoshlanishi[k]),
                   spin(firstShiftStartSpin + k, boshlar[k]->min, boshlar[k]->max, boshlar[k]->standart));
    // The later shift starts stay disabled until followShiftCount enables them from the shift
    // count.
    spins_[secondShiftStartSpin]->setEnabled(false);
    spins_[thirdShiftStartSpin]->setEnabled(false);
    auto* darslar = new QHBoxLayout;
    darslar->addWidget(new QLabel(q(t.darslarMiqdori), this));
    darslar->addWidget(
        spin(2, navbatdarslarOraligi.min, navbatdarslarOraligi.max, navbatdarslarOraligi.standart));
    darslar->addWidget(new QLabel(q(t.danOshmasin), this));
    nf->addRow(darslar);
    form->addRow(navbatlar);
    return page;
}

QWidget* SettingsWindow::interfacePage() {
    const SettingsTexts& t = school_.tx().settings;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    languageCombo_ = new QComboBox(this);
    languageCombo_->setObjectName("ComboBox2");
    // The combo holds a single item. When the group is absent it is hidden but still exists, and
    // restoreDefaultInterface still selects its item.
    languageCombo_->addItem(q(t.tilBandi));
    if (t.tilGuruhiBor) {
        auto* til = new QGroupBox(q(t.tilGuruhi), this);
        auto* tl = new QFormLayout(til);
        tl->addRow(q(t.tilniTanlang), languageCombo_);
        layout->addWidget(til);
    } else {
        languageCombo_->hide();
    }

    auto* tugmachalar = new QGroupBox(q(t.tugmachalarGuruhi), this);
    auto* tb = new QHBoxLayout(tugmachalar);
    // Index 0 is unused, so a style number indexes its own size.
    const QSize olchamlar[] = {{}, {72, 71}, {57, 55}, {30, 33}};
    for (int u = 1; u <= 3; ++u) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(u));
        b->setFixedSize(olchamlar[u]);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Each style shows its own picture, so the medium and small ones are seen too.
        b->setIcon(toolIcon(ToolIcon::add));
        // The icon shrinks from 32 to 24 to 16 px for styles 1 to 3, and only style 1 shows text.
        b->setIconSize(u == 1 ? QSize(32, 32) : u == 2 ? QSize(24, 24) : QSize(16, 16));
        if (u == 1) b->setText(q(t.qushish));
        styleButtons_[u] = b;
        tb->addWidget(b);
    }
    tb->addStretch(1);
    layout->addWidget(tugmachalar);

    // The lambda captures layout by reference and adds each group in call order.
    auto guruh = [&](const std::string& sarlavha, std::initializer_list<QWidget*> ichida) {
        auto* g = new QGroupBox(q(sarlavha), this);
        auto* gl = new QVBoxLayout(g);
        for (QWidget* w : ichida) gl->addWidget(w);
        layout->addWidget(g);
    };
    soundCheck_ = new QCheckBox(q(t.tovushliInterfeys), this);
    soundCheck_->setObjectName("CheckBox1");
    indicatorsTopRadio_ = new QRadioButton(q(t.indikatorYuqorida), this);
    indicatorsTopRadio_->setObjectName("RadioButton1");
    indicatorsBottomRadio_ = new QRadioButton(q(t.indikatorPastda), this);
    indicatorsBottomRadio_->setObjectName("RadioButton2");
    blinkingCursorsCheck_ = new QCheckBox(q(t.kursorUchibYonsin), this);
    blinkingCursorsCheck_->setObjectName("CheckBox2");
    stripedRowsCheck_ = new QCheckBox(q(t.shaxmatQatorlar), this);
    stripedRowsCheck_->setObjectName("CheckBox3");
    guruh(t.tovushGuruhi, {soundCheck_});
    guruh(t.indikatorGuruhi, {indicatorsTopRadio_, indicatorsBottomRadio_});
    guruh(t.kursorGuruhi, {blinkingCursorsCheck_});
    guruh(t.rangGuruhi, {stripedRowsCheck_});
    layout->addStretch(1);
    return page;
}

QWidget* SettingsWindow::penaltiesPage() {
    const SettingsTexts& t = school_.tx().settings;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    penaltyTabs_ = new QTabWidget(this);
    penaltyTabs_->setObjectName("TabbedNotebook2");
    // The three penalty pages show their whole names: the window widens to them rather
    // than hide the third behind scroll arrows.
    penaltyTabs_->tabBar()->setUsesScrollButtons(false);
    std::array<QFormLayout*, 3> formlar{};
    for (int p = 0; p < 3; ++p) {
        auto* inner = new QWidget;
        formlar[p] = new QFormLayout(inner);
        penaltyTabs_->addTab(inner, q(t.jarimaSahifalari[p]));
    }
    // A default-constructed PenaltyWeights gives the starting values for the boxes.
    const PenaltyWeights standart;
    // The weights are stored nowhere: the builder takes each as soon as its box holds it.
    for (const JarimaBoshqaruvi& j : jarimalar) {
        QSpinBox* box = spin(j.raqam, jarimaOraligi.min, jarimaOraligi.max, standart.*j.vazn);
        formlar[j.sahifa]->addRow(q(t.jarimaIzohlari[j.raqam]), box);
        // Every value change, including setValue from loading or the defaults, writes the weight
        // into the school at once.
        connect(box, &QSpinBox::valueChanged, this, [this, vazn = j.vazn](int v) { school_.jarimalar.*vazn = v; });
    }
    layout->addWidget(penaltyTabs_);
    return page;
}

void SettingsWindow::maktabdanYuklash() {
    // The settings are clamped to what the boxes can show, and the clamped copy replaces the
    // school's own.
    const Sozlamalar s = chegaralangan(school_.sozlamalar);
    school_.sozlamalar = s;  // what the controls can show is what is in force
    showStoredText(regionEdit_, s.viloyatnomi);
    showStoredText(districtEdit_, s.tumannomi);
    districtKindCombo_->showStored(s.tumanturi);
    showStoredText(schoolNameEdit_, s.muassasanomi);
    showStoredText(directorEdit_, s.direktornomi);
    // setValue triggers the follow slots, so the editors are told the loaded working time as shown
    // values.
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) spins_[c.raqam]->setValue(s.*c.qiymat);
    for (const JarimaBoshqaruvi& j : jarimalar) {
        // The clamped weight is stored back, and setValue writes it again through the box's
        // lambda.
        school_.jarimalar.*j.vazn = jarimaOraligi.chegarala(school_.jarimalar.*j.vazn);
        spins_[j.raqam]->setValue(school_.jarimalar.*j.vazn);
    }
    school_.yuklamaXaftalari.xaftalar = xaftalarOraligi.chegarala(school_.yuklamaXaftalari.xaftalar);
    spins_[weeksSpin]->setValue(school_.yuklamaXaftalari.xaftalar);
    // The shift boxes' enabled states follow the count even when it did not change.
    followShiftCount();
}

void SettingsWindow::interfeysniKursat(const InterfaceOptions& o) {
    soundCheck_->setChecked(o.tovush);
    // A style outside 1..3 leaves the current style selection as it is.
    if (o.uslub >= 1 && o.uslub <= 3) chooseToolbarStyle(o.uslub);
    indicatorsTopRadio_->setChecked(o.yuqorida);
    // Both radios are set explicitly, so the state is right whichever one was checked before.
    indicatorsBottomRadio_->setChecked(!o.yuqorida);
    blinkingCursorsCheck_->setChecked(o.miltillash);
    stripedRowsCheck_->setChecked(o.shaxmat);
}

InterfaceOptions SettingsWindow::kursatilganInterfeys() const {
    InterfaceOptions o;
    o.tovush = soundCheck_->isChecked();
    o.uslub = tugmachaUslubi();
    o.yuqorida = indicatorsTopRadio_->isChecked();
    o.miltillash = blinkingCursorsCheck_->isChecked();
    o.shaxmat = stripedRowsCheck_->isChecked();
    return o;
}

int SettingsWindow::tugmachaUslubi() const {
    // The chosen style is the first button without autoRaise. If every button is raised, the
    // result is 1.
    for (int u = 1; u <= 3; ++u)
        if (!styleButtons_[u]->autoRaise()) return u;
    return 1;
}

void SettingsWindow::chooseToolbarStyle(int uslub) {
    // For example, uslub 2 raises buttons 1 and 3 and leaves button 2 flat, which marks it as
    // chosen.
    for (int u = 1; u <= 3; ++u) styleButtons_[u]->setAutoRaise(u != uslub);
}

void SettingsWindow::nastroyka() {
    // Starting from the settings in force keeps the fields that have no control here.
    Sozlamalar yangi = school_.sozlamalar;
    yangi.viloyatnomi = storedText(regionEdit_);
    yangi.tumannomi = storedText(districtEdit_);
    yangi.tumanturi = districtKindCombo_->toStore();
    yangi.muassasanomi = storedText(schoolNameEdit_);
    yangi.direktornomi = storedText(directorEdit_);
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) yangi.*c.qiymat = static_cast<uint8_t>(spins_[c.raqam]->value());
    // A window closed without OK left the editors following the settings in force.
    tellEditors(yangi, school_.sozlamalar);
    sozlamalarniYozish(school_, yangi);
    // std::exchange stores the shown weeks and returns the old count for the comparison below.
    const int oldWeeks = std::exchange(school_.yuklamaXaftalari.xaftalar, spins_[weeksSpin]->value());
    amaldagi_ = kursatilganInterfeys();
    // Putting options in force also ends any "Standart" difference that was waiting in forFile_.
    forFile_ = amaldagi_;

    if (platform_) {
        platform_->sounds.setOn(amaldagi_.tovush);
        platform_->cursors.setBlinking(amaldagi_.miltillash);
    }
    // The pages are given the toolbar style, indicator position and shift count that were just put
    // in force.
    applyToPages();

    // The shift count is confirmed even when unchanged, but the weeks signal fires only on a
    // change.
    emit navbatlarTasdiqlandi(yangi.navbatsoni);
    if (school_.yuklamaXaftalari.xaftalar != oldWeeks) emit loadStatementWeeksChanged(school_.yuklamaXaftalari.xaftalar);
    emit nastroykaQilindi();
}

void SettingsWindow::applyToPages() {
    PageOptions o;
    o.toolbarStyle = amaldagi_.uslub;
    o.indicatorsOnTop = amaldagi_.yuqorida;
    // Read from the box, which nastroyka has just put in force.
    o.shiftCount = spins_[shiftCountSpin]->value();
    o.texts = &school_.tx().settings;
    o.cursors = platform_ ? &platform_->cursors : nullptr;
    emit pageOptionsChanged(o);
}

void SettingsWindow::ochish() {
    // Each opening starts on the first page and the first penalty page.
    pageTabs_->setCurrentIndex(0);
    penaltyTabs_->setCurrentIndex(0);
    openOver(this);
}

void SettingsWindow::acceptSettings() {
    for (StoredNumberBox* s : spins_)
        if (s && !s->endTyping()) return;
    // The settings from before OK, so that tellClassesBeyond can compare the old and new shift
    // limits.
    const Sozlamalar eski = school_.sozlamalar;
    nastroyka();
    hide();
    emit okBilanYopildi();
    if (platform_) platform_->sounds.play(Sound::ciqish);
    // The file is written after nastroyka, so it holds the options now in force.
    if (writePreferences_) writePreferences_();
    tellClassesBeyond(eski);
}

// Fewer shifts or lessons per shift change no class: each keeps its own until the user
// edits it, and the user hears which ones now lie beyond the settings.
void SettingsWindow::tellClassesBeyond(const Sozlamalar& eski) {
    const SozlamadanTashqari t = sozlamadanTashqariSinflar(school_, eski, school_.sozlamalar);
    // Only a non-empty list of classes produces the message.
    if (!t.bush()) emit classesBeyondSettings(sozlamadanTashqariXabari(school_, t));
}

void SettingsWindow::showLoadStatementWeeks(int weeks) {
    // The value is clamped into the weeks range before it reaches the school and the box.
    school_.yuklamaXaftalari.xaftalar = xaftalarOraligi.chegarala(weeks);
    spins_[weeksSpin]->setValue(school_.yuklamaXaftalari.xaftalar);
}

void SettingsWindow::abandonChanges() {
    // Closing undoes no change: the controls keep what the user set, for the next opening
    // and for OK, and the penalty weights are in force already. What the document or the
    // preferences file keeps waits for OK, so the editors follow the school's settings in
    // force again, and later writes of the preferences file take the options in force.
    forFile_ = amaldagi_;
    // The editors get back the value in force wherever the shown one differs. For example, shown 3
    // shifts with 2 in force emits navbatlarKursatildi(2).
    tellEditors(school_.sozlamalar, shownWorkingTime());
    hide();
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

Sozlamalar SettingsWindow::shownWorkingTime() const {
    Sozlamalar s = school_.sozlamalar;
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) s.*c.qiymat = static_cast<uint8_t>(spins_[c.raqam]->value());
    return s;
}

void SettingsWindow::tellEditors(const Sozlamalar& s, const Sozlamalar& than) {
    if (s.navbatsoni != than.navbatsoni) emit navbatlarKursatildi(s.navbatsoni);
    if (s.navbatdarslar != than.navbatdarslar) emit kupDarslarKursatildi(s.navbatdarslar);
    if (s.ishkuni != than.ishkuni) emit ishKunlariKursatildi(s.ishkuni);
}

// Esc takes the OK path, with its typing check, its signals and the file write.
void SettingsWindow::reject() { acceptSettings(); }

void SettingsWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    // Focus goes to the first school-detail edit whenever the window is shown.
    regionEdit_->setFocus();
}

void SettingsWindow::restoreDefaults() {
    // Weeks return to the standard value whichever page is current.
    spins_[weeksSpin]->setValue(xaftalarOraligi.standart);
    // Only the current page's values return to the standard ones.
    switch (pageTabs_->currentIndex()) {
        case 0: restoreDefaultWorkingTime(); break;
        case 1: restoreDefaultInterface(); break;
        case 2: restoreDefaultPenalties(); break;
        default: break;
    }
}

void SettingsWindow::restoreDefaultWorkingTime() {
    for (const IshVaqtiBoshqaruvi& c : ishVaqti) spins_[c.raqam]->setValue(c.oraliq->standart);
    // The standard lesson limit is announced alongside the values the boxes were just given.
    emit kupDarslarChegarasi(navbatdarslarOraligi.standart);
}

void SettingsWindow::restoreDefaultInterface() {
    // The standard interface options: sound on, style 1, indicators at the bottom, blinking
    // cursors and striped rows.
    InterfaceOptions o;
    o.tovush = true;
    o.uslub = 1;
    o.yuqorida = false;
    o.miltillash = true;
    o.shaxmat = true;
    interfeysniKursat(o);
    languageCombo_->setCurrentIndex(0);
    // The refresh writes the preferences file with these standard options, though the
    // toolbar, cursors and page indicators take them only at OK.
    forFile_ = o;
    // The lists take their font and background again at once.
    if (requestRefresh_) requestRefresh_(10);
}

void SettingsWindow::restoreDefaultPenalties() {
    const PenaltyWeights standart;
    const int sahifa = penaltyTabs_->currentIndex();
    // Only the current inner penalty page is reset, and each setValue reaches the school through
    // the box's lambda.
    for (const JarimaBoshqaruvi& j : jarimalar)
        if (j.sahifa == sahifa) spins_[j.raqam]->setValue(standart.*j.vazn);
}

void SettingsWindow::followShiftCount() {
    const int n = spins_[shiftCountSpin]->value();
    // A count outside 1..3 changes no enabled state and announces nothing.
    if (n < 1 || n > 3) return;
    spins_[secondShiftStartSpin]->setEnabled(n >= 2);
    spins_[thirdShiftStartSpin]->setEnabled(n >= 3);
    emit navbatlarKursatildi(n);
}

void SettingsWindow::followLessonsPerShift() {
    // The unconfirmed value is announced to the editors on every change.
    emit kupDarslarKursatildi(spins_[lessonsPerShiftSpin]->value());
}

void SettingsWindow::followWorkingDays() {
    emit ishKunlariKursatildi(spins_[workingDaysSpin]->value());
}

}  // namespace zenkora
