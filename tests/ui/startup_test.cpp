/*
 * Checks how the program's windows come into being and how start-up reaches the main window, all
 * on one WindowSet built over a School. The splash window's ticks drive start-up: most checks stop
 * its timer and call tick() by hand, so that each step is counted exactly, and one lets the real
 * timer run. The other slots check what each window has before any tick (close pictures, grids,
 * the splash's shape), and how the about window, settings window, help page, second instance and
 * cursor slots behave. Helpers such as named, katak, waitsOver and backTo come from the shared
 * window checks.
 */
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "fake_programs.h"
#include "window_checks.h"
#include "engine/school/school.h"
#include "ui/builder/search_window.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_editor_grid.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/load/transfer_wizard.h"
#include "ui/reports/print_wizard.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/grid/timetable_page.h"
#include "ui/platform/media_paths.h"
#include "ui/mainwindow/about_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/settings/settings_window.h"
#include "ui/widgets/tool_icons.h"
#include "ui/mainwindow/window_set.h"

using namespace zenkora;

namespace {

// Counts the top-level widgets with this object name, so that a window made twice would show up as
// 2.
int windowsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) ++n;
    return n;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Every window of the set exists from construction on, is a top-level window and is hidden
    // until start-up shows it.
    void windowsAreMadeOnceInTheirOrder() {
        School school;
        WindowSet w(school);
        QStringList names;
        for (QWidget* window : w.all()) {
            names << window->objectName();
            QVERIFY2(window->isWindow(), qPrintable(window->objectName()));
            QVERIFY(!window->isVisible());
        }
        // Thirty names in the order all() gives them; Form19 and Form27 are not among them, and
        // Form20 comes between Form30 and Form31.
        QCOMPARE(names, QStringList({"Form1",  "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",
                                     "Form9",  "Form10", "Form11", "Form12", "Form13", "Form14", "Form15", "Form16",
                                     "Form17", "Form18", "Form21", "Form22", "Form23", "Form24", "Form25", "Form26",
                                     "Form28", "Form29", "Form30", "Form20", "Form31", "Form32"}));
    }

    void startsWithTheUntitledDocumentAfterTheEighthTick_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::newRow("uz") << int(Edition::uz) << QString("Dars jadvali1 - Zenkora Dars jadvali");
        QTest::newRow("ru") << int(Edition::ru) << QString("Расписание1 - Зенкора расписание уроков");
    }
    void startsWithTheUntitledDocumentAfterTheEighthTick() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        School school(static_cast<Edition>(edition));
        school.uzgardi = 1;  // leftovers that the first tick puts right
        school.nomsiz = 0;
        school.jadvalnomi = "eski";
        school.sozlamalar.ishkuni = 3;
        QApplication::clipboard()->setText("the user's own work");
        WindowSet w(school);
        // With the timer stopped, only the hand-made tick() calls below move start-up on, so the
        // eighth tick can be told from the seventh.
        w.splashWindow->stopTicks();
        w.splashWindow->show();
        // Seven ticks leave the main window hidden and the splash still up.
        for (int tick = 1; tick <= 7; ++tick) {
            w.splashWindow->tick();
            QVERIFY2(!w.mainWindow->isVisible(), "shown before the eighth tick");
        }
        QVERIFY(w.splashWindow->isVisible());
        QVERIFY(!named<QLabel>(w.splashWindow, "Image1")->pixmap().isNull());
        w.splashWindow->tick();
        QVERIFY(w.mainWindow->isVisible());
        QVERIFY(!w.splashWindow->isVisible());
        // Hidden for good, it gives its picture back.
        QVERIFY(named<QLabel>(w.splashWindow, "Image1")->pixmap().isNull());
        QCOMPARE(w.mainWindow->windowTitle(), caption);
        QCOMPARE(school.uzgardi, uint8_t(0));
        QCOMPARE(school.nomsiz, uint8_t(1));
        QCOMPARE(school.sozlamalar.ishkuni, uint8_t(6));
        // Start-up leaves what the user copied elsewhere alone.
        QCOMPARE(QApplication::clipboard()->text(), QString("the user's own work"));
        // The ticks after the eighth do nothing more: each counts on to 9 or 10, and the
        // tenth puts it back to 9, so between ticks it rests at 9.
        QList<int> counter;
        for (int tick = 0; tick < 5; ++tick) {
            w.splashWindow->tick();
            counter << w.splashWindow->tickCount;
        }
        QCOMPARE(counter, QList<int>({9, 9, 9, 9, 9}));
        QVERIFY(w.mainWindow->isVisible());
    }

    // Unlike the other checks, this one leaves the timer running: at 100 ms a tick, eight ticks
    // take about 800 ms, well within the 3000 ms wait.
    void theRealTimerFinishesTheStart() {
        School school;
        WindowSet w(school);
        w.splashWindow->show();
        QCOMPARE(named<QTimer>(w.splashWindow, "Timer1")->interval(), 100);
        QTRY_VERIFY_WITH_TIMEOUT(w.mainWindow->isVisible(), 3000);
        QVERIFY(!w.splashWindow->isVisible());
    }

    // Two hand-made ticks are enough for the headers; the main window is never shown.
    void secondTickWritesTheGridHeaders() {
        School school;
        WindowSet w(school);
        w.splashWindow->stopTicks();
        w.splashWindow->tick();
        w.splashWindow->tick();
        TimetablePage* t = w.mainWindow->timetablePage();
        // The class, teacher and room grids share one layout: days along row 0 from column 1,
        // periods down column 0 from row 1.
        for (QTableWidget* grid : {named<QTableWidget>(t, "sinfr"), named<QTableWidget>(t, "ustozr"), named<QTableWidget>(t, "xonar")}) {
            QCOMPARE(grid->item(0, 1)->text(), QString("Dushanba"));
            QCOMPARE(grid->item(0, 6)->text(), QString("Shanba"));
            // Numbers below 10 get a leading space, so " 1" and "14" take two characters each.
            QCOMPARE(grid->item(1, 0)->text(), QString(" 1"));
            QCOMPARE(grid->item(9, 0)->text(), QString(" 9"));
            QCOMPARE(grid->item(14, 0)->text(), QString("14"));
            QCOMPARE(grid->rowHeight(5), 29);
            // 18 and the grid line, or what "14" and the cell's margins need in the grid's font
            QCOMPARE(grid->columnWidth(0), std::max(18, grid->fontMetrics().horizontalAdvance(QStringLiteral("14")) + 10) + 1);
        }
        QCOMPARE(named<QTableWidget>(t, "umumiyr")->item(0, 0)->text(), QString("#"));
        QCOMPARE(named<QComboBox>(t, "ComboBox6")->currentText(), QString("Ustozlar"));
        QCOMPARE(named<QComboBox>(t, "ComboBox3")->currentText(), QString("1-Navbat"));
    }

    // Held before its first tick, the start-up has given no window anything: each close
    // button already shows the one close picture, and each working-time grid its Sunday
    // column (working for a class, not for a teacher) and its pointing cursor.
    void windowsBringTheirOwnPicturesAndGrids() {
        School school;
        WindowSet w(school);
        w.splashWindow->stopTicks();
        const QImage cross = windowCloseIcon().pixmap(16).toImage();
        QVERIFY(!cross.isNull());
        // Each window paired with the object name of its close button; the names differ from
        // window to window.
        const std::pair<QWidget*, const char*> closeButtons[] = {
            {w.classEditor, "SpeedButton7"},       {w.teacherEditor, "SpeedButton7"},
            {w.subjectEditor, "SpeedButton2"},     {w.roomEditor, "SpeedButton2"},
            {w.pupilEditor, "SpeedButton2"},       {w.lessonEditor, "SpeedButton3"},
            {w.copyWizard, "SpeedButton1"},        {w.transferWizard, "SpeedButton1"},
            {w.standardCurriculumEditor, "SpeedButton1"}, {w.builderWindow, "SpeedButton4"},
            {w.lessonTimesWindow, "SpeedButton1"}, {w.lockWizard, "SpeedButton1"},
            {w.substitutionEditor, "SpeedButton1"}, {w.printWizard, "SpeedButton4"},
            {w.coloursWindow, "SpeedButton1"},     {w.settingsWindow, "SpeedButton4"}};
        // The pictures are compared as 16 px images, so every button must show the very same
        // picture as windowCloseIcon().
        for (const auto& [window, name] : closeButtons)
            QVERIFY2(named<QAbstractButton>(window, name)->icon().pixmap(16).toImage() == cross,
                     qPrintable(window->objectName() + " " + name));

        struct Grid {
            QWidget* window;
            const char* name;
            QString sunday;
        };
        // Class grids fill the Sunday cells with a single space, teacher grids leave them empty.
        const Grid grids[] = {{w.classEditor, "StringGrid2", " "},
                              {w.classEditor, "StringGrid3", " "},
                              {w.teacherEditor, "StringGrid1", ""},
                              {w.teacherEditor, "StringGrid2", ""}};
        for (const Grid& g : grids) {
            auto* grid = named<QTableWidget>(g.window, g.name);
            // Row 7 is Sunday: column 0 holds its label, and periods 1 to 14 hold the grid's
            // Sunday text.
            QCOMPARE(katak(grid, 7, 0), QString("  Ya"));
            for (int period = 1; period <= 14; ++period) QCOMPARE(katak(grid, 7, period), g.sunday);
            QCOMPARE(grid->viewport()->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void splashIsRoundedAndCentred() {
        School school;
        WindowSet w(school);
        SplashWindow* splash = w.splashWindow;
        QCOMPARE(splash->size(), QSize(373, 192));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        // The mask is checked at the 373 by 192 window's centre, at both corners (1,1) and
        // (371,190), which the rounding cuts away, and at the middle of the top edge, which stays.
        const QRegion shape = splash->mask();
        QVERIFY(shape.contains(QPoint(186, 96)));
        QVERIFY(!shape.contains(QPoint(1, 1)));
        QVERIFY(!shape.contains(QPoint(371, 190)));
        QVERIFY(shape.contains(QPoint(186, 1)));
        // Showing the splash fills its image label.
        splash->show();  // as the program shows it
        QVERIFY(!named<QLabel>(splash, "Image1")->pixmap().isNull());
    }

    void aboutWindowClosesWithEnterOrEscape_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aboutWindowClosesWithEnterOrEscape() {
        QFETCH(int, key);
        School school;
        WindowSet w(school);
        w.mainWindow->show();
        // Two rounds: the about window must open again from the menu after a key has closed it.
        for (int round = 0; round < 2; ++round) {
            named<QAction>(w.mainWindow, "Dasturhaqida1")->trigger();
            QVERIFY(w.aboutWindow->isVisible());
            QVERIFY(waitsOver(w.mainWindow, w.aboutWindow));
            QVERIFY(w.aboutWindow->windowFlags() & Qt::FramelessWindowHint);
            // The key goes to the widget with focus, or to the about window itself when no widget
            // has focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.aboutWindow,
                            static_cast<Qt::Key>(key));
            QVERIFY(!w.aboutWindow->isVisible());
            QVERIFY(backTo(w.mainWindow));
        }
        QCOMPARE(windowsNamed("Form31"), 1);  // shown again, never made again
    }

    void settingsWindowOpensOverTheWaitingMainWindow() {
        School school;
        WindowSet w(school);
        w.mainWindow->show();
        named<QAction>(w.mainWindow, "Sozlash2")->trigger();
        QVERIFY(waitsOver(w.mainWindow, w.settingsWindow));
    }

    void helpOpensOurOwnPage() {
        // With PATH limited to an empty folder, the opener given to desktop below receives the URL
        // instead.
        const fixture::FakePrograms none;  // no xdg-open: the desktop's own opener is asked
        const fixture::OnlyPath path(none.folder);
        School school;
        WindowSet w(school);
        QList<QUrl> opened;
        w.platform.desktop.setOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        // Points the media folder at the source tree so help/index.html exists there.
        setMediaFolder(QStringLiteral(ZENKORA_SOURCE_DIR "/media"));
        named<QAction>(w.mainWindow, "Yoriqnoma1")->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0], QUrl::fromLocalFile(QStringLiteral(ZENKORA_SOURCE_DIR "/media/help/index.html")));
        QVERIFY(QFileInfo(opened[0].toLocalFile()).isFile());
        {
            // The Russian edition asks for the page under help/ru, and that page must hold the
            // word "Справка".
            School russian(Edition::ru);
            WindowSet r(russian);
            QList<QUrl> ru;
            r.platform.desktop.setOpener([&](const QUrl& url) {
                ru << url;
                return true;
            });
            named<QAction>(r.mainWindow, "Yoriqnoma1")->trigger();
            QCOMPARE(ru.size(), 1);
            QCOMPARE(ru[0], QUrl::fromLocalFile(QStringLiteral(ZENKORA_SOURCE_DIR "/media/help/ru/index.html")));
            QFile page(ru[0].toLocalFile());
            QVERIFY(page.open(QIODevice::ReadOnly));
            QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("Справка")));
        }
        // Without the page nothing is opened and nothing is said.
        QTemporaryDir empty;
        // An empty folder has no help page, so the trigger adds nothing to opened.
        setMediaFolder(empty.path());
        named<QAction>(w.mainWindow, "Yoriqnoma1")->trigger();
        QCOMPARE(opened.size(), 1);
        // Resets the media folder so later checks get the default beside the program again.
        setMediaFolder(QString());
    }

    // The launcher records the call instead of starting a process; the document is named relative
    // to the current directory.
    void secondInstanceStartsThisProgramOnTheDocument() {
        Desktop desktop;
        QString program;
        QStringList arguments;
        desktop.setLauncher([&](const QString& p, const QStringList& a) {
            program = p;
            arguments = a;
            return true;
        });
        QVERIFY(desktop.startSecondInstance("maktab 2.kvt"));
        QCOMPARE(program, QCoreApplication::applicationFilePath());
        // The second instance is this same executable, given the document as an absolute path.
        QCOMPARE(arguments, QStringList{QDir::current().absoluteFilePath("maktab 2.kvt")});
    }

    void cursorSlotsRememberTheSlotShown() {
        CursorSlots cs;
        for (int slot = 1; slot <= CursorSlots::slotCount; ++slot)
            QVERIFY2(!cs.cursor(slot).pixmap().isNull(), qPrintable(QString::number(slot)));
        // Slots 11, 10 and 12 each have a picture that differs from the other two.
        const QImage odd = cs.cursor(11).pixmap().toImage(), even = cs.cursor(10).pixmap().toImage(),
                     both = cs.cursor(12).pixmap().toImage();
        QVERIFY(odd != even && odd != both && even != both);
        // Slot 13 gives the plain arrow cursor.
        QCOMPARE(cs.cursor(13).shape(), Qt::ArrowCursor);
        cs.setScreenSlot(11);
        QCOMPARE(cs.screenSlot(), 11);
        // A non-zero screen slot sets an application override cursor, and slot 0 removes it again.
        QVERIFY(QGuiApplication::overrideCursor());
        cs.setScreenSlot(10);
        QCOMPARE(cs.screenSlot(), 10);
        cs.setScreenSlot(0);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The hand slot depends on blinking: 9 while it is off, 6 while it is on.
        cs.setBlinking(false);
        QCOMPARE(cs.handSlot(), 9);
        cs.setBlinking(true);
        QCOMPARE(cs.handSlot(), 6);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
