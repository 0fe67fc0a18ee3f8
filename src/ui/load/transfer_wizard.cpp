/*
 * Hands a set of lessons to another teacher chosen in a combo box, either keeping their rooms or
 * giving them a new room choice. The opener calls openToTransfer with the lesson numbers and the
 * lesson list's filters. That call stores them, seeds the room choice from the chosen teacher's
 * own room and shows the dialog over its owner. While rooms are not kept, a click on the room
 * field emits roomPickerWanted, and the picker answers through takeRooms and showRoomText. OK runs
 * transfer, which on success emits lessonsChanged and closes the dialog.
 */
#include "ui/load/transfer_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "engine/load/lesson_transfer.h"
#include "engine/load/name_lookup.h"
#include "engine/load/small_rooms.h"
#include "ui/load/wizard_frame.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/pick_lists.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

TransferWizard::TransferWizard(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form24");
    const LoadWizardsTexts& t = school.tx().loadWizards;
    setWindowTitle(q(t.utkazishUsta));
    kokRamka(this, QSize(380, 250));

    sarlavhaTasmasi(this, "Panel2", q(t.utkazishUsta), 334);
    QToolButton* closeButton = yopishTugmasi(this, q(t.oynaniYopish));
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);

    auto* label1 = captionLabel(this, "Label1", q(t.yangiUstoz));
    label1->setGeometry(16, 50, 340, 18);
    teacherCombo = comboBox(this, "ComboBox1", 348);
    teacherCombo->setGeometry(16, 70, 348, 24);
    // Each change of teacher replaces the room choice with that teacher's own room, dropping any
    // earlier picker choice.
    connect(teacherCombo, &QComboBox::currentIndexChanged, this, [this] { takeTeachersRoom(); });

    auto* roomBox = new QGroupBox(q(t.xonaGuruhi), this);
    roomBox->setObjectName("GroupBox1");
    roomBox->setGeometry(16, 104, 348, 96);
    keepRoomsCheck = new QCheckBox(q(t.xonaUzgarmasin), roomBox);
    keepRoomsCheck->setObjectName("CheckBox1");
    keepRoomsCheck->setGeometry(10, 22, 330, 20);
    // Checked, so rooms are kept; keepRoomsToggled then disables the field to match before any
    // toggle signal has fired.
    keepRoomsCheck->setChecked(true);
    connect(keepRoomsCheck, &QCheckBox::toggled, this, [this] { keepRoomsToggled(); });
    auto* label2 = captionLabel(roomBox, "Label2", q(t.xonaYorligi));
    label2->setGeometry(10, 56, 120, 22);
    roomsEdit = new QLineEdit(roomBox);
    roomsEdit->setObjectName("Edit1");
    roomsEdit->setReadOnly(true);
    roomsEdit->setGeometry(130, 54, 208, 24);
    // The filter turns releases on this read-only field into requests for the room picker (see
    // eventFilter).
    roomsEdit->installEventFilter(this);
    keepRoomsToggled();

    auto* okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    okButton->setGeometry(84, 212, 100, 26);
    okButton->setDefault(true);
    auto* exitButton = new QPushButton(q(t.chiqish), this);
    exitButton->setObjectName("Button2");
    exitButton->setGeometry(196, 212, 100, 26);
    connect(okButton, &QPushButton::clicked, this, &TransferWizard::transfer);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TransferWizard::setTeachers(const QStringList& names) { ruyxatniTuldirish(teacherCombo, {}, names, true, 0); }

void TransferWizard::openToTransfer(const std::vector<int>& darslar, const QString& ustozFiltri, bool fanFiltri) {
    darslar_ = darslar;
    ustozFiltri_ = ustozFiltri;
    fanFiltri_ = fanFiltri;
    // The combo may keep its teacher from an earlier opening, and then no index change fires, so
    // the room choice is reset here.
    takeTeachersRoom();
    openOver(this);
}

void TransferWizard::takeTeachersRoom() {
    const School& s = school_;
    const int u = ustozNomidan(s, teacherCombo->currentText().toStdString());
    // A name that finds no teacher gives 0, and so no room.
    const int x = u != 0 ? s.ustozbaza[static_cast<std::size_t>(u)].asosiyxona : 0;
    // Room 0 means none; a room outside xonasoni or outside xonabaza also empties the choice, and
    // the field then shows the qulda text.
    if (x != 0 && x <= s.xonasoni && x < static_cast<int>(s.xonabaza.size())) {
        roomChoice = {q(s.xonabaza[static_cast<std::size_t>(x)].nomi)};
        roomsEdit->setText(roomChoice.front());
    } else {
        roomChoice.clear();
        roomsEdit->setText(q(s.tx().loadWizards.qulda));
    }
}

void TransferWizard::keepRoomsToggled() { roomsEdit->setEnabled(!keepRoomsCheck->isChecked()); }

void TransferWizard::takeRooms(const QStringList& nomlar) { roomChoice = nomlar; }

void TransferWizard::showRoomText(const QString& matn) { roomsEdit->setText(matn); }

bool TransferWizard::eventFilter(QObject* watched, QEvent* event) {
    // Only releases on the enabled field ask for the picker, so nothing happens while rooms are
    // kept; the event still goes on to the base filter.
    if (watched == roomsEdit && event->type() == QEvent::MouseButtonRelease && roomsEdit->isEnabled()) emit roomPickerWanted();
    return QDialog::eventFilter(watched, event);
}

void TransferWizard::transfer() {
    School& s = school_;
    const ShellTexts& sh = s.tx().shell;
    // When the filter names the chosen teacher, the listed lessons are already that teacher's, so
    // the wizard warns and stays open.
    if (!ustozFiltri_.isEmpty() && ustozFiltri_ == teacherCombo->currentText()) {
        platform_.sounds.beep();
        platform_.messages.show(s.tx().load.uzigaUtkazish, DialogKind::warning, mbOK, {sh.tugmaOk});
        return;
    }
    const int ustoz = ustozNomidan(s, teacherCombo->currentText().toStdString());
    // With the subject filter shown the list is not one teacher's, whatever the teacher filter says.
    const int filtr = fanFiltri_ || ustozFiltri_ == q(sh.barchasi) ? 0 : ustozNomidan(s, ustozFiltri_.toStdString());
    // Left empty while the box is checked, which stands for keeping the rooms; once engaged, an
    // empty room choice is passed as an empty list, meaning no attached room.
    std::optional<std::vector<std::string>> xonalar;
    if (!keepRoomsCheck->isChecked()) {
        xonalar.emplace();
        for (const QString& nom : roomChoice) xonalar->push_back(nom.toStdString());
    }
    const UtkazishNatija natija = darslarniUtkazish(s, darslar_, ustoz, filtr, xonalar);
    // A non-empty rad is the refusal text: the dialog stays open and nothing is emitted.
    if (!natija.rad.empty()) {
        platform_.sounds.beep();
        platform_.messages.show(natija.rad, DialogKind::warning, mbOK, {sh.tugmaOk});
        return;
    }
    emit lessonsChanged();
    accept();
    // Rooms given with the lessons stay given; the user hears which seat too few.
    if (xonalar) {
        // The note covers only the lessons actually transferred.
        const std::string xabar = kichikXonalarXabari(s, kichikXonalar(s, natija.utkazildi));
        if (!xabar.empty()) platform_.messages.show(xabar, DialogKind::information, mbOK, {sh.tugmaOk});
    }
}

void TransferWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Its counterpart, the exit sound, plays in hideEvent on every hide, whether the dialog was
    // accepted or rejected.
    platform_.sounds.play(Sound::oynachiq);
    teacherCombo->setFocus();
}

void TransferWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    platform_.sounds.play(Sound::ciqish);
}

}  // namespace zenkora
