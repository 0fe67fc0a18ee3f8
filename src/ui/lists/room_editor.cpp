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
#include "engine/lists/names.h"
#include "engine/lists/rooms.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"
#include "ui/lists/editor_frame.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

RoomEditor::RoomEditor(School& school, Platform& platform, MainWindow& owner)
    : QDialog(&owner), school_(school), platform_(platform), main_(owner) {
    setObjectName("Form6");
    const Texts& tx = school.tx();
    const RoomEditorTexts& t = tx.roomEditor;
    setWindowTitle(q(t.oyna));
    Panel2 = captionStrip(this, q(t.qushish));
    SpeedButton2 = closeButton(this, q(tx.lists.oynaniYopish));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    hujjatMatniQoidasi(Edit1, tx.document);
    SpeedButton1 = listButton(this, q(t.ruyxatIzohi));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 100);
    SpinEdit1->setValue(30);
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName("SpinEdit2");
    SpinEdit2->setRange(0, 20);
    SpinEdit2->setValue(0);
    Button1 = new QPushButton(q(tx.lists.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(tx.lists.chiqish), this);
    Button2->setObjectName("Button2");

    auto* name = new QHBoxLayout;
    name->addWidget(Edit1, 1);
    name->addWidget(SpeedButton1);
    auto* form = new QFormLayout;
    form->addRow(q(t.nomiYorligi), name);
    form->addRow(q(t.joySoniYorligi), SpinEdit1);
    form->addRow(q(t.binoYorligi), SpinEdit2);
    editorLayout(this, Panel2, SpeedButton2, form, Button1, Button2);
    setMinimumWidth(440);

    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, SpinEdit1, SpinEdit2}) w->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &RoomEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &RoomEditor::Button2Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &RoomEditor::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &RoomEditor::ruyxatSurandi);
}

void RoomEditor::qushish() {
    kuptaxrir_ = 0;
    xonalar_.clear();
    Edit1->setReadOnly(false);
    Panel2->setText(q(school_.tx().roomEditor.qushish));
}

void RoomEditor::uzgartirish(const std::vector<int>& xonalar, int joriy) {
    xonalar_ = xonalar;
    QStringList nomlar;
    for (int r : xonalar) nomlar << q(school_.xonabaza[r].nomi);
    Edit1->setText(nomlar.join(", "));
    Edit1->setReadOnly(xonalar.size() > 1);
    kuptaxrir_ = 1;  // one room is changed in the same mode as several
    SpinEdit1->setValue(school_.xonabaza[joriy].joysoni);
    SpinEdit2->setValue(school_.xonabaza[joriy].bino);
    Panel2->setText(q(school_.tx().roomEditor.xossalari));
}

void RoomEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    Edit1->setText(q(ruyxatniQushish(s(Edit1->text()), v)));
}

void RoomEditor::Button1Click() {
    const Texts& tx = school_.tx();
    const RoomEditorTexts& t = tx.roomEditor;
    const std::string matn = s(Edit1->text());
    auto ogohlantir = [&](const std::string& xabar, DialogKind kind, const std::string& tugma) {
        platform_.sounds.beep();
        main_.showMessage(xabar, kind, mbOK, {tugma});
    };
    if (bushmi(matn)) return ogohlantir(t.nomiBush, DialogKind::warning, t.nomiBushTugma);
    // Several rooms being changed show their stored names, which fit.
    if (kuptaxrir_ == 0 || !Edit1->isReadOnly()) {
        const std::string uzun = sigmaydiganNom(matn, cap::xonaNomi, kuptaxrir_ == 1);
        if (!uzun.empty())
            return ogohlantir(xabarTuzish(tx.lists.nomUzun, uzun, std::to_string(cap::xonaNomi)), DialogKind::warning,
                              tx.shell.tugmaOk);
    }
    if (kuptaxrir_ == 0) {
        const std::vector<NomNatijasi> n = xonalarniQushish(school_, matn, SpinEdit1->value(), SpinEdit2->value());
        for (const NomNatijasi& x : n) {
            if (x.holat == NomHolati::qushildi) {
                emit qatorQushildi(x.indeks);
            } else if (x.holat == NomHolati::takror) {
                ogohlantir(t.takrorOldi + x.nomi + t.takrorKeyin, DialogKind::warning, tx.shell.tugmaOk);
            } else {
                platform_.sounds.beep();
                emit sanoqUzgardi();
                main_.showMessage(t.tuldi, DialogKind::information, mbOK, {t.nomiBushTugma});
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
        if (main_.showMessage(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                               {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk) {
            yopish();
            platform_.sounds.play(Sound::ciqish);
        }
        return;
    }
    const bool birXona = !Edit1->isReadOnly();
    std::vector<QString> eski;
    for (int r : xonalar_) eski.push_back(q(school_.xonabaza[r].nomi));
    if (birXona && xonaTakrori(school_, fitText(matn, cap::xonaNomi), xonalar_))
        return ogohlantir(t.takrorOldi + matn + t.takrorKeyin, DialogKind::warning, tx.shell.tugmaOk);
    platform_.sounds.play(Sound::tushdi);
    xonalarniUzgartirish(school_, xonalar_, birXona ? &matn : nullptr, SpinEdit1->value(), SpinEdit2->value());
    for (std::size_t i = 0; i < xonalar_.size(); ++i) emit qatorUzgardi(xonalar_[i], eski[i]);
    emit ruyxatniBushat();
    emit sanoqUzgardi();
    Edit1->clear();
    yopish();
}

void RoomEditor::Button2Click() {
    Edit1->clear();
    yopish();
    platform_.sounds.play(Sound::ciqish);
}

void RoomEditor::reject() { Button2Click(); }

void RoomEditor::yopish() {
    kuptaxrir_ = 0;
    xonalar_.clear();
    Edit1->setReadOnly(false);
    emit ruyxatniBushat();
    QDialog::done(QDialog::Rejected);
    emit yopildi();
}

void RoomEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    Edit1->setFocus();
}

void RoomEditor::closeEvent(QCloseEvent* event) {
    event->ignore();
    Button2Click();
}

bool RoomEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Button1Click();
        return true;
    }
    if (watched != Edit1 || Edit1->isReadOnly() || key->text().isEmpty() || !key->text().at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    if (!nomBelgisiMumkin(s(Edit1->text()), s(key->text()), false)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
