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
    Panel2 = captionStrip(this, q(t.fanQushish));
    SpeedButton2 = closeButton(this, q(t.oynaniYopish));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setMaxLength(5);
    hujjatMatniQoidasi(Edit1, school.tx().document);
    hujjatMatniQoidasi(Edit2, school.tx().document, 5);
    SpeedButton1 = listButton(this, q(t.fanRuyxatiIzohi));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 100);
    SpinEdit1->setValue(1);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const std::string& soxa : t.taLimSoxalari) ComboBox1->addItem(q(soxa));
    ComboBox1->setCurrentIndex(-1);  // the first opening shows no field
    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.chiqish), this);
    Button2->setObjectName("Button2");

    auto* form = new QFormLayout;
    auto* name = new QHBoxLayout;
    name->addWidget(Edit1, 1);
    name->addWidget(SpeedButton1);
    form->addRow(q(t.fanNomiYorligi), name);
    form->addRow(q(t.fanQisqaYorligi), Edit2);
    form->addRow(q(t.fanMurakkablikYorligi), SpinEdit1);
    form->addRow(q(t.fanSoxaYorligi), ComboBox1);
    editorLayout(this, Panel2, SpeedButton2, form, Button1, Button2);
    setMinimumWidth(440);

    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, SpinEdit1, ComboBox1}) w->installEventFilter(this);
    // Only a field the user picks replaces one the list does not hold.
    connect(ComboBox1, &QComboBox::activated, this, [this] { soxaTanlandi_ = true; });
    connect(Button1, &QPushButton::clicked, this, &SubjectEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SubjectEditor::Button2Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &SubjectEditor::Button2Click);
    // One subject being changed takes no list.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (taxrir_ != 1) emit ruyxatSurandi();
    });
}

void SubjectEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    std::string birinchi;
    Edit1->setText(q(ruyxatniQushish(s(Edit1->text()), v, &birinchi)));
    if (!birinchi.empty()) Edit2->setText(q(fitText(birinchi, 5)));
}

void SubjectEditor::qushish() {
    taxrir_ = kuptaxrir_ = 0;
    fanlar_.clear();
    Panel2->setText(q(school_.tx().lists.fanQushish));
}

void SubjectEditor::uzgartirish(const std::vector<int>& fanlar, int joriy) {
    fanlar_ = fanlar;
    QStringList nomlar;
    for (int f : fanlar) nomlar << q(school_.fanbaza[f].nomi);
    Edit1->setText(nomlar.join(", "));
    taxrir_ = fanlar.size() == 1 ? 1 : 0;
    kuptaxrir_ = fanlar.size() == 1 ? 0 : 1;
    Edit1->setReadOnly(kuptaxrir_ == 1);
    const fantype& f = school_.fanbaza[joriy];
    SpinEdit1->setValue(f.murakkablik);
    soxaTanlandi_ = false;
    const int i = tanlovIndeksi(school_.tx().lists.taLimSoxalari, f.soxasi, 20);
    // A field the list does not hold is shown greyed and kept unless another is picked.
    ComboBox1->setPlaceholderText(i >= 0 ? QString() : q(f.soxasi));
    ComboBox1->setCurrentIndex(i);
    Edit2->setText(q(f.qisqanomi));
    Panel2->setText(q(school_.tx().lists.fanXossalari));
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

void SubjectEditor::Button1Click() {
    const Texts& tx = school_.tx();
    const ListsTexts& t = tx.lists;
    const std::string matn = s(Edit1->text());
    if (bushmi(matn)) {
        platform_.sounds.beep();
        xabar(t.fanNomiBush, int(DialogKind::warning), mbOK, {tx.shell.tugmaOk});
        return;
    }
    if (!nomSigadimi(matn)) return;
    const FanMalumot m{s(Edit2->text()), s(ComboBox1->currentText()), SpinEdit1->value()};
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
                Edit1->clear();
                yopish();
                return;
            }
        }
        Edit1->clear();
        emit ruyxatniBushat();
        emit sanoqUzgardi();
        if (!yanaSurash(n)) return;
        platform_.sounds.play(Sound::tushdi);
        if (xabar(t.yanaKiritasizmi, int(DialogKind::confirmation), mbOK | mbCancel, {tx.shell.tugmaHa, tx.shell.tugmaYuq}) !=
            mrOk) {
            yopish();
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
    yopish();
}

void SubjectEditor::Button2Click() {
    yopish();
    platform_.sounds.play(Sound::ciqish);
}

void SubjectEditor::yopish() {
    emit ruyxatniBushat();
    taxrir_ = kuptaxrir_ = 0;
    fanlar_.clear();
    soxaTanlandi_ = false;
    Edit1->setReadOnly(false);
    Edit1->clear();
    ComboBox1->setPlaceholderText(QString());
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    hide();
}

void SubjectEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    Edit1->setFocus();
}

void SubjectEditor::closeEvent(QCloseEvent* event) {
    yopish();
    QDialog::closeEvent(event);
}

bool SubjectEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Button1Click();
        return true;
    }
    if (watched != Edit1 || Edit1->isReadOnly() || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    const std::string matn = s(Edit1->text()), belgi = s(key->text());
    if (charCount(matn) < 5) Edit2->setText(q(matn + belgi));
    if (!nomBelgisiMumkin(matn, belgi, taxrir_ == 1)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
