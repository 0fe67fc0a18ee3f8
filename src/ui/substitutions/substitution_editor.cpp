#include "ui/substitutions/substitution_editor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/document/ole_date.h"
#include "engine/substitutions/substitute_rooms.h"
#include "engine/substitutions/substitute_teachers.h"
#include "engine/substitutions/substitution_records.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

QLineEdit* oqishUchun(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

QDate sanaga(double kun) {
    const SanaQismlari q = sanaQismlari(kun);
    return QDate(q.yil, q.oy, q.kun);
}

double sanadan(const QDate& d) { return sanaRaqami(d.year(), d.month(), d.day()); }

void tanla(QComboBox* c, const std::string& matn) { c->setCurrentIndex(matn.empty() ? -1 : c->findText(q(matn))); }

}  // namespace

SubstitutionEditor::SubstitutionEditor(School& school, Platform* platform, MainWindow* owner)
    : QDialog(owner), school_(school), platform_(platform), owner_(owner) {
    setObjectName("Form28");
    setWindowFlag(Qt::FramelessWindowHint);
    const SubstitutionsTexts& t = school.tx().substitutions;
    setWindowTitle(q(t.sarlavha));

    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    Panel1 = new QLabel(q(t.sarlavha), this);
    Panel1->setObjectName("Panel1");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("x"));
    SpeedButton1->setToolTip(q(t.oynaniYopish));
    moveWindowByPressing(image1);
    moveWindowByPressing(Panel1);
    auto* sarlavha = new QHBoxLayout;
    sarlavha->addWidget(image1);
    sarlavha->addWidget(Panel1, 1);
    sarlavha->addWidget(SpeedButton1);

    Edit1 = oqishUchun(this, "Edit1");
    Edit2 = oqishUchun(this, "Edit2");
    Edit3 = oqishUchun(this, "Edit3");
    Edit4 = oqishUchun(this, "Edit4");
    Edit5 = oqishUchun(this, "Edit5");
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setCalendarPopup(true);
    editionDatePicker(DateTimePicker1, school.tx().edition == Edition::ru);
    DateTimePicker1->setMinimumDate(QDate(1900, 1, 1));
    ComboBox4 = comboBox(this, "ComboBox4");
    ComboBox4->addItems({q(t.toq), q(t.juft)});
    ComboBox1 = comboBox(this, "ComboBox1", 200);
    ComboBox2 = comboBox(this, "ComboBox2", 200);
    ComboBox3 = comboBox(this, "ComboBox3", 200);

    auto* bor = new QFormLayout;
    bor->addRow(q(t.kunYorligi), Edit1);
    bor->addRow(q(t.darsYorligi), Edit2);
    bor->addRow(new QLabel(q(t.borEdi), this));
    bor->addRow(q(t.ustozYorligi), Edit3);
    bor->addRow(q(t.fanYorligi), Edit4);
    bor->addRow(q(t.xonaYorligi), Edit5);
    auto* yangi = new QFormLayout;
    yangi->addRow(q(t.sanaYorligi), DateTimePicker1);
    yangi->addRow(q(t.xaftaYorligi), ComboBox4);
    yangi->addRow(new QLabel(q(t.uzgardi), this));
    yangi->addRow(q(t.ustozYorligi), ComboBox1);
    yangi->addRow(q(t.fanYorligi), ComboBox2);
    yangi->addRow(q(t.xonaYorligi), ComboBox3);
    auto* ustunlar = new QHBoxLayout;
    ustunlar->addLayout(bor);
    ustunlar->addLayout(yangi);

    RadioGroup1 = new QGroupBox(q(t.filtrSarlavha), this);
    RadioGroup1->setObjectName("RadioGroup1");
    filtrlar_ = new QButtonGroup(this);
    auto* filtrQatorlari = new QVBoxLayout(RadioGroup1);
    for (int f = 0; f < zamenFiltrlari; ++f) {
        auto* b = new QRadioButton(q(t.filtrlar[f]), RadioGroup1);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(f));
        filtrlar_->addButton(b, f);
        filtrQatorlari->addWidget(b);
    }

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    QStringList izoh;
    for (const std::string& satr : t.izoh) izoh << q(satr);
    Memo1->setPlainText(izoh.join('\n'));
    // Room for the note's lines and one more, where the window's width wraps one of them,
    // so that it is read without a scroll bar.
    Memo1->setFixedHeight((int(izoh.size()) + 1) * Memo1->fontMetrics().lineSpacing() + 2 * Memo1->frameWidth() +
                          2 * int(Memo1->document()->documentMargin()) + 2);

    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.bekorQilish), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    QHBoxLayout* tugmalar = buttonRow({Button1, Button2});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addLayout(ustunlar);
    layout->addWidget(RadioGroup1);
    layout->addWidget(Memo1);
    layout->addLayout(tugmalar);

    connect(filtrlar_, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    connect(Button1, &QPushButton::clicked, this, &SubstitutionEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SubstitutionEditor::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &SubstitutionEditor::Button2Click);
}

Xafta SubstitutionEditor::xafta() const { return ComboBox4->currentIndex() == 1 ? juft : toq; }

void SubstitutionEditor::kursat(const ZamenOynasi& o) {
    joy_ = o.joy;
    eskiXona_ = o.eskiXonaRaqami;
    Edit1->setText(q(o.kunNomi));
    Edit2->setText(o.joy.soat ? QString::number(o.joy.soat) : QString());
    Edit3->setText(q(o.eskiUstoz));
    Edit4->setText(q(o.eskiFan));
    Edit5->setText(q(o.eskiXona));
    ComboBox4->setCurrentIndex(o.xafta == juft ? 1 : 0);
    ComboBox4->setEnabled(o.xaftaErkin);
    tanla(ComboBox2, o.yangiFan);
}

void SubstitutionEditor::openFor(int dars, int guruh, int kun, int soat, int xaftaturi) {
    taxrir_ = 0;
    joriyzamen_ = 0;
    const ZamenOynasi o = yangiZamenOynasi(school_, dars, guruh, kun, soat, xaftaturi);
    DateTimePicker1->setDate(QDate::currentDate());
    kursat(o);
    filtrlar_->button(0)->setChecked(true);
    RadioGroup1Click();
    xonalarniQurish(o.eskiXonaRaqami ? o.eskiXona : std::string());
    openOver(this);
}

void SubstitutionEditor::edit(int zamen) {
    const ZamenOynasi o = zamenOynasi(school_, zamen);
    joriyzamen_ = zamen;
    DateTimePicker1->setDate(sanaga(o.sana));
    kursat(o);
    // No filter is chosen: the list holds the stored substitute until the user picks one.
    filtrlar_->setExclusive(false);
    for (QAbstractButton* b : filtrlar_->buttons()) b->setChecked(false);
    filtrlar_->setExclusive(true);
    ComboBox1->clear();
    ComboBox1->addItem(q(school_.tx().words.chiziq));
    if (!o.yangiUstoz.empty()) ComboBox1->addItem(q(o.yangiUstoz));
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    xonalarniQurish(o.yangiXona);
    taxrir_ = 1;
    openOver(this);
}

void SubstitutionEditor::RadioGroup1Click() {
    ComboBox1->clear();
    ComboBox1->addItem(q(school_.tx().words.chiziq));
    const int f = filtrlar_->checkedId();
    if (f >= 0)
        for (int t : almashtiruvchilar(school_, ZamenFiltri(f), joy_, xafta()))
            ComboBox1->addItem(q(ustozNomi(school_, t)));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 1 ? 1 : 0);
}

void SubstitutionEditor::ComboBox4Change() { RadioGroup1Click(); }

void SubstitutionEditor::xonalarniQurish(const std::string& tanlash) {
    ComboBox3->clear();
    ComboBox3->addItem(q(school_.tx().words.chiziq));
    for (int x : almashtiruvchiXonalar(school_, joy_, xafta(), eskiXona_)) ComboBox3->addItem(q(xonaNomi(school_, x)));
    tanla(ComboBox3, tanlash);
}

void SubstitutionEditor::Button1Click() {
    ZamenKiritma k;
    k.joy = joy_;
    k.xafta = xafta();
    k.sana = sanadan(DateTimePicker1->date());
    k.eskiUstoz = s(Edit3->text());
    k.eskiFan = s(Edit4->text());
    k.eskiXona = s(Edit5->text());
    k.yangiUstoz = s(ComboBox1->currentText());
    k.yangiFan = s(ComboBox2->currentText());
    k.yangiXona = s(ComboBox3->currentText());
    const ZamenYozish n = zamenniYozish(school_, taxrir_ == 1 ? joriyzamen_ : 0, k);
    if (n.rad != ZamenRad::yuq) {
        if (platform_) platform_->sounds.beep();
        if (owner_) owner_->showMessage(zamenRadMatni(school_, n.rad), DialogKind::warning, mbOK, {school_.tx().shell.tugmaOk});
        return;
    }
    taxrir_ = 0;
    emit saved();
    accept();
}

void SubstitutionEditor::Button2Click() {
    taxrir_ = 0;
    reject();
}

void SubstitutionEditor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    RadioGroup1->setFocus();
}

void SubstitutionEditor::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    taxrir_ = 0;
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

}  // namespace zenkora
