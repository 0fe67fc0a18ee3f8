/*
 * Builds the teacher editor, a two-page dialog that adds teachers from the name box or changes one
 * stored teacher, and moves values between its widgets and the school's teacher records. The first
 * page holds the name, position, main subject and room, the gaps box, the methodical days and the
 * two week grids run by IshVaqtiAsboblari; the second holds personal data. openToAdd or
 * openToChange set mode_ and changed_. saveTeachers checks the date, years, name and name length,
 * then calls addTeachers or changeTeacher, both of which read the boxes through enteredData. Each
 * exit here calls reject, which ends in done, where the list entry text is let go, the personal
 * page cleared and yopildi emitted.
 */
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
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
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
#include "ui/lists/editor_frame.h"
#include "ui/lists/working_time_tools.h"
#include "ui/widgets/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/date_box.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/plain_text_rule.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/stored_text.h"
#include "ui/widgets/stored_values.h"
#include "ui/widgets/word_list_box.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

// Character limit given to the description box's multi-line text rule.
constexpr int tavsifSigimi = 500;

// Makes a line edit under the document text rule, capped at sigim characters; the name box passes
// 0.
QLineEdit* maydon(QWidget* parent, const char* nom, const DocumentTexts& t, std::size_t sigim) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    hujjatMatniQoidasi(e, t, static_cast<int>(sigim));
    return e;
}

// An invalid date is stored as 0; a valid one becomes sanaRaqami's day number.
double oleSana(const QDate& d) { return d.isValid() ? sanaRaqami(d.year(), d.month(), d.day()) : 0; }

// Reverse of oleSana through sanaQismlari; parts that form no valid date give an invalid QDate.
QDate qSana(double kun) {
    const SanaQismlari k = sanaQismlari(kun);
    return QDate(k.yil, k.oy, k.kun);
}

// The subject or room whose name a pick list shows; 0 for "-" or a name not in the table.
template <class Jadval>
int nomIndeksi(const Jadval& jadval, int soni, const QString& matn) {
    // Records run from 1 to soni. The first exact match wins, so when two records share a name,
    // both give the lower index.
    const std::string n = s(matn);
    for (int k = 1; k <= soni; ++k)
        if (jadval[static_cast<std::size_t>(k)].nomi == n) return k;
    return 0;
}

// Selects the item showing record k's name, or "-" (item 0) for none.
template <class Jadval>
void nomniTanlash(QComboBox* box, const Jadval& jadval, int soni, int k) {
    // The item is found by text, so when the box holds a name twice, the first one is selected. An
    // index out of range, or a name the box lacks, falls back to item 0.
    const int i = k >= 1 && k <= soni ? box->findText(q(jadval[static_cast<std::size_t>(k)].nomi)) : -1;
    box->setCurrentIndex(i >= 0 ? i : 0);
}

}  // namespace

TeacherEditor::TeacherEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form4");
    const Texts& tx = school.tx();
    const TeacherEditorTexts& t = tx.teacherEditor;
    const ChangeConfirmationTexts& c = tx.changeConfirmation;
    const DocumentTexts& d = tx.document;
    setWindowTitle(q(t.oyna));

    captionLabel = new QLabel(q(t.oyna), this);
    captionLabel->setObjectName("Panel1");
    captionLabel->setFrameShape(QFrame::Panel);
    captionLabel->setAlignment(Qt::AlignCenter);
    stripCloseButton = new QToolButton(this);
    stripCloseButton->setObjectName("SpeedButton7");
    stripCloseButton->setToolTip(q(tx.lists.oynaniYopish));
    stripCloseButton->setIcon(windowCloseIcon());  // seen without hovering
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName("PageControl1");

    // The first page: what the timetable needs.
    auto* asosiy = new QWidget;
    namesEdit = maydon(asosiy, "Edit1", d, 0);  // several names: OK refuses one longer than the document keeps
    listEntryButton = new QToolButton(asosiy);
    listEntryButton->setObjectName("SpeedButton5");
    listEntryButton->setToolTip(q(t.ruyxatIzohi));
    listEntryButton->setText(QStringLiteral("..."));
    positionEdit = maydon(asosiy, "Edit2", d, cap::lavozimi);
    subjectCombo = new QComboBox(asosiy);
    subjectCombo->setObjectName("ComboBox1");
    roomCombo = new QComboBox(asosiy);
    roomCombo->setObjectName("ComboBox2");
    // Both lists start with only the chiziq item; setSubjects and setRooms fill in the names
    // later.
    for (QComboBox* b : {subjectCombo, roomCombo}) {
        limitPopupRows(b);
        b->addItem(q(tx.words.chiziq));
        b->setMinimumContentsLength(20);
    }
    gapsAllowedCheckBox = new QCheckBox(q(t.bushjoy), asosiy);
    gapsAllowedCheckBox->setObjectName("CheckBox9");
    auto* nomQatori = new QHBoxLayout;
    nomQatori->addWidget(namesEdit, 1);
    nomQatori->addWidget(listEntryButton);
    auto* form = new QFormLayout;
    form->addRow(q(t.familiya), nomQatori);
    form->addRow(q(t.lavozimi), positionEdit);
    form->addRow(q(t.fani), subjectCombo);
    form->addRow(q(t.xonasi), roomCombo);
    form->addRow(gapsAllowedCheckBox);

    auto* metod = new QGroupBox(q(t.uslubiyKunlar), asosiy);
    auto* kunlarQatori = new QHBoxLayout(metod);
    // Boxes 1 to ishKunlari are stored in methodicalDayCheckBoxes by day number, and each lambda
    // captures its own kun.
    for (int kun = 1; kun <= ishKunlari; ++kun) {
        auto* b = new QCheckBox(q(tx.qisqakunnomlari[kun]).trimmed(), metod);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(kun));
        b->setToolTip(q(tx.kunnomlari[kun]));
        methodicalDayCheckBoxes[kun] = b;
        kunlarQatori->addWidget(b);
        // Setting the box from code runs the handler as a click does.
        connect(b, &QCheckBox::toggled, this, [this, kun] { makeDayWorking(kun); });
    }
    form->addRow(metod);

    oddWeekGrid = ishVaqtiJadvali(asosiy, "StringGrid1", tx, QString());
    evenWeekGrid = ishVaqtiJadvali(asosiy, "StringGrid2", tx, QString());
    ishVaqti =
        new IshVaqtiAsboblari(oddWeekGrid, evenWeekGrid, asosiy, tx, "CheckBox8", "SpeedButton4", "SpeedButton3");
    // Reparented to the dialog, so Qt deletes it with the editor.
    ishVaqti->setParent(this);
    ishVaqti->setCursors(&platform_.cursors);
    // The school's working-day setting is clamped to 1 to ishKunlari, so a setting of 0 still
    // gives one day and a larger one gives ishKunlari.
    ishVaqti->ishkuni = [this] { return std::clamp<int>(school_.sozlamalar.ishkuni, 1, ishKunlari); };
    // A day number outside 1 to ishKunlari counts as not methodical instead of indexing past the
    // array.
    ishVaqti->metodKun = [this](int kun) {
        return kun >= 1 && kun <= ishKunlari && methodicalDayCheckBoxes[static_cast<std::size_t>(kun)]->isChecked();
    };
    QGroupBox* ish = ishVaqti->guruh(asosiy, c);

    auto* asosiyLayout = new QHBoxLayout(asosiy);
    asosiyLayout->addLayout(form, 1);
    asosiyLayout->addWidget(ish, 0, Qt::AlignTop);
    pageTabs->addTab(asosiy, q(t.asosiySahifa));

    // The second page: the personal data.
    auto* shaxsiy = new QWidget;
    addressEdit = maydon(shaxsiy, "Edit3", d, cap::manzil);
    houseNumberEdit = maydon(shaxsiy, "Edit4", d, cap::uyraqami);
    genderCombo = new WordListBox(WordList::teacherGender, shaxsiy);
    genderCombo->setObjectName("ComboBox3");
    genderCombo->setEdition(tx.edition);
    birthDatePicker = new DateBox(shaxsiy);
    birthDatePicker->setObjectName("DateTimePicker1");
    birthDatePicker->setCalendarPopup(true);
    editionDatePicker(birthDatePicker, tx.edition == Edition::ru);
    // The birth date starts as today; qSana replaces it when a stored teacher opens.
    showEveryStoredDate(birthDatePicker);
    birthDatePicker->setDate(QDate::currentDate());
    nationalityEdit = maydon(shaxsiy, "Edit5", d, cap::millati);
    educationCombo = new WordListBox(WordList::education, shaxsiy);
    educationCombo->setObjectName("ComboBox4");
    educationCombo->setEdition(tx.edition);
    schoolFinishedEdit = maydon(shaxsiy, "Edit6", d, cap::uquvyurti);
    yearFinishedEdit = maydon(shaxsiy, "Edit7", d, cap::tamomlaganyili);
    yearsOfWorkSpin = new StoredNumberBox("SpinEdit1", 0, 40, 0, shaxsiy);
    homePhoneEdit = maydon(shaxsiy, "Edit8", d, cap::uytelefon);
    mobilePhoneEdit = maydon(shaxsiy, "Edit9", d, cap::qultelefon);
    // The mobile box starts with qulTelefonBoshi, and clearPersonalPage puts it back after each
    // save or close.
    mobilePhoneEdit->setText(q(t.qulTelefonBoshi));
    emailEdit = maydon(shaxsiy, "Edit10", d, cap::elektronquti);
    descriptionEdit = new QPlainTextEdit(shaxsiy);
    descriptionEdit->setObjectName("Memo1");
    descriptionEdit->setTabChangesFocus(true);
    kupQatorliMatnQoidasi(descriptionEdit, d, tavsifSigimi);
    auto* chap = new QFormLayout;
    chap->addRow(q(t.manzil), addressEdit);
    chap->addRow(q(t.uyraqami), houseNumberEdit);
    chap->addRow(q(t.jinsi), genderCombo);
    chap->addRow(q(t.tugilgansana), birthDatePicker);
    chap->addRow(q(t.millati), nationalityEdit);
    chap->addRow(q(t.malumoti), educationCombo);
    auto* ung = new QFormLayout;
    ung->addRow(q(t.tamomlaganyili), yearFinishedEdit);
    ung->addRow(q(t.ishstaji), yearsOfWorkSpin);
    ung->addRow(q(t.uytelefon), homePhoneEdit);
    ung->addRow(q(t.qultelefon), mobilePhoneEdit);
    ung->addRow(q(t.elektronquti), emailEdit);
    auto* ustunlar = new QHBoxLayout;
    ustunlar->addLayout(chap, 1);
    ustunlar->addLayout(ung, 1);
    auto* shaxsiyLayout = new QVBoxLayout(shaxsiy);
    shaxsiyLayout->addLayout(ustunlar);
    // The school's name is the longest field: it gets the page's whole width.
    auto* yurt = new QFormLayout;
    yurt->addRow(q(t.uquvyurti), schoolFinishedEdit);
    shaxsiyLayout->addLayout(yurt);
    shaxsiyLayout->addWidget(new QLabel(q(t.tavsif), shaxsiy));
    shaxsiyLayout->addWidget(descriptionEdit, 1);
    pageTabs->addTab(shaxsiy, q(t.qushimchaSahifa));

    okButton = new QPushButton(q(tx.lists.ok), this);
    okButton->setObjectName("Button1");
    okButton->setDefault(true);
    leaveButton = new QPushButton(q(tx.lists.chiqish), this);
    leaveButton->setObjectName("Button2");
    auto* strip = new QHBoxLayout;
    strip->addWidget(captionLabel, 1);
    strip->addWidget(stripCloseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(leaveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(pageTabs, 1);
    layout->addLayout(buttons);

    // Sixteen widgets are filtered, including the description box, so Enter in it saves instead of
    // starting a new line.
    for (QWidget* w : std::initializer_list<QWidget*>{namesEdit, positionEdit, addressEdit, houseNumberEdit,
                                                       nationalityEdit, schoolFinishedEdit, yearFinishedEdit,
                                                       homePhoneEdit, mobilePhoneEdit, emailEdit, descriptionEdit,
                                                       subjectCombo, roomCombo, genderCombo, educationCombo,
                                                       birthDatePicker})
        w->installEventFilter(this);
    // Enter pressed in the week grids saves too.
    connect(ishVaqti, &IshVaqtiAsboblari::enterBosildi, this, &TeacherEditor::saveTeachers);
    connect(okButton, &QPushButton::clicked, this, &TeacherEditor::saveTeachers);
    connect(leaveButton, &QPushButton::clicked, this, &TeacherEditor::leave);
    connect(stripCloseButton, &QToolButton::clicked, this, &TeacherEditor::leave);
    // Unlike the subject editor, the list entry dialog is offered only in add mode.
    connect(listEntryButton, &QToolButton::clicked, this, [this] {
        if (mode_ == EditorMode::adding) emit ruyxatKiritish();
    });
}

int TeacherEditor::message(const std::string& text, int kind, unsigned buttons, const std::vector<std::string>& captions) {
    return platform_.messages.show(text, static_cast<DialogKind>(kind), buttons, captions);
}

// Writes " " into every hour of day kun in both grids. It runs on every toggle, whether the box is
// being checked or unchecked.
void TeacherEditor::makeDayWorking(int kun) {
    for (QTableWidget* g : {oddWeekGrid, evenWeekGrid}) {
        for (int soat = 1; soat <= soatlar; ++soat) katakniYozish(g, kun, soat, QStringLiteral(" "));
        g->viewport()->update();  // the day's colour follows the box
    }
}

// Unchecking a checked box fires toggled and so runs makeDayWorking for that day. Enabling: for
// kunlar 5, boxes 1 to 5 are enabled and 6 is not; for kunlar 1, no box is enabled.
void TeacherEditor::ishKunlariKursatildi(int kunlar) {
    for (int k = 1; k <= ishKunlari; ++k) {
        QCheckBox* box = methodicalDayCheckBoxes[static_cast<std::size_t>(k)];
        box->setChecked(false);
        // Monday and Tuesday go together: with one working day there is no day to spare.
        box->setEnabled(k <= 2 ? kunlar >= 2 : kunlar >= k);
    }
}

void TeacherEditor::setSubjects(const QStringList& names) {
    ruyxatniTuldirish(subjectCombo, q(school_.tx().words.chiziq), names, false, -1);
}

void TeacherEditor::setRooms(const QStringList& names) {
    ruyxatniTuldirish(roomCombo, q(school_.tx().words.chiziq), names, false, 0);
}

// Signals are blocked, so no handler sees the change. The search is for the literal "-", not
// words.chiziq, and if no item matches, the selection stays.
void TeacherEditor::clearSubject() {
    const QSignalBlocker quiet(subjectCombo);
    const int i = subjectCombo->findText(QStringLiteral("-"), Qt::MatchExactly);
    if (i >= 0) subjectCombo->setCurrentIndex(i);
}

// changed_ 0 marks no stored teacher. The grids start from the school's full working week, and
// every pick list shows its first item. The personal page is left as the last close cleared it.
void TeacherEditor::openToAdd() {
    mode_ = EditorMode::adding;
    changed_ = 0;
    for (QLineEdit* e : {namesEdit, positionEdit}) forgetStoredText(e);
    ishVaqti->setIshVaqti(tuliqIshVaqti(school_.sozlamalar.ishkuni));
    for (QComboBox* b : {subjectCombo, roomCombo}) b->setCurrentIndex(0);
    for (WordListBox* b : {genderCombo, educationCombo}) b->showItem(0);
    captionLabel->setText(q(school_.tx().teacherEditor.qushish));
    ishVaqti->setWeeksEqual(true);
    openOver(this);
}

// An index outside 1 to ustozsoni returns without opening the window.
void TeacherEditor::openToChange(int t) {
    if (t < 1 || t > school_.ustozsoni) return;
    const ustoztype& u = school_.ustozbaza[t];
    pageTabs->setCurrentIndex(0);
    showStoredText(namesEdit, u.familiya);
    showStoredText(positionEdit, u.lavozimi);
    nomniTanlash(subjectCombo, school_.fanbaza, school_.fansoni, u.asosiyfan);
    nomniTanlash(roomCombo, school_.xonabaza, school_.xonasoni, u.asosiyxona);
    // The item shown is kept with the stored index, so enteredData gives back the stored index
    // unless another item is picked. For example, if asosiyfan is 7 but its name is not in the
    // list, item 0 is selected and kept as {0, 7}; leaving "-" then stores 7, not 0.
    keptSubject_ = {subjectCombo->currentIndex(), u.asosiyfan};
    keptRoom_ = {roomCombo->currentIndex(), u.asosiyxona};
    gapsAllowedCheckBox->setChecked(u.bushjoy != 0);
    for (int kun = 1; kun <= ishKunlari; ++kun)
        methodicalDayCheckBoxes[static_cast<std::size_t>(kun)]->setChecked(u.jadval[kun].uslubiykun != 0);
    showStoredText(addressEdit, u.manzil);
    showStoredText(houseNumberEdit, u.uyraqami);
    genderCombo->showStored(u.jinsi);
    birthDatePicker->setDate(qSana(u.tugilgansana));
    showStoredText(nationalityEdit, u.millati);
    educationCombo->showStored(u.malumoti);
    showStoredText(schoolFinishedEdit, u.uquvyurti);
    showStoredText(yearFinishedEdit, u.tamomlaganyili);
    yearsOfWorkSpin->showStored(u.ishstaji);
    showStoredText(homePhoneEdit, u.uytelefon);
    showStoredText(mobilePhoneEdit, u.qultelefon);
    showStoredText(emailEdit, u.elektronquti);
    showStoredText(descriptionEdit, u.tavsif);
    // The methodical-day boxes marked their days working as they were set; the grids
    // show the stored time.
    ishVaqti->setIshVaqti(ustozSozlamalari(school_, t).ish);
    captionLabel->setText(q(school_.tx().teacherEditor.xossalari));
    // changed_ and mode_ are set only after every box is filled.
    changed_ = t;
    mode_ = EditorMode::changingOne;
    openOver(this);
}

UstozMalumot TeacherEditor::enteredData() const {
    UstozMalumot m;
    m.lavozimi = storedText(positionEdit);
    const int fan = subjectCombo->currentIndex();
    const int xona = roomCombo->currentIndex();
    // The kept item gives its stored index back. Item 0 ("-") or -1 (no selection) gives 0, and
    // any other item is mapped back by its text through nomIndeksi.
    m.asosiyfan = fan == keptSubject_.item ? keptSubject_.stored
                  : fan <= 0                ? 0
                                            : nomIndeksi(school_.fanbaza, school_.fansoni, subjectCombo->currentText());
    m.asosiyxona = xona == keptRoom_.item ? keptRoom_.stored
                   : xona <= 0            ? 0
                                          : nomIndeksi(school_.xonabaza, school_.xonasoni, roomCombo->currentText());
    m.bushjoy = gapsAllowedCheckBox->isChecked();
    for (int kun = 1; kun <= ishKunlari; ++kun)
        m.uslubiykun[kun] = methodicalDayCheckBoxes[static_cast<std::size_t>(kun)]->isChecked();
    m.ish = ishVaqti->ishVaqti();
    m.manzil = storedText(addressEdit);
    m.uyraqami = storedText(houseNumberEdit);
    m.jinsi = genderCombo->toStore();
    // An invalid birth date is stored as 0.
    m.tugilgansana = oleSana(birthDatePicker->date());
    m.millati = storedText(nationalityEdit);
    m.malumoti = educationCombo->toStore();
    m.uquvyurti = storedText(schoolFinishedEdit);
    m.tamomlaganyili = storedText(yearFinishedEdit);
    m.ishstaji = yearsOfWorkSpin->value();
    m.uytelefon = storedText(homePhoneEdit);
    m.qultelefon = storedText(mobilePhoneEdit);
    m.elektronquti = storedText(emailEdit);
    m.tavsif = storedText(descriptionEdit);
    return m;
}

void TeacherEditor::saveTeachers() {
    // A date typed that is no date, or a number the box refused, keeps the window open on
    // the box's old value.
    if (!birthDatePicker->readyToStore() || !yearsOfWorkSpin->endTyping()) return;
    const Texts& tx = school_.tx();
    CursorSlots& kursorlar = platform_.cursors;
    // The cursor slot is saved here and put back on every path out of this method.
    const int eskikursor = kursorlar.screenSlot();
    kursorlar.setScreenSlot(CursorSlots::band);
    // The empty check reads the box's own text, not storedText.
    if (bushmi(s(namesEdit->text()))) {
        // This warning beeps even with the interface sounds off.
        QApplication::beep();
        kursorlar.setScreenSlot(eskikursor);
        message(tx.teacherEditor.nomBush, int(DialogKind::warning), mbOK, {tx.teacherEditor.nomBushTugma});
        return;
    }
    const bool bitta = mode_ == EditorMode::changingOne;
    // Changing one valid teacher measures against keptCapacity of the stored name; adding, or an
    // invalid changed_, uses cap::ustozFamiliya.
    const std::size_t sigim =
        bitta && changed_ >= 1 && changed_ <= school_.ustozsoni
            ? keptCapacity(cap::ustozFamiliya, school_.ustozbaza[changed_].familiya)
            : cap::ustozFamiliya;
    // namesFit runs only for the warning it gives; its result is not used, and the window stays
    // open.
    if (!sigmaydiganNom(s(namesEdit->text()), sigim, bitta).empty()) {
        kursorlar.setScreenSlot(eskikursor);
        namesFit(school_.tx(), platform_, namesEdit, sigim, bitta);
        return;
    }
    // When tugadi is false, the personal page and the tab are kept, so nothing typed is lost.
    const bool tugadi = mode_ == EditorMode::changingOne ? changeTeacher() : addTeachers();
    if (tugadi) {
        clearPersonalPage();
        pageTabs->setCurrentIndex(0);
        emit sanoqUzgardi();
    }
    kursorlar.setScreenSlot(eskikursor);
}

// False when the teacher table filled: the pass stopped and the window closed.
bool TeacherEditor::addTeachers() {
    const Texts& tx = school_.tx();
    // Each name gets a result: qushildi emits the new row, takror warns with that name and the
    // pass goes on.
    const std::vector<NomNatijasi> n = ustozlarniQushish(school_, s(namesEdit->text()), enteredData());
    for (const NomNatijasi& x : n) {
        if (x.holat == NomHolati::qushildi) {
            emit qatorQushildi(x.indeks);
        } else if (x.holat == NomHolati::takror) {
            platform_.sounds.beep();
            message(tx.lists.ustozTakrorOldi + x.nomi + tx.lists.ustozTakrorKeyin, int(DialogKind::warning), mbOK,
                  {tx.shell.tugmaOk});
        } else {
            platform_.sounds.beep();
            emit sanoqUzgardi();
            message(tx.lists.ustozlarTuldi, int(DialogKind::warning), mbOK, {tx.teacherEditor.nomBushTugma});
            namesEdit->clear();
            reject();
            return false;
        }
    }
    namesEdit->clear();
    emit ruyxatniBushat();
    // The next names start from the school's working week, as the first opening did: a day
    // the school does not work is no working day of a new teacher.
    ishVaqti->setIshVaqti(tuliqIshVaqti(school_.sozlamalar.ishkuni));
    // When the last record's name passes vakantNomimi, no question is asked and the window stays
    // open.
    const bool vakant = school_.ustozsoni >= 1 && vakantNomimi(school_.ustozbaza[school_.ustozsoni].familiya);
    if (yanaSurash(n) && !vakant) {
        platform_.sounds.play(Sound::tushdi);
        if (message(tx.lists.yanaKiritasizmi, int(DialogKind::confirmation), mbOK | mbCancel,
                  {tx.shell.tugmaHa, tx.shell.tugmaYuq}) != mrOk) {
            reject();
            platform_.sounds.play(Sound::ciqish);
        }
    }
    return true;
}

// False when the name was refused: the window stays open with everything typed in it.
bool TeacherEditor::changeTeacher() {
    const Texts& tx = school_.tx();
    const int t = changed_;
    // A changed_ outside the table closes the window as a finished save, so saveTeachers still
    // clears the page.
    if (t < 1 || t > school_.ustozsoni) {
        mode_ = EditorMode::adding;
        reject();
        return true;
    }
    const std::string nomi = storedText(namesEdit);
    // The name is compared as it would be stored, so that no two teachers end up equal.
    if (ustozTakrori(school_, keptText(nomi, cap::ustozFamiliya, school_.ustozbaza[t].familiya), t)) {
        platform_.sounds.beep();
        message(tx.lists.ustozTakrorOldi + nomi + tx.lists.ustozTakrorKeyin, int(DialogKind::warning), mbOK,
              {tx.shell.tugmaOk});
        return false;
    }
    const UstozMalumot m = enteredData();
    const std::string eski = school_.ustozbaza[t].familiya;
    // Weighed against what the teacher stores: only what this opening changed can take lessons away.
    const OzgarishRuyxati r = ustozTasiri(school_, t, m);
    if (!r.bush()) {
        platform_.sounds.beep();
        bool ha = false;
        // With no tasdiq_, ha stays false and the change is treated as declined.
        if (tasdiq_) {
            tasdiq_->ustozSarlavhasi(q(eski));
            tasdiq_->ruyxat(r.qatorlar);
            ha = tasdiq_->tasdiqlash();
        }
        // Declining stores nothing and closes through leave. It returns true, so saveTeachers
        // still clears the personal page and refreshes the count.
        if (!ha) {
            platform_.sounds.beep();
            message(tx.teacherEditor.bekorOldi + eski + tx.teacherEditor.bekorKeyin, int(DialogKind::information), mbOK,
                  {tx.shell.tugmaOk});
            leave();
            return true;
        }
        // The removals the user agreed to are applied before the teacher is stored.
        olibtashlashniQullash(school_, r.olibtashlash);
    }
    platform_.sounds.play(Sound::tushdi);
    ustozniSaqlash(school_, t, nomi, m);
    emit qatorUzgardi(t, q(eski));
    // Add mode is restored before reject, so done and the next opening start from adding.
    mode_ = EditorMode::adding;
    reject();
    clearStoredText(namesEdit);
    return true;
}

// Resets the mode, changed_ and both stored name texts before closing, so a later openToAdd starts
// clean.
void TeacherEditor::leave() {
    mode_ = EditorMode::adding;
    changed_ = 0;
    clearStoredText(namesEdit);
    clearStoredText(positionEdit);
    reject();
    platform_.sounds.play(Sound::ciqish);
}

// keptSubject_ and keptRoom_ are reset, so in the next add the pick lists map back by name alone.
void TeacherEditor::clearPersonalPage() {
    for (QLineEdit* e : {addressEdit, houseNumberEdit, nationalityEdit, schoolFinishedEdit, yearFinishedEdit, homePhoneEdit,
                         mobilePhoneEdit, emailEdit})
        clearStoredText(e);
    clearStoredText(descriptionEdit);
    keptSubject_ = keptRoom_ = {};
    yearsOfWorkSpin->letGo();
    yearsOfWorkSpin->setValue(0);
    mobilePhoneEdit->setText(q(school_.tx().teacherEditor.qulTelefonBoshi));
}

void TeacherEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    namesEdit->setFocus();
}

// QDialog::done runs first, hiding the window and setting its result, before the cleanup below.
void TeacherEditor::done(int result) {
    QDialog::done(result);
    // However the window closes, names waiting in the list entry dialog are not for the next opening.
    emit ruyxatniBushat();
    clearPersonalPage();
    pageTabs->setCurrentIndex(0);
    emit yopildi();
}

// Enter or Return in any of the sixteen filtered widgets saves and is swallowed.
bool TeacherEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        saveTeachers();
        return true;
    }
    const QString matn = key->text();
    if (matn.isEmpty() || !matn.at(0).isPrint()) return QDialog::eventFilter(watched, event);
    // In the name box, a key that nomBelgisiMumkin refuses is swallowed.
    if (watched == namesEdit && !nomBelgisiMumkin(s(namesEdit->text()), s(matn), mode_ == EditorMode::changingOne, true)) return true;
    // In the phone boxes, the key text must consist only of digits, "+", "-" or spaces: "5"
    // passes, "a" is swallowed.
    if ((watched == homePhoneEdit || watched == mobilePhoneEdit) &&
        !matn.contains(QRegularExpression(QStringLiteral("^[0-9+\\- ]+$"))))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Unlike the subject editor, the joined lines give no short name; only the name box changes.
void TeacherEditor::ruyxatniOlish(const QStringList& qatorlar) {
    std::vector<std::string> v;
    for (const QString& x : qatorlar) v.push_back(s(x));
    namesEdit->setText(q(ruyxatniQushish(s(namesEdit->text()), v)));
}

}  // namespace zenkora
