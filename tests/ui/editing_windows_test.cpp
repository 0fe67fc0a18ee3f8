// The room-choice window, the lock wizard and the main window's lock and clear commands,
// made through the window set and driven by their commands and entry point.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <array>

#include "document_fixture.h"
#include "engine/editing/lock_wizard.h"
#include "engine/editing/locks.h"
#include "engine/editing/room_change.h"
#include "engine/grid/invariants.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/editing/room_choice_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/settings/colours_window.h"
#include "text_contrast.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Two classes, two teachers, three rooms (32 has few seats), two subjects; every teacher and
// room works in every half. Lessons: A 9A Karimov Fizika (rooms 31, 33), B 9B Olimova Kimyo
// (no attached rooms), C 9A Olimova Kimyo (room 33).
struct Maktab {
    // Lesson numbers of A, B and C as dars returns them; they stay 0 until qur has run.
    int a = 0, b = 0, c = 0;

    // Marks both halves of every period open in a timetable, for days 1..kunlar and periods
    // 1..soatlar inclusive, so these tables are indexed from 1.
    template <class Jadval>
    static void ochiq(Jadval& jadval) {
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) jadval[kun].soatlar[soat].toqish = jadval[kun].soatlar[soat].juftish = 1;
    }

    // Builds classes, teachers, rooms and subjects before any lesson, because the literal numbers
    // later given to dars and darsniquyish count on each kind being numbered 1, 2, 3 in the order
    // made here; the school passed in should hold none of these yet.
    void qur(School& s) {
        for (const char* nom : {"9A", "9B"}) {
            const int k = s.yangiSinf();
            s.sinfbaza[k].nomi = nom;
            s.sinfbaza[k].uquvchisoni = 24;
        }
        for (const char* nom : {"Karimov", "Olimova"}) {
            const int u = s.yangiUstoz();
            s.ustozbaza[u].familiya = nom;
            ochiq(s.ustozbaza[u].jadval);
        }
        // Room 32 gets 10 seats against the 24 pupils of each class, which is what makes the "few
        // seats" refusals in the room tests.
        for (auto [nom, joy] : {std::pair{"31", 30}, {"32", 10}, {"33", 30}}) {
            const int r = s.yangiXona();
            s.xonabaza[r].nomi = nom;
            s.xonabaza[r].joysoni = static_cast<uint8_t>(joy);
            ochiq(s.xonabaza[r].jadval);
        }
        for (const char* nom : {"Fizika", "Kimyo"}) s.fanbaza[s.yangiFan()].nomi = nom;
        // Arguments are class, teacher, subject and attached rooms: A is class 1 (9A), teacher 1
        // (Karimov), subject 1 (Fizika) with rooms 1 and 3 (31, 33); C shares class 1 with teacher
        // and subject 2.
        a = dars(s, 1, 1, 1, {1, 3});
        b = dars(s, 2, 2, 2, {});
        c = dars(s, 1, 2, 2, {3});
        // Placements as lesson, 0, day, period, halves, where 3 is both halves and 1 the odd half:
        // A and B both stand at day 1 period 1 in different classes, C at day 2 period 3 odd half
        // only, and B again at day 3 period 2.
        QVERIFY(darsniquyish(s, a, 0, 1, 1, 3).quyildi);
        QVERIFY(darsniquyish(s, b, 0, 1, 1, 3).quyildi);
        QVERIFY(darsniquyish(s, c, 0, 2, 3, 1).quyildi);
        QVERIFY(darsniquyish(s, b, 0, 3, 2, 3).quyildi);
        // Cleared after building, so every test can expect 0 after a refused or cancelled action
        // and 1 after an applied one.
        s.uzgardi = 0;
    }

    // Makes a one-group lesson with 6 hours in its first week slot, copies the attached rooms into
    // xona[1..n] with their count in biriktirilgan, adds the lesson to the lists and returns its
    // number; all numbers are narrowed to uint8_t, so they must stay below 256.
    static int dars(School& s, int sinf, int ustoz, int fan, std::vector<int> xonalar) {
        const int L = s.yangiDars();
        darstype& d = s.darsbaza[L];
        d.sinf = static_cast<uint8_t>(sinf);
        d.guruhsoni = 1;
        d.haftasoat[1] = 6;
        d.guruhlar[1].ustoz = static_cast<uint8_t>(ustoz);
        d.guruhlar[1].fan = static_cast<uint8_t>(fan);
        d.guruhlar[1].biriktirilgan = static_cast<uint8_t>(xonalar.size());
        for (std::size_t i = 0; i < xonalar.size(); ++i) d.guruhlar[1].xona[i + 1] = static_cast<uint8_t>(xonalar[i]);
        darsniRuyxatlargaQushish(s, L);
        return L;
    }
};

// Joins every invariant breach with a newline, giving the failure text YASHIL prints.
std::string buzilishlar(const School& s) {
    std::string m;
    for (const std::string& b : invariantBuzilishlari(s)) m += b + "\n";
    return m;
}

// Passes when the school breaks no invariant; on failure the message lists each breach, one per
// line.
#define YASHIL(s) QVERIFY2(invariantBuzilishlari(s).empty(), buzilishlar(s).c_str())

// Answers the next plain message box with OK and keeps its text.
QTimer* xabarniOl(QString& matn) {
    // The text is caught by reference, so the string handed in must live until the box has come
    // and been answered; the returned timer lets a caller stop the watch.
    return whenModal<QMessageBox>([&matn](QMessageBox* m) {
        matn = m->text();
        m->accept();
    });
}

// Scans row by row, then column by column, and makes the first cell whose text matches current; on
// no match QFAIL records the failure and returns from this helper.
void katakniTanla(QTableWidget* grid, const QString& matn) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->item(r, c) && grid->item(r, c)->text() == matn) return grid->setCurrentCell(r, c);
    QFAIL(qPrintable("no room cell " + matn));
}

}  // namespace

// Each slot builds its own Oyna, so no window or school state carries from one test to the next.
class EditingWindowsTest : public QObject {
    Q_OBJECT

    struct Oyna {
        Dastur p;
        Maktab m;
        // The school is filled before p.boshlash(), and the room and class lists are refilled only
        // after it, so the windows open on this school's data.
        Oyna() {
            m.qur(p.school);
            // The wizard's choices are the rows of the lists page, as the program fills it.
            ruyxatlarniTuldirish(p.mainWindow);
            p.boshlash();
            p.mainWindow.refillRoomLists();
            p.mainWindow.refillClassLists();
        }
        // Both return the window set's own windows by reference; each call reaches the same
        // object.
        RoomChoiceWindow& xona() { return *p.windows.roomChoiceWindow; }
        LockWizard& usta() { return *p.windows.lockWizard; }
    };

private slots:
    // halves is 3 for both halves, 2 for the even half, 1 for the odd one; the two few-seats
    // messages differ only by a comma after "bo'sh", so they are kept apart by halves 3 and 1.
    void roomWindowRefusesWithTheReasonAndStaysOpen_data() {
        QTest::addColumn<int>("lesson");  // 0: A (rooms 31, 33), 1: B (no attached rooms)
        QTest::addColumn<int>("halves");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("message");
        // Trailing advice appended to each "not attached" message.
        const QString boshqa = " Darsni boshqa xonaga qo'yish uchun <Yuklamalar> bo'limining <Darslar> saxifasida joriy "
                               "darsning xonasini almashtiring.";
        QTest::newRow("not attached") << 0 << 3 << "32" << "Joriy dars uchun faqat 31, 33- xonalar biriktirilgan." + boshqa;
        // The "-" cell (no room) is refused for A as well, because A has rooms attached.
        QTest::newRow("none, not attached") << 0 << 3 << "-" << "Joriy dars uchun faqat 31, 33- xonalar biriktirilgan." + boshqa;
        // A already stands in 31 at day 1 period 1 in both halves, so B asking for 31 there is
        // refused even when only the even half is moved.
        QTest::newRow("busy") << 1 << 3 << "31" << "31- xona band:9A, Karimov -Fizika";
        QTest::newRow("busy even half") << 1 << 2 << "31" << "31- xona band:9A, Karimov -Fizika";
        QTest::newRow("few seats, both halves") << 1 << 3 << "32" << "32- xona bo'sh lekin o'rinlar soni kam";
        QTest::newRow("few seats, one half") << 1 << 1 << "32" << "32- xona bo'sh, lekin o'rinlar soni kam";
    }
    void roomWindowRefusesWithTheReasonAndStaysOpen() {
        QFETCH(int, lesson);
        QFETCH(int, halves);
        QFETCH(QString, room);
        QFETCH(QString, message);
        Oyna o;
        // A whole copy taken before opening, so the class and room tables can be compared after
        // the refusal.
        const School oldin = o.p.school;
        o.xona().chooseRoom(lesson == 0 ? o.m.a : o.m.b, 1, 1, 1, halves);
        QVERIFY(waitsOver(&o.p.mainWindow, &o.xona()));
        // Edit1 shows the lesson's class and Edit2 its 24 pupils, as set in qur.
        QCOMPARE(named<QLineEdit>(&o.xona(), "Edit1")->text(), lesson == 0 ? QString("9A") : QString("9B"));
        QCOMPARE(named<QLineEdit>(&o.xona(), "Edit2")->text(), QString("24"));
        katakniTanla(named<QTableWidget>(&o.xona(), "StringGrid1"), room);
        QString matn;
        // Armed before the click: the refusal box is modal, and the click returns only after the
        // timer has answered it.
        xabarniOl(matn);
        named<QPushButton>(&o.xona(), "Button1")->click();
        QCOMPARE(matn, message);
        // After a refusal the window is still open and nothing was changed; Button2 then leaves
        // it.
        QVERIFY(o.xona().isVisible());
        QVERIFY(o.p.school.sinfbaza == oldin.sinfbaza);
        QVERIFY(o.p.school.xonabaza == oldin.xonabaza);
        QCOMPARE(int(o.p.school.uzgardi), 0);
        named<QPushButton>(&o.xona(), "Button2")->click();
        QVERIFY(backTo(&o.p.mainWindow));
    }

    // Each opening shows the room the lesson stands in as the choice, whatever was picked
    // for another lesson before, so Enter or OK without a click, and Tab through the grid,
    // leave the timetable as it was. A click on the room shown is a choice all the same.
    void roomShownIsTheLessonsOwnAndEnterAloneChangesNothing() {
        struct Row {
            const char* name;
            int lesson;  // 0 A (rooms 31, 33 attached), 1 B (none attached), 2 C (room 33)
            int kun, soat, halves;
            const char* odd;   // a room given by hand to the odd half first ("" none)
            const char* even;  // and to the even half
            QString own;       // the cell the window opens on
        };
        // Example: "even half of two rooms" moves A's even half to 33 by hand and opens on halves
        // 2, so 33 is shown; "halves in two rooms" does the same but opens on both halves and
        // shows the odd half's 31.
        const Row rows[] = {
            {"attached room, whole week", 0, 1, 1, 3, "", "", "31"},
            {"no room", 1, 1, 1, 3, "", "", "-"},
            {"room given by hand", 1, 3, 2, 3, "31", "31", "31"},
            {"odd half alone", 2, 2, 3, 1, "", "", "33"},
            {"halves in two rooms", 0, 1, 1, 3, "", "33", "31"},
            {"even half of two rooms", 0, 1, 1, 2, "", "33", "33"},
        };
        for (const Row& r : rows) {
            Oyna o;
            School& s = o.p.school;
            RoomChoiceWindow& w = o.xona();
            QTableWidget* rooms = named<QTableWidget>(&w, "StringGrid1");
            QPushButton* ok = named<QPushButton>(&w, "Button1");
            // Maps the row's 0, 1 or 2 to the lesson number of A, B or C.
            const int dars = std::array{o.m.a, o.m.b, o.m.c}[static_cast<std::size_t>(r.lesson)];
            // Half 1 is odd and 2 even; an empty string is skipped by testing its first character,
            // and each hand change must be accepted.
            for (auto [xafta, xona] : {std::pair{1, r.odd}, {2, r.even}})
                if (*xona) QCOMPARE(xonaniAlmashtirish(s, dars, 1, r.kun, r.soat, xafta, xona).rad, XonaRad::yuq);
            // Flag reset and snapshot taken after the hand changes, so only what the window does
            // is measured.
            s.uzgardi = 0;
            const School oldin = s;
            // A room picked for another lesson, its state explained, then left with "Chiqish".
            w.chooseRoom(o.m.c, 1, 2, 3, 1);
            katakniTanla(rooms, "32");
            w.showRoomState(rooms->currentColumn(), rooms->currentRow());
            named<QPushButton>(&w, "Button2")->click();
            QString matn;
            QPointer<QTimer> watch = xabarniOl(matn);
            // QPointer turns null if the timer has already gone, and deleting a null pointer does
            // nothing, so the guard can run whether or not a box appeared.
            const auto stopWatching = qScopeGuard([&watch] { delete watch.data(); });  // whichever way the row ends
            // Each row is run twice: once pressing Enter straight away, once after a Tab through
            // the grid.
            for (bool tab : {false, true}) {
                w.chooseRoom(dars, 1, r.kun, r.soat, r.halves);
                QVERIFY2(waitsOver(&o.p.mainWindow, &w), r.name);
                QVERIFY2(rooms->currentItem() && rooms->currentItem()->text() == r.own, r.name);
                // On each opening the status line starts empty and white, whatever the earlier
                // choice showed.
                QVERIFY2(named<QLabel>(&w, "Edit7")->text().isEmpty(), r.name);
                QCOMPARE(named<QLabel>(&w, "Edit7")->palette().color(QPalette::Base), QColor(Qt::white));
                if (tab) {
                    rooms->setFocus(Qt::MouseFocusReason);
                    // Tab from the grid must move focus on to OK without moving the current cell.
                    QTest::keyClick(rooms, Qt::Key_Tab);
                    QVERIFY2(rooms->currentItem()->text() == r.own, r.name);
                }
                // Waits until OK holds the focus, so Return goes to that button.
                QTRY_VERIFY2(QApplication::focusWidget() == ok, r.name);
                QTest::keyClick(ok, Qt::Key_Return);
                QVERIFY2(!w.isVisible(), r.name);
                QVERIFY2(backTo(&o.p.mainWindow), r.name);
                // No message box came up in either pass.
                QVERIFY2(matn.isEmpty(), qPrintable(matn));
                QVERIFY2(s.sinfbaza == oldin.sinfbaza && s.xonabaza == oldin.xonabaza && s.ustozbaza == oldin.ustozbaza, r.name);
                QCOMPARE(int(s.uzgardi), 0);
            }
        }

        // Clicking the room shown puts both halves into it.
        Oyna o;
        School& s = o.p.school;
        // Sets up A with its odd half in 31 and even half in 33 before the window opens on both
        // halves.
        QCOMPARE(xonaniAlmashtirish(s, o.m.a, 1, 1, 1, 2, "33").rad, XonaRad::yuq);
        RoomChoiceWindow& w = o.xona();
        QTableWidget* rooms = named<QTableWidget>(&w, "StringGrid1");
        w.chooseRoom(o.m.a, 1, 1, 1, 3);
        QCOMPARE(rooms->currentItem()->text(), QString("31"));
        // A real click on the cell already shown, which counts as a choice even though the current
        // cell does not move.
        QTest::mouseClick(rooms->viewport(), Qt::LeftButton, {}, rooms->visualItemRect(rooms->currentItem()).center());
        named<QPushButton>(&w, "Button1")->click();
        QVERIFY(!w.isVisible());
        // Worked result: class 1's even room becomes 1 (31), room 3 (33) no longer holds an even
        // lesson at day 1 period 1, and the change raises uzgardi to 1.
        QCOMPARE(int(s.sinfbaza[1].jadval[1][1].juftxona[1]), 1);
        QCOMPARE(s.xonabaza[3].jadval[1].soatlar[1].juftdars, 0);
        QCOMPARE(int(s.uzgardi), 1);
        YASHIL(s);
    }

    // Each of the six lesson fields must show text with a contrast ratio of at least 4.5 to 1; the
    // failure message prints the ratio with two decimals, e.g. "Edit3: 3.20:1".
    void lessonFieldsAreReadable() {
        Oyna o;
        RoomChoiceWindow& w = o.xona();
        w.chooseRoom(o.m.a, 1, 1, 1, 3);
        QVERIFY(waitsOver(&o.p.mainWindow, &w));
        for (QLineEdit* e : {named<QLineEdit>(&w, "Edit1"), named<QLineEdit>(&w, "Edit2"), named<QLineEdit>(&w, "Edit3"), named<QLineEdit>(&w, "Edit4"), named<QLineEdit>(&w, "Edit5"), named<QLineEdit>(&w, "Edit6")}) {
            QVERIFY(!e->text().isEmpty());
            const double c = zenkora::test::textContrast(e);
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(e->objectName()).arg(c, 0, 'f', 2)));
        }
        named<QPushButton>(&w, "Button2")->click();
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void roomCellsTakeTheStateColoursAndAllShow() {
        Oyna o;
        RoomChoiceWindow& w = o.xona();
        QTableWidget* rooms = named<QTableWidget>(&w, "StringGrid1");
        // Selects the room's cell and reads its background; picking a cell also moves the grid's
        // current cell.
        auto rangi = [&](const QString& room) {
            katakniTanla(rooms, room);
            return rooms->currentItem()->background().color();
        };
        // Swatch numbers as used here: 10 the current lesson, 6 free working time, 9 busy with
        // another lesson.
        auto swatch = [&](int shape) { return o.p.windows.coloursWindow->rang(shape); };
        // A stands in 31 for the whole week at (1,1); B stands there without a room.
        w.chooseRoom(o.m.a, 1, 1, 1, 3);
        QCOMPARE(rangi("31"), swatch(10));  // the current lesson
        QCOMPARE(rangi("32"), swatch(6));   // free: working time
        QCOMPARE(rangi("-"), QColor(Qt::white));
        w.showRoomState(rooms->currentColumn(), rooms->currentRow());
        named<QPushButton>(&w, "Button2")->click();
        w.chooseRoom(o.m.b, 1, 1, 1, 3);
        QCOMPARE(rangi("31"), swatch(9));  // busy with another lesson
        QCOMPARE(rangi("33"), swatch(6));
        katakniTanla(rooms, "31");
        w.showRoomState(rooms->currentColumn(), rooms->currentRow());
        QCOMPARE(named<QLabel>(&w, "Edit7")->palette().color(QPalette::Base), swatch(9));
        // Every one of the six columns lies inside the grid.
        QTableWidget* g = rooms;
        // ustunlar - 1 is the last zero-based column; its right edge must not pass the viewport's
        // width.
        QVERIFY(g->columnViewportPosition(RoomChoiceWindow::ustunlar - 1) + g->columnWidth(RoomChoiceWindow::ustunlar - 1) <=
                g->viewport()->width());
        named<QPushButton>(&w, "Button2")->click();
        QVERIFY(backTo(&o.p.mainWindow));
    }

    // The cells and the status line take the colours the user chose in the colours window.
    void roomCellsFollowTheUsersColours() {
        Oyna o;
        RoomChoiceWindow& w = o.xona();
        QTableWidget* rooms = named<QTableWidget>(&w, "StringGrid1");
        const QColor current(12, 34, 56), free(65, 43, 21);
        // The swatches are changed before chooseRoom, so the check covers colours set while the
        // window is closed.
        o.p.windows.coloursWindow->setSwatchColour(10, current);
        o.p.windows.coloursWindow->setSwatchColour(6, free);
        w.chooseRoom(o.m.a, 1, 1, 1, 3);
        katakniTanla(rooms, "31");
        QCOMPARE(rooms->currentItem()->background().color(), current);
        katakniTanla(rooms, "32");
        QCOMPARE(rooms->currentItem()->background().color(), free);
        w.showRoomState(rooms->currentColumn(), rooms->currentRow());
        QCOMPARE(named<QLabel>(&w, "Edit7")->palette().color(QPalette::Base), free);
        named<QPushButton>(&w, "Button2")->click();
        QVERIFY(backTo(&o.p.mainWindow));
    }

    // For each edition and each of the three wizard modes, the title's text width from its font
    // must fit the label, and the label must end left of the close button.
    void wizardTitleFitsItsStripInBothEditions() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Dastur p(ed);
            p.boshlash();
            LockWizard& w = *p.windows.lockWizard;
            QLabel* title = named<QLabel>(&w, "Panel1");
            QToolButton* closeButton = named<QToolButton>(&w, "SpeedButton1");
            for (UstaRejimi rejim : {UstaRejimi::qulflash, UstaRejimi::ochish, UstaRejimi::tozalash}) {
                w.start(rejim);
                QVERIFY(waitsOver(&p.mainWindow, &w));
                QVERIFY2(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->contentsRect().width(),
                         qPrintable(title->text()));
                QVERIFY(title->geometry().right() < closeButton->geometry().left());
                closeButton->click();
                QVERIFY(backTo(&p.mainWindow));
            }
        }
    }

    // Each scope choice shows whole, with room to spare before any other choice, in
    // both editions.
    void wizardScopeChoicesStandApartInBothEditions() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Dastur p(ed);
            p.boshlash();
            LockWizard& w = *p.windows.lockWizard;
            w.start(UstaRejimi::qulflash);
            QVERIFY(waitsOver(&p.mainWindow, &w));
            QList<QRadioButton*> choices;
            // The six scope choices are RadioButton1 to RadioButton6.
            for (int i = 1; i <= 6; ++i) choices << named<QRadioButton>(&w, ("RadioButton" + std::to_string(i)).c_str());
            for (QRadioButton* a : choices) {
                // inked is the width the text needs, taken from sizeHint at the button's place;
                // widened by 12 pixels it must touch no other choice.
                const QRect inked(a->pos(), QSize(a->sizeHint().width(), a->height()));
                QVERIFY2(a->sizeHint().width() <= a->width(), qPrintable(a->text()));
                QVERIFY2(a->parentWidget()->contentsRect().contains(a->geometry()), qPrintable(a->text()));
                for (QRadioButton* b : choices)
                    QVERIFY2(a == b || !inked.adjusted(0, 0, 12, 0).intersects(b->geometry()),
                             qPrintable(a->text() + " / " + b->text()));
            }
            named<QToolButton>(&w, "SpeedButton1")->click();
            QVERIFY(backTo(&p.mainWindow));
        }
    }

    void newRoomFreesTheOldOneInBothHalvesAndKeepsTheLocks() {
        Oyna o;
        QTableWidget* rooms = named<QTableWidget>(&o.xona(), "StringGrid1");
        School& s = o.p.school;
        const int a = o.m.a;
        // Before the move, class 1's odd and even rooms at day 1 period 1 are both room 1 (31).
        QCOMPARE(int(s.sinfbaza[1].jadval[1][1].toqxona[1]), 1);
        QCOMPARE(int(s.sinfbaza[1].jadval[1][1].juftxona[1]), 1);
        darsniQulflash(s, a, 1, 1, 1, toq, true);
        YASHIL(s);
        o.xona().chooseRoom(a, 1, 1, 1, 3);
        // The status line explains the room under the pointer.
        katakniTanla(rooms, "33");
        // Shows the state of the cell made current, as when the pointer rests on it.
        o.xona().showRoomState(rooms->currentColumn(), rooms->currentRow());
        QCOMPARE(named<QLabel>(&o.xona(), "Edit7")->text(), QString("33- xona bo'sh"));
        named<QPushButton>(&o.xona(), "Button1")->click();
        QVERIFY(!o.xona().isVisible());
        QVERIFY(backTo(&o.p.mainWindow));
        // After the move the checks expect room 1 empty and unlocked in both halves, and room 3,
        // the class cell and the teacher cell to hold A in room 3 with lock 1 in both halves.
        for (Xafta h : {toq, juft}) {
            const soattype& eski = s.xonabaza[1].jadval[1].soatlar[1];
            const soattype& yangi = s.xonabaza[3].jadval[1].soatlar[1];
            QCOMPARE(eski.dars(h), 0);
            QCOMPARE(int(eski.qulf(h)), 0);
            QCOMPARE(yangi.dars(h), a);
            QCOMPARE(int(yangi.qulf(h)), 1);
            QCOMPARE(int(s.sinfbaza[1].jadval[1][1].xona(h)[1]), 3);
            QCOMPARE(int(s.sinfbaza[1].jadval[1][1].qulf(h)[1]), 1);
            QCOMPARE(int(s.ustozbaza[1].jadval[1].soatlar[1].xona(h)), 3);
            QCOMPARE(int(s.ustozbaza[1].jadval[1].soatlar[1].qulf(h)), 1);
        }
        QCOMPARE(int(s.uzgardi), 1);
        YASHIL(s);
    }

    void wizardWithNothingTickedWarnsAndStays() {
        Oyna o;
        QTabWidget* itemsStep = named<QTabWidget>(&o.usta(), "TabControl2");
        QListWidget* items = named<QListWidget>(&o.usta(), "CheckListBox1");
        QListWidget* chosenList = named<QListWidget>(&o.usta(), "ListBox1");
        named<QToolButton>(o.p.mainWindow.timetablePage(), "SpeedButton40")->click();
        QVERIFY(waitsOver(&o.p.mainWindow, &o.usta()));
        QCOMPARE(named<QLabel>(&o.usta(), "Panel1")->text(), QString("Qulflash ustasi"));
        // Scope 2 is classes; Button1 then reads "Olg'a >" and leads to the items step.
        named<QRadioButton>(&o.usta(), "RadioButton2")->setChecked(true);
        QCOMPARE(named<QPushButton>(&o.usta(), "Button1")->text(), QString("Olg'a >"));
        named<QPushButton>(&o.usta(), "Button1")->click();
        QVERIFY(itemsStep->isVisible());
        QCOMPARE(items->count(), 2);
        QCOMPARE(items->item(0)->text(), QString("9A"));
        QCOMPARE(items->item(1)->text(), QString("9B"));
        // On the items step the same button turns into "Bajarish".
        QCOMPARE(named<QPushButton>(&o.usta(), "Button1")->text(), QString("Bajarish"));
        QString matn;
        xabarniOl(matn);
        named<QPushButton>(&o.usta(), "Button1")->click();
        QCOMPARE(matn, QString("Sinflar tanlanmadi!"));
        // The warning leaves the wizard open on the items step.
        QVERIFY(waitsOver(&o.p.mainWindow, &o.usta()));
        QVERIFY(itemsStep->isVisible());
        // Ticking an item ticks the all-or-none box and fills the chosen list; back and
        // forward again starts with nothing ticked.
        items->item(1)->setCheckState(Qt::Checked);
        QVERIFY(named<QCheckBox>(&o.usta(), "CheckBox1")->isChecked());
        QCOMPARE(chosenList->count(), 1);
        // Button3 goes back a step and Button1 forward again, which must clear the chosen list and
        // every tick.
        named<QPushButton>(&o.usta(), "Button3")->click();
        named<QPushButton>(&o.usta(), "Button1")->click();
        QCOMPARE(chosenList->count(), 0);
        QCOMPARE(items->item(1)->checkState(), Qt::Unchecked);
        named<QPushButton>(&o.usta(), "Button2")->click();
        QVERIFY(backTo(&o.p.mainWindow));
        // After leaving with Button2 the wizard is back on the first scope choice, and the school
        // was never marked changed.
        QVERIFY(named<QRadioButton>(&o.usta(), "RadioButton1")->isChecked());
        QCOMPARE(int(o.p.school.uzgardi), 0);
    }

    void wizardActsOnExactlyItsScope_data() {
        // Item -1 means the whole-school scope, where nothing is ticked.
        QTest::addColumn<int>("button");  // 40 lock, 41 unlock, 42 erase
        QTest::addColumn<int>("scope");   // radio button 1..6
        QTest::addColumn<int>("item");    // row of the check list to tick
        for (int button : {40, 41, 42}) {
            const char* mode = button == 40 ? "lock" : button == 41 ? "unlock" : "erase";
            QTest::addRow("%s school", mode) << button << 1 << -1;
            QTest::addRow("%s class 9A", mode) << button << 2 << 0;
            // Teachers are listed Karimov then Olimova, so row 1 is Olimova; for rooms, row 2 is
            // 33.
            QTest::addRow("%s teacher Olimova", mode) << button << 3 << 1;
            QTest::addRow("%s Monday", mode) << button << 4 << 0;
            QTest::addRow("%s room 33", mode) << button << 5 << 2;
            QTest::addRow("%s subject Kimyo", mode) << button << 6 << 1;
        }
    }
    void wizardActsOnExactlyItsScope() {
        QFETCH(int, button);
        QFETCH(int, scope);
        QFETCH(int, item);
        Oyna o;
        School& s = o.p.school;
        // Lesson A's odd half is locked beforehand (A fills both halves of Monday's first
        // period): erasing must spare it and take the unlocked even half alone.
        qulfQoidasi(s, o.m.a, 1, 1, 1, toq, true);
        // For unlocking, the whole school is locked first so the run has something to change, as
        // the check at the end demands.
        if (button == 41) maktabniQulflash(s, true);
        s.uzgardi = 0;
        const School oldin = s;
        TimetablePage& page = *o.p.mainWindow.timetablePage();
        QToolButton* opener = button == 40 ? named<QToolButton>(&page, "SpeedButton40") : button == 41 ? named<QToolButton>(&page, "SpeedButton41") : named<QToolButton>(&page, "SpeedButton42");
        opener->click();
        QVERIFY(waitsOver(&o.p.mainWindow, &o.usta()));
        UstaTanlovi kutilgan;
        // The expected choice is built from the same inputs: scope radio n gives doira n - 1, days
        // are indexed from 1 so row 0 is kunlari[1], and other scopes take the ticked item's text
        // as a name.
        kutilgan.doira = static_cast<UstaDoirasi>(scope - 1);
        if (scope != 1) {
            named<QRadioButton>(&o.usta(), ("RadioButton" + std::to_string(scope)).c_str())->setChecked(true);
            named<QPushButton>(&o.usta(), "Button1")->click();
            QListWidgetItem* i = named<QListWidget>(&o.usta(), "CheckListBox1")->item(item);
            QVERIFY(i);
            i->setCheckState(Qt::Checked);
            if (scope == 4) kutilgan.kunlari[static_cast<std::size_t>(item + 1)] = true;
            else kutilgan.nomlar.push_back(i->text().toStdString());
        }
        QString savol;
        // Armed before the click: it keeps the confirmation's text and answers "Ha"; a non-empty
        // question proves one was asked.
        whenModal<MessageDialog>([&](MessageDialog* m) {
            savol = matni(m);
            bos(m, "     &Ha     ");
        });
        named<QPushButton>(&o.usta(), "Button1")->click();
        QVERIFY(!savol.isEmpty());
        QVERIFY(backTo(&o.p.mainWindow));
        QVERIFY(!o.usta().isVisible());
        QCOMPARE(int(s.uzgardi), 1);
        YASHIL(s);

        // The same run on a copy tells which cells the scope covers; the window must have
        // changed exactly those, and something must have changed.
        School copy = oldin;
        // button - 40 gives 0, 1 or 2, taken as the wizard mode in that order; running the engine
        // on the untouched copy gives the expected tables.
        ustaniBajarish(copy, static_cast<UstaRejimi>(button - 40), kutilgan);
        QVERIFY(s.sinfbaza == copy.sinfbaza);
        QVERIFY(s.ustozbaza == copy.ustozbaza);
        QVERIFY(s.xonabaza == copy.xonabaza);
        QVERIFY(!(s.sinfbaza == oldin.sinfbaza));
        // A locked half is never erased.
        if (button == 42) QCOMPARE(s.sinfbaza[1].jadval[1][1].toqdars[1], o.m.a);
    }

    // The days step lists the six working-day names and nothing after them, in both
    // editions; ticking them all and running acts on every day of the school's week.
    void wizardDaysAreTheSixWorkingDays() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Dastur p(ed);
            Maktab m;
            m.qur(p.school);
            ruyxatlarniTuldirish(p.mainWindow);
            p.boshlash();
            LockWizard& usta = *p.windows.lockWizard;
            QListWidget* items = named<QListWidget>(&usta, "CheckListBox1");
            const EditingTexts& t = p.school.tx().editing;
            named<QToolButton>(p.mainWindow.timetablePage(), "SpeedButton40")->click();
            QVERIFY(waitsOver(&p.mainWindow, &usta));
            named<QRadioButton>(&usta, "RadioButton4")->setChecked(true);
            named<QPushButton>(&usta, "Button1")->click();
            QStringList kutilgan;
            // Day names are read from index 1 up to ishKunlari, matching the wizard's list row for
            // row.
            for (int kun = 1; kun <= ishKunlari; ++kun) kutilgan << q(t.ustaKunlari[static_cast<std::size_t>(kun)]);
            QStringList kunlar;
            for (int i = 0; i < items->count(); ++i) kunlar << items->item(i)->text();
            QCOMPARE(kunlar, kutilgan);

            // The all-or-none box ticks every day, so the chosen list holds all ishKunlari of
            // them.
            named<QCheckBox>(&usta, "CheckBox1")->click();  // all
            QCOMPARE(named<QListWidget>(&usta, "ListBox1")->count(), ishKunlari);
            const School oldin = p.school;
            School copy = p.school;
            UstaTanlovi hammasi;
            hammasi.doira = UstaDoirasi::kunlar;
            for (int kun = 1; kun <= ishKunlari; ++kun) hammasi.kunlari[static_cast<std::size_t>(kun)] = true;
            // Expected result computed on a copy with every working day ticked, before the wizard
            // runs on the real school.
            ustaniBajarish(copy, UstaRejimi::qulflash, hammasi);
            whenModal<MessageDialog>([&t](MessageDialog* d) { bos(d, t.ha); });
            named<QPushButton>(&usta, "Button1")->click();
            QVERIFY(backTo(&p.mainWindow));
            QVERIFY(p.school.sinfbaza == copy.sinfbaza);
            QVERIFY(p.school.ustozbaza == copy.ustozbaza);
            QVERIFY(p.school.xonabaza == copy.xonabaza);
            QVERIFY(!(p.school.sinfbaza == oldin.sinfbaza));
        }
    }

    // The items step offers the rows of the lists page in the order shown there; while
    // that list is not filled, the table order stands in.
    void wizardItemsFollowTheListsPage() {
        // With shown rows, the items are their names in the order shown; with no rows, the
        // teachers come in table order, Karimov before Olimova.
        const struct {
            const char* name;
            QList<QStringList> shownRows;
            QStringList items;
        } cases[] = {
            {"shown order", {{"1", "Olimova"}, {"2", "Karimov"}}, {"Olimova", "Karimov"}},
            {"list not filled", {}, {"Karimov", "Olimova"}},
        };
        for (const auto& c : cases) {
            Oyna o;
            // Sets the teachers tab of the lists page to the case's rows before the wizard is
            // opened.
            o.p.mainWindow.listsPage()->setRows(ListsPage::ustozlar, c.shownRows);
            named<QToolButton>(o.p.mainWindow.timetablePage(), "SpeedButton40")->click();
            QVERIFY(waitsOver(&o.p.mainWindow, &o.usta()));
            named<QRadioButton>(&o.usta(), "RadioButton3")->setChecked(true);
            named<QPushButton>(&o.usta(), "Button1")->click();
            QListWidget* items = named<QListWidget>(&o.usta(), "CheckListBox1");
            QStringList texts;
            for (int i = 0; i < items->count(); ++i) texts << items->item(i)->text();
            QVERIFY2(texts == c.items, c.name);
            named<QPushButton>(&o.usta(), "Button2")->click();
            QVERIFY(backTo(&o.p.mainWindow));
        }
    }

    // A run builds the school overview again at once: its count shows in the status bar.
    void wizardRunRebuildsTheOverview() {
        Oyna o;
        // Status field 1 is emptied first, so its text after the run can only come from the run.
        o.p.mainWindow.setStatusText(1, QString());
        named<QToolButton>(o.p.mainWindow.timetablePage(), "SpeedButton40")->click();
        QVERIFY(waitsOver(&o.p.mainWindow, &o.usta()));
        // The default scope is left as it is, and the confirmation is answered "Ha".
        whenModal<MessageDialog>([](MessageDialog* m) { bos(m, "     &Ha     "); });
        named<QPushButton>(&o.usta(), "Button1")->click();
        QVERIFY(backTo(&o.p.mainWindow));
        QCOMPARE(o.p.mainWindow.statusText(1), QString("Hammasi: 2 ta"));
    }

    void wizardNoAnswerChangesNothingAndStays() {
        Oyna o;
        const School oldin = o.p.school;
        named<QToolButton>(o.p.mainWindow.timetablePage(), "SpeedButton42")->click();
        // Answering "Yo'q" must leave the wizard open and the school's classes and flag untouched.
        whenModal<MessageDialog>([](MessageDialog* m) { bos(m, "     &Yo'q     "); });
        named<QPushButton>(&o.usta(), "Button1")->click();
        QVERIFY(waitsOver(&o.p.mainWindow, &o.usta()));
        QVERIFY(o.p.school.sinfbaza == oldin.sinfbaza);
        QCOMPARE(int(o.p.school.uzgardi), 0);
        named<QToolButton>(&o.usta(), "SpeedButton1")->click();
        QVERIFY(backTo(&o.p.mainWindow));
    }

    void schoolLockButtonsLockAndUnlockEveryPlacement() {
        Oyna o;
        School& s = o.p.school;
        TimetablePage& page = *o.p.mainWindow.timetablePage();
        // Two pairs of lock and unlock buttons, 36/37 and 38/39, each given the same checks.
        for (auto [lock, unlock] : {std::pair{named<QToolButton>(&page, "SpeedButton36"), named<QToolButton>(&page, "SpeedButton37")}, {named<QToolButton>(&page, "SpeedButton38"), named<QToolButton>(&page, "SpeedButton39")}}) {
            lock->click();
            QCOMPARE(int(s.uzgardi), 1);
            YASHIL(s);
            // The four placements made in qur, as class, day, period; each must carry the odd-half
            // lock of group 1 after locking.
            for (auto [sinf, kun, soat] : {std::tuple{1, 1, 1}, {2, 1, 1}, {1, 2, 3}, {2, 3, 2}})
                QCOMPARE(int(s.sinfbaza[sinf].jadval[kun][soat].toqqulf[1]), 1);
            // Room 1 (31) holds A at day 1 period 1, and its even half must be locked too.
            QCOMPARE(int(s.xonabaza[1].jadval[1].soatlar[1].juftqulf), 1);
            unlock->click();
            YASHIL(s);
            for (auto [sinf, kun, soat] : {std::tuple{1, 1, 1}, {2, 1, 1}, {1, 2, 3}, {2, 3, 2}})
                QCOMPARE(int(s.sinfbaza[sinf].jadval[kun][soat].toqqulf[1]), 0);
            // Reset so the second pair's lock is seen raising the flag to 1 by itself.
            s.uzgardi = 0;
        }
    }

    void clearingTheTimetableAsksFirstAndRemovesLockedLessonsToo() {
        Oyna o;
        School& s = o.p.school;
        // Every placement is locked first, so clearing is seen to remove locked lessons too.
        maktabniQulflash(s, true);
        s.uzgardi = 0;
        const School oldin = s;
        QString savol;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            savol = matni(m);
            bos(m, "     &Yo'q     ");
        });
        named<QAction>(&o.p.mainWindow, "Darsjadvalinitozalash1")->trigger();
        // The question is compared with its spaces exactly; answering "Yo'q" leaves every class
        // timetable as it was.
        QCOMPARE(savol, QString("    Dars jadvalidagi barcha darslar tozalanmoqda.  Maylimi?     "));
        QVERIFY(s.sinfbaza == oldin.sinfbaza);

        whenModal<MessageDialog>([](MessageDialog* m) { bos(m, "     &Ha     "); });
        named<QAction>(&o.p.mainWindow, "Darsjadvalinitozalash1")->trigger();
        // After "Ha", every class, day and period must hold no lesson and no lock in group 1 of
        // either half.
        for (int c = 1; c <= s.sinfsoni; ++c)
            for (int kun = 1; kun <= kunlar; ++kun)
                for (int soat = 1; soat <= soatlar; ++soat) {
                    const sinfsoattype& k = s.sinfbaza[c].jadval[kun][soat];
                    for (Xafta h : {toq, juft}) {
                        QCOMPARE(k.dars(h)[1], 0);
                        QCOMPARE(int(k.qulf(h)[1]), 0);
                    }
                }
        // The flag is expected to stay 0 after clearing, and the school must still break no
        // invariant.
        QCOMPARE(int(s.uzgardi), 0);
        YASHIL(s);
    }
};

// The test class has Q_OBJECT inside this .cpp, so the generated .moc file is included here after
// QTEST_MAIN supplies main.
QTEST_MAIN(EditingWindowsTest)
#include "editing_windows_test.moc"
