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
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/lists/class_names.h"
#include "engine/lists/classes.h"
#include "engine/settings/settings_rules.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/working_time_tools.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {
QSpinBox* spin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

}  // namespace

ClassEditor::ClassEditor(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form3");
    const Texts& tx = school.tx();
    const SettingsTexts& t = tx.settings;
    const ChangeConfirmationTexts& c = tx.changeConfirmation;
    setWindowTitle(q(c.sinflarOyna));

    Panel2 = new QLabel(q(c.sinflarOyna), this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setAlignment(Qt::AlignCenter);
    SpeedButton7 = new QToolButton(this);
    SpeedButton7->setObjectName("SpeedButton7");
    SpeedButton7->setToolTip(q(tx.lists.oynaniYopish));
    // The picture every window's close button copies at start-up.
    SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    SpinEdit1 = spin(this, "SpinEdit1", 1, 6, 4);
    SpinEdit2 = spin(this, "SpinEdit2", 4, 7, 6);
    SpinEdit4 = spin(this, "SpinEdit4", 1, 1, 1);
    SpinEdit4->setEnabled(false);
    StringGrid2 = ishVaqtiJadvali(this, "StringGrid2", tx);
    StringGrid3 = ishVaqtiJadvali(this, "StringGrid3", tx);
    ishVaqti = new IshVaqtiAsboblari(StringGrid2, StringGrid3, this, tx, "CheckBox1", "SpeedButton3", "SpeedButton4");
    ishVaqti->ishkuni = [this] { return ishkuniOraligi.chegarala(school_.sozlamalar.ishkuni); };
    ishVaqti->band = [this] {
        const DavrOraligi b = navbatDavrlari(school_.sozlamalar, SpinEdit4->value(), SpinEdit2->value());
        return std::pair{b.boshi, b.oxiri};
    };

    auto* kunlik = new QGroupBox(q(t.kunlikDarsSoni), this);
    auto* form = new QFormLayout(kunlik);
    form->addRow(q(t.kamida), SpinEdit1);
    form->addRow(q(t.kupiBilan), SpinEdit2);
    SpinEdit3 = spin(this, "SpinEdit3", 1, 100, 30);
    auto* boshqa = new QWidget(this);
    auto* boshqaForm = new QFormLayout(boshqa);
    boshqaForm->setContentsMargins(0, 0, 0, 0);
    boshqaForm->addRow(q(tx.lists.sinfUquvchiSoni), SpinEdit3);
    boshqaForm->addRow(q(t.navbat), SpinEdit4);
    Memo1 = new QLineEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->installEventFilter(this);
    SpeedButton5 = new QToolButton(this);
    SpeedButton5->setObjectName("SpeedButton5");
    SpeedButton5->setToolTip(q(c.sinflarniTanlash));
    SpeedButton5->setText(QStringLiteral("..."));
    Button1 = new QPushButton(q(tx.lists.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(tx.lists.chiqish), this);
    Button2->setObjectName("Button2");

    auto* strip = new QHBoxLayout;
    strip->addWidget(Panel2, 1);
    strip->addWidget(SpeedButton7);
    auto* names = new QHBoxLayout;
    names->addWidget(new QLabel(q(c.sinflar), this));
    names->addWidget(Memo1, 1);
    names->addWidget(SpeedButton5);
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
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addLayout(names);
    layout->addLayout(grids);
    layout->addLayout(buttons);
    connect(SpeedButton5, &QToolButton::clicked, this, &ClassEditor::SpeedButton5Click);
    connect(Button1, &QPushButton::clicked, this, &ClassEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ClassEditor::Button2Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &ClassEditor::Button2Click);
    connect(ishVaqti, &IshVaqtiAsboblari::enterBosildi, this, &ClassEditor::Button1Click);
    for (QSpinBox* s : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4}) s->installEventFilter(this);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit2Change);
    connect(SpinEdit4, &QSpinBox::valueChanged, this, &ClassEditor::SpinEdit4Change);
}

ClassEditor::ClassEditor(WindowSet& w) : ClassEditor(w.school, w.mainWindow) {}

void ClassEditor::setPicker(ClassNamePicker* picker, MainWindow* main) {
    picker_ = picker;
    main_ = main;
    if (main_) ishVaqti->setCursors(&main_->platform().cursors);
    connect(picker_, &ClassNamePicker::marksChanged, Memo1, &QLineEdit::setText);
}

void ClassEditor::qushish() {
    Panel2->setText(q(school_.tx().lists.sinfQushish));
    ishVaqti->toqJuft->setChecked(true);
}

void ClassEditor::sinfniozgartirish(const QStringList& nomlar, int joriy) {
    const sinftype* k = joriy >= 1 && joriy <= school_.sinfsoni ? &school_.sinfbaza[joriy] : nullptr;
    if (!k || nomlar.isEmpty()) return;
    Panel2->setText(q(school_.tx().changeConfirmation.sinfXossalari));
    openOver(this);  // its show handler resets the grids first
    nomlar_ = nomlar;
    if (picker_) {
        for (const QString& nom : nomlar) {
            // "5-A": the grade's row, the letter's column; a name of another form has no cell.
            int grade = 0, letter = 0;
            if (sinfKatagi(school_.tx(), s(nom), grade, letter)) picker_->markEditing(grade, letter);
        }
    }
    // Each value runs its spin edit's change handler, as a user's change would. The two
    // bounds limit each other, so the fewest goes down first: otherwise a class whose
    // bounds lie outside the ones shown would be loaded, and stored back, clamped.
    SpinEdit1->setValue(SpinEdit1->minimum());
    SpinEdit2->setValue(k->kunlikmax);
    SpinEdit1->setValue(k->kunlikmin);
    SpinEdit3->setValue(k->uquvchisoni);
    SpinEdit4->setValue(k->navbat);
    IshVaqti v;
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            v.toq[kun][soat] = k->jadval[kun][soat].toqyopiq == 0;
            v.juft[kun][soat] = k->jadval[kun][soat].juftyopiq == 0;
        }
    ishVaqti->setIshVaqti(v);
    taxrir_ = 1;
    Memo1->setText(nomlar.join(", "));
}

void ClassEditor::SpeedButton5Click() {
    if (!picker_) return;
    picker_->setAdding(taxrir_ == 0);  // while editing, the picker only shows the marks
    openOver(picker_);
}

SinfMalumot ClassEditor::malumot() const {
    SinfMalumot m;
    m.navbat = SpinEdit4->value();
    m.uquvchisoni = SpinEdit3->value();
    m.kunlikmin = SpinEdit1->value();
    m.kunlikmax = SpinEdit2->value();
    m.ish = ishVaqti->ishVaqti();
    return m;
}

void ClassEditor::Button1Click() {
    const Texts& tx = school_.tx();
    if (!main_) return;
    Platform& p = main_->platform();
    const int eskikursor = p.cursors.screenSlot();
    p.cursors.setScreenSlot(CursorSlots::band);
    if (Memo1->text().isEmpty() || !picker_) {
        p.sounds.beep();
        p.cursors.setScreenSlot(eskikursor);
        main_->mymessagedlg(tx.lists.yangiSinfTanlanmadi, DialogKind::warning, mbOK, {tx.shell.tugmaOk});
        return;
    }
    if (taxrir_ == 1)
        uzgartirishQadami();
    else
        qushishQadami();
    if (qatorTanlangan && qatorTanlangan()) ishvaqtinitoldirish();
    emit sanoqUzgardi();
    p.cursors.setScreenSlot(eskikursor);
}

void ClassEditor::qushishQadami() {
    const Texts& tx = school_.tx();
    const SinfMalumot m = malumot();
    Memo1->clear();
    picker_->addPicked([this, &m](const QString& nom) {
        const int k = sinfQushish(school_, s(nom), m);
        if (k == 0) return false;
        emit sinfQushildi(k);
        return true;
    });
    emit sanoqUzgardi();
    main_->platform().sounds.play(Sound::tushdi);
    if (main_->mymessagedlg(tx.lists.yanaKiritasizmi, DialogKind::confirmation, mbOK | mbCancel,
                            {tx.shell.tugmaHa, tx.shell.tugmaYuq}) == mrOk) {
        SpeedButton5Click();
    } else {
        reject();
        main_->platform().sounds.play(Sound::ciqish);
    }
}

// Each class is confirmed and stored, or cancelled, on its own; the document counts as
// changed even when every change is cancelled.
void ClassEditor::uzgartirishQadami() {
    const Texts& tx = school_.tx();
    Platform& p = main_->platform();
    school_.uzgardi = 1;
    school_.sinfuzgardi = 1;
    const SinfMalumot m = malumot();
    for (const QString& nom : nomlar_) {
        const int c = sinfTopish(school_, s(nom));
        if (c == 0) continue;
        const OzgarishRuyxati r = sinfTasiri(school_, c, m);
        if (!r.bush()) {
            p.sounds.beep();
            bool ha = false;
            if (tasdiq_) {
                tasdiq_->sinfSarlavhasi(nom);
                tasdiq_->ruyxat(r.qatorlar);
                ha = tasdiq_->tasdiqlash();
            }
            if (!ha) {
                p.sounds.beep();
                main_->mymessagedlg(tx.changeConfirmation.sinfBekorOldi + s(nom) + tx.changeConfirmation.sinfBekorKeyin,
                                    DialogKind::information, mbOK, {tx.shell.tugmaOk});
                continue;
            }
            sinfTasiriniQullash(school_, c, r, m.uquvchisoni);
        }
        p.sounds.play(Sound::tushdi);
        sinfniSaqlash(school_, c, m);
        emit sinfUzgardi(c, nom);
    }
    belgilarniQaytarish();
    taxrir_ = 0;
    reject();
    Memo1->clear();
}

void ClassEditor::belgilarniQaytarish() {
    if (!picker_) return;
    picker_->endEditing();
}

void ClassEditor::Button2Click() {
    reject();
    ishvaqtinitoldirish();
    if (main_) main_->platform().sounds.play(Sound::ciqish);
}

void ClassEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (main_) main_->platform().sounds.play(Sound::oynachiq);
    ishvaqtinitoldirish();
    Memo1->setFocus();
}

void ClassEditor::done(int result) {
    // An edit left unfinished gives its classes back to the picker as existing ones.
    if (taxrir_ == 1) {
        belgilarniQaytarish();
        Memo1->clear();
        taxrir_ = 0;
    }
    nomlar_.clear();
    QDialog::done(result);
    emit yopildi();
}

bool ClassEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == Memo1) {
        SpeedButton5Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ClassEditor::SpinEdit1Change() {
    SpinEdit2->setMinimum(SpinEdit1->value());
    SpinEdit2->setEnabled(SpinEdit1->value() != SpinEdit2->maximum());
}

void ClassEditor::SpinEdit2Change() {
    SpinEdit1->setMaximum(SpinEdit2->value());
    SpinEdit1->setEnabled(SpinEdit2->value() != SpinEdit1->minimum());
    ishvaqtinitoldirish();
}

void ClassEditor::SpinEdit4Change() { ishvaqtinitoldirish(); }

void ClassEditor::ishvaqtinitoldirish() {
    const int navbat = SpinEdit4->value();
    if (navbat < 1 || navbat > 3) return;
    ishVaqti->setIshVaqti(sinfStandartIshVaqti(school_.sozlamalar, navbat, SpinEdit2->value()));
}

void ClassEditor::navbatlarTasdiqlandi(int navbatsoni) {
    if (navbatsoni > 1) {
        SpinEdit4->setMaximum(navbatsoni);
        SpinEdit4->setEnabled(true);
    } else {
        SpinEdit4->setValue(1);
        SpinEdit4->setMaximum(1);
        SpinEdit4->setEnabled(false);
    }
}

void ClassEditor::navbatlarKursatildi(int navbatsoni) {
    SpinEdit4->setMaximum(navbatsoni);
    SpinEdit4->setValue(1);
}

void ClassEditor::kupDarslarKursatildi(int darslar) {
    SpinEdit2->setValue(darslar);
    kupDarslarChegarasi(darslar);
}

// Neither the fewest nor the most lessons a day may pass the shift's lessons.
void ClassEditor::kupDarslarChegarasi(int darslar) {
    SpinEdit2->setMaximum(darslar);
    if (SpinEdit2->value() > darslar) SpinEdit2->setValue(darslar);
    if (SpinEdit1->value() > darslar) SpinEdit1->setValue(darslar);
}

}  // namespace zenkora
