/*
 * One dialog both adds classes and changes existing ones. In adding mode, OK creates a class for
 * each name marked in the picker, using the settings entered. In changing mode, openToChange shows
 * one class's settings. The user's box entries and grid strokes are kept as steps, and on OK they
 * are laid over each named class. When a change would take lessons off the timetable, the
 * confirmation window asks first. UserEdits keeps the user's entries apart from values the program
 * sets itself, and done resets the boxes, the marks and the steps however the dialog closes.
 */
#include "ui/lists/class_editor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/lists/changed_value.h"
#include "engine/lists/class_names.h"
#include "engine/lists/classes.h"
#include "engine/settings/settings_rules.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/working_time_tools.h"
#include "ui/platform/platform.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/stored_values.h"
#include "ui/widgets/tool_icons.h"
#include "ui/widgets/user_edits.h"

namespace zenkora {

// The school and the platform are held by reference and must outlive the editor.
ClassEditor::ClassEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form3");
    const Texts& tx = school.tx();
    const SettingsTexts& t = tx.settings;
    const ChangeConfirmationTexts& c = tx.changeConfirmation;
    setWindowTitle(q(c.sinflarOyna));

    titleLabel = new QLabel(q(c.sinflarOyna), this);
    titleLabel->setObjectName("Panel2");
    titleLabel->setFrameShape(QFrame::Panel);
    titleLabel->setAlignment(Qt::AlignCenter);
    windowCloseButton = new QToolButton(this);
    windowCloseButton->setObjectName("SpeedButton7");
    windowCloseButton->setToolTip(q(tx.lists.oynaniYopish));
    windowCloseButton->setIcon(windowCloseIcon());
    fewestLessonsSpin = new StoredNumberBox("SpinEdit1", 1, 6, 4, this);
    mostLessonsSpin = new StoredNumberBox("SpinEdit2", 4, 7, 6, this);
    shiftSpin = new StoredNumberBox("SpinEdit4", 1, 1, 1, this);
    // Shifts stay unchoosable until navbatlarTasdiqlandi reports more than one shift.
    shiftSpin->setEnabled(false);
    oddWeekGrid = ishVaqtiJadvali(this, "StringGrid2", tx, QStringLiteral(" "));
    evenWeekGrid = ishVaqtiJadvali(this, "StringGrid3", tx, QStringLiteral(" "));
    ishVaqti = new IshVaqtiAsboblari(oddWeekGrid, evenWeekGrid, this, tx, "CheckBox1", "SpeedButton3", "SpeedButton4");
    ishVaqti->setCursors(&platform_.cursors);
    // Both callbacks read the settings and spin boxes each time they are called, so they follow
    // later changes to either.
    ishVaqti->ishkuni = [this] { return ishkuniOraligi.chegarala(school_.sozlamalar.ishkuni); };
    ishVaqti->band = [this] {
        const DavrOraligi b = navbatDavrlari(school_.sozlamalar, shiftSpin->value(), mostLessonsSpin->value());
        // The shift's period range comes from the current shift and the current most lessons a
        // day.
        return std::pair{b.boshi, b.oxiri};
    };

    auto* kunlik = new QGroupBox(q(t.kunlikDarsSoni), this);
    auto* form = new QFormLayout(kunlik);
    form->addRow(q(t.kamida), fewestLessonsSpin);
    form->addRow(q(t.kupiBilan), mostLessonsSpin);
    plannedPupilsSpin = new StoredNumberBox("SpinEdit3", 1, 100, 30, this);
    auto* boshqa = new QWidget(this);
    auto* boshqaForm = new QFormLayout(boshqa);
    boshqaForm->setContentsMargins(0, 0, 0, 0);
    boshqaForm->addRow(q(tx.lists.sinfUquvchiSoni), plannedPupilsSpin);
    boshqaForm->addRow(q(t.navbat), shiftSpin);
    namesEdit = new QLineEdit(this);
    namesEdit->setObjectName("Memo1");
    namesEdit->setReadOnly(true);
    // The filter makes a click in the read-only names field open the picker, and makes Enter store
    // the classes.
    namesEdit->installEventFilter(this);
    pickNamesButton = new QToolButton(this);
    pickNamesButton->setObjectName("SpeedButton5");
    pickNamesButton->setToolTip(q(c.sinflarniTanlash));
    pickNamesButton->setText(QStringLiteral("..."));
    okButton = new QPushButton(q(tx.lists.ok), this);
    okButton->setObjectName("Button1");
    okButton->setDefault(true);
    leaveButton = new QPushButton(q(tx.lists.chiqish), this);
    leaveButton->setObjectName("Button2");

    auto* strip = new QHBoxLayout;
    strip->addWidget(titleLabel, 1);
    strip->addWidget(windowCloseButton);
    auto* names = new QHBoxLayout;
    names->addWidget(new QLabel(q(c.sinflar), this));
    names->addWidget(namesEdit, 1);
    names->addWidget(pickNamesButton);
    auto* chap = new QVBoxLayout;
    chap->addWidget(kunlik);
    chap->addWidget(boshqa);
    chap->addStretch();

    QGroupBox* ish = ishVaqti->guruh(this, c);

    auto* grids = new QHBoxLayout;
    grids->addLayout(chap);
    grids->addWidget(ish);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(leaveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addLayout(names);
    layout->addLayout(grids);
    layout->addLayout(buttons);
    connect(pickNamesButton, &QToolButton::clicked, this, &ClassEditor::openNamePicker);
    connect(okButton, &QPushButton::clicked, this, &ClassEditor::storeClasses);
    connect(leaveButton, &QPushButton::clicked, this, &ClassEditor::leave);
    connect(windowCloseButton, &QToolButton::clicked, this, &ClassEditor::leave);
    // Enter inside the working-time tools stores the classes just as OK does.
    connect(ishVaqti, &IshVaqtiAsboblari::enterBosildi, this, &ClassEditor::storeClasses);
    connect(ishVaqti, &IshVaqtiAsboblari::strokeMade, this,
            [this](const IshChizigi& c) { recordStep(ClassEditStep::stroke(c)); });
    edits_ = new UserEdits(this);
    connect(edits_, &UserEdits::numberGiven, this, &ClassEditor::recordNumber);
    // Only these four boxes report numbers to recordNumber, and Enter in any of them stores the
    // classes.
    for (StoredNumberBox* s : {fewestLessonsSpin, mostLessonsSpin, plannedPupilsSpin, shiftSpin}) {
        s->installEventFilter(this);
        edits_->watch(s);
    }

    // Each bound narrows the other's range, and the shift sets which working time is filled.
    connect(fewestLessonsSpin, &QSpinBox::valueChanged, this, &ClassEditor::fewestLessonsChanged);
    connect(mostLessonsSpin, &QSpinBox::valueChanged, this, &ClassEditor::mostLessonsChanged);
    connect(shiftSpin, &QSpinBox::valueChanged, this, &ClassEditor::shiftChanged);
}

void ClassEditor::setPicker(ClassNamePicker* picker) {
    picker_ = picker;
    // The picker's marks, as text, become the contents of the names field.
    connect(picker_, &ClassNamePicker::marksChanged, namesEdit, &QLineEdit::setText);
}

void ClassEditor::openToAdd() {
    // The guard lasts to the end of the function, so it also covers the show handler that runs
    // inside openOver.
    const UserEdits::Opening opening(*edits_);
    mode_ = EditorMode::adding;
    titleLabel->setText(q(school_.tx().lists.sinfQushish));
    // A new class starts with equal odd and even weeks.
    ishVaqti->setWeeksEqual(true);
    openOver(this);
}

void ClassEditor::openToChange(const QStringList& nomlar, int shown) {
    // Classes are numbered from 1 to sinfsoni, so a `shown` of 0 or greater than sinfsoni finds
    // none, and the editor is not opened.
    const sinftype* k = shown >= 1 && shown <= school_.sinfsoni ? &school_.sinfbaza[shown] : nullptr;
    if (!k || nomlar.isEmpty()) return;
    titleLabel->setText(q(school_.tx().changeConfirmation.sinfXossalari));
    openOver(this);  // its show handler resets the grids first
    nomlar_ = nomlar;
    if (picker_) {
        for (const QString& nom : nomlar) {
            // "5-A": the grade's row, the letter's column; a name of another form has no cell.
            int grade = 0, letter = 0;
            if (sinfKatagi(school_.tx(), s(nom), grade, letter)) picker_->markEditing(grade, letter);
        }
    }
    // Each value runs its spin edit's change handler, as a user's change would. A box shows
    // the class's own number even where the settings now offer less (fewer shifts, fewer
    // lessons per shift) or the document holds more than the box offers, and OK stores it
    // back unless the user changes it. The two bounds limit each other: both are shown
    // before either follows the other's range again.
    {
        const UserEdits::Opening fills(*edits_);
        fewestLessonsSpin->showStored(k->kunlikmin);
        mostLessonsSpin->showStored(k->kunlikmax);
        fewestLessonsSpin->letGoWithinChoice();
        mostLessonsSpin->letGoWithinChoice();
        fewestLessonsChanged();
        mostLessonsChanged();
        plannedPupilsSpin->showStored(k->uquvchisoni);
        shiftSpin->showStored(k->navbat);
    }
    // A shift the school no longer has can still be changed to one it has.
    if (shiftSpin->minimum() != shiftSpin->maximum()) shiftSpin->setEnabled(true);
    // This is set only after the bounds are filled. Until then the fills used the standard time,
    // and the next line replaces it with the class's own time.
    ochilgan_ = sinfSozlamalari(school_, shown);
    ishVaqti->setIshVaqti(ochilgan_->ish);
    // For example, two names give changingSeveral and one name gives changingOne.
    mode_ = nomlar.size() > 1 ? EditorMode::changingSeveral : EditorMode::changingOne;
    namesEdit->setText(nomlar.join(", "));
    // Steps are cleared after all the program's own fills, so the list starts with the user's
    // first action.
    steps_.clear();
}

void ClassEditor::openNamePicker() {
    if (!picker_) return;
    picker_->setAdding(mode_ == EditorMode::adding);  // while editing, the picker only shows the marks
    openOver(picker_);
}

SinfUzgarishi ClassEditor::userChange() const {
    SinfUzgarishi u;
    // Each field pairs whether the user edited that box with its value, so boxes the user left
    // alone do not overwrite the classes' own values.
    u.navbat = kiritilganQiymat(edits_->edited(shiftSpin), shiftSpin->value());
    u.uquvchisoni = kiritilganQiymat(edits_->edited(plannedPupilsSpin), plannedPupilsSpin->value());
    u.kunlikmin = kiritilganQiymat(edits_->edited(fewestLessonsSpin), fewestLessonsSpin->value());
    u.kunlikmax = kiritilganQiymat(edits_->edited(mostLessonsSpin), mostLessonsSpin->value());
    u.steps = steps_;
    return u;
}

void ClassEditor::recordStep(const ClassEditStep& step) {
    // A drag tells its stroke again on every move within a cell, and a typed number comes
    // as typed and as the value it gives: the same step twice running is once.
    if (steps_.empty() || steps_.back() != step) steps_.push_back(step);
}

void ClassEditor::recordNumber(const StoredNumberBox* box, std::optional<int> number) {
    using Kind = ClassEditStep::Kind;
    // Planned pupils make no step: they reach the classes only through userChange.
    if (box == shiftSpin) recordStep(ClassEditStep::given(Kind::navbat, number));
    if (box == fewestLessonsSpin) recordStep(ClassEditStep::given(Kind::kunlikmin, number));
    if (box == mostLessonsSpin) recordStep(ClassEditStep::given(Kind::kunlikmax, number));
}

// These are the shown values, edited or not, which is why adding uses them.
SinfMalumot ClassEditor::enteredSettings() const {
    SinfMalumot m;
    m.navbat = shiftSpin->value();
    m.uquvchisoni = plannedPupilsSpin->value();
    m.kunlikmin = fewestLessonsSpin->value();
    m.kunlikmax = mostLessonsSpin->value();
    m.ish = ishVaqti->ishVaqti();
    return m;
}

void ClassEditor::storeClasses() {
    // If the typing in a box cannot be ended, OK does nothing.
    if (!edits_->endTyping()) return;
    const Texts& tx = school_.tx();
    Platform& p = platform_;
    const int eskikursor = p.cursors.screenSlot();
    // The busy cursor is shown, and the saved cursor is put back on both the warning path and the
    // normal path.
    p.cursors.setScreenSlot(CursorSlots::band);
    // With no names picked or no picker set, the user gets a beep and a warning, and nothing is
    // stored.
    if (namesEdit->text().isEmpty() || !picker_) {
        p.sounds.beep();
        p.cursors.setScreenSlot(eskikursor);
        p.messages.show(tx.lists.yangiSinfTanlanmadi, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    if (mode_ != EditorMode::adding)
        changeEditedClasses();
    else
        addPickedClasses();
    // With a class list row selected, the grids go back to the default time after storing.
    if (qatorTanlangan && qatorTanlangan()) fillDefaultWorkingTime();
    emit sanoqUzgardi();
    p.cursors.setScreenSlot(eskikursor);
}

void ClassEditor::addPickedClasses() {
    const Texts& tx = school_.tx();
    const SinfMalumot m = enteredSettings();
    namesEdit->clear();
    // The callback returns false when sinfQushish returns 0. Otherwise it reports the new class
    // number and returns true.
    picker_->addPicked([this, &m](const QString& nom) {
        const int k = sinfQushish(school_, s(nom), m);
        if (k == 0) return false;
        emit sinfQushildi(k);
        return true;
    });
    emit sanoqUzgardi();
    platform_.sounds.play(Sound::tushdi);
    // Yes reopens the picker for more names while the editor stays open. No closes the editor.
    if (platform_.messages.show(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                            {tx.shell.tugmaHa, tx.shell.tugmaYuq}) == mrOk) {
        openNamePicker();
    } else {
        reject();
        platform_.sounds.play(Sound::ciqish);
    }
}

// Each class is confirmed and stored, or cancelled, on its own; the document counts as
// changed even when every change is cancelled. Only what the user edited in this opening
// reaches the classes, each ending as the same edit made on it alone would leave it, and is
// weighed against what it stores, so only what this OK changes for it can take its lessons
// off the timetable.
void ClassEditor::changeEditedClasses() {
    const Texts& tx = school_.tx();
    Platform& p = platform_;
    school_.uzgardi = 1;
    school_.sinfuzgardi = 1;
    // The change is read once and applied to each class in turn.
    const SinfUzgarishi u = userChange();
    for (const QString& nom : nomlar_) {
        // A name that no longer finds a class is skipped without a message.
        const int c = sinfTopish(school_, s(nom));
        if (c == 0) continue;
        const SinfMalumot oldin = sinfSozlamalari(school_, c);
        // m is the user's change laid over this class's own stored settings, and r lists what m
        // would take off the timetable.
        const SinfMalumot m = uzgarishBilan(school_.sozlamalar, oldin, u);
        const OzgarishRuyxati r = sinfTasiri(school_, c, oldin, m);
        // When nothing would be removed, the change is stored without asking.
        if (!r.bush()) {
            p.sounds.beep();
            bool ha = false;
            // Without a confirmation window, `ha` stays false, so every class whose change has
            // effects is cancelled.
            if (tasdiq_) {
                using Sabab = ChangeConfirmationWindow::SinfSababi;
                // Both flags give ikkalasi and only raised pupils give uquvchi. Any other
                // non-empty effect is shown as closed working time.
                tasdiq_->sinfSarlavhasi(nom, r.uquvchiOshdi && r.vaqtYopildi ? Sabab::ikkalasi
                                             : r.uquvchiOshdi               ? Sabab::uquvchi
                                                                            : Sabab::vaqt);
                tasdiq_->ruyxat(r.qatorlar);
                ha = tasdiq_->tasdiqlash();
            }
            if (!ha) {
                p.sounds.beep();
                p.messages.show(tx.changeConfirmation.sinfBekorOldi + s(nom) + tx.changeConfirmation.sinfBekorKeyin,
                                    DialogKind::information, mbOK, {tx.shell.tugmaOk});
                continue;
            }
            sinfTasiriniQullash(school_, c, r, m.uquvchisoni);
        }
        p.sounds.play(Sound::tushdi);
        // The user's change itself is stored on the class, not the settings computed as m.
        sinfUzgarishiniSaqlash(school_, c, u);
        emit sinfUzgardi(c, nom);
    }
    restorePickerMarks();
    // Setting adding before reject lets done skip a second restore of the picker marks.
    mode_ = EditorMode::adding;
    reject();
    namesEdit->clear();
}

void ClassEditor::restorePickerMarks() {
    if (!picker_) return;
    picker_->endEditing();
}

void ClassEditor::leave() {
    // Since done clears ochilgan_, this fill gives the standard time of the shown shift.
    reject();
    fillDefaultWorkingTime();
    platform_.sounds.play(Sound::ciqish);
}

void ClassEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    // When the dialog opens for a change, ochilgan_ is still empty here, so the standard time is
    // filled before openToChange sets the class's own.
    fillDefaultWorkingTime();
    namesEdit->setFocus();
}

void ClassEditor::done(int result) {
    // An edit left unfinished gives its classes back to the picker as existing ones.
    if (mode_ != EditorMode::adding) {
        restorePickerMarks();
        namesEdit->clear();
        mode_ = EditorMode::adding;
    }
    nomlar_.clear();
    ochilgan_.reset();
    steps_.clear();
    // The next opening offers the settings' ranges again, the lessons a day within a shift's.
    const UserEdits::ProgramSets resets(*edits_);
    // After the boxes are released, the most lessons a day are limited to their choice maximum
    // again, and the shift box takes the enabled state the settings last set.
    for (StoredNumberBox* b : {fewestLessonsSpin, mostLessonsSpin, plannedPupilsSpin, shiftSpin}) b->letGo();
    kupDarslarChegarasi(mostLessonsSpin->choiceMaximum());
    shiftSpin->setEnabled(shiftsChoosable_);
    QDialog::done(result);
    // yopildi is sent after the base class has closed the dialog.
    emit yopildi();
}

bool ClassEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is caught only for objects this editor filters: the four spin boxes and the names
        // field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            storeClasses();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == namesEdit) {
        openNamePicker();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ClassEditor::fewestLessonsChanged() {
    const UserEdits::ProgramSets follows(*edits_);
    // For example, a fewest of 4 makes 4 the lowest choice for most.
    mostLessonsSpin->setChoiceMinimum(fewestLessonsSpin->value());
    // For example, with a fewest of 7 and most's maximum of 7, most has only one value left and is
    // disabled.
    mostLessonsSpin->setEnabled(fewestLessonsSpin->value() != mostLessonsSpin->maximum());
}

void ClassEditor::mostLessonsChanged() {
    const UserEdits::ProgramSets follows(*edits_);
    fewestLessonsSpin->setChoiceMaximum(mostLessonsSpin->value());
    fewestLessonsSpin->setEnabled(mostLessonsSpin->value() != fewestLessonsSpin->minimum());
    // Most lessons set the height of the shift band, so the working time is refilled.
    fillDefaultWorkingTime();
}

void ClassEditor::shiftChanged() { fillDefaultWorkingTime(); }

void ClassEditor::fillDefaultWorkingTime() {
    const int navbat = shiftSpin->value(), darslar = mostLessonsSpin->value();
    // A class opened for change has its own time fitted to the shift and lessons. Otherwise shifts
    // 1 to 3 get the standard time, and any other shift leaves the grids unchanged.
    if (ochilgan_)
        ishVaqti->setIshVaqti(sinfIshVaqti(school_.sozlamalar, *ochilgan_, navbat, darslar));
    else if (navbat >= 1 && navbat <= 3)
        ishVaqti->setIshVaqti(sinfStandartIshVaqti(school_.sozlamalar, navbat, darslar));
}

void ClassEditor::navbatlarTasdiqlandi(int navbatsoni) {
    const UserEdits::ProgramSets settings(*edits_);
    // This is remembered so done can restore the box's enabled state. For example, 1 forces shift
    // 1 and disables the box, while 3 allows 1 to 3.
    shiftsChoosable_ = navbatsoni > 1;
    if (shiftsChoosable_) {
        shiftSpin->setChoiceMaximum(navbatsoni);
    } else {
        shiftSpin->setValue(1);
        shiftSpin->setChoiceMaximum(1);
    }
    shiftSpin->setEnabled(shiftsChoosable_);
}

void ClassEditor::navbatlarKursatildi(int navbatsoni) {
    const UserEdits::ProgramSets settings(*edits_);
    // Settings that are only shown reset the shift to 1 but leave the box's enabled state
    // unchanged.
    shiftSpin->setChoiceMaximum(navbatsoni);
    shiftSpin->setValue(1);
}

void ClassEditor::kupDarslarKursatildi(int darslar) {
    const UserEdits::ProgramSets settings(*edits_);
    mostLessonsSpin->setValue(darslar);
    // The value is set before the limit is applied.
    kupDarslarChegarasi(darslar);
}

// Neither the fewest nor the most lessons a day may pass the shift's lessons.
void ClassEditor::kupDarslarChegarasi(int darslar) {
    const UserEdits::ProgramSets settings(*edits_);
    // For example, with darslar 5 and both bounds at 6, both drop to 5. A fewest of 3 stays at 3.
    mostLessonsSpin->setChoiceMaximum(darslar);
    if (mostLessonsSpin->value() > darslar) mostLessonsSpin->setValue(darslar);
    if (fewestLessonsSpin->value() > darslar) fewestLessonsSpin->setValue(darslar);
}

}  // namespace zenkora
