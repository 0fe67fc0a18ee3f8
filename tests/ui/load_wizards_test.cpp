// The copy and transfer wizards, the two checks, the state-standard editor with its keypad
// and the curriculum update, made through the window set and opened by their buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include "document_fixture.h"
#include "engine/grid/cells.h"
#include "engine/grid/invariants.h"
#include "engine/load/load_capacity.h"
#include "engine/load/timetable_check.h"
#include "ui/grid/timetable_page.h"
#include "ui/load/check_report_window.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/hours_popup.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/lists_filling.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Sets both the toqish and juftish fields to 1 in every slot from day 1 to kunlar and hour 1 to
// soatlar; index 0 of each dimension is left as it was. The rooms and teachers of the school below
// all get this.
template <class Jadval>
void ochiq(Jadval& jadval) {
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) jadval[kun].soatlar[soat].toqish = jadval[kun].soatlar[soat].juftish = 1;
}

// Appends one lesson with a single group and returns its number. The class, teacher, subject and
// room arrive as plain numbers and are narrowed to uint8_t, so each must fit in 0..255. Room 0
// means no room.
int dars(School& s, int sinf, int ustoz, int fan, int soat, int xona) {
    const int L = s.yangiDars();
    darstype& d = s.darsbaza[L];
    d.sinf = static_cast<uint8_t>(sinf);
    d.juftligi = s.tx().words.chiziq;
    d.guruhsoni = 1;
    // The weekly amount is kept in half-hours: the 4 passed for lesson 1 is the "2 h" of the
    // school's description, and the curriculum values below use the same unit.
    d.haftasoat[1] = static_cast<uint8_t>(soat);
    d.guruhlar[1].ustoz = static_cast<uint8_t>(ustoz);
    d.guruhlar[1].fan = static_cast<uint8_t>(fan);
    d.guruhlar[1].urni = s.tx().words.chiziq;
    // biriktirilgan counts the group's rooms (the room-picker test compares it with the number of
    // rooms chosen), so a lesson without a room has 0 and an empty xona[1].
    d.guruhlar[1].biriktirilgan = xona ? 1 : 0;
    d.guruhlar[1].xona[1] = static_cast<uint8_t>(xona);
    return L;
}

// Classes 5-A, 7-B, 9-V; subjects Matematika, Fizika; teachers Karimov (own room 31),
// Olimova (none), Tursunov (own room 33). Lessons: 1 5-A Karimov Matematika 2 h room 31
// (placed), 2 5-A Olimova Fizika 1 h, 3 7-B Olimova Matematika 2 h room 33 (placed),
// 4 9-V Karimov Fizika 1 h (placed). The curriculum matches the lessons.
School maktab(Edition ed = Edition::uz) {
    // The edition chooses the texts that s.tx() returns, and the tests compare messages and
    // captions against those texts.
    School s(ed);
    // Classes, subjects, rooms and teachers get their numbers from the yangi... calls in creation
    // order, starting at 1, which the numbers used further down depend on: 5-A is 1, Fizika is 2,
    // room 33 is 2, Tursunov is 3.
    for (const char* nom : {"5-A", "7-B", "9-V"}) {
        sinftype& c = s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())];
        c.nomi = nom;
        c.navbat = 1;
    }
    for (const char* nom : {"Matematika", "Fizika"}) s.fanbaza[static_cast<std::size_t>(s.yangiFan())].nomi = nom;
    for (const char* nom : {"31", "33"}) {
        xonatype& x = s.xonabaza[static_cast<std::size_t>(s.yangiXona())];
        x.nomi = nom;
        // Both rooms seat 30, which the small-room transfer test needs to be below 5-A's 35
        // pupils.
        x.joysoni = 30;
        ochiq(x.jadval);
    }
    // The second value is the teacher's own room number (0 for none). The transfer wizard shows it
    // when the teacher is picked, for example "33" for Tursunov.
    for (auto [nom, xona] : {std::pair{"Karimov", 1}, {"Olimova", 0}, {"Tursunov", 2}}) {
        ustoztype& u = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
        u.familiya = nom;
        u.asosiyxona = static_cast<uint8_t>(xona);
        ochiq(u.jadval);
    }
    // The arguments are class, teacher, subject, half-hours and room. Hours 4 and 2 are the 2 h
    // and 1 h of the description.
    dars(s, 1, 1, 1, 4, 1);
    dars(s, 1, 2, 2, 2, 0);
    dars(s, 2, 2, 1, 4, 2);
    dars(s, 3, 1, 2, 2, 1);
    // This runs once all four lessons exist and before any of them is placed.
    rebuildLessonLists(s);
    // These calls place lessons 1, 3 and 4. Later tests expect a placed lesson's quyilgan[1] to
    // read 2 and an unplaced one's to read 0.
    darsniquyish(s, 1, 1, 1, 1, 3);
    darsniquyish(s, 3, 1, 2, 2, 3);
    darsniquyish(s, 4, 1, 3, 3, 3);
    // uquvreja is indexed by class number and holds half-hours, so each value equals the matching
    // lesson's haftasoat. Entries not set here stay 0, for example Fizika for 7-B and Matematika
    // for 9-V.
    s.fanbaza[1].uquvreja[1] = 4;
    s.fanbaza[2].uquvreja[1] = 2;
    s.fanbaza[1].uquvreja[2] = 4;
    s.fanbaza[2].uquvreja[3] = 2;
    // The changed mark is cleared so that each test can tell whether the action under test set it
    // or left it alone.
    s.uzgardi = 0;
    return s;
}

// Joins every invariant message, one per line, into the text that YASHIL prints when it fails.
std::string buzilishlar(const School& s) {
    std::string m;
    for (const std::string& b : invariantBuzilishlari(s)) m += b + "\n";
    return m;
}
// Fails the current test while any invariant of the school is broken, and prints all broken ones.
#define YASHIL(s) QVERIFY2(invariantBuzilishlari(s).empty(), buzilishlar(s).c_str())

// The program with the school above, its lists page filled, every pick list refilled and
// the loads page shown on the view asked for.
struct Oyna {
    Dastur p;
    // The school is moved into the program before the lists and pick lists are filled. Only then
    // does boshlash run and the loads page open. view selects the TabSet2 tab: reja_ shows the
    // curriculum grid, darslar the lesson list.
    explicit Oyna(School s, int view = LoadPage::reja_, Edition ed = Edition::uz) : p(ed) {
        p.school = std::move(s);
        p.school.rejauzgardi = 1;
        ruyxatlarniTuldirish(p.mainWindow);
        p.mainWindow.refillClassLists();
        p.mainWindow.refillSubjectLists();
        p.mainWindow.refillRoomLists();
        p.mainWindow.refillTeacherLists();
        p.boshlash();
        p.mainWindow.showPage(MainWindow::yuklamalar);
        // The tab decides what the page's shared buttons do. SpeedButton7 copies hours on reja_
        // and lessons on darslar, and SpeedButton13 opens the update on reja_ but makes lessons on
        // darslar.
        named<QTabBar>(&load(), "TabSet2")->setCurrentIndex(view);
    }
    School& s() { return p.school; }
    WindowSet& w() { return p.windows; }
    LoadPage& load() { return *p.mainWindow.loadPage(); }
    const ShellTexts& sh() { return p.school.tx().shell; }

    // A lesson-list row as the page writes it: the lesson number in column 0's data, and
    // the running number in the hidden "nomerr" column, here deliberately another number.
    void qator(int L, int tartib, bool tanlangan) {
        // Each call adds a row to the "syuk" tree. The transfer test expects the wizard to take
        // the lesson from the row's data and column 12, not from the running number in columns 0
        // and 13.
        auto* row = new QTreeWidgetItem(named<QTreeWidget>(&load(), "syuk"));
        row->setText(0, QString::number(tartib));
        row->setData(0, Qt::UserRole, L);
        row->setText(12, QString::number(L));
        row->setText(13, QString::number(tartib));
        row->setSelected(tanlangan);
        // NoUpdate makes the row current without clearing the selection of rows added earlier, so
        // several selected rows can be built up.
        if (tanlangan) named<QTreeWidget>(&load(), "syuk")->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    }
    void belgila(const QStringList& sinflar) {
        // Ticks each named class in the wizard's target list. Every name must be listed, since
        // first() is taken from the search result unchecked.
        QListWidget* list = named<QListWidget>(w().copyWizard, "CheckListBox1");
        for (const QString& nom : sinflar) list->findItems(nom, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    }
};

// Returns, in ascending order, the numbers of all lessons of the given class. Copying can renumber
// lessons, so tests find a class's lessons by class rather than by fixed numbers.
std::vector<int> sinfDarslari(const School& s, int sinf) {
    std::vector<int> out;
    for (int L = 1; L <= s.darssoni; ++L)
        if (s.darsbaza[L].sinf == sinf) out.push_back(L);
    return out;
}

}  // namespace

// Each slot builds a fresh program with the school from maktab(), drives a load window through its
// buttons, and checks both the school's data and the texts of the questions answered through
// Javoblar.
class LoadWizardsTest : public QObject {
    Q_OBJECT

private slots:
    // "all" at the first question answers every remaining target, so only one question is asked.
    // "yes" and "no" answer one target each, so both targets are asked about.
    void copyingHoursAsksAsChosen_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("toSecond");  // 7-B gets 5-A's hours
        QTest::addColumn<bool>("toThird");   // 9-V does
        QTest::newRow("yes to all at the first") << QStringList{"all"} << 1 << true << true;
        QTest::newRow("no, then yes") << QStringList{"no", "yes"} << 2 << false << true;
        QTest::newRow("yes, then no") << QStringList{"yes", "no"} << 2 << true << false;
    }
    void copyingHoursAsksAsChosen() {
        QFETCH(QStringList, answers);
        QFETCH(int, asked);
        QFETCH(bool, toSecond);
        QFETCH(bool, toThird);
        Oyna o(maktab());
        // The grid's current column names the class copied from.
        QTableWidget* reja = named<QTableWidget>(&o.load(), "reja");
        // The grid writes class names with a leading space in row 1. Making a cell of 5-A's column
        // current is how the wizard learns the source class.
        for (int c = 0; c < reja->columnCount(); ++c)
            if (reja->item(1, c) && reja->item(1, c)->text() == " 5-A") reja->setCurrentCell(2, c);
        named<QToolButton>(&o.load(), "SpeedButton7")->click();
        CopyWizard* wiz = o.w().copyWizard;
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
        QCOMPARE(named<QListWidget>(wiz, "ListBox1")->currentItem()->text(), QString("5-A"));
        o.belgila({"7-B", "9-V"});
        QVERIFY(named<QCheckBox>(wiz, "CheckBox1")->isChecked());
        std::vector<std::string> captions;
        // Each answer is mapped to the edition's button caption. The question texts are read back
        // from j.matnlar, whose size is the number of questions asked.
        for (const QString& a : answers)
            captions.push_back(a == "all" ? o.sh().tugmaHaHammasi : a == "yes" ? o.sh().tugmaHa : o.sh().tugmaYuq);
        QSignalSpy changed(wiz, &CopyWizard::curriculumChanged);
        Javoblar j(captions);
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QCOMPARE(j.matnlar.size(), asked);
        // Targets are asked about in list order, so the first question names 7-B as the class
        // being overwritten and 5-A as the source.
        QVERIFY(j.matnlar.first().startsWith("7-B sinfning joriy soatlari ro'yxati o'chirilib, o'rniga"));
        QVERIFY(j.matnlar.first().contains("5-A sinfning soatlar ro'yxati nusxalanmoqda. Maylimi?"));
        const fantype& mat = o.s().fanbaza[1];
        const fantype& fiz = o.s().fanbaza[2];
        // Before the copy, 7-B has Matematika 4 and Fizika 0, and 9-V has Matematika 0 and Fizika
        // 2. A target has exactly 5-A's 4 and 2 only when it was copied.
        QCOMPARE(mat.uquvreja[2] == 4 && fiz.uquvreja[2] == 2, toSecond);
        QCOMPARE(mat.uquvreja[3] == 4 && fiz.uquvreja[3] == 2, toThird);
        // The signal fires once per run, however many targets were declined.
        QCOMPARE(changed.count(), 1);
        QVERIFY(o.s().uzgardi);
        QVERIFY(backTo(&o.p.mainWindow));
        // A second run starts with nothing ticked.
        QListWidget* targets = named<QListWidget>(wiz, "CheckListBox1");
        for (int i = 0; i < targets->count(); ++i) QCOMPARE(targets->item(i)->checkState(), Qt::Unchecked);
        QVERIFY(!named<QCheckBox>(wiz, "CheckBox1")->isChecked());
    }

    void copyingLessonsReplacesOnlyTheTickedClassesAndSparesTheSource() {
        Oyna o(maktab(), LoadPage::darslar);
        named<QComboBox>(&o.load(), "Comsinf")->setCurrentText("5-A");
        named<QToolButton>(&o.load(), "SpeedButton7")->click();
        CopyWizard* wiz = o.w().copyWizard;
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
        QCOMPARE(named<QListWidget>(wiz, "ListBox1")->currentItem()->text(), QString("5-A"));
        // Copies of the records, taken before the copy, so that the source's lessons can be
        // compared by value even if they were renumbered.
        const darstype birinchi = o.s().darsbaza[1], ikkinchi = o.s().darsbaza[2], tortinchi = o.s().darsbaza[4];
        // The source ticked as well: it is no target of itself, so one class is asked about.
        o.belgila({"5-A", "7-B"});
        QSignalSpy changed(wiz, &CopyWizard::lessonsChanged);
        Javoblar j({o.sh().tugmaHa});
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QCOMPARE(j.matnlar.size(), 1);
        QVERIFY(j.matnlar.first().startsWith("7-B sinfning joriy darslar ro'yxati"));
        const School& s = o.s();
        // 5-A must still have exactly its two lessons, unchanged but in either order. 7-B's single
        // lesson is replaced by two unplaced copies of Matematika or Fizika.
        const std::vector<int> manba = sinfDarslari(s, 1), maqsad = sinfDarslari(s, 2);
        QCOMPARE(manba.size(), std::size_t(2));
        QVERIFY(s.darsbaza[manba[0]] == birinchi || s.darsbaza[manba[1]] == birinchi);
        QVERIFY(s.darsbaza[manba[0]] == ikkinchi || s.darsbaza[manba[1]] == ikkinchi);
        QCOMPARE(maqsad.size(), std::size_t(2));
        for (int L : maqsad) {
            QCOMPARE(s.darsbaza[L].quyilgan[1], uint8_t(0));
            QVERIFY(s.darsbaza[L].guruhlar[1].fan == 1 || s.darsbaza[L].guruhlar[1].fan == 2);
        }
        // 7-B's placed lesson left the timetable with its record; 9-V kept its own.
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) QCOMPARE(s.sinfbaza[2].jadval[kun][soat].toqsoni, 0);
        // 9-V was not ticked, so its one lesson, lesson 4, is the same record as before.
        QCOMPARE(sinfDarslari(s, 3).size(), std::size_t(1));
        QVERIFY(s.darsbaza[sinfDarslari(s, 3).front()] == tortinchi);
        YASHIL(s);
        QCOMPARE(changed.count(), 1);
        // The signal carries the target's name, and the page's class filter moves to that class.
        QCOMPARE(changed.first().first().toString(), QString("7-B"));
        QCOMPARE(named<QComboBox>(&o.load(), "Comsinf")->currentText(), QString("7-B"));
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void copyingLessonsThatWouldOverfillATeacherIsRefused() {
        School s = maktab();
        // Karimov teaches 500 lessons: 498 more in eight further classes.
        for (int k = 0; k < 8; ++k) s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())].nomi = "8-" + std::to_string(k);
        // i / 70 spreads the 498 lessons over classes 4 to 11: 70 each to classes 4 to 10, and the
        // last 8 to class 11. Together with lessons 1 and 4, Karimov has 500, and copying 5-A's
        // Karimov lesson to two classes would add two more.
        for (int i = 0; i < 498; ++i) dars(s, 4 + i / 70, 1, 1, 2, 0);
        rebuildLessonLists(s);
        s.uzgardi = 0;
        Oyna o(std::move(s), LoadPage::darslar);
        named<QComboBox>(&o.load(), "Comsinf")->setCurrentText("5-A");
        // The lesson count and the records of lessons 3 and 4 are kept to show that the refused
        // copy neither added, removed nor unplaced anything.
        const int soni = o.s().darssoni;
        const darstype uchinchi = o.s().darsbaza[3], tortinchi = o.s().darsbaza[4];
        named<QToolButton>(&o.load(), "SpeedButton7")->click();
        CopyWizard* wiz = o.w().copyWizard;
        o.belgila({"7-B", "9-V"});
        QSignalSpy changed(wiz, &CopyWizard::lessonsChanged);
        // "Yes to all" confirms both targets. "Ok" then closes the capacity message, which
        // QTRY_COMPARE waits for and which must match the engine's text for teacher 1.
        Javoblar j({o.sh().tugmaHaHammasi, o.sh().tugmaOk});
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QTRY_COMPARE(j.matnlar.size(), 2);
        QCOMPARE(j.matnlar[1], q(sigimMatni(o.s(), {SigimSabab::ustoz, 1})));
        QCOMPARE(o.s().darssoni, soni);
        QVERIFY(o.s().darsbaza[3] == uchinchi);
        QVERIFY(o.s().darsbaza[4] == tortinchi);
        QCOMPARE(o.s().darsbaza[4].quyilgan[1], uint8_t(2));
        // No lessonsChanged is sent, and the wizard stays open after the refusal.
        QCOMPARE(changed.count(), 0);
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
    }

    void copyWithoutSourceWarnsAndStaysOpen() {
        Oyna o(maktab(), LoadPage::darslar);
        named<QToolButton>(&o.load(), "SpeedButton7")->click();
        CopyWizard* wiz = o.w().copyWizard;
        // With no source selected, pressing copy only shows the warning. The wizard stays open and
        // the school is not marked changed.
        named<QListWidget>(wiz, "ListBox1")->clearSelection();
        Javoblar j({o.sh().tugmaOk});
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QCOMPARE(j.matnlar, QStringList{"Nusxalash uchun sinf tanlanmadi!"});
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
        QVERIFY(!o.s().uzgardi);
    }

    void transferMovesExactlyTheChosenLessons() {
        // Rows for lessons 1 and 3 are selected, and their running numbers 2 and 1 would point at
        // lessons 2 and 1. Lesson 2's row is left unselected.
        Oyna o(maktab(), LoadPage::darslar);
        // Rows whose running numbers (2 and 1) name other lessons than theirs (1 and 3).
        o.qator(1, 2, true);
        o.qator(2, 3, false);
        o.qator(3, 1, true);
        const darstype ikkinchi = o.s().darsbaza[2], tortinchi = o.s().darsbaza[4];
        named<QToolButton>(&o.load(), "SpeedButton44")->click();
        TransferWizard* wiz = o.w().transferWizard;
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
        // The wizard opens with the keep-rooms box ticked, and while it is ticked the room field
        // is disabled.
        QVERIFY(named<QCheckBox>(wiz, "CheckBox1")->isChecked());
        QVERIFY(!named<QLineEdit>(wiz, "Edit1")->isEnabled());
        named<QComboBox>(wiz, "ComboBox1")->setCurrentText("Tursunov");
        QCOMPARE(named<QLineEdit>(wiz, "Edit1")->text(), QString("33"));
        QSignalSpy changed(wiz, &TransferWizard::lessonsChanged);
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        const School& s = o.s();
        for (int L : {1, 3}) {
            // Both chosen lessons now belong to Tursunov (teacher 3) and have been taken out of
            // the timetable. Lessons 2 and 4 are untouched.
            QCOMPARE(s.darsbaza[L].guruhlar[1].ustoz, uint8_t(3));
            QCOMPARE(s.darsbaza[L].quyilgan[1], uint8_t(0));
        }
        // The rooms were kept, though Tursunov has an own room.
        QCOMPARE(s.darsbaza[1].guruhlar[1].xona[1], uint8_t(1));
        QVERIFY(s.darsbaza[2] == ikkinchi);
        QVERIFY(s.darsbaza[4] == tortinchi);
        // Karimov's day 1, hour 1 slot is expected to be empty once lesson 1 has left the
        // timetable.
        QCOMPARE(s.ustozbaza[1].jadval[1].soatlar[1].toqdars, 0);
        YASHIL(s);
        QCOMPARE(changed.count(), 1);
        QVERIFY(s.uzgardi);
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void transferWithNewRoomsGivesTheTeachersChoice() {
        Oyna o(maktab(), LoadPage::darslar);
        o.qator(1, 1, true);
        named<QToolButton>(&o.load(), "SpeedButton44")->click();
        TransferWizard* wiz = o.w().transferWizard;
        named<QComboBox>(wiz, "ComboBox1")->setCurrentText("Olimova");
        // Olimova has no own room, so the field shows the edition's no-room text. Unticking the
        // box enables the field, and the lesson is moved with no room at all.
        QCOMPARE(named<QLineEdit>(wiz, "Edit1")->text(), QString("Qo'lda topshiriladi"));
        QTest::mouseClick(named<QCheckBox>(wiz, "CheckBox1"), Qt::LeftButton);
        QVERIFY(named<QLineEdit>(wiz, "Edit1")->isEnabled());
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QCOMPARE(o.s().darsbaza[1].guruhlar[1].ustoz, uint8_t(2));
        QCOMPARE(o.s().darsbaza[1].guruhlar[1].biriktirilgan, uint8_t(0));
        YASHIL(o.s());
    }

    // Rooms the transfer gives stay given even where they seat fewer than the class brings;
    // the user is then told which, and kept rooms say nothing.
    void transferTellsOfTheSmallRoomsItGives_data() {
        // With new rooms, Tursunov's room 33 (30 seats) is given to 5-A's 35 pupils, and one
        // message lists it. With rooms kept, lesson 2 stays roomless and nothing is said.
        QTest::addColumn<bool>("yangiXona");
        QTest::newRow("new rooms") << true;
        QTest::newRow("rooms kept") << false;
    }
    void transferTellsOfTheSmallRoomsItGives() {
        QFETCH(bool, yangiXona);
        School s = maktab();
        s.sinfbaza[1].uquvchisoni = 35;  // 5-A, in rooms of 30 seats
        Oyna o(std::move(s), LoadPage::darslar);
        o.qator(2, 1, true);  // 5-A Olimova Fizika, no room
        named<QToolButton>(&o.load(), "SpeedButton44")->click();
        TransferWizard* wiz = o.w().transferWizard;
        named<QComboBox>(wiz, "ComboBox1")->setCurrentText("Tursunov");  // own room 33
        if (yangiXona) QTest::mouseClick(named<QCheckBox>(wiz, "CheckBox1"), Qt::LeftButton);
        Javoblar j({o.sh().tugmaOk});
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        // The message box has to be answered before the wizard closes, so the return to the main
        // window is awaited.
        QTRY_VERIFY(backTo(&o.p.mainWindow));
        QCOMPARE(int(o.s().darsbaza[2].guruhlar[1].biriktirilgan), yangiXona ? 1 : 0);
        QCOMPARE(j.matnlar, yangiXona ? QStringList{"Quyidagi darslarga biriktirilgan xonalarda guruhning o'quvchilariga "
                                                    "joy yetmaydi:\n5-A sinf, Tursunov, Fizika, 33 (joylar soni: 30, "
                                                    "o'quvchilar soni: 35)"}
                                      : QStringList{});
    }

    // The room field borrows the lesson editor's room picker: what is picked there is the
    // wizard's room choice and text, as the picker's rules say, and the hidden lesson editor
    // keeps its own rooms.
    void transferRoomFieldOpensTheRoomPicker_data() {
        // Cells are numbered row * RoomPicker::ustunlar + column. In the rows below, cell 0 is the
        // no-room choice, cell 1 is 31 and cell 2 is 33.
        QTest::addColumn<QList<int>>("ctrlCells");  // picker cells (row * 5 + column) clicked with Ctrl
        QTest::addColumn<int>("plainCell");         // then a plain click there, or -1
        QTest::addColumn<bool>("ok");               // else "Ok" (true) or "Chiqish"
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<int>>("rooms");  // the transferred group's rooms
        // 33 was chosen: the first Ctrl click drops it, the last one adds it after 31.
        QTest::newRow("Ctrl clicks, Ok") << QList<int>{2, 1, 2} << -1 << true << "31, 33" << QList<int>{1, 2};
        QTest::newRow("plain click on a room") << QList<int>{} << 1 << false << "31" << QList<int>{1};
        QTest::newRow("plain click on none") << QList<int>{} << 0 << false << "Qo'lda topshiriladi" << QList<int>{};
        // "Chiqish" keeps the field's text, but the Ctrl clicks changed the choice.
        QTest::newRow("Ctrl, then Chiqish") << QList<int>{1} << -1 << false << "33" << QList<int>{2, 1};
    }
    void transferRoomFieldOpensTheRoomPicker() {
        QFETCH(QList<int>, ctrlCells);
        QFETCH(int, plainCell);
        QFETCH(bool, ok);
        QFETCH(QString, field);
        QFETCH(QList<int>, rooms);
        Oyna o(maktab(), LoadPage::darslar);
        LessonEditor* editor = o.w().lessonEditor;
        auto* editorField = editor->findChild<QLineEdit*>("Edit2");
        // A marker text in the lesson editor's own room field, used to show that the picker's
        // results did not reach it while it served the wizard.
        editorField->setText("101");
        o.qator(2, 1, true);
        named<QToolButton>(&o.load(), "SpeedButton44")->click();
        TransferWizard* wiz = o.w().transferWizard;
        RoomPicker* picker = o.w().roomPicker;
        named<QComboBox>(wiz, "ComboBox1")->setCurrentText("Tursunov");
        // Clicking the field while rooms are kept must not open the picker. Unticking the box
        // first makes the field open it.
        QTest::mouseClick(named<QLineEdit>(wiz, "Edit1"), Qt::LeftButton);
        QVERIFY(!picker->isVisible());  // kept rooms: the field is off
        QTest::mouseClick(named<QCheckBox>(wiz, "CheckBox1"), Qt::LeftButton);
        QTest::mouseClick(named<QLineEdit>(wiz, "Edit1"), Qt::LeftButton);
        QVERIFY(waitsOver(wiz, picker));
        // In front of the wizard it serves, not of the hidden lesson editor that owns it.
        QCOMPARE(picker->windowHandle()->transientParent(), wiz->windowHandle());
        QCOMPARE(picker->chosen(), std::vector<std::string>{"33"});  // Tursunov's own room
        // Clicks the centre of picker cell n, which lies at row n / ustunlar and column n %
        // ustunlar, with the given modifier keys.
        auto cell = [picker](int n, Qt::KeyboardModifiers mods) {
            QTableWidget* g = named<QTableWidget>(picker, "StringGrid1");
            QTest::mouseClick(g->viewport(), Qt::LeftButton, mods,
                              g->visualRect(g->model()->index(n / RoomPicker::ustunlar, n % RoomPicker::ustunlar)).center());
        };
        for (int n : ctrlCells) cell(n, Qt::ControlModifier);
        if (plainCell >= 0) cell(plainCell, {});
        else QTest::mouseClick(picker->findChild<QPushButton*>("Button" + QString::number(ok ? 1 : 2)), Qt::LeftButton);
        QVERIFY(!picker->isVisible());
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
        QCOMPARE(named<QLineEdit>(wiz, "Edit1")->text(), field);
        // Nothing reached the hidden lesson editor.
        QVERIFY(!editor->isVisible());
        QCOMPARE(editorField->text(), QString("101"));
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        const guruhtype& g = o.s().darsbaza[2].guruhlar[1];
        QCOMPARE(g.ustoz, uint8_t(3));
        // The group ends with exactly the expected rooms, in order, in the 1-based xona array.
        QCOMPARE(int(g.biriktirilgan), int(rooms.size()));
        for (int k = 0; k < rooms.size(); ++k) QCOMPARE(int(g.xona[static_cast<std::size_t>(k + 1)]), rooms[k]);
        YASHIL(o.s());
        QVERIFY(backTo(&o.p.mainWindow));
        // Lent once, the picker still opens in front of the lesson editor for its rooms.
        named<QToolButton>(&o.load(), "SpeedButton4")->click();
        QVERIFY(waitsOver(&o.p.mainWindow, editor));
        QTest::mouseClick(editor->findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
        QVERIFY(waitsOver(editor, picker));
        QCOMPARE(picker->windowHandle()->transientParent(), editor->windowHandle());
        cell(1, {});
        QCOMPARE(editorField->text(), QString("31"));
        QCOMPARE(named<QLineEdit>(wiz, "Edit1")->text(), field);
    }

    void transferRefusals() {
        Oyna o(maktab(), LoadPage::darslar);
        {
            // No lesson row chosen: a warning and no wizard.
            Javoblar j({o.sh().tugmaOk});
            // No selected row: the warning appears, and the transfer wizard is never shown.
            named<QToolButton>(&o.load(), "SpeedButton44")->click();
            QCOMPARE(j.matnlar, QStringList{"Boshqa ustozga o'tkazish uchun dars(lar) tanlanmadi!"});
            QVERIFY(!o.w().transferWizard->isVisible());
        }
        // The list filtered by Karimov, and Karimov chosen again.
        named<QComboBox>(&o.load(), "Comsinf")->hide();
        named<QComboBox>(&o.load(), "Comustoz")->show();
        named<QComboBox>(&o.load(), "Comustoz")->setCurrentText("Karimov");
        o.qator(1, 1, true);
        named<QToolButton>(&o.load(), "SpeedButton44")->click();
        TransferWizard* wiz = o.w().transferWizard;
        named<QComboBox>(wiz, "ComboBox1")->setCurrentText("Karimov");
        Javoblar j({o.sh().tugmaOk});
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QCOMPARE(j.matnlar, QStringList{"Ustozning darsini o'zidan-o'ziga o'tkazishni nima keragi bor?"});
        QVERIFY(waitsOver(&o.p.mainWindow, wiz));
        QCOMPARE(o.s().darsbaza[1].quyilgan[1], uint8_t(2));
        QVERIFY(!o.s().uzgardi);
    }

    void loadCheckShowsTheEnginesFindings() {
        School s = maktab();
        // 5 half-hours are planned for 7-B's Matematika against lesson 3's 4, so the whole-school
        // check finds one mismatch, while 5-A alone still matches.
        s.fanbaza[1].uquvreja[2] = 5;  // 7-B: 2,5 hours of Matematika planned, 2 given
        Oyna o(std::move(s), LoadPage::darslar);
        CheckReportWindow* report = o.w().checkReport;
        {
            // One class that matches: a message only.
            named<QComboBox>(&o.load(), "Comsinf")->setCurrentText("5-A");
            // A class that matches gives only a message box, and the report window stays hidden.
            Javoblar j({o.sh().tugmaOk});
            named<QToolButton>(&o.load(), "SpeedButton8")->click();
            QCOMPARE(j.matnlar, QStringList{"5-A sinfning darslari tekshirildi. Darslar o'quv rejaga mos keladi."});
            QVERIFY(!report->isVisible());
        }
        // Index 0 of the class filter checks the whole school, and the findings go to the report's
        // Memo1 instead of a message box.
        named<QComboBox>(&o.load(), "Comsinf")->setCurrentIndex(0);
        named<QToolButton>(&o.load(), "SpeedButton8")->click();
        QVERIFY(waitsOver(&o.p.mainWindow, report));
        const QStringList lines = named<QPlainTextEdit>(report, "Memo1")->toPlainText().split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("Maktabning darslari tekshirildi. Darslar o'quv rejaga mos kelmaydi."));
        QCOMPARE(lines[1], QString("Topilgan xatoliklar quyidagilar:"));
        // Only the start and end of the 7-B line are compared, and the line is printed if they
        // differ.
        QVERIFY2(lines[3].startsWith("7-B, Matematika: rejada  2") && lines[3].endsWith("5- soat, yuklamada 2- soat."),
                 qPrintable(lines[3]));
        QTest::mouseClick(named<QPushButton>(report, "Button1"), Qt::LeftButton);
        QVERIFY(backTo(&o.p.mainWindow));
        // Running the check and closing the report leaves the school unchanged.
        QVERIFY(!o.s().uzgardi);
    }

    void classTimetableCheckTellsTheFirstBrokenRule() {
        Oyna o(maktab());
        o.p.mainWindow.showPage(MainWindow::darsJadvali);
        // 7-B is made the timetable page's current class. The engine's own text for it must be
        // non-empty, so that the button has something to show. Only that text, as a single
        // message, is expected.
        o.p.mainWindow.timetablePage()->joriysinf = 2;
        const std::string expected = sinfJadvaliniTekshirish(o.s(), 2).matn;
        QVERIFY(!expected.empty());
        Javoblar j({o.sh().tugmaOk});
        named<QToolButton>(o.p.mainWindow.timetablePage(), "SpeedButton16")->click();
        QCOMPARE(j.matnlar, QStringList{q(expected)});
    }

    void standardEditorAndUpdateChangeTheCurriculum() {
        Oyna o(maktab());
        named<QToolButton>(&o.load(), "SpeedButton13")->click();
        auto* update = o.w().curriculumUpdate;
        QVERIFY(waitsOver(&o.p.mainWindow, update));
        QTest::mouseClick(named<QPushButton>(update, "Button1"), Qt::LeftButton);
        StandardCurriculumEditor* editor = o.w().standardCurriculumEditor;
        QVERIFY(waitsOver(update, editor));
        QTableWidget* grid = named<QTableWidget>(editor, "StringGrid1");
        // Judging by the cells checked here, rows 0 and 1 and columns 1 and 2 hold captions and
        // totals. Subjects start at row 2, and grade 5 sits in column 7.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->item(2, 1)->text(), QString(" Matematika"));
        QCOMPARE(grid->item(0, 7)->text(), QString("   0"));
        // Matematika, grade 5: the keypad opens beside the cell and "2" sets it.
        const QRect cell = grid->visualRect(grid->model()->index(2, 7));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        HoursPopup* keypad = o.w().hoursPopup;
        QVERIFY(keypad->isVisible());
        // The keypad opens 35 pixels right of the cell's top-left corner, in screen coordinates.
        QCOMPARE(keypad->pos(), grid->viewport()->mapToGlobal(cell.topLeft()) + QPoint(35, 0));
        QTest::mouseClick(named<QToolButton>(keypad, "SpeedButton5"), Qt::LeftButton);
        QVERIFY(!keypad->isVisible());
        // Key "2" writes 2 into the cell and closes the keypad. The column total at row 0, the row
        // total at column 2 and the cell at row 1, column 2 all follow to 2.
        QCOMPARE(grid->item(2, 7)->text(), QString(" 2"));
        QCOMPARE(grid->item(0, 7)->text(), QString("   2"));
        QCOMPARE(grid->item(2, 2)->text(), QString("   2"));
        QCOMPARE(grid->item(1, 2)->text(), QString(" 2"));
        QTest::mouseClick(named<QPushButton>(editor, "Button2"), Qt::LeftButton);
        // Saving stores the grid's 2 hours as 4 half-hours in Matematika's grade-5 standard and
        // marks the school changed, and the update window comes back to the front.
        QCOMPARE(o.s().fanbaza[1].dts[5], uint8_t(4));
        QVERIFY(o.s().uzgardi);
        QVERIFY(waitsOver(&o.p.mainWindow, update));
        QSignalSpy changed(update, &CurriculumUpdateWindow::rejaOzgardi);
        QTest::mouseClick(named<QPushButton>(update, "Button2"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        // Every class of grade 5 takes grade 5's hours; the others their grades' (none here).
        QCOMPARE(o.s().fanbaza[1].uquvreja[1], uint8_t(4));
        QCOMPARE(o.s().fanbaza[2].uquvreja[1], uint8_t(0));
        QCOMPARE(o.s().fanbaza[1].uquvreja[2], uint8_t(0));
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void declinedStandardChangesAreLost() {
        Oyna o(maktab());
        // 3 half-hours of Fizika for grade 7 are shown as " 1,5" in row 3, column 9.
        o.s().fanbaza[2].dts[7] = 3;
        named<QToolButton>(&o.load(), "SpeedButton13")->click();
        QTest::mouseClick(named<QPushButton>(o.w().curriculumUpdate, "Button1"), Qt::LeftButton);
        StandardCurriculumEditor* editor = o.w().standardCurriculumEditor;
        QTableWidget* grid = named<QTableWidget>(editor, "StringGrid1");
        QCOMPARE(grid->item(3, 9)->text(), QString(" 1,5"));
        // "-" empties the cell; leaving the keypad with "Chiqish" alone marks the grid changed too.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 9)).center());
        QTest::mouseClick(named<QToolButton>(o.w().hoursPopup, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(grid->item(3, 9)->text(), QString());
        {
            Javoblar j({o.sh().tugmaYuq});
            // Closing the editor after a change asks whether to save. Declining keeps dts at 3 and
            // the school unmarked, and reopening reloads the grid from the school.
            QTest::mouseClick(named<QPushButton>(editor, "Button1"), Qt::LeftButton);
            QCOMPARE(j.matnlar, QStringList{"O'zgartirishlar saqlansinmi?"});
        }
        QCOMPARE(o.s().fanbaza[2].dts[7], uint8_t(3));
        QVERIFY(!o.s().uzgardi);
        QTest::mouseClick(named<QPushButton>(o.w().curriculumUpdate, "Button1"), Qt::LeftButton);
        QCOMPARE(grid->item(3, 9)->text(), QString(" 1,5"));
        // Captions and totals take no value.
        for (auto [row, col] : {std::pair{1, 5}, {0, 8}, {3, 2}, {2, 1}}) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, col)).center());
            QVERIFY(!o.w().hoursPopup->isVisible());
        }
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 3)).center());
        QTest::mouseClick(named<QToolButton>(o.w().hoursPopup, "SpeedButton22"), Qt::LeftButton);
        {
            // Still asked (the declined question left the mark); "Ha" saves the grid as shown.
            Javoblar j({o.sh().tugmaHa});
            QTest::mouseClick(named<QPushButton>(editor, "Button1"), Qt::LeftButton);
            QCOMPARE(j.matnlar.size(), 1);
        }
        // The grid had been reloaded with 3, so saving it as shown writes the same 3 back.
        QCOMPARE(o.s().fanbaza[2].dts[7], uint8_t(3));
        // "Yo'q" of the update changes nothing.
        QTest::mouseClick(named<QPushButton>(o.w().curriculumUpdate, "Button3"), Qt::LeftButton);
        // Button3 closes the update without applying. Matematika for 5-A keeps the 4 from
        // maktab().
        QCOMPARE(o.s().fanbaza[1].uquvreja[1], uint8_t(4));
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void updateAloneMarksTheDocumentChanged() {
        School s = maktab();
        s.fanbaza[2].dts[7] = 3;
        // A class name without a grade number is skipped by the update: 0-V keeps Fizika 2.
        s.sinfbaza[3].nomi = "0-V";  // no grade: keeps its curriculum
        Oyna o(std::move(s));
        named<QToolButton>(&o.load(), "SpeedButton13")->click();
        QVERIFY(waitsOver(&o.p.mainWindow, o.w().curriculumUpdate));
        // Only the update: the lesson list's command (which would add "Vakant" first) stays out.
        QCOMPARE(o.s().vakantindeks, 0);
        QTest::mouseClick(named<QPushButton>(o.w().curriculumUpdate, "Button2"), Qt::LeftButton);
        QVERIFY(o.s().uzgardi);
        // Grade 7 has only Fizika 3, so 7-B gets Matematika 0 and Fizika 3. Grade 5 has nothing,
        // so 5-A's Matematika drops to 0.
        QCOMPARE(o.s().fanbaza[1].uquvreja[2], uint8_t(0));
        QCOMPARE(o.s().fanbaza[2].uquvreja[2], uint8_t(3));
        QCOMPARE(o.s().fanbaza[1].uquvreja[1], uint8_t(0));
        QCOMPARE(o.s().fanbaza[2].uquvreja[3], uint8_t(2));
        QVERIFY(backTo(&o.p.mainWindow));
        // On the lesson list the create button makes lessons from the curriculum, which
        // asks first because the class shown (0-V, the alphabetically first) has lessons; it
        // does not open the update. Declined, no lesson is made.
        named<QTabBar>(&o.load(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
        // The lesson list shows 0-V first. The same button now asks before making lessons for a
        // class that already has lessons, and with "Yo'q" the lesson count stays as it was.
        QCOMPARE(named<QComboBox>(&o.load(), "Comsinf")->currentText(), QString("0-V"));
        const int soni = o.s().darssoni;
        Javoblar j({o.sh().tugmaYuq});
        named<QToolButton>(&o.load(), "SpeedButton13")->click();
        QCOMPARE(j.matnlar, QStringList{q("0-V" + o.s().tx().loadPage.rejadanSinfSavol)});
        QVERIFY(!o.w().curriculumUpdate->isVisible());
        QCOMPARE(o.s().darssoni, soni);
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void russianEditionCaptions() {
        // Both the school and the program use the Russian edition, so the captions and the check
        // report text come from that edition.
        Oyna o(maktab(Edition::ru), LoadPage::darslar, Edition::ru);
        WindowSet& w = o.w();
        QCOMPARE(named<QPushButton>(w.copyWizard, "Button1")->text(), QString("Копировать"));
        QCOMPARE(named<QCheckBox>(w.copyWizard, "CheckBox1")->text(), QString("Куда копировать"));
        QCOMPARE(named<QLabel>(w.transferWizard, "Panel2")->text(), QString("Мастер передачи уроков"));
        QCOMPARE(named<QCheckBox>(w.transferWizard, "CheckBox1")->text(), QString("Кабинет не меняется"));
        QCOMPARE(w.checkReport->windowTitle(), QString("Внимание!"));
        QCOMPARE(named<QPushButton>(w.curriculumUpdate, "Button1")->text(), QString("СГО"));
        QCOMPARE(named<QPushButton>(w.standardCurriculumEditor, "Button2")->text(), QString("Сохранить"));
        QCOMPARE(named<QToolButton>(w.hoursPopup, "SpeedButton22")->text(), QString("Отмена"));
        // One mismatch makes the whole-school check open the report, whose first line is compared
        // in Russian.
        o.s().fanbaza[1].uquvreja[2] = 5;
        named<QComboBox>(&o.load(), "Comsinf")->setCurrentIndex(0);
        named<QToolButton>(&o.load(), "SpeedButton8")->click();
        QCOMPARE(named<QPlainTextEdit>(w.checkReport, "Memo1")->toPlainText().split('\n').first(),
                 QString("Уроки школы проверены. Уроки не соответствуют учебному плану."));
    }
};

// QTEST_MAIN supplies main() with the application object. The moc include is needed because the
// Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(LoadWizardsTest)
#include "load_wizards_test.moc"
