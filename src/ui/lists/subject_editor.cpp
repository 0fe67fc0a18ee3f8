#include "ui/lists/subject_editor.h"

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
#include "engine/lists/names.h"
#include "engine/lists/subjects.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"
#include "ui/mainwindow/main_window.h"
#include "ui/lists/editor_frame.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

SubjectEditor::SubjectEditor(School& school, Platform& platform, MainWindow& owner)
    : QDialog(&owner), school_(school), platform_(platform), main_(owner) {
    setObjectName("Form5");
    const ListsTexts& t = school.tx().lists;
    setWindowTitle(q(t.fanOyna));
    captionLabel = captionStrip(this, q(t.fanQushish));
    stripCloseButton = closeButton(this, q(t.oynaniYopish));
    namesEdit = new QLineEdit(this);
    namesEdit->setObjectName("Edit1");
    shortNameEdit = new QLineEdit(this);
    shortNameEdit->setObjectName("Edit2");
    shortNameEdit->setMaxLength(5);
    hujjatMatniQoidasi(namesEdit, school.tx().document);
    hujjatMatniQoidasi(shortNameEdit, school.tx().document, 5);
    listEntryButton = listButton(this, q(t.fanRuyxatiIzohi));
    difficultySpin = new QSpinBox(this);
    difficultySpin->setObjectName("SpinEdit1");
    difficultySpin->setRange(1, 100);
    difficultySpin->setValue(1);
    fieldCombo = new QComboBox(this);
    fieldCombo->setObjectName("ComboBox1");
    for (const std::string& soxa : t.taLimSoxalari) fieldCombo->addItem(q(soxa));
    fieldCombo->setCurrentIndex(-1);  // the first opening shows no field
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

    for (QWidget* w : std::initializer_list<QWidget*>{namesEdit, shortNameEdit, difficultySpin, fieldCombo})
        w->installEventFilter(this);
    // Only a field the user picks replaces one the list does not hold.
    connect(fieldCombo, &QComboBox::activated, this, [this] { soxaTanlandi_ = true; });
    connect(okButton, &QPushButton::clicked, this, &SubjectEditor::saveSubjects);
    connect(leaveButton, &QPushButton::clicked, this, &SubjectEditor::leave);
    connect(stripCloseButton, &QToolButton::clicked, this, &SubjectEditor::leave);
    // One subject being changed takes no list.
    connect(listEntryButton, &QToolButton::clicked, this, [this] {
        if (taxrir_ != 1) emit ruyxatSurandi();
    });
}

void SubjectEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    std::string birinchi;
    namesEdit->setText(q(ruyxatniQushish(s(namesEdit->text()), v, &birinchi)));
    if (!birinchi.empty()) shortNameEdit->setText(q(fitText(birinchi, 5)));
}

void SubjectEditor::qushish() {
    taxrir_ = kuptaxrir_ = 0;
    fanlar_.clear();
    captionLabel->setText(q(school_.tx().lists.fanQushish));
}

void SubjectEditor::uzgartirish(const std::vector<int>& fanlar, int joriy) {
    fanlar_ = fanlar;
    QStringList nomlar;
    for (int f : fanlar) nomlar << q(school_.fanbaza[f].nomi);
    namesEdit->setText(nomlar.join(", "));
    taxrir_ = fanlar.size() == 1 ? 1 : 0;
    kuptaxrir_ = fanlar.size() == 1 ? 0 : 1;
    namesEdit->setReadOnly(kuptaxrir_ == 1);
    const fantype& f = school_.fanbaza[joriy];
    difficultySpin->setValue(f.murakkablik);
    soxaTanlandi_ = false;
    const int i = tanlovIndeksi(school_.tx().lists.taLimSoxalari, f.soxasi, 20);
    // A field the list does not hold is shown greyed and kept unless another is picked.
    fieldCombo->setPlaceholderText(i >= 0 ? QString() : q(f.soxasi));
    fieldCombo->setCurrentIndex(i);
    shortNameEdit->setText(q(f.qisqanomi));
    captionLabel->setText(q(school_.tx().lists.fanXossalari));
}

bool SubjectEditor::nomSigadimi(const std::string& matn) {
    if (kuptaxrir_ == 1) return true;  // the names shown are the stored ones
    const std::string uzun = sigmaydiganNom(matn, cap::fanNomi, taxrir_ == 1);
    if (uzun.empty()) return true;
    const Texts& tx = school_.tx();
    platform_.sounds.beep();
    xabar(xabarTuzish(tx.lists.nomUzun, uzun, std::to_string(cap::fanNomi)), int(DialogKind::warning), mbOK,
          {tx.shell.tugmaOk});
    return false;
}

int SubjectEditor::xabar(const std::string& matn, int kind, unsigned buttons, const std::vector<std::string>& captions) {
    return main_.showMessage(matn, static_cast<DialogKind>(kind), buttons, captions);
}

void SubjectEditor::saveSubjects() {
    const Texts& tx = school_.tx();
    const ListsTexts& t = tx.lists;
    const std::string matn = s(namesEdit->text());
    if (bushmi(matn)) {
        platform_.sounds.beep();
        xabar(t.fanNomiBush, int(DialogKind::warning), mbOK, {tx.shell.tugmaOk});
        return;
    }
    if (!nomSigadimi(matn)) return;
    const FanMalumot m{s(shortNameEdit->text()), s(fieldCombo->currentText()), difficultySpin->value()};
    if (taxrir_ == 0 && kuptaxrir_ == 0) {
        const std::vector<NomNatijasi> n = fanlarniQushish(school_, matn, m);
        for (const NomNatijasi& x : n) {
            if (x.holat == NomHolati::qushildi) {
                emit qatorQushildi(x.indeks);
            } else if (x.holat == NomHolati::takror) {
                platform_.sounds.beep();
                xabar(t.fanTakrorOldi + x.nomi + t.fanTakrorKeyin, int(DialogKind::warning), mbOK, {tx.shell.tugmaOk});
            } else {
                platform_.sounds.beep();
                emit sanoqUzgardi();
                xabar(t.fanlarTuldi, int(DialogKind::information), mbOK, {tx.shell.tugmaOk});
                namesEdit->clear();
                closeAndReset();
                return;
            }
        }
        namesEdit->clear();
        emit ruyxatniBushat();
        emit sanoqUzgardi();
        if (!yanaSurash(n)) return;
        platform_.sounds.play(Sound::tushdi);
        if (xabar(t.yanaKiritasizmi, int(DialogKind::confirmation), mbOK | mbCancel, {tx.shell.tugmaHa, tx.shell.tugmaYuq}) !=
            mrOk) {
            closeAndReset();
            platform_.sounds.play(Sound::ciqish);
        }
        return;
    }
    if (taxrir_ == 1) {
        const int f = fanlar_.empty() ? 0 : fanlar_.front();
        const QString eski = q(school_.fanbaza[f].nomi);
        FanMalumot yangi = m;
        yangi.soxasi = uzgartiriladiganSoxa(school_, f, m.soxasi, soxaTanlandi_);
        if (!fanniUzgartirish(school_, f, matn, yangi)) {
            platform_.sounds.beep();
            xabar(t.fanTakrorOldi + fitText(matn, cap::fanNomi) + t.fanTakrorKeyin, int(DialogKind::warning), mbOK,
                  {tx.shell.tugmaOk});
            return;
        }
        platform_.sounds.play(Sound::tushdi);
        emit qatorUzgardi(f, eski);
    } else {
        platform_.sounds.beep();
        for (int f : fanlar_)
            fanlarniUzgartirish(school_, {f}, uzgartiriladiganSoxa(school_, f, m.soxasi, soxaTanlandi_), m.murakkablik);
        platform_.sounds.play(Sound::tushdi);
        for (int f : fanlar_) emit qatorUzgardi(f, q(school_.fanbaza[f].nomi));
    }
    emit sanoqUzgardi();
    closeAndReset();
}

void SubjectEditor::leave() {
    closeAndReset();
    platform_.sounds.play(Sound::ciqish);
}

void SubjectEditor::closeAndReset() {
    emit ruyxatniBushat();
    taxrir_ = kuptaxrir_ = 0;
    fanlar_.clear();
    soxaTanlandi_ = false;
    namesEdit->setReadOnly(false);
    namesEdit->clear();
    fieldCombo->setPlaceholderText(QString());
    fieldCombo->setCurrentIndex(fieldCombo->count() - 1);
    hide();
}

void SubjectEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    namesEdit->setFocus();
}

void SubjectEditor::closeEvent(QCloseEvent* event) {
    closeAndReset();
    QDialog::closeEvent(event);
}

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
    if (charCount(matn) < 5) shortNameEdit->setText(q(matn + belgi));
    if (!nomBelgisiMumkin(matn, belgi, taxrir_ == 1)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
