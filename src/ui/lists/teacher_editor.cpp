#include "ui/lists/teacher_editor.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/document/ole_date.h"
#include "engine/document/document_format.h"
#include "engine/lists/names.h"
#include "engine/lists/teachers.h"
#include "engine/school/edition_words.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/lists/working_time_tools.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/plain_text_rule.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

constexpr int tavsifSigimi = 500;

QLineEdit* maydon(QWidget* parent, const char* nom, const DocumentTexts& t, std::size_t sigim) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    hujjatMatniQoidasi(e, t, static_cast<int>(sigim));
    return e;
}

double oleSana(const QDate& d) { return d.isValid() ? sanaRaqami(d.year(), d.month(), d.day()) : 0; }

QDate qSana(double kun) {
    const SanaQismlari k = sanaQismlari(kun);
    return QDate(k.yil, k.oy, k.kun);
}

// The subject or room whose name a pick list shows; 0 for "-" or a name not in the table.
template <class Jadval>
int nomIndeksi(const Jadval& jadval, int soni, const QString& matn) {
    const std::string n = s(matn);
    for (int k = 1; k <= soni; ++k)
        if (jadval[static_cast<std::size_t>(k)].nomi == n) return k;
    return 0;
}

// Selects the item showing record k's name, or "-" (item 0) for none.
template <class Jadval>
void nomniTanlash(QComboBox* box, const Jadval& jadval, int soni, int k) {
    const int i = k >= 1 && k <= soni ? box->findText(q(jadval[static_cast<std::size_t>(k)].nomi)) : -1;
    box->setCurrentIndex(i >= 0 ? i : 0);
}

}  // namespace

TeacherEditor::TeacherEditor(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form4");
    const Texts& tx = school.tx();
    const TeacherEditorTexts& t = tx.teacherEditor;
    const ChangeConfirmationTexts& c = tx.changeConfirmation;
    const DocumentTexts& d = tx.document;
    setWindowTitle(q(t.oyna));

    Panel1 = new QLabel(q(t.oyna), this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAlignment(Qt::AlignCenter);
    SpeedButton7 = new QToolButton(this);
    SpeedButton7->setObjectName("SpeedButton7");
    SpeedButton7->setToolTip(q(tx.lists.oynaniYopish));
    SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));  // seen without hovering
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // The first page: what the timetable needs.
    auto* asosiy = new QWidget;
    Edit1 = maydon(asosiy, "Edit1", d, 0);  // several names: OK refuses one longer than the document keeps
    SpeedButton5 = new QToolButton(asosiy);
    SpeedButton5->setObjectName("SpeedButton5");
    SpeedButton5->setToolTip(q(t.ruyxatIzohi));
    SpeedButton5->setText(QStringLiteral("..."));
    Edit2 = maydon(asosiy, "Edit2", d, cap::lavozimi);
    ComboBox1 = new QComboBox(asosiy);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(asosiy);
    ComboBox2->setObjectName("ComboBox2");
    for (QComboBox* b : {ComboBox1, ComboBox2}) {
        limitPopupRows(b);
        b->addItem(q(tx.words.chiziq));
        b->setMinimumContentsLength(20);
    }
    CheckBox9 = new QCheckBox(q(t.bushjoy), asosiy);
    CheckBox9->setObjectName("CheckBox9");
    auto* nomQatori = new QHBoxLayout;
    nomQatori->addWidget(Edit1, 1);
    nomQatori->addWidget(SpeedButton5);
    auto* form = new QFormLayout;
    form->addRow(q(t.familiya), nomQatori);
    form->addRow(q(t.lavozimi), Edit2);
    form->addRow(q(t.fani), ComboBox1);
    form->addRow(q(t.xonasi), ComboBox2);
    form->addRow(CheckBox9);

    auto* metod = new QGroupBox(q(t.uslubiyKunlar), asosiy);
    auto* kunlarQatori = new QHBoxLayout(metod);
    for (int kun = 1; kun <= ishKunlari; ++kun) {
        auto* b = new QCheckBox(q(tx.qisqakunnomlari[kun]).trimmed(), metod);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(kun));
        b->setToolTip(q(tx.kunnomlari[kun]));
        CheckBox[kun] = b;
        kunlarQatori->addWidget(b);
        // Setting the box from code runs the handler as a click does.
        connect(b, &QCheckBox::toggled, this, [this, kun] { CheckBoxClick(kun); });
    }
    form->addRow(metod);

    StringGrid1 = ishVaqtiJadvali(asosiy, "StringGrid1", tx);
    StringGrid2 = ishVaqtiJadvali(asosiy, "StringGrid2", tx);
    ishVaqti = new IshVaqtiAsboblari(StringGrid1, StringGrid2, asosiy, tx, "CheckBox8", "SpeedButton4", "SpeedButton3");
    ishVaqti->setParent(this);
    ishVaqti->ishkuni = [this] { return std::clamp<int>(school_.sozlamalar.ishkuni, 1, ishKunlari); };
    ishVaqti->metodKun = [this](int kun) {
        return kun >= 1 && kun <= ishKunlari && CheckBox[static_cast<std::size_t>(kun)]->isChecked();
    };
    QGroupBox* ish = ishVaqti->guruh(asosiy, c);

    auto* asosiyLayout = new QHBoxLayout(asosiy);
    asosiyLayout->addLayout(form, 1);
    asosiyLayout->addWidget(ish, 0, Qt::AlignTop);
    PageControl1->addTab(asosiy, q(t.asosiySahifa));

    // The second page: the personal data.
    auto* shaxsiy = new QWidget;
    Edit3 = maydon(shaxsiy, "Edit3", d, cap::manzil);
    Edit4 = maydon(shaxsiy, "Edit4", d, cap::uyraqami);
    ComboBox3 = new QComboBox(shaxsiy);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->addItems({q(tx.words.ustozErkak), q(tx.words.ustozAyol)});
    DateTimePicker1 = new QDateEdit(shaxsiy);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setCalendarPopup(true);
    editionDatePicker(DateTimePicker1, tx.edition == Edition::ru);
    DateTimePicker1->setDate(QDate::currentDate());
    Edit5 = maydon(shaxsiy, "Edit5", d, cap::millati);
    ComboBox4 = new QComboBox(shaxsiy);
    ComboBox4->setObjectName("ComboBox4");
    for (const std::string& m : tx.lists.malumotlar) ComboBox4->addItem(q(m));
    Edit6 = maydon(shaxsiy, "Edit6", d, cap::uquvyurti);
    Edit7 = maydon(shaxsiy, "Edit7", d, cap::tamomlaganyili);
    SpinEdit1 = new QSpinBox(shaxsiy);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(0, 40);
    Edit8 = maydon(shaxsiy, "Edit8", d, cap::uytelefon);
    Edit9 = maydon(shaxsiy, "Edit9", d, cap::qultelefon);
    Edit9->setText(q(t.qulTelefonBoshi));
    Edit10 = maydon(shaxsiy, "Edit10", d, cap::elektronquti);
    Memo1 = new QPlainTextEdit(shaxsiy);
    Memo1->setObjectName("Memo1");
    Memo1->setTabChangesFocus(true);
    kupQatorliMatnQoidasi(Memo1, d, tavsifSigimi);
    auto* chap = new QFormLayout;
    chap->addRow(q(t.manzil), Edit3);
    chap->addRow(q(t.uyraqami), Edit4);
    chap->addRow(q(t.jinsi), ComboBox3);
    chap->addRow(q(t.tugilgansana), DateTimePicker1);
    chap->addRow(q(t.millati), Edit5);
    chap->addRow(q(t.malumoti), ComboBox4);
    auto* ung = new QFormLayout;
    ung->addRow(q(t.tamomlaganyili), Edit7);
    ung->addRow(q(t.ishstaji), SpinEdit1);
    ung->addRow(q(t.uytelefon), Edit8);
    ung->addRow(q(t.qultelefon), Edit9);
    ung->addRow(q(t.elektronquti), Edit10);
    auto* ustunlar = new QHBoxLayout;
    ustunlar->addLayout(chap, 1);
    ustunlar->addLayout(ung, 1);
    auto* shaxsiyLayout = new QVBoxLayout(shaxsiy);
    shaxsiyLayout->addLayout(ustunlar);
    // The school's name is the longest field: it gets the page's whole width.
    auto* yurt = new QFormLayout;
    yurt->addRow(q(t.uquvyurti), Edit6);
    shaxsiyLayout->addLayout(yurt);
    shaxsiyLayout->addWidget(new QLabel(q(t.tavsif), shaxsiy));
    shaxsiyLayout->addWidget(Memo1, 1);
    PageControl1->addTab(shaxsiy, q(t.qushimchaSahifa));

    Button1 = new QPushButton(q(tx.lists.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(tx.lists.chiqish), this);
    Button2->setObjectName("Button2");
    auto* strip = new QHBoxLayout;
    strip->addWidget(Panel1, 1);
    strip->addWidget(SpeedButton7);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);

    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9,
                                                       Edit10, Memo1, ComboBox1, ComboBox2, ComboBox3, ComboBox4,
                                                       DateTimePicker1})
        w->installEventFilter(this);
    connect(ishVaqti, &IshVaqtiAsboblari::enterBosildi, this, &TeacherEditor::Button1Click);
    connect(Button1, &QPushButton::clicked, this, &TeacherEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TeacherEditor::Button2Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TeacherEditor::Button2Click);
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (taxrir_ == 0) emit ruyxatKiritish();
    });
}

TeacherEditor::TeacherEditor(WindowSet& w) : TeacherEditor(w.school, w.mainWindow) {}

void TeacherEditor::setWindows(MainWindow* main, ChangeConfirmationWindow* confirmation) {
    main_ = main;
    tasdiq_ = confirmation;
    if (main_) ishVaqti->setCursors(&main_->platform().cursors);
}

int TeacherEditor::xabar(const std::string& matn, int kind, unsigned buttons, const std::vector<std::string>& captions) {
    return main_ ? main_->showMessage(matn, static_cast<DialogKind>(kind), buttons, captions) : mrOk;
}

void TeacherEditor::CheckBoxClick(int kun) {
    for (QTableWidget* g : {StringGrid1, StringGrid2}) {
        for (int soat = 1; soat <= soatlar; ++soat) katakniYozish(g, kun, soat, QStringLiteral(" "));
        g->viewport()->update();  // the day's colour follows the box
    }
}

void TeacherEditor::ishKunlariKursatildi(int kunlar) {
    for (int k = 1; k <= ishKunlari; ++k) {
        QCheckBox* box = CheckBox[static_cast<std::size_t>(k)];
        box->setChecked(false);
        // Monday and Tuesday go together: with one working day there is no day to spare.
        box->setEnabled(k <= 2 ? kunlar >= 2 : kunlar >= k);
    }
}

void TeacherEditor::qushish() {
    taxrir_ = 0;
    shownGender_ = -1;
    joriy_ = 0;
    ishVaqti->setIshVaqti(tuliqIshVaqti(school_.sozlamalar.ishkuni));
    for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) b->setCurrentIndex(0);
    Panel1->setText(q(school_.tx().teacherEditor.qushish));
    ishVaqti->toqJuft->setChecked(true);
}

void TeacherEditor::uzgartirish(int t) {
    if (t < 1 || t > school_.ustozsoni) return;
    const ustoztype& u = school_.ustozbaza[t];
    PageControl1->setCurrentIndex(0);
    Edit1->setText(q(u.familiya));
    Edit2->setText(q(u.lavozimi));
    nomniTanlash(ComboBox1, school_.fanbaza, school_.fansoni, u.asosiyfan);
    nomniTanlash(ComboBox2, school_.xonabaza, school_.xonasoni, u.asosiyxona);
    CheckBox9->setChecked(u.bushjoy != 0);
    for (int kun = 1; kun <= ishKunlari; ++kun) CheckBox[static_cast<std::size_t>(kun)]->setChecked(u.jadval[kun].uslubiykun != 0);
    Edit3->setText(q(u.manzil));
    Edit4->setText(q(u.uyraqami));
    shownGender_ = ustozErkakmi(u.jinsi) ? 0 : 1;
    storedGender_ = u.jinsi;
    ComboBox3->setCurrentIndex(shownGender_);
    DateTimePicker1->setDate(qSana(u.tugilgansana));
    Edit5->setText(q(u.millati));
    const int m = tanlovIndeksi(school_.tx().lists.malumotlar, u.malumoti, 15);
    if (m >= 0) ComboBox4->setCurrentIndex(m);
    Edit6->setText(q(u.uquvyurti));
    Edit7->setText(q(u.tamomlaganyili));
    SpinEdit1->setValue(u.ishstaji);
    Edit8->setText(q(u.uytelefon));
    Edit9->setText(q(u.qultelefon));
    Edit10->setText(q(u.elektronquti));
    Memo1->setPlainText(q(u.tavsif));
    // The methodical-day boxes marked their days working as they were set; the grids
    // show the stored time.
    IshVaqti v;
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            v.toq[kun][soat] = u.jadval[kun].soatlar[soat].toqish != 0;
            v.juft[kun][soat] = u.jadval[kun].soatlar[soat].juftish != 0;
        }
    ishVaqti->setIshVaqti(v);
    Panel1->setText(q(school_.tx().teacherEditor.xossalari));
    joriy_ = t;
    taxrir_ = 1;
    openOver(this);
}

UstozMalumot TeacherEditor::malumot() const {
    UstozMalumot m;
    m.lavozimi = s(Edit2->text());
    m.asosiyfan = ComboBox1->currentIndex() <= 0 ? 0 : nomIndeksi(school_.fanbaza, school_.fansoni, ComboBox1->currentText());
    m.asosiyxona =
        ComboBox2->currentIndex() <= 0 ? 0 : nomIndeksi(school_.xonabaza, school_.xonasoni, ComboBox2->currentText());
    m.bushjoy = CheckBox9->isChecked();
    for (int kun = 1; kun <= ishKunlari; ++kun) m.uslubiykun[kun] = CheckBox[static_cast<std::size_t>(kun)]->isChecked();
    m.ish = ishVaqti->ishVaqti();
    m.manzil = s(Edit3->text());
    m.uyraqami = s(Edit4->text());
    m.jinsi = taxrir_ == 1 && ComboBox3->currentIndex() == shownGender_ ? storedGender_ : s(ComboBox3->currentText());
    m.tugilgansana = oleSana(DateTimePicker1->date());
    m.millati = s(Edit5->text());
    m.malumoti = s(ComboBox4->currentText());
    m.uquvyurti = s(Edit6->text());
    m.tamomlaganyili = s(Edit7->text());
    m.ishstaji = SpinEdit1->value();
    m.uytelefon = s(Edit8->text());
    m.qultelefon = s(Edit9->text());
    m.elektronquti = s(Edit10->text());
    m.tavsif = s(Memo1->toPlainText());
    return m;
}

void TeacherEditor::Button1Click() {
    const Texts& tx = school_.tx();
    CursorSlots* kursorlar = main_ ? &main_->platform().cursors : nullptr;
    const int eskikursor = kursorlar ? kursorlar->screenSlot() : 0;
    if (kursorlar) kursorlar->setScreenSlot(CursorSlots::band);
    if (bushmi(s(Edit1->text()))) {
        // This warning beeps even with the interface sounds off.
        QApplication::beep();
        if (kursorlar) kursorlar->setScreenSlot(eskikursor);
        xabar(tx.teacherEditor.nomBush, int(DialogKind::warning), mbOK, {tx.teacherEditor.nomBushTugma});
        return;
    }
    if (const std::string uzun = sigmaydiganNom(s(Edit1->text()), cap::ustozFamiliya, taxrir_ == 1); !uzun.empty()) {
        if (main_) main_->platform().sounds.beep();
        if (kursorlar) kursorlar->setScreenSlot(eskikursor);
        xabar(xabarTuzish(tx.lists.nomUzun, uzun, std::to_string(cap::ustozFamiliya)), int(DialogKind::warning), mbOK,
              {tx.shell.tugmaOk});
        return;
    }
    const bool tugadi = taxrir_ == 1 ? uzgartirishQadami() : qushishQadami();
    if (tugadi) {
        shaxsiyniTozalash();
        PageControl1->setCurrentIndex(0);
        emit sanoqUzgardi();
    }
    if (kursorlar) kursorlar->setScreenSlot(eskikursor);
}

// False when the teacher table filled: the pass stopped and the window closed.
bool TeacherEditor::qushishQadami() {
    const Texts& tx = school_.tx();
    const std::vector<NomNatijasi> n = ustozlarniQushish(school_, s(Edit1->text()), malumot());
    for (const NomNatijasi& x : n) {
        if (x.holat == NomHolati::qushildi) {
            emit qatorQushildi(x.indeks);
        } else if (x.holat == NomHolati::takror) {
            if (main_) main_->platform().sounds.beep();
            xabar(tx.lists.ustozTakrorOldi + x.nomi + tx.lists.ustozTakrorKeyin, int(DialogKind::warning), mbOK,
                  {tx.shell.tugmaOk});
        } else {
            if (main_) main_->platform().sounds.beep();
            emit sanoqUzgardi();
            xabar(tx.lists.ustozlarTuldi, int(DialogKind::warning), mbOK, {tx.teacherEditor.nomBushTugma});
            Edit1->clear();
            reject();
            return false;
        }
    }
    Edit1->clear();
    emit ruyxatniBushat();
    for (QTableWidget* g : {StringGrid1, StringGrid2})
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) katakniYozish(g, kun, soat, QStringLiteral(" "));
    const bool vakant = school_.ustozsoni >= 1 && vakantNomimi(school_.ustozbaza[school_.ustozsoni].familiya);
    if (yanaSurash(n) && !vakant) {
        if (main_) main_->platform().sounds.play(Sound::tushdi);
        if (xabar(tx.lists.yanaKiritasizmi, int(DialogKind::confirmation), mbOK | mbCancel,
                  {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk) {
            reject();
            if (main_) main_->platform().sounds.play(Sound::ciqish);
        }
    }
    return true;
}

// False when the name was refused: the window stays open with everything typed in it.
bool TeacherEditor::uzgartirishQadami() {
    const Texts& tx = school_.tx();
    const int t = joriy_;
    if (t < 1 || t > school_.ustozsoni) {
        taxrir_ = 0;
        reject();
        return true;
    }
    const std::string nomi = s(Edit1->text());
    // The name is compared as it would be stored, so that no two teachers end up equal.
    if (ustozTakrori(school_, fitText(nomi, cap::ustozFamiliya), t)) {
        if (main_) main_->platform().sounds.beep();
        xabar(tx.lists.ustozTakrorOldi + nomi + tx.lists.ustozTakrorKeyin, int(DialogKind::warning), mbOK,
              {tx.shell.tugmaOk});
        return false;
    }
    const UstozMalumot m = malumot();
    const std::string eski = school_.ustozbaza[t].familiya;
    const OzgarishRuyxati r = ustozTasiri(school_, t, m);
    if (!r.bush()) {
        if (main_) main_->platform().sounds.beep();
        bool ha = false;
        if (tasdiq_) {
            tasdiq_->ustozSarlavhasi(q(eski));
            tasdiq_->ruyxat(r.qatorlar);
            ha = tasdiq_->tasdiqlash();
        }
        if (!ha) {
            if (main_) main_->platform().sounds.beep();
            xabar(tx.teacherEditor.bekorOldi + eski + tx.teacherEditor.bekorKeyin, int(DialogKind::information), mbOK,
                  {tx.shell.tugmaOk});
            Button2Click();
            return true;
        }
        olibtashlashniQullash(school_, r.olibtashlash);
    }
    if (main_) main_->platform().sounds.play(Sound::tushdi);
    ustozniSaqlash(school_, t, nomi, m);
    emit qatorUzgardi(t, q(eski));
    taxrir_ = 0;
    reject();
    Edit1->clear();
    return true;
}

void TeacherEditor::Button2Click() {
    taxrir_ = 0;
    joriy_ = 0;
    Edit1->clear();
    Edit2->clear();
    reject();
    if (main_) main_->platform().sounds.play(Sound::ciqish);
}

void TeacherEditor::shaxsiyniTozalash() {
    for (QLineEdit* e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit10}) e->clear();
    Memo1->clear();
    SpinEdit1->setValue(0);
    Edit9->setText(q(school_.tx().teacherEditor.qulTelefonBoshi));
}

void TeacherEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (main_) main_->platform().sounds.play(Sound::oynachiq);
    Edit1->setFocus();
}

void TeacherEditor::done(int result) {
    QDialog::done(result);
    // However the window closes, names waiting in the list entry dialog are not for the next opening.
    emit ruyxatniBushat();
    shaxsiyniTozalash();
    PageControl1->setCurrentIndex(0);
    emit yopildi();
}

bool TeacherEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Button1Click();
        return true;
    }
    const QString matn = key->text();
    if (matn.isEmpty() || !matn.at(0).isPrint()) return QDialog::eventFilter(watched, event);
    if (watched == Edit1 && !nomBelgisiMumkin(s(Edit1->text()), s(matn), taxrir_ == 1, true)) return true;
    if ((watched == Edit8 || watched == Edit9) &&
        !matn.contains(QRegularExpression(QStringLiteral("^[0-9+\\- ]+$"))))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TeacherEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    Edit1->setText(q(ruyxatniQushish(s(Edit1->text()), v)));
}

}  // namespace zenkora
