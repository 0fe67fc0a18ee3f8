#include "ui/lists/class_editor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/lists/classes.h"
#include "engine/settings/settings_rules.h"
#include "ui/lists/class_name_picker.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/widgets/message_dialog.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {
QSpinBox* spin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}
}  // namespace

ClassEditor::ClassEditor(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form3");
    const SettingsTexts& t = school.tx().settings;

    SpinEdit1 = spin(this, "SpinEdit1", 1, 6, 4);
    SpinEdit2 = spin(this, "SpinEdit2", 4, 7, 6);
    SpinEdit4 = spin(this, "SpinEdit4", 1, 1, 1);
    SpinEdit4->setEnabled(false);
    StringGrid2 = ishVaqtiJadvali(this, "StringGrid2", school.tx());
    StringGrid3 = ishVaqtiJadvali(this, "StringGrid3", school.tx());

    auto* kunlik = new QGroupBox(q(t.kunlikDarsSoni), this);
    auto* form = new QFormLayout(kunlik);
    form->addRow(q(t.kamida), SpinEdit1);
    form->addRow(q(t.kupiBilan), SpinEdit2);
    form->addRow(q(t.navbat), SpinEdit4);
    SpinEdit3 = spin(this, "SpinEdit3", 1, 100, 30);
    form->addRow(q(school.tx().lists.sinfUquvchiSoni), SpinEdit3);
    Memo1 = new QLineEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    SpeedButton5 = new QToolButton(this);
    SpeedButton5->setObjectName("SpeedButton5");
    Button1 = new QPushButton(q(school.tx().lists.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(school.tx().lists.chiqish), this);
    Button2->setObjectName("Button2");
    auto* names = new QHBoxLayout;
    names->addWidget(Memo1, 1);
    names->addWidget(SpeedButton5);
    auto* grids = new QHBoxLayout;
    grids->addWidget(kunlik);
    grids->addWidget(StringGrid2);
    grids->addWidget(StringGrid3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addLayout(grids);
    layout->addLayout(buttons);
    connect(SpeedButton5, &QToolButton::clicked, this, &ClassEditor::SpeedButton5Click);
    connect(Button1, &QPushButton::clicked, this, &ClassEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit2Change);
    connect(SpinEdit4, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit4Change);
}

ClassEditor::ClassEditor(WindowSet& w) : ClassEditor(w.school, w.mainWindow) {}

void ClassEditor::setPicker(ClassNamePicker* picker, MainWindow* main) {
    picker_ = picker;
    main_ = main;
    connect(picker_, &ClassNamePicker::belgilarUzgardi, Memo1, &QLineEdit::setText);
}

void ClassEditor::SpeedButton5Click() {
    if (!picker_) return;
    picker_->setQushish(true);
    openOver(picker_);
}

void ClassEditor::Button1Click() {
    const Texts& tx = school_.tx();
    if (Memo1->text().isEmpty() || !picker_ || !main_) {
        if (main_) {
            main_->platform().sounds.beep();
            main_->mymessagedlg(tx.lists.yangiSinfTanlanmadi, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        }
        return;
    }
    SinfMalumot m;
    m.navbat = SpinEdit4->value();
    m.uquvchisoni = SpinEdit3->value();
    m.kunlikmin = SpinEdit1->value();
    m.kunlikmax = SpinEdit2->value();
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            m.ish.toq[kun][soat] = katakMatni(StringGrid2, kun, soat) == " ";
            m.ish.juft[kun][soat] = katakMatni(StringGrid3, kun, soat) == " ";
        }
    QTableWidget* g = picker_->StringGrid1;
    Memo1->clear();
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < g->columnCount(); ++c) {
            if (katakMatni(g, c, r) != " ") continue;
            const QString nom = katakMatni(g, 0, r).mid(1) + "-" + katakMatni(g, c, 0).mid(1);
            const int k = sinfQushish(school_, s(nom), m);
            if (k == 0) continue;
            katakniYoz(g, c, r, "  ");
            emit sinfQushildi(k);
        }
    emit sanoqUzgardi();
    main_->platform().sounds.play(Sound::tushdi);
    if (main_->mymessagedlg(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                            {tx.shell.tugmaHa, tx.shell.tugmaYuq}) == mrOk)
        SpeedButton5Click();
    else
        reject();
}

void ClassEditor::SpinEdit1Change() {
    SpinEdit2->setMinimum(SpinEdit1->value());
    SpinEdit2->setEnabled(SpinEdit1->value() != SpinEdit2->maximum());
}

void ClassEditor::SpinEdit2Change() {
    SpinEdit1->setMaximum(SpinEdit2->value());
    SpinEdit1->setEnabled(SpinEdit2->value() != SpinEdit1->minimum());
    ishvaqtinitoldirish();
}

void ClassEditor::SpinEdit4Change() { ishvaqtinitoldirish(); }

void ClassEditor::ishvaqtinitoldirish() {
    const Sozlamalar& s = school_.sozlamalar;
    const int navbat = SpinEdit4->value();
    if (navbat < 1 || navbat > 3) return;
    const DavrOraligi band = navbatDavrlari(s, navbat, SpinEdit2->value());
    const int ishKunlari = ishkuniOraligi.chegarala(s.ishkuni);
    for (QTableWidget* g : {StringGrid2, StringGrid3}) {
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) {
                const bool ishlaydi = kun <= ishKunlari && soat >= band.boshi && soat <= band.oxiri;
                katakniYozish(g, kun, soat, ishlaydi ? QStringLiteral(" ") : QString());
            }
    }
}

void ClassEditor::navbatlarTasdiqlandi(int navbatsoni) {
    if (navbatsoni > 1) {
        SpinEdit4->setMaximum(navbatsoni);
        SpinEdit4->setEnabled(true);
    } else {
        SpinEdit4->setValue(1);
        SpinEdit4->setMaximum(1);
        SpinEdit4->setEnabled(false);
    }
}

void ClassEditor::navbatlarKursatildi(int navbatsoni) {
    SpinEdit4->setMaximum(navbatsoni);
    SpinEdit4->setValue(1);
}

void ClassEditor::kupDarslarKursatildi(int darslar) {
    SpinEdit2->setValue(darslar);
    kupDarslarChegarasi(darslar);
}

// Neither the fewest nor the most lessons a day may pass the shift's lessons.
void ClassEditor::kupDarslarChegarasi(int darslar) {
    SpinEdit2->setMaximum(darslar);
    if (SpinEdit2->value() > darslar) SpinEdit2->setValue(darslar);
    if (SpinEdit1->value() > darslar) SpinEdit1->setValue(darslar);
}

}  // namespace zenkora
