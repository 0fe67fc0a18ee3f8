#include "ui/lists/class_editor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTableWidget>

#include "engine/settings/settings_rules.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/mainwindow/main_window.h"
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
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(kunlik);
    layout->addWidget(StringGrid2);
    layout->addWidget(StringGrid3);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit2Change);
    connect(SpinEdit4, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit4Change);
}

ClassEditor::ClassEditor(WindowSet& w) : ClassEditor(w.school, w.mainWindow) {}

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

}  // namespace zenkora
