/*
 * Builds the subject editor dialog and runs its three modes: adding subjects named in the name
 * box, changing one subject, or giving several subjects one difficulty and field. openToAdd or
 * openToChange set mode_ and fanlar_ and open the window over its owner. OK, or Enter in any
 * watched box, runs saveSubjects; the leave and strip buttons run leave. Leaving, the window's
 * close event and each stored change end in closeAndReset, which restores add mode and hides the
 * window. The UserEdits object watches only the difficulty and field boxes, so several subjects
 * receive only what the user edited in the current opening.
 */
#include "ui/lists/subject_editor.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/document/document_format.h"
#include "engine/document/document_text_rule.h"
#include "engine/lists/changed_value.h"
#include "engine/lists/names.h"
#include "engine/lists/subjects.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"
#include "ui/lists/editor_frame.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/stored_text.h"
#include "ui/widgets/stored_values.h"
#include "ui/widgets/user_edits.h"
#include "ui/widgets/word_list_box.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

namespace {
// The characters the short-name box takes as the user types.
constexpr int qisqaQutisi = 5;
}  // namespace

// Both name boxes get the document text rule, and the short-name box is also capped at qisqaQutisi
// characters.
SubjectEditor::SubjectEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form5");
    const ListsTexts& t = school.tx().lists;
    setWindowTitle(q(t.fanOyna));
    captionLabel = captionStrip(this, q(t.fanQushish));
    stripCloseButton = closeButton(this, q(t.oynaniYopish));
    namesEdit = new QLineEdit(this);
    namesEdit->setObjectName("Edit1");
    shortNameEdit = new QLineEdit(this);
    shortNameEdit->setObjectName("Edit2");
    hujjatMatniQoidasi(namesEdit, school.tx().document);
    hujjatMatniQoidasi(shortNameEdit, school.tx().document, qisqaQutisi);
    listEntryButton = listButton(this, q(t.fanRuyxatiIzohi));
    difficultySpin = new StoredNumberBox("SpinEdit1", 1, 100, 1, this);
    fieldCombo = new WordListBox(WordList::fieldOfEducation, this);
    fieldCombo->setObjectName("ComboBox1");
    fieldCombo->setEdition(school.tx().edition);  // the first opening shows no field
    okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    okButton->setDefault(true);
    leaveButton = new QPushButton(q(t.chiqish), this);
    leaveButton->setObjectName("Button2");

    auto* form = new QFormLayout;
    auto* name = new QHBoxLayout;
    name->addWidget(namesEdit, 1);
    name->addWidget(listEntryButton);
    form->addRow(q(t.fanNomiYorligi), name);
    form->addRow(q(t.fanQisqaYorligi), shortNameEdit);
    form->addRow(q(t.fanMurakkablikYorligi), difficultySpin);
    form->addRow(q(t.fanSoxaYorligi), fieldCombo);
    editorLayout(this, captionLabel, stripCloseButton, form, okButton, leaveButton);
    setMinimumWidth(440);

    // Enter in any of these four boxes saves, and printable keys in the name box are checked and
    // echoed into the short name.
    for (QWidget* w : std::initializer_list<QWidget*>{namesEdit, shortNameEdit, difficultySpin, fieldCombo})
        w->installEventFilter(this);
    // Only difficulty and field are watched: the names always come from the boxes, while these two
    // reach several subjects only when edited.
    edits_ = new UserEdits(this);
    edits_->watch(difficultySpin);
    edits_->watch(fieldCombo);
    connect(okButton, &QPushButton::clicked, this, &SubjectEditor::saveSubjects);
    connect(leaveButton, &QPushButton::clicked, this, &SubjectEditor::leave);
    connect(stripCloseButton, &QToolButton::clicked, this, &SubjectEditor::leave);
    // One subject being changed takes no list.
    connect(listEntryButton, &QToolButton::clicked, this, [this] {
        if (mode_ != EditorMode::changingOne) emit ruyxatSurandi();
    });
}

// ruyxatniQushish returns the joined text and fills birinchi. When birinchi is not empty, fitText
// cuts it to qisqaQutisi characters and it becomes the short name; when it is empty, the short
// name is left as it was.
void SubjectEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    std::string birinchi;
    namesEdit->setText(q(ruyxatniQushish(s(namesEdit->text()), v, &birinchi)));
    if (!birinchi.empty()) shortNameEdit->setText(q(fitText(birinchi, qisqaQutisi)));
}

void SubjectEditor::openToAdd() {
    // forgetStoredText drops what a stored subject left in both boxes. Difficulty and field are
    // not reset here; closeAndReset already let go of the difficulty and moved the field to its
    // last item.
    const UserEdits::Opening opening(*edits_);
    mode_ = EditorMode::adding;
    fanlar_.clear();
    for (QLineEdit* e : {namesEdit, shortNameEdit}) forgetStoredText(e);
    captionLabel->setText(q(school_.tx().lists.fanQushish));
    openOver(this);
}

// fanlar_ is copied first because mode_ comes from its size: exactly one index gives changingOne,
// and any other count, including zero, gives changingSeveral. The names box shows every selected
// name joined by ", ".
void SubjectEditor::openToChange(const std::vector<int>& fanlar, int shown) {
    fanlar_ = fanlar;
    QStringList nomlar;
    for (int f : fanlar) nomlar << q(school_.fanbaza[f].nomi);
    showStoredText(namesEdit, s(nomlar.join(", ")));
    mode_ = fanlar.size() == 1 ? EditorMode::changingOne : EditorMode::changingSeveral;
    // Several subjects keep their names and short names: neither box takes typing.
    for (QLineEdit* e : {namesEdit, shortNameEdit}) e->setReadOnly(mode_ == EditorMode::changingSeveral);
    // shown must be a valid fanbaza index; its values stand in the boxes for all the selected
    // subjects.
    const fantype& f = school_.fanbaza[shown];
    {
        // The scoped Opening surrounds only the two showStored calls, so filling the boxes from
        // the stored subject does not count as a user edit, while a later change by the user does.
        const UserEdits::Opening opening(*edits_);
        difficultySpin->showStored(f.murakkablik);  // kept, offered or not, until changed
        // A field the list does not hold is shown greyed and kept unless another is picked.
        fieldCombo->showStored(f.soxasi);
    }
    showStoredText(shortNameEdit, f.qisqanomi);
    captionLabel->setText(q(school_.tx().lists.fanXossalari));
    openOver(this);
}

// In add mode the limit is cap::fanNomi with false. For one subject it is keptCapacity of
// cap::fanNomi for the stored name of the first selected subject (index 0 if fanlar_ is empty),
// with true.
bool SubjectEditor::nameFits() {
    if (mode_ == EditorMode::changingSeveral) return true;  // the names shown are the stored ones
    if (mode_ == EditorMode::adding) return namesFit(school_.tx(), platform_, namesEdit, cap::fanNomi, false);
    const int f = fanlar_.empty() ? 0 : fanlar_.front();
    return namesFit(school_.tx(), platform_, namesEdit, keptCapacity(cap::fanNomi, school_.fanbaza[f].nomi), true);
}

// kind is cast back to DialogKind; callers compare the returned button with mrOk.
int SubjectEditor::message(const std::string& text, int kind, unsigned buttons, const std::vector<std::string>& captions) {
    return platform_.messages.show(text, static_cast<DialogKind>(kind), buttons, captions);
}

// A refused number in the difficulty box stops the save and leaves the window open as it is.
void SubjectEditor::saveSubjects() {
    if (!edits_->endTyping()) return;
    const Texts& tx = school_.tx();
    const ListsTexts& t = tx.lists;
    const std::string matn = storedText(namesEdit);
    // bushmi runs on the stored text; a refusal keeps the window open with nothing stored.
    if (bushmi(matn)) {
        platform_.sounds.beep();
        message(t.fanNomiBush, int(DialogKind::warning), mbOK, {tx.shell.tugmaOk});
        return;
    }
    if (!nameFits()) return;
    // m is built once. Adding uses all of it, changingOne replaces its field, and changingSeveral
    // passes on only its difficulty.
    const FanMalumot m{storedText(shortNameEdit), fieldCombo->toStore(), difficultySpin->value()};
    if (mode_ == EditorMode::adding) {
        // Each name gets a result: qushildi emits the new row's index, takror warns with that name
        // and goes on to the next one.
        const std::vector<NomNatijasi> n = fanlarniQushish(school_, matn, m);
        for (const NomNatijasi& x : n) {
            if (x.holat == NomHolati::qushildi) {
                emit qatorQushildi(x.indeks);
            } else if (x.holat == NomHolati::takror) {
                platform_.sounds.beep();
                message(t.fanTakrorOldi + x.nomi + t.fanTakrorKeyin, int(DialogKind::warning), mbOK, {tx.shell.tugmaOk});
            } else {
                platform_.sounds.beep();
                emit sanoqUzgardi();
                message(t.fanlarTuldi, int(DialogKind::information), mbOK, {tx.shell.tugmaOk});
                namesEdit->clear();
                closeAndReset();
                return;
            }
        }
        // After a full pass the name box is emptied and the list entry text let go. When
        // yanaSurash is false, the method returns with the window still open. Otherwise the user
        // is asked; any answer but OK closes, and OK keeps the window open for more names.
        namesEdit->clear();
        emit ruyxatniBushat();
        emit sanoqUzgardi();
        if (!yanaSurash(n)) return;
        platform_.sounds.play(Sound::tushdi);
        if (message(t.yanaKiritasizmi, int(DialogKind::confirmation), mbOK | mbCancel, {tx.shell.tugmaHa, tx.shell.tugmaYuq}) !=
            mrOk) {
            closeAndReset();
            platform_.sounds.play(Sound::ciqish);
        }
        return;
    }
    if (mode_ == EditorMode::changingOne) {
        // eski is read before fanniUzgartirish so qatorUzgardi can name the row by its old text.
        const int f = fanlar_.empty() ? 0 : fanlar_.front();
        const QString eski = q(school_.fanbaza[f].nomi);
        FanMalumot yangi = m;
        // uzgartiriladiganSoxa works from the combo index and from whether the user edited the
        // field, so a stored field the list lacks stays unless another one is picked.
        yangi.soxasi = uzgartiriladiganSoxa(school_, f, fieldCombo->currentIndex(), edits_->edited(fieldCombo));
        // On refusal the warning names the text as keptText would store it, and the window stays
        // open.
        if (!fanniUzgartirish(school_, f, matn, yangi)) {
            platform_.sounds.beep();
            message(t.fanTakrorOldi + keptText(matn, cap::fanNomi, school_.fanbaza[f].nomi) + t.fanTakrorKeyin,
                    int(DialogKind::warning), mbOK, {tx.shell.tugmaOk});
            return;
        }
        platform_.sounds.play(Sound::tushdi);
        emit qatorUzgardi(f, eski);
    } else {
        platform_.sounds.beep();
        // Each subject keeps its own field and difficulty unless the user edited that one.
        const int soxa = fieldCombo->currentIndex();
        fanlarniUzgartirish(school_, fanlar_, kiritilganQiymat(edits_->edited(fieldCombo) && soxa >= 0, soxa),
                            kiritilganQiymat(edits_->edited(difficultySpin), m.murakkablik));
        platform_.sounds.play(Sound::tushdi);
        // Names do not change in this mode, so each row's old and new text are the same.
        for (int f : fanlar_) emit qatorUzgardi(f, q(school_.fanbaza[f].nomi));
    }
    emit sanoqUzgardi();
    closeAndReset();
}

void SubjectEditor::leave() {
    closeAndReset();
    platform_.sounds.play(Sound::ciqish);
}

// Undoes what the openings set: both boxes become editable again, the short-name limit returns to
// qisqaQutisi, the difficulty box is let go, and the field shows the last item.
void SubjectEditor::closeAndReset() {
    emit ruyxatniBushat();
    mode_ = EditorMode::adding;
    fanlar_.clear();
    difficultySpin->letGo();
    shortNameEdit->setMaxLength(qisqaQutisi);
    for (QLineEdit* e : {namesEdit, shortNameEdit}) e->setReadOnly(false);
    clearStoredText(namesEdit);
    fieldCombo->showItem(fieldCombo->count() - 1);
    hide();
}

void SubjectEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    namesEdit->setFocus();
}

// Closing from the window frame resets the editor the same way leave does, but without its sound.
void SubjectEditor::closeEvent(QCloseEvent* event) {
    closeAndReset();
    QDialog::closeEvent(event);
}

// Enter or Return in any watched box saves and is swallowed. Only printable keys typed into an
// editable name box go on to the checks below.
bool SubjectEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        saveSubjects();
        return true;
    }
    if (watched != namesEdit || namesEdit->isReadOnly() || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    const std::string matn = s(namesEdit->text()), belgi = s(key->text());
    // The short name takes the key as the name box keeps it: a letter the document cannot
    // hold is refused by the name box alone, and told once.
    if (charCount(matn) < qisqaQutisi) shortNameEdit->setText(q(matn + hujjatMatniga(belgi).matn));
    // Returning true swallows the key, so the name box never receives it.
    if (!nomBelgisiMumkin(matn, belgi, mode_ == EditorMode::changingOne)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
