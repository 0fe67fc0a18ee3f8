#include "ui/lists/teacher_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/school/school.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

TeacherEditor::TeacherEditor(School& school, QWidget* parent) : QDialog(parent) {
    setObjectName("Form4");
    const Texts& tx = school.tx();
    StringGrid1 = ishVaqtiJadvali(this, "StringGrid1", tx);
    StringGrid2 = ishVaqtiJadvali(this, "StringGrid2", tx);

    auto* kunlarQatori = new QHBoxLayout;
    for (int kun = 1; kun <= ishKunlari; ++kun) {
        auto* c = new QCheckBox(q(tx.qisqakunnomlari[kun]).trimmed(), this);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(kun));
        c->setToolTip(q(tx.kunnomlari[kun]));
        CheckBox[kun] = c;
        kunlarQatori->addWidget(c);
        // Setting the box from code runs the handler as a click does.
        connect(c, &QCheckBox::toggled, this, [this, kun] { CheckBoxClick(kun); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kunlarQatori);
    auto* jadvallar = new QHBoxLayout;
    jadvallar->addWidget(StringGrid1);
    jadvallar->addWidget(StringGrid2);
    layout->addLayout(jadvallar);

    // The main-subject and own-room pick lists, which the subject and room refills fill.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    auto* tanlovlar = new QHBoxLayout;
    tanlovlar->addWidget(ComboBox1);
    tanlovlar->addWidget(ComboBox2);
    layout->addLayout(tanlovlar);
}

TeacherEditor::TeacherEditor(WindowSet& w) : TeacherEditor(w.school, w.mainWindow) {}

void TeacherEditor::CheckBoxClick(int kun) {
    for (QTableWidget* g : {StringGrid1, StringGrid2})
        for (int soat = 1; soat <= soatlar; ++soat) katakniYozish(g, kun, soat, QStringLiteral(" "));
}

void TeacherEditor::ishKunlariKursatildi(int kunlar) {
    for (int k = 1; k <= ishKunlari; ++k) {
        QCheckBox* box = CheckBox[static_cast<std::size_t>(k)];
        box->setChecked(false);
        // Monday and Tuesday go together: with one working day there is no day to spare.
        box->setEnabled(k <= 2 ? kunlar >= 2 : kunlar >= k);
    }
}

}  // namespace zenkora
