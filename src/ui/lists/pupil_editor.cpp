#include "ui/lists/pupil_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "engine/lists/classes.h"
#include "engine/lists/names.h"
#include "engine/lists/pupils.h"
#include "engine/school/school.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

PupilEditor::PupilEditor(QWidget* parent) : QDialog(parent) {
    setObjectName("Form13");
    ComboBox3 = comboBox(this, "ComboBox3", 120);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    ComboBox1 = comboBox(this, "ComboBox1", 120);
    ComboBox2 = comboBox(this, "ComboBox2", 120);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName("DateTimePicker1");
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    auto* form = new QFormLayout(this);
    form->addRow(ComboBox3);
    form->addRow(Edit1);
    form->addRow(ComboBox1);
    form->addRow(ComboBox2);
    form->addRow(Edit3);
    form->addRow(DateTimePicker1);
    form->addRow(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &PupilEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void PupilEditor::setSchool(School* school, MainWindow* main) {
    school_ = school;
    main_ = main;
    const Texts& tx = school->tx();
    Button1->setText(q(tx.lists.ok));
    Button2->setText(q(tx.lists.chiqish));
    for (const std::string& p : tx.lists.profillar) ComboBox1->addItem(q(p));
    ComboBox2->addItems({q(tx.words.erkak), q(tx.words.ayol)});
}

void PupilEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    Edit1->setFocus();
}

void PupilEditor::Button1Click() {
    if (!school_ || !main_) return;
    const Texts& tx = school_->tx();
    const std::string matn = s(Edit1->text());
    if (bushmi(matn)) {
        QApplication::beep();
        main_->mymessagedlg(tx.lists.uquvchiNomiBush, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    const int c = sinfTopish(*school_, s(ComboBox3->currentText()));
    if (c == 0) {
        QApplication::beep();
        main_->mymessagedlg(tx.lists.sinfTanlanmadi, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    const UquvchiMalumot m{s(ComboBox1->currentText()), s(Edit3->text()), s(ComboBox2->currentText()),
                           static_cast<double>(QDate(1899, 12, 30).daysTo(DateTimePicker1->date()))};
    const UquvchiQushish n = uquvchilarniQushish(*school_, c, matn, m);
    emit sinfniKursat(ComboBox3->currentText());
    if (n.tuldi) {
        main_->platform().sounds.beep();
        main_->mymessagedlg(school_->sinfbaza[c].nomi + tx.lists.sinfToldiOldi + std::to_string(school_->sinfbaza[c].uquvchisoni) +
                                tx.lists.sinfToldiKeyin,
                            DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        Edit1->clear();
        reject();
        return;
    }
    Edit1->clear();
    Edit3->clear();
    ComboBox1->setCurrentIndex(0);
    main_->platform().sounds.play(Sound::tushdi);
    if (main_->mymessagedlg(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                            {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk)
        reject();
}

}  // namespace zenkora
