#include "ui/lists/pupil_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "engine/lists/classes.h"
#include "engine/lists/names.h"
#include "engine/lists/pupils.h"
#include "engine/school/school.h"
#include "ui/lists/editor_frame.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {
// Dates are stored as day numbers counted from this day.
const QDate kunlarBoshi(1899, 12, 30);
}  // namespace

PupilEditor::PupilEditor(QWidget* parent) : QDialog(parent) {
    setObjectName("Form13");
    Panel2 = captionStrip(this, {});
    SpeedButton2 = closeButton(this, {});
    ComboBox3 = comboBox(this, "ComboBox3", 120);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    SpeedButton1 = listButton(this, {});
    ComboBox1 = comboBox(this, "ComboBox1", 120);
    ComboBox2 = comboBox(this, "ComboBox2", 120);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDate(QDate::currentDate());
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    for (QLabel*& l : yorliqlar_) l = new QLabel(this);
    auto* name = new QHBoxLayout;
    name->addWidget(Edit1, 1);
    name->addWidget(SpeedButton1);
    auto* form = new QFormLayout;
    form->addRow(yorliqlar_[0], ComboBox3);
    form->addRow(yorliqlar_[1], name);
    form->addRow(yorliqlar_[2], ComboBox1);
    form->addRow(yorliqlar_[3], ComboBox2);
    form->addRow(yorliqlar_[4], Edit3);
    form->addRow(yorliqlar_[5], DateTimePicker1);
    editorLayout(this, Panel2, SpeedButton2, form, Button1, Button2);
    setMinimumWidth(420);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, ComboBox3, ComboBox1, ComboBox2, Edit3, DateTimePicker1})
        w->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &PupilEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &PupilEditor::Button2Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &PupilEditor::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &PupilEditor::ruyxatSurandi);
    connect(ComboBox3, &QComboBox::activated, this, [this] { emit sinfniKursat(ComboBox3->currentText()); });
}

void PupilEditor::setSchool(School* school, MainWindow* main) {
    school_ = school;
    main_ = main;
    const Texts& tx = school->tx();
    const ListsTexts& t = tx.lists;
    editionDatePicker(DateTimePicker1, tx.edition == Edition::ru);
    setWindowTitle(q(t.uquvchiOyna));
    Panel2->setText(q(t.uquvchiQushish));
    SpeedButton2->setToolTip(q(t.oynaniYopish));
    SpeedButton1->setToolTip(q(t.uquvchiRuyxatiIzohi));
    Button1->setText(q(t.ok));
    Button2->setText(q(t.uquvchiChiqish));
    const std::string* yorliq[] = {&t.uquvchiSinfYorligi,  &t.uquvchiNomiYorligi,   &t.uquvchiKimuYorligi,
                                   &t.uquvchiJinsiYorligi, &t.uquvchiTavsifYorligi, &t.uquvchiSanaYorligi};
    for (int i = 0; i < 6; ++i) yorliqlar_[i]->setText(q(*yorliq[i]));
    ComboBox1->clear();
    for (const std::string& p : t.profillar) ComboBox1->addItem(q(p));
    ComboBox2->clear();
    for (const std::string& jins : t.uquvchiJinslari) ComboBox2->addItem(q(jins));
    hujjatMatniQoidasi(Edit1, tx.document);
    hujjatMatniQoidasi(Edit3, tx.document, static_cast<int>(cap::uquvchiTavsif));
}

void PupilEditor::qushish() {
    taxrir_ = 0;
    ComboBox3->setEnabled(true);
    if (school_) Panel2->setText(q(school_->tx().lists.uquvchiQushish));
}

bool PupilEditor::uzgartirish(int c, int slot) {
    if (!school_ || c < 1 || c > school_->sinfsoni || slot < 1 ||
        slot > std::min<int>(school_->sinfbaza[c].kiritilgansoni, maxUquvchi))
        return false;
    const uquvchitype& u = school_->sinfbaza[c].uquvchilar[slot];
    taxrir_ = 1;
    sikl2_ = c;
    uquvchiindeks_ = slot;
    ComboBox3->setCurrentIndex(ComboBox3->findText(q(school_->sinfbaza[c].nomi)));
    ComboBox3->setEnabled(false);
    Edit1->setText(q(u.familiya));
    ComboBox1->setCurrentIndex(ComboBox1->findText(q(u.kimu)));
    if (ComboBox1->currentIndex() < 0) ComboBox1->setCurrentText(q(u.kimu));
    Edit3->setText(q(u.tavsif));
    ComboBox2->setCurrentIndex(u.jinsi == school_->tx().words.erkak ? 0 : 1);
    DateTimePicker1->setDate(kunlarBoshi.addDays(static_cast<qint64>(u.tugilgansana)));
    Panel2->setText(q(school_->tx().lists.uquvchiXossalari));
    return true;
}

void PupilEditor::sinfniTanla(const QString& sinf) {
    if (sinf.isEmpty()) {
        ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
        return;
    }
    const int i = ComboBox3->findText(sinf, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) ComboBox3->setCurrentIndex(i);
}

void PupilEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    Edit1->setText(q(ruyxatniQushish(s(Edit1->text()), v)));
}

void PupilEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (main_) main_->platform().sounds.play(Sound::oynachiq);
    // The change mode has filled the boxes with the pupil before showing.
    if (taxrir_ == 0) {
        ComboBox1->setCurrentIndex(0);
        ComboBox2->setCurrentIndex(0);
    }
    Edit1->setFocus();
}

void PupilEditor::Button1Click() {
    if (!school_ || !main_) return;
    const Texts& tx = school_->tx();
    const std::string matn = s(Edit1->text());
    // These two warnings sound whether or not interface sounds are on.
    if (bushmi(matn)) {
        QApplication::beep();
        main_->showMessage(tx.lists.uquvchiNomiBush, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    const int c = taxrir_ == 1 ? sikl2_ : sinfTopish(*school_, s(ComboBox3->currentText()));
    if (c == 0) {
        QApplication::beep();
        main_->showMessage(tx.lists.uquvchiSinfTanlanmadi, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    const QString sinf = q(school_->sinfbaza[c].nomi);
    const std::string& jinsi = ComboBox2->currentIndex() == 0 ? tx.words.erkak : tx.words.ayol;
    const UquvchiMalumot m{s(ComboBox1->currentText()), s(Edit3->text()), jinsi,
                           static_cast<double>(kunlarBoshi.daysTo(DateTimePicker1->date()))};
    if (taxrir_ == 1) {
        main_->platform().sounds.play(Sound::tushdi);
        uquvchiniUzgartirish(*school_, c, uquvchiindeks_, matn, m);
        yopish();
        emit sinfniKursat(sinf);
        return;
    }
    const UquvchiQushish n = uquvchilarniQushish(*school_, c, matn, m);
    emit sinfniKursat(sinf);
    if (n.tuldi) {
        main_->platform().sounds.beep();
        // The limit the class reached: its planned count, or the 55 pupils a class record
        // holds when more were planned.
        main_->showMessage(school_->sinfbaza[c].nomi + tx.lists.sinfToldiOldi + std::to_string(uquvchiChegarasi(*school_, c)) +
                                tx.lists.sinfToldiKeyin,
                            DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        yopish();
        return;
    }
    Edit1->clear();
    Edit3->clear();
    ComboBox1->setCurrentIndex(0);
    emit ruyxatniBushat();
    main_->platform().sounds.play(Sound::tushdi);
    if (main_->showMessage(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                            {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk) {
        yopish();
        main_->platform().sounds.play(Sound::ciqish);
    }
}

void PupilEditor::Button2Click() {
    yopish();
    if (main_) main_->platform().sounds.play(Sound::ciqish);
}

void PupilEditor::reject() { Button2Click(); }

void PupilEditor::yopish() {
    Edit1->clear();
    Edit3->clear();
    ComboBox1->setCurrentIndex(0);
    ComboBox3->setEnabled(true);
    taxrir_ = 0;
    emit ruyxatniBushat();
    QDialog::done(QDialog::Rejected);
}

void PupilEditor::closeEvent(QCloseEvent* event) {
    event->ignore();
    Button2Click();
}

bool PupilEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Button1Click();
        return true;
    }
    if (watched != Edit1 || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    if (!nomBelgisiMumkin(s(Edit1->text()), s(key->text()), taxrir_ == 1)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
