/*
 * Drives the main window through its menus, shortcut keys, page switches, resize rule and
 * frame-hiding buttons, and checks the effects on child widgets looked up by object name through
 * named. A Recorder subclass overrides the command handlers, so triggering an action or pressing a
 * key only appends the handler's name to a list, and each test compares exactly which handlers
 * were reached. Before each test, init resets the uz-edition School and builds a shown, active
 * Recorder on it, and cleanup destroys it. Tests change School counters directly and then call
 * showPage so that the page reads them on entry.
 */
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "engine/school/school.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/platform/platform.h"
#include "ui/mainwindow/main_window.h"
#include "ui/substitutions/substitutions_page.h"
#include "window_checks.h"

using namespace zenkora;

namespace {

// The main window with every command handler replaced by a note of its name.
class Recorder : public MainWindow {
public:
    using MainWindow::MainWindow;
    // Handler names in the order they ran; tests clear it between steps so that each comparison
    // sees only the calls made by the step just taken.
    QStringList calls;

// Each expansion defines an override that appends the stringised handler name; the #undef after
// the list keeps the macro out of the rest of the file.
#define RECORD(name) \
    void name() override { calls << #name; }
    RECORD(newDocument)
    RECORD(openDocument)
    RECORD(saveDocument)
    RECORD(saveDocumentAs)
    RECORD(exitProgram)
    RECORD(clearTimetable)
    RECORD(openSettings)
    RECORD(openLessonTimes)
    RECORD(chooseListFont)
    RECORD(openColours)
    RECORD(openHelp)
    RECORD(showAbout)
    RECORD(addListEntry)
    RECORD(deleteListEntries)
    RECORD(addLesson)
    RECORD(clearOrDeleteLoads)
    RECORD(printLoads)
    RECORD(printList)
    RECORD(printClassTimetable)
    RECORD(printTeacherTimetable)
    RECORD(printRoomTimetable)
    RECORD(printSchoolOverview)
    RECORD(printSubstitutions)
#undef RECORD
};

// Appends n items whose first column counts from 1 and whose second is "x" plus a zero-based
// index; n = 2 gives rows "1"/"x0" and "2"/"x1". Passing the list to the item constructor attaches
// each item to it, so nothing is kept here.
void addRows(QTreeWidget* list, int n) {
    for (int i = 0; i < n; ++i) new QTreeWidgetItem(list, {QString::number(i + 1), QStringLiteral("x%1").arg(i)});
}

}  // namespace

// Each test gets a fresh school and window from init; the data functions only fill their tables
// and touch neither.
class MainWindowTest : public QObject {
    Q_OBJECT

    School school{Edition::uz};
    // Held by pointer so that cleanup can destroy the window and init can build a new one on the
    // reset school for the next test.
    std::unique_ptr<Recorder> w;

    // Sends the keys to the focused widget when there is one, otherwise to the window, so that
    // shortcuts are tested from where a user's key would arrive.
    void press(const QKeySequence& keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keySequence(target, keys);
    }

private slots:
    void init() {
        school = School(Edition::uz);
        w = std::make_unique<Recorder>(school);
        w->show();
        QApplication::setActiveWindow(w.get());
        // If the window never becomes active, the check fails in init and the test does not run,
        // instead of later key presses going nowhere.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { w.reset(); }

    void captionFollowsTheEdition_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::newRow("uz") << int(Edition::uz) << QString("Dars jadvali1 - Zenkora Dars jadvali");
        QTest::newRow("ru") << int(Edition::ru) << QString("Расписание1 - Зенкора расписание уроков");
    }
    // Builds its own School and a plain MainWindow rather than a Recorder, because only the
    // caption is read; the expected caption joins the document name and the edition's program
    // title with " - ".
    void captionFollowsTheEdition() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        School s(static_cast<Edition>(edition));
        MainWindow window(s);
        window.show();
        QCOMPARE(window.windowTitle(), caption);
    }

    // Each row pairs an action's object name with its expected shortcut and the handler it must
    // reach.
    void menuItemsAndKeysReachTheirHandlers_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("handler");
        QTest::newRow("new") << "Yaratish1" << QKeySequence("Ctrl+Y") << "newDocument";
        QTest::newRow("open") << "Ochish1" << QKeySequence("Ctrl+O") << "openDocument";
        QTest::newRow("save") << "Saqlash1" << QKeySequence("Ctrl+S") << "saveDocument";
        QTest::newRow("save as") << "Qandaysaqlash1" << QKeySequence("F12") << "saveDocumentAs";
        QTest::newRow("clear") << "Darsjadvalinitozalash1" << QKeySequence("Ctrl+T")
                               << "clearTimetable";
        QTest::newRow("print") << "Eksport1" << QKeySequence("Ctrl+P") << "printList";
        QTest::newRow("exit") << "Chiqish1" << QKeySequence("Ctrl+C") << "exitProgram";
        QTest::newRow("settings") << "Sozlash2" << QKeySequence("F2") << "openSettings";
        QTest::newRow("times") << "Vaqt1" << QKeySequence("Ctrl+V") << "openLessonTimes";
        QTest::newRow("font") << "Shrift1" << QKeySequence("F3") << "chooseListFont";
        QTest::newRow("colours") << "Fonrangi1" << QKeySequence("Ctrl+R") << "openColours";
        QTest::newRow("help") << "Yoriqnoma1" << QKeySequence("F1") << "openHelp";
        QTest::newRow("about") << "Dasturhaqida1" << QKeySequence("Ctrl+D") << "showAbout";
    }
    // Checks both routes to a handler: triggering the action directly and pressing its shortcut.
    // The list is cleared in between, so the second comparison sees only the key press.
    void menuItemsAndKeysReachTheirHandlers() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, handler);
        auto* item = w->findChild<QAction*>(action);
        QVERIFY2(item, qPrintable(action));
        QCOMPARE(item->shortcut(), keys);
        item->trigger();
        QCOMPARE(w->calls, QStringList{handler});
        w->calls.clear();
        // The key works wherever the focus is in the window, here in a list.
        named<QTreeWidget>(w->listsPage(), "sinflist")->setFocus();
        // Focus is on sinflist here, so press delivers the keys to that list rather than to the
        // window.
        press(keys);
        QCOMPARE(w->calls, QStringList{handler});
    }

    // Object names of the hidden actions and the handlers they share with the visible menu items;
    // their shortcuts are not checked.
    void hiddenItemsRunTheMenuCommands_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("handler");
        QTest::newRow("open") << "faylochish1" << "openDocument";
        QTest::newRow("new") << "yaratish3" << "newDocument";
        QTest::newRow("save") << "saqlash2" << "saveDocument";
        QTest::newRow("save as") << "qandaysaqlash2" << "saveDocumentAs";
        QTest::newRow("exit") << "chiqish2" << "exitProgram";
        QTest::newRow("print") << "chopetish2" << "printList";
    }
    // A missing action fails the check before trigger is reached.
    void hiddenItemsRunTheMenuCommands() {
        QFETCH(QString, action);
        QFETCH(QString, handler);
        auto* item = w->findChild<QAction*>(action);
        QVERIFY(item);
        item->trigger();
        QCOMPARE(w->calls, QStringList{handler});
    }

    // Insert, Delete and Ctrl+P act by the page shown.
    void pageKeysFollowThePage_data() {
        // Main page index: 0 lists, 1 loads, 2 timetable, 3 substitutions, as used with showPage
        // here.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("subPage");  // loads view or timetable page
        QTest::addColumn<QKeySequence>("keys");
        // An empty list means the key must reach no handler at all on that page.
        QTest::addColumn<QStringList>("handlers");
        const QKeySequence ins(Qt::Key_Insert), del(Qt::Key_Delete), print("Ctrl+P");
        QTest::newRow("lists insert") << 0 << 0 << ins << QStringList{"addListEntry"};
        QTest::newRow("lists delete") << 0 << 0 << del << QStringList{"deleteListEntries"};
        QTest::newRow("lesson list insert") << 1 << 1 << ins << QStringList{"addLesson"};
        // Insert on the curriculum view reaches nothing, while on the lesson-list view of the same
        // page it reaches addLesson.
        QTest::newRow("curriculum insert") << 1 << 0 << ins << QStringList{};
        QTest::newRow("curriculum delete") << 1 << 0 << del << QStringList{"clearOrDeleteLoads"};
        QTest::newRow("statement delete") << 1 << 2 << del << QStringList{"clearOrDeleteLoads"};
        QTest::newRow("timetable insert") << 2 << 0 << ins << QStringList{};
        QTest::newRow("timetable delete") << 2 << 0 << del << QStringList{};
        QTest::newRow("substitutions delete") << 3 << 0 << del << QStringList{};
        QTest::newRow("loads print") << 1 << 0 << print << QStringList{"printLoads"};
        QTest::newRow("classes print") << 2 << 0 << print << QStringList{"printClassTimetable"};
        QTest::newRow("teachers print") << 2 << 1 << print << QStringList{"printTeacherTimetable"};
        QTest::newRow("rooms print") << 2 << 2 << print << QStringList{"printRoomTimetable"};
        QTest::newRow("school print") << 2 << 3 << print << QStringList{"printSchoolOverview"};
        QTest::newRow("substitutions print") << 3 << 0 << print << QStringList{"printSubstitutions"};
    }
    void pageKeysFollowThePage() {
        QFETCH(int, page);
        QFETCH(int, subPage);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, handlers);
        // On the load page the sub-page tab is set before showPage, and on the timetable page the
        // notebook tab is set after it.
        if (page == 1) named<QTabBar>(w->loadPage(), "TabSet2")->setCurrentIndex(subPage);
        w->showPage(page);
        if (page == 2) named<QTabWidget>(w->timetablePage(), "TabbedNotebook2")->setCurrentIndex(subPage);
        // Anything run while switching pages is dropped, so that only the key press is compared.
        w->calls.clear();
        w->activateWindow();
        // The window itself gets the focus, so that no list of the page receives the keys first.
        w->setFocus();
        press(keys);
        QCOMPARE(w->calls, handlers);
    }

    // Ctrl+A selects every row of the list that belongs to the page shown. On the subjects tab it
    // selects all three fanlist rows and moves the focus there. On the substitutions page it
    // selects the two entries that zamensoni gives. On the timetable page it leaves zamenlist
    // unselected.
    void selectAllTakesTheListOfThePage() {
        addRows(named<QTreeWidget>(w->listsPage(), "fanlist"), 3);
        named<QTabBar>(w->listsPage(), "TabSet1")->setCurrentIndex(1);
        press(QKeySequence("Ctrl+A"));
        QCOMPARE(named<QTreeWidget>(w->listsPage(), "fanlist")->selectedItems().size(), 3);
        QCOMPARE(QApplication::focusWidget(), named<QTreeWidget>(w->listsPage(), "fanlist"));

        school.zamensoni = 2;  // the page lists the table as it is entered
        w->showPage(3);
        press(QKeySequence("Ctrl+A"));
        QCOMPARE(named<QTreeWidget>(w->substitutionsPage(), "zamenlist")->selectedItems().size(), 2);

        // The timetable page has no list to select.
        school.darssoni = 1;
        // darssoni was set to 1 just above so that the timetable page has lessons to show before
        // it is entered.
        w->showPage(2);
        // The selection left from the previous step is cleared, so a count of 0 can only mean that
        // Ctrl+A did not reach zamenlist.
        named<QTreeWidget>(w->substitutionsPage(), "zamenlist")->clearSelection();
        w->setFocus();
        press(QKeySequence("Ctrl+A"));
        QCOMPARE(named<QTreeWidget>(w->substitutionsPage(), "zamenlist")->selectedItems().size(), 0);
    }

    // Status panel 1 shows the row count of the page shown: 2 from zamensoni on substitutions, and
    // 4 from sinfsoni on both the lists page and the load page.
    void pageSwitchShowsThePageAndItsCount() {
        addRows(named<QTreeWidget>(w->listsPage(), "sinflist"), 4);
        school.zamensoni = 2;  // the page lists the table as it is entered
        school.sinfsoni = 4;
        w->showPage(3);
        QVERIFY(w->substitutionsPage()->isVisible());
        QCOMPARE(w->statusText(1), QString("Hammasi: 2 ta"));
        w->showPage(0);
        QVERIFY(named<QTreeWidget>(w->listsPage(), "sinflist")->isVisible());
        QCOMPARE(w->statusText(1), QString("Hammasi: 4 ta"));
        w->showPage(1);
        QVERIFY(named<QTableWidget>(w->loadPage(), "reja")->isVisible());
        QCOMPARE(w->statusText(1), QString("Hammasi: 4 ta"));
        // Clicking the page tabs empties the hint panel.
        w->setStatusText(0, "hint");
        // The signal is emitted directly so that the hint is cleared by the tab handler without a
        // real mouse click.
        emit named<QTabWidget>(w.get(), "TabbedNotebook1")->tabBarClicked(0);
        QCOMPARE(w->statusText(0), QString());
        // The busy cursor of the switch is gone afterwards.
        QCOMPARE(w->platform().cursors.screenSlot(), 0);
    }

    // With darssoni at 0 the timetable notebook stays hidden. After darssoni is set to 3 and
    // Panel10's caption to "Ustoz", entering the page again must show the notebook opened on the
    // ustozlar tab.
    void timetablePageIsEmptyWithoutLessons() {
        w->showPage(2);
        QVERIFY(!named<QTabWidget>(w->timetablePage(), "TabbedNotebook2")->isVisible());
        w->showPage(0);
        school.darssoni = 3;
        named<QPushButton>(w->loadPage(), "Panel10")->setText("Ustoz");
        w->showPage(2);
        QVERIFY(named<QTabWidget>(w->timetablePage(), "TabbedNotebook2")->isVisible());
        QCOMPARE(named<QTabWidget>(w->timetablePage(), "TabbedNotebook2")->currentIndex(), int(TimetablePage::ustozlar));
    }

    // Entering the load page with rejauzgardi set must rebuild reja for 2 classes and 1 subject
    // and clear the flag. The grid gets 6 columns and 3 rows, the subject is in row 2 with its
    // group in column 1 and its name, with a leading space, in column 2. The first class " x0"
    // heads column 4, which is 32 wide.
    void curriculumIsRebuiltOnceAfterAChange() {
        addRows(named<QTreeWidget>(w->listsPage(), "sinflist"), 2);
        auto* subject = new QTreeWidgetItem(named<QTreeWidget>(w->listsPage(), "fanlist"), {"1", "Matematika", "5", "Aniq fanlar"});
        // The item belongs to fanlist; the pointer is only kept for readability.
        Q_UNUSED(subject);
        school.sinfsoni = 2;
        school.fansoni = 1;
        school.rejauzgardi = 1;
        w->showPage(1);
        QTableWidget* reja = named<QTableWidget>(w->loadPage(), "reja");
        QCOMPARE(reja->columnCount(), 6);
        QCOMPARE(reja->rowCount(), 3);
        QCOMPARE(reja->item(2, 2)->text(), QString(" Matematika"));
        QCOMPARE(reja->item(2, 1)->text(), QString("Aniq fanlar"));
        QCOMPARE(reja->item(1, 4)->text(), QString(" x0"));
        QCOMPARE(reja->columnWidth(4), 32);
        QCOMPARE(school.rejauzgardi, uint8_t(0));
        // A second entry without changes leaves the grid alone.
        reja->item(2, 2)->setText("kept");
        // Leaving and re-entering with the flag still at 0 must keep the edited cell text, showing
        // that no rebuild ran.
        w->showPage(0);
        w->showPage(1);
        QCOMPARE(reja->item(2, 2)->text(), QString("kept"));
    }

    // Expected cell width is (width − 80) / 6 rounded: 850 gives 770 / 6 = 128.3, so 128; 1700
    // gives 1620 / 6 = 270, more than 255; 2000 gives 1920 / 6 = 320.
    void resizeGivesCellWidthsWithoutWrapping_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cell");
        QTest::newRow("850") << 850 << 128;    // N(770 / 6)
        QTest::newRow("1700") << 1700 << 270;  // past a byte's reach
        QTest::newRow("2000") << 2000 << 320;
    }
    // Applies the rule directly with height 639. Every day column 1–6 of the class, teacher and
    // room grids must be one wider than katakeni. Status panel 0 must be width − 120 wide and
    // Panel1 width − 525, so 730 and 325 at 850.
    void resizeGivesCellWidthsWithoutWrapping() {
        QFETCH(int, width);
        QFETCH(int, cell);
        w->applyResizeRule(width, 639);
        QCOMPARE(w->katakeni, cell);
        for (QTableWidget* grid : {named<QTableWidget>(w->timetablePage(), "sinfr"), named<QTableWidget>(w->timetablePage(), "ustozr"), named<QTableWidget>(w->timetablePage(), "xonar")})
            for (int day = 1; day <= 6; ++day) QCOMPARE(grid->columnWidth(day), cell + 1);
        QCOMPARE(named<QLabel>(w.get(), "StatusPanel0")->width(), width - 120);
        QCOMPARE(named<QLabel>(w.get(), "StatusPanel1")->width(), 100);
        QCOMPARE(named<QWidget>(w->loadPage(), "Panel1")->width(), width - 525);
    }

    // A proposal of 400 after 850 leaves katakeni at 128 and status panel 0 at 730, and only
    // Panel14 follows the new width as 400 − 310 = 90.
    void narrowProposalOnlyMovesTheFilterStrips() {
        w->applyResizeRule(850, 639);
        w->applyResizeRule(400, 639);
        QCOMPARE(w->katakeni, 128);
        QCOMPARE(named<QLabel>(w.get(), "StatusPanel0")->width(), 730);
        QCOMPARE(named<QWidget>(w->substitutionsPage(), "Panel14")->width(), 90);  // 400 - 310
    }

    // The overview's periods paint at their own columns' width: its day sections do not
    // narrow the week grids' days.
    void schoolPageLeavesTheWeekGridsTheirDays() {
        // Shows the overview tab, widens header section 6 to 300 and gives umumiyr 2 + 6 × 8 = 50
        // columns. The week grids' day columns must still come out as 128 + 1 = 129.
        TimetablePage* t = w->timetablePage();
        named<QTabWidget>(t, "TabbedNotebook2")->setCurrentIndex(TimetablePage::maktab);
        named<QHeaderView>(t, "HeaderControl1")->resizeSection(6, 300);
        named<QTableWidget>(t, "umumiyr")->setColumnCount(2 + 6 * 8);
        w->applyResizeRule(850, 639);
        QCOMPARE(w->katakeni, 128);
        for (const char* grid : {"sinfr", "ustozr", "xonar"})
            for (int day = 1; day <= 6; ++day) QCOMPARE(named<QTableWidget>(t, grid)->columnWidth(day), 129);
    }

    // QTRY_COMPARE keeps the event loop running until the real resize has reached the rule.
    void windowTracksTheRealResize() {
        w->resize(1000, 700);
        // The rule reads the outer width, frame included.
        QTRY_COMPARE(w->katakeni, roundHalfEven((w->frameGeometry().width() - 80) / 6.0));
        // The frame is at least 1000 wide, so the cell is at least (1000 − 80) / 6 = 153.3,
        // rounded to 153.
        QVERIFY(w->katakeni >= 153);
    }

    // Fixed column layouts of the page grids, including the hidden trailing columns of sinflist,
    // syuk and zamenlist.
    void gridsOfThePagesHaveTheirColumns() {
        QCOMPARE(named<QTreeWidget>(w->listsPage(), "sinflist")->columnCount(), 7);
        QVERIFY(named<QTreeWidget>(w->listsPage(), "sinflist")->isColumnHidden(6));
        QCOMPARE(named<QTreeWidget>(w->listsPage(), "sinflist")->headerItem()->text(1), QString("Sinflar"));
        QCOMPARE(named<QTreeWidget>(w->listsPage(), "ustozlist")->columnCount(), 9);
        QCOMPARE(named<QTreeWidget>(w->listsPage(), "uquvchilist")->columnCount(), 8);
        QCOMPARE(named<QTreeWidget>(w->loadPage(), "syuk")->columnCount(), 14);
        QVERIFY(named<QTreeWidget>(w->loadPage(), "syuk")->isColumnHidden(12) && named<QTreeWidget>(w->loadPage(), "syuk")->isColumnHidden(13));
        QCOMPARE(named<QTreeWidget>(w->loadPage(), "syuk")->columnWidth(0), 35);
        QCOMPARE(named<QTreeWidget>(w->timetablePage(), "sinfj")->columnCount(), 13);
        QCOMPARE(named<QTreeWidget>(w->timetablePage(), "sinfj")->columnWidth(2), 50);
        QCOMPARE(named<QTreeWidget>(w->substitutionsPage(), "zamenlist")->columnCount(), 9);
        QVERIFY(named<QTreeWidget>(w->substitutionsPage(), "zamenlist")->isColumnHidden(8));
        QCOMPARE(named<QTableWidget>(w->timetablePage(), "sinfr")->columnCount(), 7);
        QCOMPARE(named<QTableWidget>(w->timetablePage(), "sinfr")->rowCount(), 15);
    }

    // An expand button of any timetable view gives the timetable the screen: the menus,
    // the class and teacher tab strips and the status bar go and the window is maximised;
    // pressed again, from another view, they come back and the window stays as it is.
    void expandButtonsHideAndBringBackTheFrame() {
        w->showPage(MainWindow::darsJadvali);
        QTabBar* classTabs = named<QTabBar>(w->timetablePage(), "TabControl4");
        QTabBar* teacherTabs = named<QTabBar>(w->timetablePage(), "TabControl5");
        // True only when every top-level menu action, the status bar and both tab strips all have
        // the visibility asked for.
        const auto frameShown = [&](bool shown) {
            for (QAction* menu : w->menuBar()->actions())
                if (menu->isVisible() != shown) return false;
            return !w->statusBar()->isHidden() == shown && !classTabs->isHidden() == shown &&
                   !teacherTabs->isHidden() == shown;
        };
        QVERIFY(frameShown(true));
        QVERIFY(!w->isMaximized());
        named<QToolButton>(w->timetablePage(), "SpeedButton17")->click();
        QVERIFY(frameShown(false));
        QVERIFY(w->isMaximized());
        named<QToolButton>(w->timetablePage(), "SpeedButton45")->click();
        QVERIFY(frameShown(true));
        QVERIFY(w->isMaximized());
    }

    void hintsFollowTheMouse() {
        // A missing button fails the check before any event is sent.
        auto* lock = w->findChild<QWidget*>("SpeedButton26");
        QVERIFY(lock);
        // The same Enter event is reused for both widgets; sendEvent delivers it at once, so each
        // status text is read after its own event.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(lock, &enter);
        QCOMPARE(w->statusText(0), QString(" Sinfning jadvalga joylangan darslarini avtomatik qulflash"));
        QApplication::sendEvent(named<QTreeWidget>(w->substitutionsPage(), "zamenlist"), &enter);
        QCOMPARE(w->statusText(0), QString());
    }
};

// QTEST_MAIN supplies the main function and the application object; the moc include is needed
// because the Q_OBJECT test class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
