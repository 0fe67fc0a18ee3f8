// Dropping, moving, deleting and locking lessons on the class and teacher grids with the
// mouse and the popup menu, on the main window as the window set makes it. After every
// gesture the three grids must still mirror each other.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "document_fixture.h"
#include "timetable_commands.h"
#include "engine/grid/invariants.h"
#include "engine/grid/page_facts.h"
#include "engine/grid/placement.h"
#include "engine/editing/locks.h"
#include "ui/builder/search_window.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/editing/room_choice_window.h"
#include "ui/load/load_page.h"
#include "ui/grid/timetable_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/substitutions/substitution_editor.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// An empty school of one class, one teacher and two rooms, every half open.
struct Sahifa : Dastur {
    // Bound to the main window's timetable page once the Dastur base is built, so it stays valid
    // for as long as the fixture lives; every test reads its controls through it.
    TimetablePage& page;
    // Indices of the records the constructor creates, as returned by the school's yangi* calls;
    // dars() and the k, u and x accessors read them.
    int sinf = 0, ustoz = 0, fan = 0, xonaA = 0, xonaB = 0;

    // Startup is finished before any record is added, so the class, teacher, subject and rooms
    // below are written into a school the window already shows; open() refills the lists
    // afterwards so they appear.
    explicit Sahifa(Edition ed = Edition::uz) : Dastur(ed), page(*mainWindow.timetablePage()) {
        mainWindow.finishStartup();
        sinf = school.yangiSinf();
        school.sinfbaza[sinf].nomi = "5-A";
        school.sinfbaza[sinf].navbat = 1;
        ustoz = school.yangiUstoz();
        school.ustozbaza[ustoz].familiya = "Karimov";
        // Days run from 1 to ishKunlari and periods from 1 to soatlar; index 0 of either is left
        // as it was. Setting toqish and juftish for each slot is what lets a drop on any cell be
        // accepted unless a test changes a slot itself.
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) school.ustozbaza[ustoz].jadval[d].soatlar[p].toqish = school.ustozbaza[ustoz].jadval[d].soatlar[p].juftish = 1;
        fan = school.yangiFan();
        school.fanbaza[fan].nomi = "Matematika";
        school.fanbaza[fan].qisqanomi = "Mat";
        // The comma operator creates the two rooms in order, so xonaA is always made before xonaB.
        xonaA = school.yangiXona(), xonaB = school.yangiXona();
        school.xonabaza[xonaA].nomi = "A-1";
        school.xonabaza[xonaB].nomi = "B-2";
    }
    // Builds a lesson for the fixture class with `guruhlar` groups, numbered from 1, each with
    // `halfHours` in haftasoat and the one subject and teacher, then registers it in the lists.
    // For example dars(1, 2) gives one group of two halves, which the side list shows as "1/1"
    // once both halves are placed. Values are cast to uint8_t, so anything above 255 would wrap.
    int dars(int guruhlar, int halfHours, bool together = false) {
        const int L = school.yangiDars();
        darstype& d = school.darsbaza[L];
        d.sinf = static_cast<uint8_t>(sinf);
        d.guruhsoni = static_cast<uint8_t>(guruhlar);
        d.birvaqtda = together;
        for (int g = 1; g <= guruhlar; ++g) {
            d.haftasoat[g] = static_cast<uint8_t>(halfHours);
            d.guruhlar[g].fan = static_cast<uint8_t>(fan);
            d.guruhlar[g].ustoz = static_cast<uint8_t>(ustoz);
        }
        // Without this registration the side lists would not show the lesson, and list drags and
        // row lookups by ustunSekret would find nothing.
        darsniRuyxatlargaQushish(school, L);
        return L;
    }
    // Writes one half of one group straight into the school, bypassing the page, and adds one to
    // quyilgan[g] per call: a lesson placed in both halves needs two calls and then counts 2. Room
    // and lock default to 0; the grid is not redrawn, so a test that places after open() calls
    // repaintView.
    void place(int L, int g, int kun, int soat, Xafta h, int room = 0, int lock = 0) {
        joylashuvniYozish(school, L, g, kun, soat, h, static_cast<uint8_t>(room), static_cast<uint8_t>(lock));
        school.darsbaza[L].quyilgan[g]++;
    }
    // The class slot is indexed [kun][soat] and keeps per-group arrays (toqdars[g], juftdars[g]);
    // the teacher and room slots of u and x keep one value per half.
    sinfsoattype& k(int kun, int soat) { return school.sinfbaza[sinf].jadval[kun][soat]; }
    soattype& u(int kun, int soat) { return school.ustozbaza[ustoz].jadval[kun].soatlar[soat]; }
    soattype& x(int room, int kun, int soat) { return school.xonabaza[room].jadval[kun].soatlar[soat]; }

    // Refills every list first, so the combo lookups below find "5-A" and "Karimov", then shows
    // the window, switches to the timetable page and picks the sub-page tab. Any sub-page other
    // than sinflar is handled as the teacher grid.
    void open(int subPage) {
        ruyxatlarniTuldirish(mainWindow);
        mainWindow.refillClassLists();
        mainWindow.refillSubjectLists();
        mainWindow.refillRoomLists();
        mainWindow.refillTeacherLists();
        mainWindow.resize(1300, 900);
        mainWindow.show();
        // QVERIFY in a void helper only returns from open(); the calling test carries on after a
        // failure here.
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(&page, "TabbedNotebook2")->setCurrentIndex(subPage);
        if (subPage == TimetablePage::sinflar) {
            named<QComboBox>(&page, "ComboBox4")->setCurrentIndex(named<QComboBox>(&page, "ComboBox4")->findText("5-A"));
            page.showChosenClass();
        } else {
            named<QComboBox>(&page, "ComboBox5")->setCurrentIndex(named<QComboBox>(&page, "ComboBox5")->findText("Karimov"));
            page.showChosenTeacher();
        }
        // Lets pending layout and painting finish, so cell rectangles computed right after match
        // what is drawn.
        QCoreApplication::processEvents();
    }
    // Maps a sub-page to its grid: "sinfr" for classes, "ustozr" for any other value.
    QTableWidget* grid(int subPage) { return subPage == TimetablePage::sinflar ? named<QTableWidget>(&page, "sinfr") : named<QTableWidget>(&page, "ustozr"); }
    // A point of cell (kun, soat) of `g` in global coordinates, `x` and `y` from its corner.
    QPoint at(QTableWidget* g, int kun, int soat, int x, int y) {
        // The model is indexed (row = soat, column = kun); row 0 holds the day headings, so soat 0
        // points into the header row.
        const QRect cell = g->visualRect(g->model()->index(soat, kun));
        return g->viewport()->mapToGlobal(cell.topLeft() + QPoint(x, y));
    }
    // Centres horizontally and takes y from the top of the cell: the tests use y = 5 or 14 for the
    // toq half and 15 or 20 for the juft half, the split between 14 and 15 being what the popup
    // test relies on.
    QPoint mid(QTableWidget* g, int kun, int soat, int y) {
        return at(g, kun, soat, g->visualRect(g->model()->index(soat, kun)).width() / 2, y);
    }
    // Every broken invariant is logged as a warning before the result, so a failing
    // QVERIFY(consistent()) leaves the reason in the test log.
    bool consistent() {
        const auto broken = invariantBuzilishlari(school);
        for (const std::string& line : broken) qWarning("%s", line.c_str());
        return broken.empty();
    }
};

// The event carries both the local position, mapped from the global one, and the global one;
// sendEvent delivers it synchronously, so the handler has run when this returns. `button` is the
// button that changed, `buttons` the set still held: a move has NoButton with LeftButton held, a
// release LeftButton with nothing held.
void sendMouse(QWidget* target, QEvent::Type type, QPoint globalPos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, target->mapFromGlobal(QPointF(globalPos)), QPointF(globalPos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Press, move and release with the left button on a grid.
void moveOnGrid(QTableWidget* g, QPoint from, QPoint to) {
    QWidget* port = g->viewport();
    sendMouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A swatch set in which every state has its own colour.
QColor testRangi(int shape) { return QColor(20 * shape, 255 - 20 * shape, 100); }

// The background of row `row` of a lesson list as it is drawn now, taken in a column that
// holds no text for a one-group lesson.
QColor qatorRangi(QTreeWidget* list, int row) {
    // Events are processed before the grab, so a repaint triggered by the last press is in the
    // picture.
    QCoreApplication::processEvents();
    const QImage picture = list->viewport()->grab().toImage();
    // Samples the centre of column 5 of the row, the column the caller expects to be empty for a
    // one-group lesson.
    return picture.pixelColor(list->visualRect(list->model()->index(row, 5)).center());
}

// The right press is expected to open PopupMenu2, so every caller hides that menu afterwards
// before sending more input.
void rightPress(QTableWidget* g, QPoint at) {
    sendMouse(g->viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    sendMouse(g->viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
}

}  // namespace

// Each slot builds its own Sahifa or Dastur, so no state carries from one test to the next.
class GridDropTest : public QObject {
    Q_OBJECT
private slots:
    // Drags the only row of the class side list onto the class grid and checks that nothing is
    // placed unless the button is released over a free cell.
    void listDropPlacesOnlyWhereReleased() {
        Sahifa s;
        const int L = s.dars(1, 2);
        s.open(TimetablePage::sinflar);
        TimetablePage& p = s.page;
        QTableWidget* classGrid = named<QTableWidget>(&p, "sinfr");
        QTreeWidget* list = named<QTreeWidget>(&p, "sinfj");
        QWidget* port = list->viewport();
        CursorSlots& cursors = s.windows.platform.cursors;
        // Recomputed on each call rather than stored, so the point follows the row if the list is
        // redrawn between gestures.
        auto row = [&] { return port->mapToGlobal(list->visualItemRect(list->topLevelItem(0)).center()); };
        // Selecting the row, pressing on it and moving 30 pixels away is what starts the drag that
        // each case below releases somewhere.
        auto startDrag = [&] {
            list->setCurrentItem(list->topLevelItem(0));
            sendMouse(port, QEvent::MouseButtonPress, row(), Qt::LeftButton, Qt::LeftButton);
            sendMouse(port, QEvent::MouseMove, row() + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        };
        // Cleared so the later comparisons can count exactly one change from the single successful
        // drop.
        s.school.uzgardi = 0;

        // A verdict over a free cell, then a release back over the list: nothing placed, drag over.
        startDrag();
        sendMouse(port, QEvent::MouseMove, s.mid(classGrid, 2, 3, 5), Qt::NoButton, Qt::LeftButton);
        // While the drag hovers over the free cell (2, 3), the cursor slot and xaftaturi must read
        // these exact values and the status bar must read the grid's ok text.
        QCOMPARE(cursors.screenSlot(), 12);
        QCOMPARE(p.dragState().xaftaturi, 3);
        QCOMPARE(s.mainWindow.statusText(0), q(s.school.tx().grid.ok));
        // Released back over the list, the drag must end with the cursor slot back at 0 and the ok
        // text gone.
        sendMouse(port, QEvent::MouseButtonRelease, row(), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!p.dragState().davomEtmoqda());
        QCOMPARE(cursors.screenSlot(), 0);
        QCOMPARE(s.mainWindow.statusText(0), QString());  // no " Ok" for a lesson not placed
        // A click on the row after that stale verdict, and a release over the header row.
        sendMouse(port, QEvent::MouseButtonPress, row(), Qt::LeftButton, Qt::LeftButton);
        sendMouse(port, QEvent::MouseButtonRelease, row(), Qt::LeftButton, Qt::NoButton);
        startDrag();
        sendMouse(port, QEvent::MouseMove, s.mid(classGrid, 2, 3, 5), Qt::NoButton, Qt::LeftButton);
        // Released over the header row (soat 0) after hovering a free cell: the drop is refused
        // and nothing is written.
        sendMouse(port, QEvent::MouseButtonRelease, s.mid(classGrid, 2, 0, 5), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!p.dragState().davomEtmoqda());
        QCOMPARE(s.mainWindow.statusText(0), QString());
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 0);
        QCOMPARE(s.school.uzgardi, 0);
        // The loop starts at period 0, so the header row is checked too; every slot of every day
        // must be empty.
        for (int d = 1; d <= kunlar; ++d)
            for (int h = 0; h < davrlar; ++h) QCOMPARE(s.k(d, h).toqsoni + s.k(d, h).juftsoni, 0);

        // A release over a free cell places into both halves there, whatever the last move said.
        startDrag();
        sendMouse(port, QEvent::MouseMove, s.mid(classGrid, 2, 3, 5), Qt::NoButton, Qt::LeftButton);
        // Hovered at (2, 3) but released at (4, 6), low in the cell: the lesson lands at (4, 6) in
        // both halves, and (2, 3) stays empty.
        sendMouse(port, QEvent::MouseButtonRelease, s.mid(classGrid, 4, 6, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(s.k(4, 6).toqdars[1], L);
        QCOMPARE(s.k(4, 6).juftdars[1], L);
        QCOMPARE(s.k(2, 3).toqsoni, 0);
        // Two halves placed, and a change count of 1 shows the drop was recorded once.
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 2);
        QCOMPARE(s.school.uzgardi, 1);
        QStringList texts;
        // Texts of every column are gathered, so the check does not depend on which column shows
        // "1/1".
        for (int c = 0; c < list->columnCount(); ++c) texts << list->topLevelItem(0)->text(c);
        QVERIFY2(texts.contains("1/1"), qPrintable(texts.join('|')));
        QVERIFY(!p.dragState().davomEtmoqda());
        QVERIFY(s.consistent());
    }

    // A drag refused over the teacher's uslubiy day keeps its message through the release over the
    // list, and only a later hover on a cell clears it.
    void dragStartsRefusedAndAHoverClearsTheVerdict() {
        Sahifa s;
        QTableWidget* classGrid = named<QTableWidget>(&s.page, "sinfr");
        s.dars(1, 2);
        // Day 2 becomes the teacher's uslubiy day, so a hover over day 2 is refused with the
        // teacher's name.
        s.school.ustozbaza[s.ustoz].jadval[2].uslubiykun = 1;
        s.open(TimetablePage::sinflar);
        QTreeWidget* list = named<QTreeWidget>(&s.page, "sinfj");
        QWidget* port = list->viewport();
        const QPoint row = port->mapToGlobal(list->visualItemRect(list->topLevelItem(0)).center());
        list->setCurrentItem(list->topLevelItem(0));
        sendMouse(port, QEvent::MouseButtonPress, row, Qt::LeftButton, Qt::LeftButton);
        sendMouse(port, QEvent::MouseMove, row + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(s.page.dragState().davomEtmoqda());
        // The drag is already running while the pointer is still over the list, and the cursor
        // there must be ForbiddenCursor.
        QCOMPARE(port->cursor().shape(), Qt::ForbiddenCursor);  // still over the list
        sendMouse(port, QEvent::MouseMove, s.mid(classGrid, 2, 3, 5), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(s.mainWindow.statusText(0), QString("Karimovning uslubiy kuni."));
        sendMouse(port, QEvent::MouseButtonRelease, row, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(s.mainWindow.statusText(0), QString("Karimovning uslubiy kuni."));
        QTableWidget* g = classGrid;
        // A move with no button held is a hover; over the open day 3 it must clear the status
        // text.
        sendMouse(g->viewport(), QEvent::MouseMove, s.mid(g, 3, 3, 5), Qt::NoButton, Qt::NoButton);
        QCOMPARE(s.mainWindow.statusText(0), QString());
    }

    // With five working days set, the class grid still heads six day columns, and the number after
    // a day's name follows where the lesson of murakkablik 7 stands.
    void releaseOverTheClassGridHeadsAllSixDays() {
        Sahifa s;
        s.school.sozlamalar.ishkuni = 5;
        s.school.fanbaza[s.fan].murakkablik = 7;
        const int L = s.dars(1, 2);
        s.place(L, 1, 1, 1, toq);
        s.place(L, 1, 1, 1, juft);
        s.open(TimetablePage::sinflar);
        QTableWidget* g = named<QTableWidget>(&s.page, "sinfr");
        // Row 0 holds the headings; with the lesson on Monday, Monday reads 7.
        QCOMPARE(g->item(0, 1)->text(), QString("Dushanba - 7"));
        QCOMPARE(g->item(0, 6)->text(), QString("Shanba"));  // the combo path heads the working days
        // Moving the lesson from Monday to Saturday carries the 7 over: Monday drops to 0 and
        // Saturday shows 7.
        moveOnGrid(g, s.mid(g, 1, 1, 5), s.mid(g, 6, 2, 5));
        QCOMPARE(s.k(6, 2).toqdars[1], L);
        QCOMPARE(g->item(0, 1)->text(), QString("Dushanba - 0"));
        QCOMPARE(g->item(0, 6)->text(), QString("Shanba - 7"));
    }

    // A locked lesson on both halves is moved by the mouse; releases outside the grid or on the
    // same cell change nothing, and a real move lands both halves unlocked in the new cell.
    void classMoveRelocatesUnlocked() {
        Sahifa s;
        const int L = s.dars(1, 2);
        s.place(L, 1, 1, 1, toq, s.xonaA, 1);
        s.place(L, 1, 1, 1, juft, s.xonaA, 1);
        s.open(TimetablePage::sinflar);
        QTableWidget* g = named<QTableWidget>(&s.page, "sinfr");
        // Cleared so the two no-op gestures can be shown to leave the change count at 0.
        s.school.uzgardi = 0;
        // A release outside the cells leaves it where it was.
        moveOnGrid(g, s.mid(g, 1, 1, 5), g->viewport()->mapToGlobal(QPoint(-50, -50)));
        QCOMPARE(s.k(1, 1).toqdars[1], L);
        // A click on it moves nothing.
        moveOnGrid(g, s.mid(g, 1, 1, 5), s.mid(g, 1, 1, 5));
        QCOMPARE(s.k(1, 1).juftdars[1], L);
        QCOMPARE(s.school.uzgardi, 0);

        moveOnGrid(g, s.mid(g, 1, 1, 5), s.mid(g, 3, 2, 5));
        QCOMPARE(s.k(1, 1).toqsoni + s.k(1, 1).juftsoni, 0);
        QCOMPARE(s.k(3, 2).toqdars[1], L);
        QCOMPARE(s.k(3, 2).juftdars[1], L);
        // Both lock flags of the new cell must be 0 although the lesson was placed with lock 1.
        QCOMPARE(s.k(3, 2).toqqulf[1] + s.k(3, 2).juftqulf[1], 0);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 2);
        QCOMPARE(s.school.uzgardi, 1);
        QVERIFY(!s.page.dragState().davomEtmoqda());
        QVERIFY(s.consistent());
    }

    // On the teacher grid a press picks one half only: the half that is not picked stays with its
    // own room, and the half the lesson lands in follows the release point.
    void teacherMoveTakesExactlyThePickedHalf() {
        Sahifa s;
        // Three halves: both halves on Monday period 1, with a different room in each, plus the
        // toq half on Friday period 5.
        const int L = s.dars(1, 3);
        s.place(L, 1, 1, 1, toq, s.xonaA);
        s.place(L, 1, 1, 1, juft, s.xonaB);  // both halves, a different room in each
        s.place(L, 1, 5, 5, toq, s.xonaA);
        s.open(TimetablePage::ustozlar);
        QTableWidget* g = named<QTableWidget>(&s.page, "ustozr");

        // Pressed at y = 5, only the toq half of (1, 1) moves; the juft half keeps room B and the
        // count stays 3.
        moveOnGrid(g, s.mid(g, 1, 1, 5), s.mid(g, 2, 2, 5));  // the odd half, to Tuesday's odd half
        QCOMPARE(s.k(1, 1).toqsoni, 0);
        QCOMPARE(s.k(1, 1).juftdars[1], L);
        QCOMPARE(s.k(1, 1).juftxona[1], s.xonaB);
        QCOMPARE(s.u(2, 2).toqdars, L);
        QCOMPARE(s.u(2, 2).juftdars, 0);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 3);
        QVERIFY(s.consistent());

        // A lesson in one half moves as that half.
        moveOnGrid(g, s.mid(g, 5, 5, 5), s.mid(g, 6, 7, 20));
        QCOMPARE(s.u(5, 5).toqdars, 0);
        QCOMPARE(s.u(6, 7).juftdars, L);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 3);
        QVERIFY(s.consistent());
    }

    // With three groups in one cell, the horizontal position of a right press picks the group, and
    // a middle press only moves the current cell.
    void wideCellsPickTheGroupUnderThePointer() {
        Sahifa s;
        const int L = s.dars(3, 2);
        for (int g = 1; g <= 3; ++g) {
            s.place(L, g, 1, 1, toq);
            s.place(L, g, 1, 1, juft);
        }
        s.open(TimetablePage::sinflar);
        QTableWidget* g = named<QTableWidget>(&s.page, "sinfr");
        // Column 1 is widened to 600 so each group's strip is wide enough to hit; the width is
        // read back after events are processed, since the drawn width is what counts.
        g->setColumnWidth(1, 600);
        QCoreApplication::processEvents();
        const int eni = g->visualRect(g->model()->index(1, 1)).width();
        // Points at a sixth, half and near the right edge of the cell expect groups 1, 2 and 3, so
        // the cell is read as three strips from left to right.
        for (const auto& [x, guruh] : {std::pair{eni / 6, 1}, {eni / 2, 2}, {eni - 10, 3}}) {
            rightPress(g, s.at(g, 1, 1, x, 5));
            named<QMenu>(&s.page, "PopupMenu2")->hide();
            QCOMPARE(s.page.picked().dars, L);
            QCOMPARE(s.page.picked().guruh, guruh);
        }
        // The middle button only makes the pressed cell current: no pick, no move.
        const QPoint at = s.at(g, 1, 1, eni / 2, 5);
        sendMouse(g->viewport(), QEvent::MouseButtonPress, at, Qt::MiddleButton, Qt::MiddleButton);
        QVERIFY(!s.page.picked().bor());
        QVERIFY(!s.page.dragState().davomEtmoqda());
        sendMouse(g->viewport(), QEvent::MouseButtonRelease, at, Qt::MiddleButton, Qt::NoButton);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 1);
    }

    // Two one-half lessons share cell (2, 2), L in the toq half with room A and M in the juft half
    // with room B; the popup must offer and apply actions to exactly the half under the pointer.
    void popupLocksTheHalfPickedAndDeletes() {
        Sahifa s;
        const int L = s.dars(1, 1), M = s.dars(1, 1);
        s.place(L, 1, 2, 2, toq, s.xonaA);
        s.place(M, 1, 2, 2, juft, s.xonaB);
        s.open(TimetablePage::sinflar);
        TimetablePage& p = s.page;
        QAction* lockLesson = named<QAction>(&p, "Darsniqotirish1");
        QAction* unlockLesson = named<QAction>(&p, "Darsniboshatirsh1");
        QAction* deleteLesson = named<QAction>(&p, "Ochirish2");
        QAction* chooseRoom = named<QAction>(&p, "Xonanialmashtirish1");
        QAction* substitute = named<QAction>(&p, "Almashtirish1");
        QMenu* lessonMenu = named<QMenu>(&p, "PopupMenu2");
        QTableWidget* g = named<QTableWidget>(&p, "sinfr");
        // A QCOMPARE inside the lambda returns only from the lambda, so a failure here is recorded
        // but the test carries on.
        auto offers = [&](bool lock, bool unlock) {
            QCOMPARE(lockLesson->isVisible(), lock);
            QCOMPARE(unlockLesson->isVisible(), unlock);
        };
        // An empty cell: only the separators.
        rightPress(g, s.mid(g, 3, 3, 5));
        for (QAction* a : {deleteLesson, chooseRoom, lockLesson, unlockLesson, substitute})
            QVERIFY(!a->isVisible());
        lessonMenu->hide();

        rightPress(g, s.mid(g, 2, 2, 14));  // the odd half
        QVERIFY(deleteLesson->isVisible() && chooseRoom->isVisible() && substitute->isVisible());
        offers(true, false);
        // Locking the toq half must set toqqulf on the class, teacher and room slots while the
        // juft lesson stays unlocked.
        lockLesson->trigger();
        lessonMenu->hide();
        QCOMPARE(s.k(2, 2).toqqulf[1], 1);
        QCOMPARE(s.u(2, 2).toqqulf, 1);
        QCOMPARE(s.x(s.xonaA, 2, 2).toqqulf, 1);
        QCOMPARE(s.k(2, 2).juftqulf[1], 0);
        rightPress(g, s.mid(g, 2, 2, 14));
        offers(false, true);
        lessonMenu->hide();
        // One pixel lower the pick turns to M, which is still unlocked, so Lock is offered again.
        rightPress(g, s.mid(g, 2, 2, 15));  // the even half is still open
        QCOMPARE(p.picked().dars, M);
        offers(true, false);
        // The room choice and the substitution go to their windows with the pick.
        QSignalSpy room(&p, &TimetablePage::roomChoiceRequested), sub(&p, &TimetablePage::substitutionRequested);
        chooseRoom->trigger();
        substitute->trigger();
        lessonMenu->hide();
        QCOMPARE(room.count(), 1);
        // Each spy entry is the list of signal arguments, here compared with M, its group, day and
        // period and the last value the test pins.
        QCOMPARE(room.at(0), (QVariantList{M, 1, 2, 2, 2}));
        QCOMPARE(sub.count(), 1);
        QVERIFY(s.consistent());

        // Delete on the picked odd half removes it from the class, teacher and room grids.
        s.school.uzgardi = 0;
        // Picked again at y = 5, the locked L; the Delete key sent to the grid then takes it even
        // though it is locked, while M stays in the juft half.
        rightPress(g, s.mid(g, 2, 2, 5));
        lessonMenu->hide();
        QCoreApplication::processEvents();
        QVERIFY(p.picked().bor());
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(s.k(2, 2).toqdars[1], 0);
        QCOMPARE(s.u(2, 2).toqdars, 0);
        QCOMPARE(s.x(s.xonaA, 2, 2).toqdars, 0);
        QCOMPARE(s.k(2, 2).juftdars[1], M);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 0);
        QCOMPARE(s.school.uzgardi, 1);
        QVERIFY(s.consistent());
    }

    // The Delete key reaches the grid although the main window, active as the user has it,
    // binds Delete window-wide for its lists and loads pages.
    void deleteKeyDeletesThePickedLessonInTheActiveWindow_data() {
        // Each row runs the same Delete checks once on the class grid and once on the teacher
        // grid.
        QTest::addColumn<int>("subPage");
        QTest::newRow("class grid") << int(TimetablePage::sinflar);
        QTest::newRow("teacher grid") << int(TimetablePage::ustozlar);
    }
    void deleteKeyDeletesThePickedLessonInTheActiveWindow() {
        QFETCH(int, subPage);
        Sahifa s;
        QMenu* lessonMenu = named<QMenu>(&s.page, "PopupMenu2");
        const int L = s.dars(1, 2);
        s.place(L, 1, 2, 2, toq, s.xonaA);
        s.place(L, 1, 2, 2, juft, s.xonaA);
        s.open(subPage);
        QTableWidget* g = s.grid(subPage);
        // The window is made active, so its window-wide Delete binding is live and competes with
        // the grid for the key.
        s.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.mainWindow));
        s.school.uzgardi = 0;

        // Nothing picked: the key deletes nothing.
        rightPress(g, s.mid(g, 4, 4, 5));
        lessonMenu->hide();
        QVERIFY(!s.page.picked().bor());
        // The key goes to whatever holds focus, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 2);
        QCOMPARE(s.school.uzgardi, 0);

        // Picked, then the arrow keys move the current cell off it: Delete would take a
        // lesson other than the one the cell shows, so it takes none.
        rightPress(g, s.mid(g, 2, 2, 5));
        lessonMenu->hide();
        QVERIFY(s.page.picked().bor());
        // One Down arrow moves the current cell from row 2 to row 3, away from the picked lesson.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->currentRow(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 2);
        QCOMPARE(s.school.uzgardi, 0);

        // Picked once more with the grid focused, Delete must clear both halves of L from all
        // three grids and bring quyilgan to 0.
        rightPress(g, s.mid(g, 2, 2, 5));
        lessonMenu->hide();
        QVERIFY(s.page.picked().bor());
        QCOMPARE(QApplication::focusWidget(), g);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(s.k(2, 2).toqdars[1], 0);
        QCOMPARE(s.u(2, 2).juftdars, 0);
        QCOMPARE(s.x(s.xonaA, 2, 2).toqdars, 0);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 0);
        QCOMPARE(s.school.uzgardi, 1);
        QVERIFY(s.consistent());

        // The menu shows Delete beside "Darsni o'chirish": the key works in the open menu
        // as the click on the entry does, and closes it.
        s.place(L, 1, 3, 3, toq, s.xonaA);
        s.place(L, 1, 3, 3, juft, s.xonaA);
        // place() writes behind the page's back, so the view is repainted before the right press
        // that should pick the new lesson.
        s.page.repaintView(subPage);
        rightPress(g, s.mid(g, 3, 3, 5));
        QVERIFY(lessonMenu->isVisible());
        QCOMPARE(named<QAction>(&s.page, "Ochirish2")->shortcut(), QKeySequence(Qt::Key_Delete));
        // The Delete key sent to the open menu must act as its Ochirish2 entry does and close the
        // menu.
        QTest::keyClick(lessonMenu, Qt::Key_Delete);
        QVERIFY(!lessonMenu->isVisible());
        QCOMPARE(s.k(3, 3).toqdars[1], 0);
        QCOMPARE(s.k(3, 3).juftdars[1], 0);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 0);
        QVERIFY(s.consistent());
    }

    // A left click on a lesson picks it for the Delete key as the popup's press does; a
    // locked lesson goes as the popup's delete takes it. A click that picked nothing, a
    // move let go over another cell and another class or teacher shown leave nothing to
    // delete.
    void leftClickPicksTheLessonForDelete_data() {
        // The third row repeats the class case with L placed locked.
        QTest::addColumn<int>("subPage");
        QTest::addColumn<int>("lock");
        QTest::newRow("class grid") << int(TimetablePage::sinflar) << 0;
        QTest::newRow("teacher grid") << int(TimetablePage::ustozlar) << 0;
        QTest::newRow("class grid, locked lesson") << int(TimetablePage::sinflar) << 1;
    }
    void leftClickPicksTheLessonForDelete() {
        QFETCH(int, subPage);
        QFETCH(int, lock);
        Sahifa s;
        // A second class and teacher exist only so their tabs can be chosen to show something
        // other than the picked lesson.
        const int other = s.school.yangiSinf();
        s.school.sinfbaza[other].nomi = "6-B";
        s.school.sinfbaza[other].navbat = 1;
        const int otherTeacher = s.school.yangiUstoz();
        s.school.ustozbaza[otherTeacher].familiya = "Nazarov";
        const int L = s.dars(1, 2), M = s.dars(1, 2);
        s.place(L, 1, 2, 2, toq, s.xonaA, lock);
        s.place(L, 1, 2, 2, juft, s.xonaA, lock);
        s.place(M, 1, 4, 4, toq, s.xonaB);
        s.place(M, 1, 4, 4, juft, s.xonaB);
        s.open(subPage);
        QTableWidget* g = s.grid(subPage);
        s.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.mainWindow));
        s.school.uzgardi = 0;
        auto pressDelete = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete); };
        // True only while both lessons still count two halves and no change has been recorded.
        auto unchanged = [&] {
            return s.school.darsbaza[L].quyilgan[1] == 2 && s.school.darsbaza[M].quyilgan[1] == 2 && s.school.uzgardi == 0;
        };

        moveOnGrid(g, s.mid(g, 3, 3, 5), s.mid(g, 3, 3, 5));  // an empty cell
        QVERIFY(!s.page.picked().bor());
        pressDelete();
        QVERIFY(unchanged());

        // Let go over the other lesson's cell: refused, nothing moves, the pressed cell stays
        // current, and still the key takes nothing.
        moveOnGrid(g, s.mid(g, 2, 2, 5), s.mid(g, 4, 4, 5));
        QCOMPARE(s.k(2, 2).toqdars[1], L);
        QCOMPARE(g->currentRow(), 2);
        pressDelete();
        QVERIFY(unchanged());

        // Picked by a click, then another class or teacher shown by its tab.
        moveOnGrid(g, s.mid(g, 4, 4, 5), s.mid(g, 4, 4, 5));
        QCOMPARE(s.page.picked().dars, M);
        QTabBar* tabs = named<QTabBar>(&s.page, subPage == TimetablePage::sinflar ? "TabControl4" : "TabControl5");
        const QString away = subPage == TimetablePage::sinflar ? "6-B" : "Nazarov";
        // Tab texts are trimmed before comparing with the name.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).trimmed() == away) tabs->setCurrentIndex(i);
        QCOMPARE(s.page.chosenName(subPage), away);
        pressDelete();
        QVERIFY(unchanged());
        // Reopening restores 5-A or Karimov on the grid before the last pick.
        s.open(subPage);  // back to the first class or teacher

        moveOnGrid(g, s.mid(g, 2, 2, 5), s.mid(g, 2, 2, 5));
        QCOMPARE(s.page.picked().dars, L);
        QCOMPARE(QApplication::focusWidget(), g);
        pressDelete();
        QCOMPARE(s.k(2, 2).toqsoni + s.k(2, 2).juftsoni, 0);
        QCOMPARE(s.u(2, 2).toqdars + s.u(2, 2).juftdars, 0);
        QCOMPARE(s.x(s.xonaA, 2, 2).toqdars, 0);
        QCOMPARE(s.school.darsbaza[L].quyilgan[1], 0);
        QCOMPARE(s.school.darsbaza[M].quyilgan[1], 2);
        QCOMPARE(s.school.uzgardi, 1);
        // The deletion also ends the pick, so a second Delete would find nothing.
        QVERIFY(!s.page.picked().bor());
        QVERIFY(s.consistent());
    }

    // A lesson picked by a left click is picked no more once a command replaces the
    // timetable under it: Delete then takes nothing, though the lesson (locked, so that
    // every command leaves it in place) still stands in the cell the click picked.
    void aPickEndsWhenTheTimetableIsReplaced_data() {
        // One row per command that replaces the timetable; each name is matched by the branches
        // below.
        QTest::addColumn<QString>("command");
        for (const char* command : {"lock wizard", "erase wizard", "search accepted", "lesson deleted on the loads page", "class cleared"})
            QTest::newRow(command) << QString(command);
    }
    void aPickEndsWhenTheTimetableIsReplaced() {
        QFETCH(QString, command);
        // The small school's 7-B lesson stands locked on Saturday, period 2; a 5-A lesson
        // waits unplaced.
        School ref = kichikMaktab();
        // Six working days, so the lesson locked on day 6 stands in a shown column.
        ref.sozlamalar.ishkuni = 6;
        // Both halves are locked, so no command below moves lesson 1.
        for (Xafta h : {toq, juft}) darsniQulflash(ref, 1, 1, 6, 2, h, true);
        // The reference is taken after yangiDars, so the copy below writes into the new record.
        darstype& waiting = ref.darsbaza[static_cast<std::size_t>(ref.yangiDars())];
        waiting = ref.darsbaza[1];
        waiting.sinf = 2;
        // The existing comment names teacher 3; biriktirilgan and quyilgan are cleared so the copy
        // starts unplaced.
        waiting.guruhlar[1].ustoz = 3;  // Vakant
        waiting.guruhlar[1].biriktirilgan = 0;
        waiting.quyilgan = {};
        // Lesson lists are rebuilt after the raw edits so the file holds consistent lists.
        rebuildLessonLists(ref);
        QTemporaryDir dir;
        const QString path = dir.filePath("maktab.kvt");
        QVERIFY(hujjatYoz(ref, path));
        Dastur d;
        d.mainWindow.resize(1300, 900);
        // The file is opened through the normal start path; QTRY_COMPARE waits until both lessons
        // are loaded.
        d.boshlash({path});
        QTRY_COMPARE(d.school.darssoni, 2);
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow));
        TimetablePage& page = *d.mainWindow.timetablePage();
        auto* views = named<QTabWidget>(&page, "TabbedNotebook2");
        auto* classes = named<QComboBox>(&page, "ComboBox4");
        QTableWidget* g = named<QTableWidget>(&page, "sinfr");
        auto showClass = [&] {
            d.mainWindow.showPage(MainWindow::darsJadvali);
            views->setCurrentIndex(TimetablePage::sinflar);
            classes->setCurrentIndex(classes->findText("7-B"));
            // QComboBox::setCurrentIndex does not emit activated, so it is emitted by hand to act
            // as a user's choice.
            emit classes->activated(classes->currentIndex());
        };
        showClass();
        // Row 2 is period 2 and column 6 is day 6, the cell of the locked lesson.
        const QRect cell = g->visualRect(g->model()->index(2, 6));
        const QPoint middle = g->viewport()->mapToGlobal(cell.center());
        moveOnGrid(g, middle, middle);
        QCOMPARE(page.picked().dars, 1);

        // Names ending in "wizard" share one branch; the button name picks locking or erasing.
        if (command.endsWith("wizard")) {
            runLockWizard(d, command.startsWith("lock") ? "SpeedButton40" : "SpeedButton42");
        } else if (command == "search accepted") {
            acceptSearch(d, "SpeedButton28");
            QCOMPARE(d.school.darsbaza[2].quyilgan[1], 2);
        } else if (command == "lesson deleted on the loads page") {
            deleteFirstLessonOnLoads(d, "5-A");
            QCOMPARE(d.school.darssoni, 1);
        } else {
            answerYes();
            named<QToolButton>(&page, "SpeedButton20")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
        }
        // The helpers' checks return only from the helpers, so a failure there is caught here
        // before the Delete step.
        if (QTest::currentTestFailed()) return;

        showClass();
        g->setCurrentCell(2, 6);
        g->setFocus();
        // A full copy of the school, so sameData can show Delete changed nothing at all.
        const School before = d.school;
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(d.school.sinfbaza[1].jadval[6][2].toqdars[1], 1);
        QCOMPARE(d.school.darsbaza[1].quyilgan[1], 2);
        QVERIFY(d.school.sameData(before));
    }

    // While a cell is pressed, the side list recolours each lesson's row by where that lesson
    // could go; release and right presses bring the plain colours back.
    void sideListShowsWhereEachLessonCouldGoWhilePressed() {
        Sahifa s;
        const int L = s.dars(1, 2), M = s.dars(1, 2);
        s.place(L, 1, 1, 1, toq);
        s.place(L, 1, 1, 1, juft);
        s.school.ustozbaza[s.ustoz].jadval[3].uslubiykun = 1;
        // Swatches are set before open(), so the first paint already uses testRangi.
        s.page.setSwatches(testRangi);
        s.open(TimetablePage::sinflar);
        QTreeWidget* list = named<QTreeWidget>(&s.page, "sinfj");
        // Row order is checked first, since the colour pairs below assume L's row is row 0 and M's
        // row 1.
        QCOMPARE(list->topLevelItem(0)->text(ustunSekret).toInt(), L);
        QCOMPARE(list->topLevelItem(1)->text(ustunSekret).toInt(), M);
        auto rows = [&] { return std::pair{qatorRangi(list, 0), qatorRangi(list, 1)}; };
        const auto normal = std::pair{testRangi(4), testRangi(5)};  // all placed, not all placed
        QCOMPARE(rows(), normal);

        // Held on L itself: L is the current lesson, M's teacher is busy with L there.
        struct Bosish {
            int kun, soat;
            std::pair<QColor, QColor> rang;
        };
        // Each press names a cell and the swatches the two rows must show while the button is
        // held.
        const Bosish bosishlar[] = {
            {1, 1, {testRangi(10), testRangi(9)}},
            {2, 2, {testRangi(6), testRangi(6)}},  // a free cell: working time for both
            {3, 2, {testRangi(8), testRangi(8)}},  // the teacher's methodical day
        };
        QTableWidget* g = named<QTableWidget>(&s.page, "sinfr");
        for (const Bosish& b : bosishlar) {
            const QPoint at = s.mid(g, b.kun, b.soat, 5);
            sendMouse(g->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            QCOMPARE(rows(), b.rang);
            sendMouse(g->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            // After each release both rows must return to the plain pair.
            QCOMPARE(rows(), normal);
        }
        // A right press shows the popup and leaves the colours alone.
        rightPress(g, s.mid(g, 1, 1, 5));
        named<QMenu>(&s.page, "PopupMenu2")->hide();
        QCOMPARE(rows(), normal);

        // On the teacher grid the class is tested: its slot holds L in that cell.
        s.open(TimetablePage::ustozlar);
        list = named<QTreeWidget>(&s.page, "ustozj");
        g = named<QTableWidget>(&s.page, "ustozr");
        // The same press on the teacher grid must give the same colours as on the class grid.
        sendMouse(g->viewport(), QEvent::MouseButtonPress, s.mid(g, 1, 1, 5), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(rows(), (std::pair{testRangi(10), testRangi(9)}));
        sendMouse(g->viewport(), QEvent::MouseButtonRelease, s.mid(g, 1, 1, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(rows(), normal);
        // The press and release on the same cell must leave L where it was.
        QCOMPARE(s.k(1, 1).toqdars[1], L);
        QVERIFY(s.consistent());
    }

    void clearButtonsAskThenClearOnlyUnlockedLessons_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("teachers");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        // The button captions carry the exact padding and accelerator marks the dialog shows,
        // since bos() presses a button by its text.
        const QString ha = "     &Ha     ", yuq = "     &Yo'q     ", da = "     &Да    ", net = "     &Нет     ";
        QTest::newRow("uz class") << int(Edition::uz) << false << "5-A- sinfning qulflanmagan darslari o'chirilmoqda. Maylimi?" << ha << yuq;
        QTest::newRow("uz teacher") << int(Edition::uz) << true << "Karimovning qulflanmagan darslari o'chirilmoqda. Maylimi?" << ha << yuq;
        QTest::newRow("ru class") << int(Edition::ru) << false << "Стереть незакрепленные уроки 5-A класса?" << da << net;
        QTest::newRow("ru teacher") << int(Edition::ru) << true << "Стереть незакрепленные уроки учителя Karimov" << da << net;
    }
    // A No answer must leave all three grids as they were; a Yes must clear only unlocked halves,
    // and a group belonging to another teacher goes only when the class is cleared.
    void clearButtonsAskThenClearOnlyUnlockedLessons() {
        QFETCH(int, edition);
        QFETCH(bool, teachers);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        Sahifa s(static_cast<Edition>(edition));
        const int boshqa = s.school.yangiUstoz();
        s.school.ustozbaza[boshqa].familiya = "Nazarova";
        // The second teacher is opened in every slot, so group 2 of G can be placed in her name.
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p)
                s.school.ustozbaza[boshqa].jadval[d].soatlar[p].toqish = s.school.ustozbaza[boshqa].jadval[d].soatlar[p].juftish = 1;
        const int L = s.dars(1, 2), M = s.dars(1, 1), G = s.dars(2, 1);
        s.school.darsbaza[G].guruhlar[2].ustoz = static_cast<uint8_t>(boshqa);
        s.place(L, 1, 1, 1, toq, s.xonaA, 1);
        s.place(L, 1, 1, 1, juft, s.xonaA, 1);
        s.place(M, 1, 2, 2, toq, s.xonaB);
        // Group 1 is locked with room 0; group 2, placed next unlocked, is the second teacher's.
        s.place(G, 1, 3, 3, toq, 0, 1);  // two groups in one half: the first locked
        s.place(G, 2, 3, 3, toq);
        s.open(teachers ? TimetablePage::ustozlar : TimetablePage::sinflar);
        QVERIFY(s.consistent());
        QToolButton* button = teachers ? named<QToolButton>(&s.page, "SpeedButton30") : named<QToolButton>(&s.page, "SpeedButton20");
        s.school.uzgardi = 0;
        // A full copy of the school, taken after the change count is cleared, to compare the grids
        // after the No answer.
        const School oldin = s.school;

        QString asked;
        bool over = false;
        // The handler is registered before the click that opens the modal; it records the text,
        // checks the dialog stands over the main window, and answers No.
        whenModal<MessageDialog>([&](MessageDialog* m) {
            asked = matni(m);
            over = waitsOver(&s.mainWindow, m);
            bos(m, no.toStdString());
        });
        button->click();
        QTRY_VERIFY(backTo(&s.mainWindow));
        QCOMPARE(asked, question);
        QVERIFY(over);
        QVERIFY(s.school.sinfbaza == oldin.sinfbaza);
        QVERIFY(s.school.ustozbaza == oldin.ustozbaza);
        QVERIFY(s.school.xonabaza == oldin.xonabaza);
        QCOMPARE(int(s.school.uzgardi), 0);

        whenModal<MessageDialog>([&](MessageDialog* m) { bos(m, yes.toStdString()); });
        button->click();
        QTRY_VERIFY(backTo(&s.mainWindow));
        QCOMPARE(int(s.school.uzgardi), 1);
        // Locked halves stay, with their locks; the unlocked lesson leaves all three grids.
        QCOMPARE(s.k(1, 1).toqdars[1], L);
        QCOMPARE(s.k(1, 1).juftdars[1], L);
        QCOMPARE(s.k(3, 3).toqdars[1], G);
        QCOMPARE(int(s.k(3, 3).toqqulf[1]), 1);
        QCOMPARE(s.k(2, 2).toqsoni, 0);
        QCOMPARE(s.u(2, 2).toqdars, 0);
        QCOMPARE(s.x(s.xonaB, 2, 2).toqdars, 0);
        QCOMPARE(int(s.school.darsbaza[M].quyilgan[1]), 0);
        // The other group of the lesson is another teacher's: only the class clears it.
        QCOMPARE(s.k(3, 3).toqdars[2], teachers ? G : 0);
        QCOMPARE(int(s.school.darsbaza[G].quyilgan[2]), teachers ? 1 : 0);
        QVERIFY(s.consistent());
        // The page shows it: M's row reads nothing placed.
        QTreeWidget* list = teachers ? named<QTreeWidget>(&s.page, "ustozj") : named<QTreeWidget>(&s.page, "sinfj");
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(ustunSekret).toInt() == M) row = list->topLevelItem(i);
        QVERIFY(row);
        // M has one half and none placed, so its row reads "0/0,5".
        QCOMPARE(row->text(2), QString("0/0,5"));
    }

    // The room choice and substitution windows open filled from the pick, and the half picked
    // decides the week shown.
    void popupOpensRoomChoiceAndSubstitutionForThePick() {
        Sahifa s;
        const int L = s.dars(1, 2), M = s.dars(1, 1);
        s.place(L, 1, 1, 1, toq, s.xonaA);
        s.place(L, 1, 1, 1, juft, s.xonaA);
        s.place(M, 1, 2, 3, juft, s.xonaB);
        s.open(TimetablePage::sinflar);
        TimetablePage& p = s.page;
        QTableWidget* classGrid = named<QTableWidget>(&p, "sinfr");
        QMenu* lessonMenu = named<QMenu>(&p, "PopupMenu2");
        QTableWidget* teacherGrid = named<QTableWidget>(&p, "ustozr");
        QAction* substitute = named<QAction>(&p, "Almashtirish1");
        QWidget* main = &s.mainWindow;

        // The even half of a lesson that fills both: the room is chosen for the whole week.
        rightPress(classGrid, s.mid(classGrid, 1, 1, 20));
        named<QAction>(&p, "Xonanialmashtirish1")->trigger();
        lessonMenu->hide();
        RoomChoiceWindow& room = *s.windows.roomChoiceWindow;
        QVERIFY(waitsOver(main, &room));
        QCOMPARE(named<QLineEdit>(&room, "Edit1")->text(), QString("5-A"));
        QCOMPARE(named<QLineEdit>(&room, "Edit3")->text(), QString("Karimov"));
        QCOMPARE(named<QLineEdit>(&room, "Edit4")->text(), QString("Toq va juft"));
        QCOMPARE(named<QLineEdit>(&room, "Edit5")->text(), QString("Dushanba, 1"));
        QCOMPARE(named<QLineEdit>(&room, "Edit6")->text(), QString("Matematika"));
        // Button2 closes the window, and the test waits until the main window is back in front.
        named<QPushButton>(&room, "Button2")->click();
        QTRY_VERIFY(backTo(main));
        QVERIFY(!room.isVisible());

        // On the teacher grid, M in the even half only: the substitution is for that half.
        s.open(TimetablePage::ustozlar);
        // M sits only in the juft half of Tuesday period 3, so the substitution editor shows week
        // index 1 and locks the combo.
        rightPress(teacherGrid, s.mid(teacherGrid, 2, 3, 20));
        substitute->trigger();
        lessonMenu->hide();
        SubstitutionEditor& sub = *s.windows.substitutionEditor;
        QVERIFY(waitsOver(main, &sub));
        QCOMPARE(sub.findChild<QLineEdit*>("Edit2")->text(), QString("3"));
        QCOMPARE(sub.findChild<QLineEdit*>("Edit3")->text(), QString("Karimov"));
        QCOMPARE(sub.findChild<QLineEdit*>("Edit4")->text(), QString("Matematika"));
        QCOMPARE(sub.findChild<QLineEdit*>("Edit5")->text(), QString("B-2"));
        auto* week = sub.findChild<QComboBox*>("ComboBox4");
        QCOMPARE(week->currentIndex(), 1);
        QVERIFY(!week->isEnabled());
        sub.findChild<QPushButton*>("Button2")->click();
        QTRY_VERIFY(backTo(main));

        // A whole-week lesson leaves the week to choose.
        rightPress(teacherGrid, s.mid(teacherGrid, 1, 1, 20));
        substitute->trigger();
        lessonMenu->hide();
        QVERIFY(waitsOver(main, &sub));
        QCOMPARE(sub.findChild<QLineEdit*>("Edit5")->text(), QString("A-1"));
        QCOMPARE(week->currentIndex(), 0);
        QVERIFY(week->isEnabled());
        sub.findChild<QPushButton*>("Button2")->click();
        QTRY_VERIFY(backTo(main));
        QVERIFY(s.consistent());
    }

    // Making a side-list row current shows that lesson on the teacher grid; moving focus to
    // another control clears the selection and the overlay.
    void sideListDropsItsPickWhenLeftForAnotherControl() {
        Sahifa s;
        QTableWidget* teacherGrid = named<QTableWidget>(&s.page, "ustozr");
        const int L = s.dars(1, 2);
        s.open(TimetablePage::ustozlar);
        QTreeWidget* list = named<QTreeWidget>(&s.page, "ustozj");
        s.mainWindow.activateWindow();
        // Focus events reach widgets only in the active window, so the window is made active
        // before the focus is moved.
        QApplication::setActiveWindow(&s.mainWindow);
        list->setFocus(Qt::MouseFocusReason);
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(s.page.dragState().overlayOn(teacherGrid));
        QCOMPARE(s.page.dragState().overlayDars, L);
        named<QComboBox>(&s.page, "ComboBox5")->setFocus(Qt::TabFocusReason);
        // QTRY_VERIFY waits, as the selection may clear only after the focus-out is processed.
        QTRY_VERIFY(list->selectedItems().isEmpty());
        QVERIFY(!s.page.dragState().overlayOn(teacherGrid));
    }

    // The class page button must lock every half of the class's lessons, whatever their room; the
    // teacher page button must then leave them unlocked.
    void pageButtonsLockTheClassAndTheTeacher() {
        Sahifa s;
        const int L = s.dars(1, 2);
        s.place(L, 1, 1, 1, toq, s.xonaA);
        s.place(L, 1, 4, 4, juft, s.xonaB);
        s.open(TimetablePage::sinflar);
        named<QToolButton>(&s.page, "SpeedButton26")->click();
        QCOMPARE(s.k(1, 1).toqqulf[1], 1);
        QCOMPARE(s.x(s.xonaB, 4, 4).juftqulf, 1);
        QVERIFY(s.consistent());
        s.open(TimetablePage::ustozlar);
        named<QToolButton>(&s.page, "SpeedButton32")->click();
        QCOMPARE(s.k(1, 1).toqqulf[1], 0);
        QCOMPARE(s.u(4, 4).juftqulf, 0);
        QVERIFY(s.consistent());
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(GridDropTest)
#include "grid_drop_test.moc"
