#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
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
    QStringList calls;

#define RECORD(name) \
    void name() override { calls << #name; }
    RECORD(Yaratish1Click)
    RECORD(Ochish1Click)
    RECORD(Saqlash1Click)
    RECORD(Qandaysaqlash1Click)
    RECORD(Chiqish1Click)
    RECORD(Darsjadvalinitozalash1Click)
    RECORD(Sozlash2Click)
    RECORD(Vaqt1Click)
    RECORD(Shrift1Click)
    RECORD(Fonrangi1Click)
    RECORD(Yoriqnoma1Click)
    RECORD(Dasturhaqida1Click)
    RECORD(SpeedButton1Click)
    RECORD(SpeedButton2Click)
    RECORD(SpeedButton4Click)
    RECORD(SpeedButton6Click)
    RECORD(SpeedButton10Click)
    RECORD(SpeedButton11Click)
    RECORD(SpeedButton19Click)
    RECORD(SpeedButton29Click)
    RECORD(SpeedButton50Click)
    RECORD(SpeedButton25Click)
    RECORD(SpeedButton49Click)
#undef RECORD
};

void addRows(QTreeWidget* list, int n) {
    for (int i = 0; i < n; ++i) new QTreeWidgetItem(list, {QString::number(i + 1), QStringLiteral("x%1").arg(i)});
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    School school{Edition::uz};
    std::unique_ptr<Recorder> w;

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
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { w.reset(); }

    void captionFollowsTheEdition_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::newRow("uz") << int(Edition::uz) << QString("Dars jadvali1 - Zenkora Dars jadvali");
        QTest::newRow("ru") << int(Edition::ru) << QString("Расписание1 - Зенкора расписание уроков");
    }
    void captionFollowsTheEdition() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        School s(static_cast<Edition>(edition));
        MainWindow window(s);
        window.show();
        QCOMPARE(window.windowTitle(), caption);
    }

    void menuItemsAndKeysReachTheirHandlers_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("handler");
        QTest::newRow("new") << "Yaratish1" << QKeySequence("Ctrl+Y") << "Yaratish1Click";
        QTest::newRow("open") << "Ochish1" << QKeySequence("Ctrl+O") << "Ochish1Click";
        QTest::newRow("save") << "Saqlash1" << QKeySequence("Ctrl+S") << "Saqlash1Click";
        QTest::newRow("save as") << "Qandaysaqlash1" << QKeySequence("F12") << "Qandaysaqlash1Click";
        QTest::newRow("clear") << "Darsjadvalinitozalash1" << QKeySequence("Ctrl+T")
                               << "Darsjadvalinitozalash1Click";
        QTest::newRow("print") << "Eksport1" << QKeySequence("Ctrl+P") << "SpeedButton11Click";
        QTest::newRow("exit") << "Chiqish1" << QKeySequence("Ctrl+C") << "Chiqish1Click";
        QTest::newRow("settings") << "Sozlash2" << QKeySequence("F2") << "Sozlash2Click";
        QTest::newRow("times") << "Vaqt1" << QKeySequence("Ctrl+V") << "Vaqt1Click";
        QTest::newRow("font") << "Shrift1" << QKeySequence("F3") << "Shrift1Click";
        QTest::newRow("colours") << "Fonrangi1" << QKeySequence("Ctrl+R") << "Fonrangi1Click";
        QTest::newRow("help") << "Yoriqnoma1" << QKeySequence("F1") << "Yoriqnoma1Click";
        QTest::newRow("about") << "Dasturhaqida1" << QKeySequence("Ctrl+D") << "Dasturhaqida1Click";
    }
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
        w->listsPage->sinflist->setFocus();
        press(keys);
        QCOMPARE(w->calls, QStringList{handler});
    }

    void hiddenItemsRunTheMenuCommands_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("handler");
        QTest::newRow("open") << "faylochish1" << "Ochish1Click";
        QTest::newRow("new") << "yaratish3" << "Yaratish1Click";
        QTest::newRow("save") << "saqlash2" << "Saqlash1Click";
        QTest::newRow("save as") << "qandaysaqlash2" << "Qandaysaqlash1Click";
        QTest::newRow("exit") << "chiqish2" << "Chiqish1Click";
        QTest::newRow("print") << "chopetish2" << "SpeedButton11Click";
    }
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
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("subPage");  // loads view or timetable page
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("handlers");
        const QKeySequence ins(Qt::Key_Insert), del(Qt::Key_Delete), print("Ctrl+P");
        QTest::newRow("lists insert") << 0 << 0 << ins << QStringList{"SpeedButton1Click"};
        QTest::newRow("lists delete") << 0 << 0 << del << QStringList{"SpeedButton2Click"};
        QTest::newRow("lesson list insert") << 1 << 1 << ins << QStringList{"SpeedButton4Click"};
        QTest::newRow("curriculum insert") << 1 << 0 << ins << QStringList{};
        QTest::newRow("curriculum delete") << 1 << 0 << del << QStringList{"SpeedButton6Click"};
        QTest::newRow("statement delete") << 1 << 2 << del << QStringList{"SpeedButton6Click"};
        QTest::newRow("timetable insert") << 2 << 0 << ins << QStringList{};
        QTest::newRow("timetable delete") << 2 << 0 << del << QStringList{};
        QTest::newRow("substitutions delete") << 3 << 0 << del << QStringList{};
        QTest::newRow("loads print") << 1 << 0 << print << QStringList{"SpeedButton10Click"};
        QTest::newRow("classes print") << 2 << 0 << print << QStringList{"SpeedButton19Click"};
        QTest::newRow("teachers print") << 2 << 1 << print << QStringList{"SpeedButton29Click"};
        QTest::newRow("rooms print") << 2 << 2 << print << QStringList{"SpeedButton50Click"};
        QTest::newRow("school print") << 2 << 3 << print << QStringList{"SpeedButton25Click"};
        QTest::newRow("substitutions print") << 3 << 0 << print << QStringList{"SpeedButton49Click"};
    }
    void pageKeysFollowThePage() {
        QFETCH(int, page);
        QFETCH(int, subPage);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, handlers);
        if (page == 1) w->loadPage->TabSet2->setCurrentIndex(subPage);
        w->TabbedNotebook1->setCurrentIndex(page);
        if (page == 2) named<QTabWidget>(w->timetablePage, "TabbedNotebook2")->setCurrentIndex(subPage);
        w->calls.clear();
        w->activateWindow();
        w->setFocus();
        press(keys);
        QCOMPARE(w->calls, handlers);
    }

    void selectAllTakesTheListOfThePage() {
        addRows(w->listsPage->fanlist, 3);
        w->listsPage->TabSet1->setCurrentIndex(1);
        press(QKeySequence("Ctrl+A"));
        QCOMPARE(w->listsPage->fanlist->selectedItems().size(), 3);
        QCOMPARE(QApplication::focusWidget(), w->listsPage->fanlist);

        school.zamensoni = 2;  // the page lists the table as it is entered
        w->TabbedNotebook1->setCurrentIndex(3);
        press(QKeySequence("Ctrl+A"));
        QCOMPARE(w->substitutionsPage->zamenlist->selectedItems().size(), 2);

        // The timetable page has no list to select.
        school.darssoni = 1;
        w->TabbedNotebook1->setCurrentIndex(2);
        w->substitutionsPage->zamenlist->clearSelection();
        w->setFocus();
        press(QKeySequence("Ctrl+A"));
        QCOMPARE(w->substitutionsPage->zamenlist->selectedItems().size(), 0);
    }

    void pageSwitchShowsThePageAndItsCount() {
        addRows(w->listsPage->sinflist, 4);
        school.zamensoni = 2;  // the page lists the table as it is entered
        school.sinfsoni = 4;
        w->TabbedNotebook1->setCurrentIndex(3);
        QVERIFY(w->substitutionsPage->isVisible());
        QCOMPARE(w->statusText(1), QString("Hammasi: 2 ta"));
        w->TabbedNotebook1->setCurrentIndex(0);
        QVERIFY(w->listsPage->sinflist->isVisible());
        QCOMPARE(w->statusText(1), QString("Hammasi: 4 ta"));
        w->TabbedNotebook1->setCurrentIndex(1);
        QVERIFY(w->loadPage->reja->isVisible());
        QCOMPARE(w->statusText(1), QString("Hammasi: 4 ta"));
        // Clicking the page tabs empties the hint panel.
        w->setStatusText(0, "hint");
        w->TabbedNotebook1Click();
        QCOMPARE(w->statusText(0), QString());
        // The busy cursor of the switch is gone afterwards.
        QCOMPARE(w->platform().cursors.screenSlot(), 0);
    }

    void timetablePageIsEmptyWithoutLessons() {
        w->TabbedNotebook1->setCurrentIndex(2);
        QVERIFY(!named<QTabWidget>(w->timetablePage, "TabbedNotebook2")->isVisible());
        w->TabbedNotebook1->setCurrentIndex(0);
        school.darssoni = 3;
        w->loadPage->Panel10->setText("Ustoz");
        w->TabbedNotebook1->setCurrentIndex(2);
        QVERIFY(named<QTabWidget>(w->timetablePage, "TabbedNotebook2")->isVisible());
        QCOMPARE(named<QTabWidget>(w->timetablePage, "TabbedNotebook2")->currentIndex(), int(TimetablePage::ustozlar));
    }

    void curriculumIsRebuiltOnceAfterAChange() {
        addRows(w->listsPage->sinflist, 2);
        auto* subject = new QTreeWidgetItem(w->listsPage->fanlist, {"1", "Matematika", "5", "Aniq fanlar"});
        Q_UNUSED(subject);
        school.sinfsoni = 2;
        school.fansoni = 1;
        school.rejauzgardi = 1;
        w->TabbedNotebook1->setCurrentIndex(1);
        QTableWidget* reja = w->loadPage->reja;
        QCOMPARE(reja->columnCount(), 6);
        QCOMPARE(reja->rowCount(), 3);
        QCOMPARE(reja->item(2, 2)->text(), QString(" Matematika"));
        QCOMPARE(reja->item(2, 1)->text(), QString("Aniq fanlar"));
        QCOMPARE(reja->item(1, 4)->text(), QString(" x0"));
        QCOMPARE(reja->columnWidth(4), 32);
        QCOMPARE(school.rejauzgardi, uint8_t(0));
        // A second entry without changes leaves the grid alone.
        reja->item(2, 2)->setText("kept");
        w->TabbedNotebook1->setCurrentIndex(0);
        w->TabbedNotebook1->setCurrentIndex(1);
        QCOMPARE(reja->item(2, 2)->text(), QString("kept"));
    }

    void resizeGivesCellWidthsWithoutWrapping_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cell");
        QTest::newRow("850") << 850 << 128;    // N(770 / 6)
        QTest::newRow("1700") << 1700 << 270;  // past a byte's reach
        QTest::newRow("2000") << 2000 << 320;
    }
    void resizeGivesCellWidthsWithoutWrapping() {
        QFETCH(int, width);
        QFETCH(int, cell);
        w->FormCanResize(width, 639);
        QCOMPARE(w->katakeni, cell);
        QCOMPARE(w->katak.width(), cell + 3);
        QCOMPARE(w->katak.height(), 32);
        for (QTableWidget* grid : {named<QTableWidget>(w->timetablePage, "sinfr"), named<QTableWidget>(w->timetablePage, "ustozr"), named<QTableWidget>(w->timetablePage, "xonar")})
            for (int day = 1; day <= 6; ++day) QCOMPARE(grid->columnWidth(day), cell + 1);
        QCOMPARE(w->statusPanel(0)->width(), width - 120);
        QCOMPARE(w->statusPanel(1)->width(), 100);
        QCOMPARE(w->loadPage->Panel1->width(), width - 525);
    }

    void narrowProposalOnlyMovesTheFilterStrips() {
        w->FormCanResize(850, 639);
        w->FormCanResize(400, 639);
        QCOMPARE(w->katakeni, 128);
        QCOMPARE(w->statusPanel(0)->width(), 730);
        QCOMPARE(w->substitutionsPage->Panel14->width(), 90);  // 400 - 310
    }

    void schoolPageCellFollowsItsDaySection() {
        TimetablePage* t = w->timetablePage;
        named<QTabWidget>(t, "TabbedNotebook2")->setCurrentIndex(TimetablePage::maktab);
        named<QHeaderView>(t, "HeaderControl1")->resizeSection(6, 300);
        named<QTableWidget>(t, "umumiyr")->setColumnCount(2 + 6 * 8);
        w->FormCanResize(850, 639);
        QCOMPARE(w->katak.width(), 39);  // N(300 / 8) + 1, 37.5 going to 38
        QCOMPARE(w->katakeni, 36);
    }

    void windowTracksTheRealResize() {
        w->resize(1000, 700);
        // The rule reads the outer width, frame included.
        QTRY_COMPARE(w->katakeni, roundHalfEven((w->frameGeometry().width() - 80) / 6.0));
        QVERIFY(w->katakeni >= 153);
    }

    void gridsOfThePagesHaveTheirColumns() {
        QCOMPARE(w->listsPage->sinflist->columnCount(), 7);
        QVERIFY(w->listsPage->sinflist->isColumnHidden(6));
        QCOMPARE(w->listsPage->sinflist->headerItem()->text(1), QString("Sinflar"));
        QCOMPARE(w->listsPage->ustozlist->columnCount(), 9);
        QCOMPARE(w->listsPage->uquvchilist->columnCount(), 8);
        QCOMPARE(w->loadPage->syuk->columnCount(), 14);
        QVERIFY(w->loadPage->syuk->isColumnHidden(12) && w->loadPage->syuk->isColumnHidden(13));
        QCOMPARE(w->loadPage->syuk->columnWidth(0), 35);
        QCOMPARE(named<QTreeWidget>(w->timetablePage, "sinfj")->columnCount(), 13);
        QCOMPARE(named<QTreeWidget>(w->timetablePage, "sinfj")->columnWidth(2), 50);
        QCOMPARE(w->substitutionsPage->zamenlist->columnCount(), 9);
        QVERIFY(w->substitutionsPage->zamenlist->isColumnHidden(8));
        QCOMPARE(named<QTableWidget>(w->timetablePage, "sinfr")->columnCount(), 7);
        QCOMPARE(named<QTableWidget>(w->timetablePage, "sinfr")->rowCount(), 15);
    }

    void hintsFollowTheMouse() {
        auto* lock = w->findChild<QWidget*>("SpeedButton26");
        QVERIFY(lock);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(lock, &enter);
        QCOMPARE(w->statusText(0), QString(" Sinfning jadvalga joylangan darslarini avtomatik qulflash"));
        QApplication::sendEvent(w->substitutionsPage->zamenlist, &enter);
        QCOMPARE(w->statusText(0), QString());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
