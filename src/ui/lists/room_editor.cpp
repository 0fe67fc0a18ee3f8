/*
 * Adds rooms from a comma-separated list of names, all with the same seat count and building, or
 * changes one or several rooms. openToAdd or openToChange sets mode_ and xonalar_, the indexes of
 * the rooms being changed; saveRooms runs on OK or Enter, and closeAndReset ends every way out.
 * UserEdits records which number boxes the user actually edited, and Opening scopes mark values
 * that were set when the dialog opened. The signals qatorQushildi, qatorUzgardi, sanoqUzgardi and
 * yopildi let the room list follow each change.
 */
#include "ui/lists/room_editor.h"

#include <QCloseEvent>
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
#include "engine/lists/changed_value.h"
#include "engine/lists/names.h"
#include "engine/lists/rooms.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"
#include "ui/lists/editor_frame.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/stored_text.h"
#include "ui/widgets/stored_values.h"
#include "ui/widgets/user_edits.h"

namespace zenkora {

RoomEditor::RoomEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form6");
    const Texts& tx = school.tx();
    const RoomEditorTexts& t = tx.roomEditor;
    setWindowTitle(q(t.oyna));
    captionLabel = captionStrip(this, q(t.qushish));
    stripCloseButton = closeButton(this, q(tx.lists.oynaniYopish));
    namesEdit = new QLineEdit(this);
    namesEdit->setObjectName("Edit1");
    hujjatMatniQoidasi(namesEdit, tx.document);
    listEntryButton = listButton(this, q(t.ruyxatIzohi));
    seatsSpin = new StoredNumberBox("SpinEdit1", 1, 100, 30, this);
    buildingSpin = new StoredNumberBox("SpinEdit2", 0, 20, 0, this);
    okButton = new QPushButton(q(tx.lists.ok), this);
    okButton->setObjectName("Button1");
    okButton->setDefault(true);
    leaveButton = new QPushButton(q(tx.lists.chiqish), this);
    leaveButton->setObjectName("Button2");

    auto* name = new QHBoxLayout;
    name->addWidget(namesEdit, 1);
    name->addWidget(listEntryButton);
    auto* form = new QFormLayout;
    form->addRow(q(t.nomiYorligi), name);
    form->addRow(q(t.joySoniYorligi), seatsSpin);
    form->addRow(q(t.binoYorligi), buildingSpin);
    editorLayout(this, captionLabel, stripCloseButton, form, okButton, leaveButton);
    setMinimumWidth(440);

    // Watching the three boxes lets Enter in any of them save, and lets each character typed into
    // the name box be checked.
    for (QWidget* w : std::initializer_list<QWidget*>{namesEdit, seatsSpin, buildingSpin}) w->installEventFilter(this);
    edits_ = new UserEdits(this);
    // edits_ watches both number boxes so saving can tell whether the user edited each one.
    for (StoredNumberBox* b : {seatsSpin, buildingSpin}) edits_->watch(b);
    connect(okButton, &QPushButton::clicked, this, &RoomEditor::saveRooms);
    connect(leaveButton, &QPushButton::clicked, this, &RoomEditor::leave);
    connect(stripCloseButton, &QToolButton::clicked, this, &RoomEditor::leave);
    connect(listEntryButton, &QToolButton::clicked, this, &RoomEditor::ruyxatSurandi);
}

void RoomEditor::openToAdd() {
    const UserEdits::Opening opening(*edits_);
    mode_ = EditorMode::adding;
    xonalar_.clear();
    forgetStoredText(namesEdit);
    namesEdit->setReadOnly(false);
    captionLabel->setText(q(school_.tx().roomEditor.qushish));
    openOver(this);
}

// Example: rooms {3, 7} with shown 7 give both names joined by ", ", a read-only name box,
// changingSeveral mode, and room 7's seats and building in the number boxes.
void RoomEditor::openToChange(const std::vector<int>& xonalar, int shown) {
    xonalar_ = xonalar;
    QStringList nomlar;
    for (int r : xonalar) nomlar << q(school_.xonabaza[r].nomi);
    showStoredText(namesEdit, s(nomlar.join(", ")));
    namesEdit->setReadOnly(xonalar.size() > 1);
    mode_ = xonalar.size() > 1 ? EditorMode::changingSeveral : EditorMode::changingOne;
    {
        // A room keeps the seats and building it stores until the user changes them.
        const UserEdits::Opening opening(*edits_);
        seatsSpin->showStored(school_.xonabaza[shown].joysoni);
        buildingSpin->showStored(school_.xonabaza[shown].bino);
    }
    captionLabel->setText(q(school_.tx().roomEditor.xossalari));
    openOver(this);
}

void RoomEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    namesEdit->setText(q(ruyxatniQushish(s(namesEdit->text()), v)));
}

void RoomEditor::saveRooms() {
    // When endTyping fails, nothing is saved and the dialog stays open.
    if (!edits_->endTyping()) return;
    const Texts& tx = school_.tx();
    const RoomEditorTexts& t = tx.roomEditor;
    const std::string matn = storedText(namesEdit);
    // The helper returns void, so `return ogohlantir(...)` warns and ends saveRooms in one step.
    auto ogohlantir = [&](const std::string& xabar, DialogKind kind, const std::string& tugma) {
        platform_.sounds.beep();
        platform_.messages.show(xabar, kind, mbOK, {tugma});
    };
    if (bushmi(matn)) return ogohlantir(t.nomiBush, DialogKind::warning, t.nomiBushTugma);
    // Several rooms being changed show their stored names, which fit.
    const bool bitta = mode_ == EditorMode::changingOne && xonalar_.size() == 1;
    const std::string eskiNom = bitta ? school_.xonabaza[xonalar_.front()].nomi : std::string();
    if (mode_ != EditorMode::changingSeveral &&
        !namesFit(tx, platform_, namesEdit, keptCapacity(cap::xonaNomi, eskiNom), mode_ == EditorMode::changingOne))
        return;
    if (mode_ == EditorMode::adding) {
        // xonalarniQushish returns one result per name. An added name emits qatorQushildi with its
        // index; a duplicate warns and the loop continues; any other state shows the full message,
        // closes, and skips the remaining results.
        const std::vector<NomNatijasi> n = xonalarniQushish(school_, matn, seatsSpin->value(), buildingSpin->value());
        for (const NomNatijasi& x : n) {
            if (x.holat == NomHolati::qushildi) {
                emit qatorQushildi(x.indeks);
            } else if (x.holat == NomHolati::takror) {
                ogohlantir(t.takrorOldi + x.nomi + t.takrorKeyin, DialogKind::warning, tx.shell.tugmaOk);
            } else {
                platform_.sounds.beep();
                emit sanoqUzgardi();
                platform_.messages.show(t.tuldi, DialogKind::information, mbOK, {t.nomiBushTugma});
                clearStoredText(namesEdit);
                closeAndReset();
                return;
            }
        }
        clearStoredText(namesEdit);
        emit ruyxatniBushat();
        emit sanoqUzgardi();
        // When yanaSurash gives false, saveRooms returns with the dialog still open and the name
        // box already cleared.
        if (!yanaSurash(n)) return;
        platform_.sounds.play(Sound::tushdi);
        if (platform_.messages.show(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                               {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk) {
            closeAndReset();
            platform_.sounds.play(Sound::ciqish);
        }
        return;
    }
    // The name box is editable only when a single room is changed, because openToChange makes it
    // read-only for several.
    const bool birXona = !namesEdit->isReadOnly();
    // The old names are captured before the change so that qatorUzgardi can report each room's
    // previous name.
    std::vector<QString> eski;
    for (int r : xonalar_) eski.push_back(q(school_.xonabaza[r].nomi));
    if (birXona && xonaTakrori(school_, keptText(matn, cap::xonaNomi, eskiNom), xonalar_))
        return ogohlantir(t.takrorOldi + matn + t.takrorKeyin, DialogKind::warning, tx.shell.tugmaOk);
    platform_.sounds.play(Sound::tushdi);
    // A null name leaves every name unchanged; each number is passed together with whether the
    // user edited its box.
    xonalarniUzgartirish(school_, xonalar_, birXona ? &matn : nullptr, kiritilganQiymat(edits_->edited(seatsSpin), seatsSpin->value()),
                         kiritilganQiymat(edits_->edited(buildingSpin), buildingSpin->value()));
    // eski is filled in the same order as xonalar_, so each index is paired with its own old name.
    for (std::size_t i = 0; i < xonalar_.size(); ++i) emit qatorUzgardi(xonalar_[i], eski[i]);
    emit ruyxatniBushat();
    emit sanoqUzgardi();
    clearStoredText(namesEdit);
    closeAndReset();
}

void RoomEditor::leave() {
    clearStoredText(namesEdit);
    closeAndReset();
    platform_.sounds.play(Sound::ciqish);
}

void RoomEditor::reject() { leave(); }

void RoomEditor::closeAndReset() {
    mode_ = EditorMode::adding;
    // letGo is applied to both number boxes and the room list is emptied, so the next opening
    // starts without values carried over from this one.
    for (StoredNumberBox* b : {seatsSpin, buildingSpin}) b->letGo();
    xonalar_.clear();
    namesEdit->setReadOnly(false);
    emit ruyxatniBushat();
    QDialog::done(QDialog::Rejected);
    // yopildi is emitted only after the dialog has been closed.
    emit yopildi();
}

void RoomEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    namesEdit->setFocus();
}

void RoomEditor::closeEvent(QCloseEvent* event) {
    event->ignore();
    leave();
}

bool RoomEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        saveRooms();
        return true;
    }
    // A read-only name box, as when several rooms are changed, skips the character check.
    if (watched != namesEdit || namesEdit->isReadOnly() || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    // A false result from nomBelgisiMumkin swallows the key; the change-one flag is always false
    // for rooms.
    if (!nomBelgisiMumkin(s(namesEdit->text()), s(key->text()), false)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
