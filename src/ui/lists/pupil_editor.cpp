/*
 * Adds pupils to a class from a comma-separated list of names, or changes one existing pupil,
 * reading and writing the school's class records through engine calls. openToAdd or openToChange
 * sets mode_ (and, for a change, changedClass_ and changedSlot_) and fills the boxes, then shows
 * the dialog; showEvent completes the add-mode defaults and focuses the name box. The OK button or
 * Enter in any watched box runs storePupils, which validates and then adds or changes, emitting
 * sinfniKursat so the pupil list shows the class. Every way out ends in clearAndClose, which
 * returns mode_ to adding and emits ruyxatniBushat.
 */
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
#include <QSignalBlocker>
#include <QToolButton>

#include "engine/lists/classes.h"
#include "engine/lists/names.h"
#include "engine/lists/pupils.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"
#include "ui/lists/editor_frame.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/date_box.h"
#include "ui/widgets/frame_controls.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/stored_text.h"
#include "ui/widgets/stored_values.h"
#include "ui/widgets/word_list_box.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

namespace {
// Dates are stored as day numbers counted from this day.
const QDate kunlarBoshi(1899, 12, 30);
}  // namespace

PupilEditor::PupilEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form13");
    titleLabel = captionStrip(this, {});
    windowCloseButton = closeButton(this, {});
    classCombo = comboBox(this, "ComboBox3", 120);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName("Edit1");
    nameListButton = listButton(this, {});
    profileCombo = new WordListBox(WordList::profile, this);
    profileCombo->setObjectName("ComboBox1");
    genderCombo = new WordListBox(WordList::pupilGender, this);
    genderCombo->setObjectName("ComboBox2");
    for (QComboBox* box : {profileCombo, genderCombo}) {
        box->setMinimumWidth(120);
        limitPopupRows(box);
    }
    descriptionEdit = new QLineEdit(this);
    descriptionEdit->setObjectName("Edit3");
    birthDatePicker = new DateBox(this);
    birthDatePicker->setObjectName("DateTimePicker1");
    birthDatePicker->setCalendarPopup(true);
    showEveryStoredDate(birthDatePicker);
    // The birth date starts at today's date; only openToChange replaces it with a stored date.
    birthDatePicker->setDate(QDate::currentDate());
    okButton = new QPushButton(this);
    okButton->setObjectName("Button1");
    okButton->setDefault(true);
    leaveButton = new QPushButton(this);
    leaveButton->setObjectName("Button2");
    // The six row labels get their texts further down, from the lists texts, in the same order as
    // the form rows.
    for (QLabel*& l : rowLabels_) l = new QLabel(this);
    auto* name = new QHBoxLayout;
    name->addWidget(nameEdit, 1);
    name->addWidget(nameListButton);
    auto* form = new QFormLayout;
    form->addRow(rowLabels_[0], classCombo);
    form->addRow(rowLabels_[1], name);
    form->addRow(rowLabels_[2], profileCombo);
    form->addRow(rowLabels_[3], genderCombo);
    form->addRow(rowLabels_[4], descriptionEdit);
    form->addRow(rowLabels_[5], birthDatePicker);
    editorLayout(this, titleLabel, windowCloseButton, form, okButton, leaveButton);
    setMinimumWidth(420);
    // Watching these six boxes lets Enter in any of them store the pupils, and lets each character
    // typed into the name box be checked before it is inserted.
    for (QWidget* w : std::initializer_list<QWidget*>{nameEdit, classCombo, profileCombo, genderCombo, descriptionEdit, birthDatePicker})
        w->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, &PupilEditor::storePupils);
    connect(leaveButton, &QPushButton::clicked, this, &PupilEditor::leave);
    connect(windowCloseButton, &QToolButton::clicked, this, &PupilEditor::leave);
    connect(nameListButton, &QToolButton::clicked, this, &PupilEditor::ruyxatSurandi);
    // QComboBox::activated fires only on a user's choice, so the programmatic changes in
    // sinfniTanla, setClassNames and openToChange announce nothing.
    connect(classCombo, &QComboBox::activated, this, [this] { emit sinfniKursat(classCombo->currentText()); });

    const Texts& tx = school.tx();
    const ListsTexts& t = tx.lists;
    editionDatePicker(birthDatePicker, tx.edition == Edition::ru);
    setWindowTitle(q(t.uquvchiOyna));
    titleLabel->setText(q(t.uquvchiQushish));
    windowCloseButton->setToolTip(q(t.oynaniYopish));
    nameListButton->setToolTip(q(t.uquvchiRuyxatiIzohi));
    okButton->setText(q(t.ok));
    leaveButton->setText(q(t.uquvchiChiqish));
    const std::string* yorliq[] = {&t.uquvchiSinfYorligi,  &t.uquvchiNomiYorligi,   &t.uquvchiKimuYorligi,
                                   &t.uquvchiJinsiYorligi, &t.uquvchiTavsifYorligi, &t.uquvchiSanaYorligi};
    for (int i = 0; i < 6; ++i) rowLabels_[i]->setText(q(*yorliq[i]));
    profileCombo->setEdition(tx.edition);
    genderCombo->setEdition(tx.edition);
    hujjatMatniQoidasi(nameEdit, tx.document);
    // Only the description box is given a capacity here; the name box's length is checked when
    // storing, through namesFit.
    hujjatMatniQoidasi(descriptionEdit, tx.document, static_cast<int>(cap::uquvchiTavsif));
}

// The class box is left enabled and keeps its current entry; profile and gender go back to their
// first items in showEvent.
void PupilEditor::openToAdd() {
    mode_ = EditorMode::adding;
    for (QLineEdit* e : {nameEdit, descriptionEdit}) forgetStoredText(e);
    classCombo->setEnabled(true);
    titleLabel->setText(q(school_.tx().lists.uquvchiQushish));
    openOver(this);
}

bool PupilEditor::openToChange(int c, int slot) {
    // Classes and pupil slots count from 1. Example: a class with kiritilgansoni 3 accepts slots 1
    // to 3; slot 4 returns false before mode_ or any box is touched.
    if (c < 1 || c > school_.sinfsoni || slot < 1 ||
        slot > std::min<int>(school_.sinfbaza[c].kiritilgansoni, maxUquvchi))
        return false;
    const uquvchitype& u = school_.sinfbaza[c].uquvchilar[slot];
    mode_ = EditorMode::changingOne;
    changedClass_ = c;
    changedSlot_ = slot;
    // The class box shows the pupil's class but is disabled: storing takes the class from
    // changedClass_, never from the box.
    classCombo->setCurrentIndex(classCombo->findText(q(school_.sinfbaza[c].nomi)));
    classCombo->setEnabled(false);
    showStoredText(nameEdit, u.familiya);
    profileCombo->showStored(u.kimu);
    showStoredText(descriptionEdit, u.tavsif);
    genderCombo->showStored(u.jinsi);
    // Stored dates are day counts from kunlarBoshi, so a stored 2 shows as the second day after
    // it.
    birthDatePicker->setDate(kunlarBoshi.addDays(static_cast<qint64>(u.tugilgansana)));
    titleLabel->setText(q(school_.tx().lists.uquvchiXossalari));
    openOver(this);
    return true;
}

// The match is exact and case-sensitive; a name not found leaves the current choice, and an empty
// box gets index -1.
void PupilEditor::sinfniTanla(const QString& sinf) {
    if (sinf.isEmpty()) {
        classCombo->setCurrentIndex(classCombo->count() > 0 ? 0 : -1);
        return;
    }
    const int i = classCombo->findText(sinf, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) classCombo->setCurrentIndex(i);
}

void PupilEditor::setClassNames(const QStringList& names) {
    // The blocker keeps clear, addItems and setCurrentIndex from emitting the box's change
    // signals.
    const QSignalBlocker quiet(classCombo);
    classCombo->clear();
    classCombo->addItems(names);
    classCombo->setCurrentIndex(-1);
}

// Each line is converted to std::string, ruyxatniQushish joins them onto the current name text,
// and the result replaces that text.
void PupilEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    nameEdit->setText(q(ruyxatniQushish(s(nameEdit->text()), v)));
}

// In add mode, profile and gender are reset to their first items on every showing.
void PupilEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    // The change mode has filled the boxes with the pupil before showing.
    if (mode_ == EditorMode::adding) {
        profileCombo->showItem(0);
        genderCombo->showItem(0);
    }
    nameEdit->setFocus();
}

void PupilEditor::storePupils() {
    // A date typed that is no date keeps the window open on the box's old date.
    if (!birthDatePicker->readyToStore()) return;
    const Texts& tx = school_.tx();
    const std::string matn = storedText(nameEdit);
    // These two warnings sound whether or not interface sounds are on.
    if (bushmi(matn)) {
        QApplication::beep();
        platform_.messages.show(tx.lists.uquvchiNomiBush, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    // The name a changed pupil holds may be longer than the box takes: it keeps its length.
    const bool bitta = mode_ == EditorMode::changingOne;
    const std::size_t sigim = bitta ? keptCapacity(cap::uquvchiFamiliya, changedPupilName()) : cap::uquvchiFamiliya;
    // namesFit returning false ends storing with the dialog still open; its last argument tells it
    // a single pupil is being changed.
    if (!namesFit(tx, platform_, nameEdit, sigim, bitta)) return;
    // In add mode the class box's text is looked up; a result of 0 means no class was found and
    // produces the warning below.
    const int c = mode_ == EditorMode::changingOne ? changedClass_ : sinfTopish(school_, s(classCombo->currentText()));
    if (c == 0) {
        QApplication::beep();
        platform_.messages.show(tx.lists.uquvchiSinfTanlanmadi, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    const QString sinf = q(school_.sinfbaza[c].nomi);
    // The date goes back to a day count from kunlarBoshi; daysTo is signed, so a date before
    // kunlarBoshi gives a negative count.
    const UquvchiMalumot m{profileCombo->toStore(), storedText(descriptionEdit), genderCombo->toStore(),
                           static_cast<double>(kunlarBoshi.daysTo(birthDatePicker->date()))};
    // The dialog closes before sinfniKursat, so the pupil list shows the class after the editor
    // has gone.
    if (mode_ == EditorMode::changingOne) {
        platform_.sounds.play(Sound::tushdi);
        uquvchiniUzgartirish(school_, c, changedSlot_, matn, m);
        clearAndClose();
        emit sinfniKursat(sinf);
        return;
    }
    const UquvchiQushish n = uquvchilarniQushish(school_, c, matn, m);
    // Emitted before the limit is checked, so the list shows the class whether or not it filled
    // up.
    emit sinfniKursat(sinf);
    if (n.tuldi) {
        platform_.sounds.beep();
        // The limit the class reached: its planned count, or the 55 pupils a class record
        // holds when more were planned.
        platform_.messages.show(school_.sinfbaza[c].nomi + tx.lists.sinfToldiOldi + std::to_string(uquvchiChegarasi(school_, c)) +
                                tx.lists.sinfToldiKeyin,
                            DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        clearAndClose();
        return;
    }
    // After a successful add, only the name, description and profile are reset; the class, gender
    // and birth date stay for the next batch. Answering anything but Ok at the prompt closes the
    // dialog; Ok keeps it open.
    clearStoredText(nameEdit);
    clearStoredText(descriptionEdit);
    profileCombo->showItem(0);
    emit ruyxatniBushat();
    platform_.sounds.play(Sound::tushdi);
    if (platform_.messages.show(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                            {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk) {
        clearAndClose();
        platform_.sounds.play(Sound::ciqish);
    }
}

// The same bounds as openToChange, checked again at call time so an out-of-range slot yields an
// empty name instead of a read from the records.
std::string PupilEditor::changedPupilName() const {
    if (changedClass_ < 1 || changedClass_ > school_.sinfsoni) return {};
    const sinftype& k = school_.sinfbaza[changedClass_];
    if (changedSlot_ < 1 || changedSlot_ > std::min<int>(k.kiritilgansoni, maxUquvchi)) return {};
    return k.uquvchilar[changedSlot_].familiya;
}

void PupilEditor::leave() {
    clearAndClose();
    platform_.sounds.play(Sound::ciqish);
}

// Esc and every other rejection go through leave, so they clear and reset exactly as the leave
// button does.
void PupilEditor::reject() { leave(); }

// Resetting mode_ and re-enabling the class box here lets a later openToAdd start from the add
// state; the result is Rejected even after a successful store.
void PupilEditor::clearAndClose() {
    clearStoredText(nameEdit);
    clearStoredText(descriptionEdit);
    profileCombo->showItem(0);
    classCombo->setEnabled(true);
    mode_ = EditorMode::adding;
    emit ruyxatniBushat();
    QDialog::done(QDialog::Rejected);
}

void PupilEditor::closeEvent(QCloseEvent* event) {
    // The close is ignored and routed through leave, which closes the dialog itself after
    // clearing.
    event->ignore();
    leave();
}

bool PupilEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter is consumed after storing so that it does not also reach the default OK button and
    // store twice.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        storePupils();
        return true;
    }
    // Only a printable typed character in the name box is checked; other keys and other boxes pass
    // on.
    if (watched != nameEdit || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    // nomBelgisiMumkin judges the current text plus the new character, with the change-one flag; a
    // false result swallows the key.
    if (!nomBelgisiMumkin(s(nameEdit->text()), s(key->text()), mode_ == EditorMode::changingOne)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
