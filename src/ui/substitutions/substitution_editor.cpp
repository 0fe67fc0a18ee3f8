/*
 * Runs a frameless dialog for one substitution record: the lesson as it was in read-only fields,
 * and the date, week half, substitute, new subject and new room as choices. openToAdd and
 * openToChange set mode_ and the record number, fill the fields from a ZamenOynasi through
 * showFields, build the lists and open the dialog over its owner. Choosing a filter or week half
 * rebuilds the substitute list. OK confirms the date if asked, writes the record and emits saved,
 * or shows why it was refused and stays open; every way of hiding returns mode_ to adding.
 */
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
#include "engine/substitutions/substitution_date.h"
#include "engine/substitutions/substitution_records.h"
#include "ui/widgets/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/date_box.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

QLineEdit* readOnlyEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// QDate holds no time of day, so only the day number's year, month and day survive.
QDate toDate(double kun) {
    const SanaQismlari q = sanaQismlari(kun);
    return QDate(q.yil, q.oy, q.kun);
}

double fromDate(const QDate& d) { return sanaRaqami(d.year(), d.month(), d.day()); }

// An empty text clears the selection; a text the list lacks does too, since findText gives -1.
void selectText(QComboBox* c, const std::string& text) { c->setCurrentIndex(text.empty() ? -1 : c->findText(q(text))); }

// Selects `text`, first putting it after the dash when the list does not hold it: what a
// record stores stays what it stores until the user picks something else.
void keepSelected(QComboBox* c, const QString& text) {
    int i = c->findText(text);
    if (i < 0) {
        // The text goes right after the dash at index 0: a stored room "12" missing from ["-",
        // "5", "7"] gives ["-", "12", "5", "7"] with index 1 selected.
        c->insertItem(1, text);
        i = 1;
    }
    c->setCurrentIndex(i);
}

}  // namespace

SubstitutionEditor::SubstitutionEditor(School& school, Platform* platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form28");
    setWindowFlag(Qt::FramelessWindowHint);
    const SubstitutionsTexts& t = school.tx().substitutions;
    setWindowTitle(q(t.sarlavha));

    auto* icon = new QLabel(this);
    icon->setObjectName("Image1");
    titleLabel = new QLabel(q(t.sarlavha), this);
    titleLabel->setObjectName("Panel1");
    closeButton = new QToolButton(this);
    closeButton->setObjectName("SpeedButton1");
    closeButton->setText(QStringLiteral("x"));
    closeButton->setIcon(windowCloseIcon());
    closeButton->setToolTip(q(t.oynaniYopish));
    // With no system frame, the icon and title label move the window and the close button stands
    // in for the frame's.
    moveWindowByPressing(icon);
    moveWindowByPressing(titleLabel);
    auto* sarlavha = new QHBoxLayout;
    sarlavha->addWidget(icon);
    sarlavha->addWidget(titleLabel, 1);
    sarlavha->addWidget(closeButton);

    dayEdit = readOnlyEdit(this, "Edit1");
    periodEdit = readOnlyEdit(this, "Edit2");
    oldTeacherEdit = readOnlyEdit(this, "Edit3");
    oldSubjectEdit = readOnlyEdit(this, "Edit4");
    oldRoomEdit = readOnlyEdit(this, "Edit5");
    dateEdit = new DateBox(this);
    dateEdit->setObjectName("DateTimePicker1");
    dateEdit->setCalendarPopup(true);
    editionDatePicker(dateEdit, school.tx().edition == Edition::ru);
    // The earliest a date picker shows: the document holds older dates too.
    dateEdit->setMinimumDate(QDate(100, 1, 1));
    weekCombo = comboBox(this, "ComboBox4");
    // Index 0 is toq and 1 is juft, the order xafta() and showFields rely on.
    weekCombo->addItems({q(t.toq), q(t.juft)});
    substituteCombo = comboBox(this, "ComboBox1", 200);
    newSubjectCombo = comboBox(this, "ComboBox2", 200);
    newRoomCombo = comboBox(this, "ComboBox3", 200);

    auto* bor = new QFormLayout;
    bor->addRow(q(t.kunYorligi), dayEdit);
    bor->addRow(q(t.darsYorligi), periodEdit);
    bor->addRow(new QLabel(q(t.borEdi), this));
    bor->addRow(q(t.ustozYorligi), oldTeacherEdit);
    bor->addRow(q(t.fanYorligi), oldSubjectEdit);
    bor->addRow(q(t.xonaYorligi), oldRoomEdit);
    auto* yangi = new QFormLayout;
    yangi->addRow(q(t.sanaYorligi), dateEdit);
    yangi->addRow(q(t.xaftaYorligi), weekCombo);
    yangi->addRow(new QLabel(q(t.uzgardi), this));
    yangi->addRow(q(t.ustozYorligi), substituteCombo);
    yangi->addRow(q(t.fanYorligi), newSubjectCombo);
    yangi->addRow(q(t.xonaYorligi), newRoomCombo);
    auto* ustunlar = new QHBoxLayout;
    ustunlar->addLayout(bor);
    ustunlar->addLayout(yangi);

    filterGroup = new QGroupBox(q(t.filtrSarlavha), this);
    filterGroup->setObjectName("RadioGroup1");
    filterButtons = new QButtonGroup(this);
    auto* filtrQatorlari = new QVBoxLayout(filterGroup);
    // Each filter's number is its radio button's id, so checkedId() gives the ZamenFiltri value,
    // or -1 when none is checked.
    for (int f = 0; f < zamenFiltrlari; ++f) {
        auto* b = new QRadioButton(q(t.filtrlar[f]), filterGroup);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(f));
        filterButtons->addButton(b, f);
        filtrQatorlari->addWidget(b);
    }

    noteView = new QPlainTextEdit(this);
    noteView->setObjectName("Memo1");
    noteView->setReadOnly(true);
    QStringList izoh;
    for (const std::string& satr : t.izoh) izoh << q(satr);
    noteView->setPlainText(izoh.join('\n'));
    // Room for the note's lines and one more, where the window's width wraps one of them,
    // so that it is read without a scroll bar.
    noteView->setFixedHeight((int(izoh.size()) + 1) * noteView->fontMetrics().lineSpacing() + 2 * noteView->frameWidth() +
                             2 * int(noteView->document()->documentMargin()) + 2);

    okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    // Enter saves through OK; Cancel never takes the default role, even when focused.
    okButton->setDefault(true);
    cancelButton = new QPushButton(q(t.bekorQilish), this);
    cancelButton->setObjectName("Button2");
    cancelButton->setAutoDefault(false);
    QHBoxLayout* tugmalar = buttonRow({okButton, cancelButton});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addLayout(ustunlar);
    layout->addWidget(filterGroup);
    layout->addWidget(noteView);
    layout->addLayout(tugmalar);

    // Both the filter and the week half feed almashtiruvchilar; showFields setting the week can
    // also fire this before the caller builds the list itself.
    connect(filterButtons, &QButtonGroup::idClicked, this, [this] { listSubstitutes(); });
    connect(weekCombo, &QComboBox::currentIndexChanged, this, [this] { listSubstitutes(); });
    connect(okButton, &QPushButton::clicked, this, &SubstitutionEditor::saveSubstitution);
    connect(cancelButton, &QPushButton::clicked, this, &SubstitutionEditor::cancel);
    connect(closeButton, &QToolButton::clicked, this, &SubstitutionEditor::cancel);
}

// Any index but 1, including -1 for none, counts as toq.
Xafta SubstitutionEditor::xafta() const { return weekCombo->currentIndex() == 1 ? juft : toq; }

void SubstitutionEditor::showFields(const ZamenOynasi& o) {
    place_ = o.joy;
    oldRoom_ = o.eskiXonaRaqami;
    dayEdit->setText(q(o.kunNomi));
    periodEdit->setText(o.joy.soat ? QString::number(o.joy.soat) : QString());
    oldTeacherEdit->setText(q(o.eskiUstoz));
    oldSubjectEdit->setText(q(o.eskiFan));
    oldRoomEdit->setText(q(o.eskiXona));
    // The stored number and its picker form are both kept so that saving can tell whether the user
    // moved the date.
    openedSana_ = o.sana;
    dateEdit->setDate(toDate(o.sana));
    openedPickerSana_ = fromDate(dateEdit->date());
    weekCombo->setCurrentIndex(o.xafta == juft ? 1 : 0);
    weekCombo->setEnabled(o.xaftaErkin);
    // selectText finds only names already in the list, so setSubjects must have filled it before.
    selectText(newSubjectCombo, o.yangiFan);
}

void SubstitutionEditor::showCaption(const std::string& caption) {
    setWindowTitle(q(caption));
    titleLabel->setText(q(caption));
}

void SubstitutionEditor::openToAdd(int dars, int guruh, int kun, int soat, int xaftaturi) {
    // Set first, so lists built during opening pick the first candidate instead of keeping an
    // earlier choice; changedRecord_ 0 is what saving passes for a new record.
    mode_ = EditorMode::adding;
    changedRecord_ = 0;
    showCaption(school_.tx().substitutions.sarlavha);
    const ZamenOynasi o = yangiZamenOynasi(school_, dars, guruh, kun, soat, xaftaturi, fromDate(QDate::currentDate()));
    showFields(o);
    // setChecked emits no idClicked, so the list is built explicitly next.
    filterButtons->button(0)->setChecked(true);
    listSubstitutes();
    // The old room is preselected only when the lesson had one; otherwise no room is selected.
    listRooms(o.eskiXonaRaqami ? o.eskiXona : std::string());
    openOver(this);
}

void SubstitutionEditor::openToChange(int zamen) {
    const ZamenOynasi o = zamenOynasi(school_, zamen);
    changedRecord_ = zamen;
    mode_ = EditorMode::changingOne;
    showCaption(school_.tx().substitutions.uzgartirishSarlavha);
    showFields(o);
    // No filter is chosen: the list holds the stored substitute until the user picks one.
    filterButtons->setExclusive(false);
    for (QAbstractButton* b : filterButtons->buttons()) b->setChecked(false);
    filterButtons->setExclusive(true);
    substituteCombo->clear();
    substituteCombo->addItem(q(school_.tx().words.chiziq));
    if (!o.yangiUstoz.empty()) substituteCombo->addItem(q(o.yangiUstoz));
    substituteCombo->setCurrentIndex(substituteCombo->count() - 1);
    listRooms(o.yangiXona);
    openOver(this);
}

void SubstitutionEditor::listSubstitutes() {
    // The filters only show candidates: a recorded substitution keeps the substitute shown
    // (or its "-") until the user picks another one.
    const QString kept = mode_ == EditorMode::changingOne ? substituteCombo->currentText() : QString();
    substituteCombo->clear();
    substituteCombo->addItem(q(school_.tx().words.chiziq));
    const int f = filterButtons->checkedId();
    // With no filter checked (id -1) only the dash is offered.
    if (f >= 0)
        for (int t : almashtiruvchilar(school_, ZamenFiltri(f), place_, xafta()))
            substituteCombo->addItem(q(ustozNomi(school_, t)));
    // An empty kept text falls back to the dash; when adding, three candidates give dash plus
    // three names with index 1 chosen, and none gives the dash.
    if (mode_ == EditorMode::changingOne) keepSelected(substituteCombo, kept.isEmpty() ? q(school_.tx().words.chiziq) : kept);
    else substituteCombo->setCurrentIndex(substituteCombo->count() > 1 ? 1 : 0);
}

void SubstitutionEditor::setSubjects(const QStringList& names) {
    ruyxatniTuldirish(newSubjectCombo, q(school_.tx().words.chiziq), names, false, -1);
}

void SubstitutionEditor::setRooms(const QStringList& names) {
    ruyxatniTuldirish(newRoomCombo, q(school_.tx().words.chiziq), names, false, -1);
}

void SubstitutionEditor::listRooms(const std::string& selected) {
    newRoomCombo->clear();
    newRoomCombo->addItem(q(school_.tx().words.chiziq));
    // The offered rooms depend on the lesson's place, the chosen week half and the old room.
    for (int x : almashtiruvchiXonalar(school_, place_, xafta(), oldRoom_)) newRoomCombo->addItem(q(xonaNomi(school_, x)));
    if (selected.empty()) newRoomCombo->setCurrentIndex(-1);
    else keepSelected(newRoomCombo, q(selected));
}

void SubstitutionEditor::saveSubstitution() {
    // A date typed that is no date keeps the window open on the box's old date.
    if (!dateEdit->readyToStore()) return;
    ZamenKiritma k;
    k.joy = place_;
    k.xafta = xafta();
    // The picker holds no time and no year before 100: a date it was not moved from is
    // stored as it was read.
    const double picked = fromDate(dateEdit->date());
    // A stored value with a part of a day, shown as its whole day, is saved unchanged as long as
    // the picked day equals the day it opened on.
    k.sana = picked == openedPickerSana_ ? openedSana_ : picked;
    // Fields are stored as shown; a combo with nothing selected gives an empty string.
    k.eskiUstoz = s(oldTeacherEdit->text());
    k.eskiFan = s(oldSubjectEdit->text());
    k.eskiXona = s(oldRoomEdit->text());
    k.yangiUstoz = s(substituteCombo->currentText());
    k.yangiFan = s(newSubjectCombo->currentText());
    k.yangiXona = s(newRoomCombo->currentText());
    // 0 asks for a new record; any other number names the record to overwrite.
    const int zamen = mode_ == EditorMode::changingOne ? changedRecord_ : 0;
    // An unconfirmed date keeps the window open with focus on the date.
    if (!dateAgreed(zamenDateQuestion(school_, zamen, k))) return;
    const ZamenYozish n = zamenniYozish(school_, zamen, k);
    // A refusal beeps, shows its reason with a single OK and leaves the window open with
    // everything entered.
    if (n.rad != ZamenRad::yuq) {
        if (platform_) platform_->sounds.beep();
        if (platform_) platform_->messages.show(zamenRadMatni(school_, n.rad), DialogKind::warning, mbOK, {school_.tx().shell.tugmaOk});
        return;
    }
    // mode_ goes back to adding before the signal, so handlers of saved see no record being
    // changed.
    mode_ = EditorMode::adding;
    emit saved();
    accept();
}

bool SubstitutionEditor::dateAgreed(const std::string& question) {
    // With no question, or no platform to ask through, the date is taken as it is.
    if (question.empty() || !platform_) return true;
    const SubstitutionsTexts& t = school_.tx().substitutions;
    // "Yozish" alone stores: Enter and Escape go back to the date, the likelier slip.
    if (platform_->messages.show(question, DialogKind::confirmation, mbRetry | mbIgnore, {t.tuzatish, t.yozish}) == mrIgnore)
        return true;
    dateEdit->setFocus();
    return false;
}

void SubstitutionEditor::cancel() {
    mode_ = EditorMode::adding;
    reject();
}

void SubstitutionEditor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    filterGroup->setFocus();
}

void SubstitutionEditor::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Every way of hiding, accept and reject included, leaves the editor in adding mode for its
    // next opening.
    mode_ = EditorMode::adding;
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

}  // namespace zenkora
