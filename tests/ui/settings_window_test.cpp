/*
 * Drives a SettingsWindow through Qt Test, either alone or inside a full WindowSet or fixture
 * program. It checks how the window's controls reach the School, the class and teacher editors,
 * the main window's pages and the preferences file. Data-driven slots get their rows from a
 * matching _data function. Other tests build an Oynalar, where wireSettingsToEditors links the
 * window's spin boxes to the editors' boxes so that a change shows there before any OK. Each test
 * then accepts with acceptSettings, Button2 or Escape, or closes with SpeedButton4, and compares
 * school fields, the uzgardi flag, widget states and the bytes written, because OK, closing and
 * Standart each put a different share of the draft in force.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <tuple>

#include "document_fixture.h"
#include "window_checks.h"
#include "engine/load/lesson_list.h"
#include "engine/load/load_statement.h"
#include "engine/settings/preferences.h"
#include "ui/reports/print_wizard.h"
#include "engine/school/school.h"
#include "ui/lists/class_editor.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/reference_editors_wiring.h"
#include "ui/platform/platform.h"
#include "ui/settings/preferences_file.h"
#include "ui/settings/settings_window.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/mainwindow/window_set.h"

using namespace zenkora;

namespace {

// A settings window wired to the class and teacher editors it drives.
struct Oynalar {
    // Declared first so it is built before the editors and the window that take it by reference,
    // since members are constructed in declaration order.
    School school;
    Platform platform;
    // Both editors share the one school and platform above, so a setting the window puts in force
    // is seen by each.
    ClassEditor classEditor{school, platform};
    TeacherEditor teacherEditor{school, platform};
    SettingsWindow settingsWindow{school};
    // Wiring runs in the body, after every member is constructed, so all the boxes it connects
    // already exist.
    Oynalar() { wireSettingsToEditors(settingsWindow, classEditor, teacherEditor); }
    // Looks up a spin box by object name among the settings window's children; findChild gives
    // null for an unknown name, and the tests use the pointer without checking.
    QSpinBox* spin(const char* name) { return settingsWindow.findChild<QSpinBox*>(name); }
    // Searches the class editor rather than the settings window, so a name such as SpinEdit4 or
    // SpinEdit2 picks a different box here than through spin.
    QSpinBox* editor3(const char* name) { return classEditor.findChild<QSpinBox*>(name); }
};

}  // namespace

// QTest runs each private slot as a test function, and a slot named X_data supplies the rows that
// X reads with QFETCH.
class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a navbatlar count and whether SpinEdit4 (ikkinchi) and SpinEdit5 (uchinchi)
    // should then be enabled. For example, row "two" expects SpinEdit4 enabled and SpinEdit5
    // disabled.
    void shiftCountDrivesShiftBoxes_data() {
        QTest::addColumn<int>("navbatlar");
        QTest::addColumn<bool>("ikkinchi");
        QTest::addColumn<bool>("uchinchi");
        QTest::newRow("one") << 1 << false << false;
        QTest::newRow("two") << 2 << true << false;
        QTest::newRow("three") << 3 << true << true;
    }
    void shiftCountDrivesShiftBoxes() {
        QFETCH(int, navbatlar);
        QFETCH(bool, ikkinchi);
        QFETCH(bool, uchinchi);
        Oynalar o;
        // Start from another count so the change runs whatever the row.
        o.spin("SpinEdit1")->setValue(navbatlar == 3 ? 2 : 3);
        // The class editor's box is moved off 1 first, so the reset to 1 can be seen. In row "one"
        // the count is 3 at this point, so 2 is within range; the next line then drops the maximum
        // to 1.
        o.editor3("SpinEdit4")->setValue(2);
        o.spin("SpinEdit1")->setValue(navbatlar);
        // The window's own boxes follow the count at once, before any OK.
        QCOMPARE(o.spin("SpinEdit4")->isEnabled(), ikkinchi);
        QCOMPARE(o.spin("SpinEdit5")->isEnabled(), uchinchi);
        // The class editor's shift box is reset at once, before OK.
        QCOMPARE(o.editor3("SpinEdit4")->maximum(), navbatlar);
        QCOMPARE(o.editor3("SpinEdit4")->value(), 1);

        // The school's navbatsoni changes only at OK. After that, the editor's box is enabled only
        // for more than one, and its range still ends at the count.
        o.settingsWindow.acceptSettings();
        QCOMPARE(int(o.school.sozlamalar.navbatsoni), navbatlar);
        QCOMPARE(o.editor3("SpinEdit4")->isEnabled(), navbatlar > 1);
        QCOMPARE(o.editor3("SpinEdit4")->maximum(), navbatlar);
        QCOMPARE(o.editor3("SpinEdit4")->value(), 1);
    }

    // Character k-1 of yoqilgan is the expected enabled state of CheckBox k. For example, row "4"
    // gives "111100": boxes 1 to 4 enabled, 5 and 6 disabled.
    void workingDaysDriveMethodicalDays_data() {
        QTest::addColumn<int>("kunlar");
        QTest::addColumn<QString>("yoqilgan");  // '1' enabled, '0' disabled, boxes 1..6
        QTest::newRow("1") << 1 << "000000";
        QTest::newRow("2") << 2 << "110000";
        QTest::newRow("4") << 4 << "111100";
        QTest::newRow("6") << 6 << "111111";
    }
    void workingDaysDriveMethodicalDays() {
        QFETCH(int, kunlar);
        QFETCH(QString, yoqilgan);
        Oynalar o;
        // As in the shift test, the count starts elsewhere, so setting kunlar below is a real
        // change for every row.
        o.spin("SpinEdit6")->setValue(kunlar == 6 ? 5 : 6);
        // All six teacher-editor boxes are ticked first, so the test can see that the change
        // clears them.
        for (int k = 1; k <= 6; ++k) o.teacherEditor.findChild<QCheckBox*>(QString("CheckBox%1").arg(k))->setChecked(true);
        o.spin("SpinEdit6")->setValue(kunlar);
        for (int k = 1; k <= 6; ++k) {
            auto* box = o.teacherEditor.findChild<QCheckBox*>(QString("CheckBox%1").arg(k));
            QCOMPARE(box->isEnabled(), yoqilgan[k - 1] == '1');
            // Every box ends unticked, whether it is enabled or not, so a tick never survives a
            // change of the day count.
            QVERIFY(!box->isChecked());
        }
    }

    void lessonsPerShiftBoundTheClassEditor() {
        Oynalar o;
        // The class editor's SpinEdit1 is set above the limit about to be imposed, so the clamp
        // can be seen.
        o.editor3("SpinEdit1")->setValue(6);
        o.spin("SpinEdit2")->setValue(3);
        // Lowering the window's SpinEdit2 to 3 sets the class editor's SpinEdit2 to 3 as value and
        // maximum, and pulls its SpinEdit1 down to 3 or less.
        QCOMPARE(o.editor3("SpinEdit2")->value(), 3);
        QCOMPARE(o.editor3("SpinEdit2")->maximum(), 3);
        QVERIFY(o.editor3("SpinEdit1")->value() <= 3);
        // Raising the limit to 10 lifts only the editor's maximum; its value is not checked here.
        o.spin("SpinEdit2")->setValue(10);
        QCOMPARE(o.editor3("SpinEdit2")->maximum(), 10);
    }

    // The window is read straight after construction, with no OK, so it must already show the
    // school's start-up values.
    void controlsShowTheSettingsInForce() {
        Oynalar o;
        // The school's start-up values are what a new document stores, so they are shown.
        QCOMPARE(o.spin("SpinEdit2")->value(), int(o.school.sozlamalar.navbatdarslar));
        QCOMPARE(o.spin("SpinEdit5")->value(), int(o.school.sozlamalar.navbatboshi3));
        QCOMPARE(o.spin("SpinEdit10")->value(), o.school.jarimalar.sinfQuyilmagan);
        // SpinEdit20 starts at 10, the same number yuklamaXaftalari.xaftalar holds later after a
        // close without OK.
        QCOMPARE(o.spin("SpinEdit20")->value(), 10);
        o.settingsWindow.acceptSettings();
        // OK with nothing edited leaves uzgardi at 0, so accepting the shown values does not mark
        // the document as changed.
        QCOMPARE(o.school.uzgardi, uint8_t(0));
    }

    // A number below a box's range is not changed silently at OK: the window stays, the box
    // shows the number it held, selected, and nothing is put in force. A number typed and
    // then emptied is no edit: OK keeps the setting in force.
    void aRefusedOrEmptiedNumberChangesNoSetting_data() {
        // Rows are the cross product of two ways of typing and two ways of confirming, four in
        // all, named like "below the range, Enter".
        QTest::addColumn<QString>("typing");
        QTest::addColumn<QString>("ok");
        for (const char* typing : {"below the range", "typed, then emptied"})
            for (const char* ok : {"Enter", "Ok clicked"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(typing, ok))) << QString(typing) << QString(ok);
    }
    void aRefusedOrEmptiedNumberChangesNoSetting() {
        QFETCH(QString, typing);
        QFETCH(QString, ok);
        Oynalar o;
        // Real key and mouse events need an active window with focus, so the test waits for
        // activation before typing.
        o.settingsWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&o.settingsWindow));
        QSpinBox* box = o.spin("SpinEdit2");  // lessons per shift, 2 to 10
        const int held = o.school.sozlamalar.navbatdarslar;
        QCOMPARE(box->value(), held);
        QLineEdit* text = box->findChild<QLineEdit*>();
        // Clicking the spin box's inner line edit gives the box focus, which the QTRY below waits
        // for, because focus may arrive only after events are processed.
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        QTRY_VERIFY(box->hasFocus());
        // Ctrl+A selects the whole text, so the digit typed next replaces the held number instead
        // of joining it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        const bool below = typing == "below the range";
        // "1" is below the box's range of 2 to 10; "5" is accepted, and the branch below then
        // empties it.
        QTest::keyClicks(box, below ? "1" : "5");
        if (!below) {
            QCOMPARE(box->value(), 5);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            // The text is empty, and no valid number has been typed since the 5 was erased.
            QCOMPARE(box->cleanText(), QString());
        }
        // Confirms in one of two ways: Return inside the box, or a mouse click on Button2.
        auto pressOk = [&] {
            if (ok == "Enter") {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QPushButton* button = o.settingsWindow.findChild<QPushButton*>("Button2");
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            }
        };
        pressOk();
        // The first OK is refused: the window stays open, the box shows the held number again,
        // keeps focus and has its whole text selected. A second OK is then sent to close it.
        if (below) {
            QVERIFY(o.settingsWindow.isVisible());
            QCOMPARE(box->value(), held);
            QCOMPARE(box->text(), QString::number(held));
            QVERIFY(box->hasFocus());
            QCOMPARE(text->selectedText(), box->text());
            pressOk();
        }
        // QTRY is used because the window may hide only after queued events run.
        QTRY_VERIFY(!o.settingsWindow.isVisible());
        QCOMPARE(int(o.school.sozlamalar.navbatdarslar), held);
        // Neither the refused number nor the emptied one reaches the school, and the document is
        // not marked as changed.
        QCOMPARE(o.school.uzgardi, uint8_t(0));
    }

    void okStoresAndMarksTheDocument() {
        Oynalar o;
        // Four controls on different pages are set, then each is checked against its own school
        // field after OK.
        o.settingsWindow.findChild<QLineEdit*>("Edit4")->setText("Karimov A.");
        o.spin("SpinEdit2")->setValue(5);
        o.spin("SpinEdit17")->setValue(250);
        o.spin("SpinEdit20")->setValue(34);
        o.settingsWindow.show();
        QTest::keyClick(&o.settingsWindow, Qt::Key_Escape);  // Esc acts as OK
        QVERIFY(!o.settingsWindow.isVisible());
        QCOMPARE(o.school.sozlamalar.direktornomi, std::string("Karimov A."));
        QCOMPARE(int(o.school.sozlamalar.navbatdarslar), 5);
        // SpinEdit17 feeds jarimalar.ustozBittaBush, and SpinEdit20 feeds
        // yuklamaXaftalari.xaftalar.
        QCOMPARE(o.school.jarimalar.ustozBittaBush, 250);
        QCOMPARE(o.school.yuklamaXaftalari.xaftalar, 34);
        // An accepted change sets uzgardi to 1, unlike the unchanged OK checked earlier.
        QCOMPARE(o.school.uzgardi, uint8_t(1));
    }

    // Closing undoes no change: the controls keep the draft for the next opening and for
    // OK; the penalty weights are in force at once; what the document and the preferences
    // file keep waits for OK, and the editors follow the settings in force meanwhile.
    void closingWithoutOkKeepsTheDraft() {
        Oynalar o;
        // The interface options in force are copied before any edit, so both interfeys and
        // interfaceForFile can be compared with them after the close.
        const InterfaceOptions inForce = o.settingsWindow.interfeys();
        o.settingsWindow.ochish();
        o.settingsWindow.findChild<QLineEdit*>("Edit1")->setText("Samarqand");
        o.spin("SpinEdit1")->setValue(3);
        o.spin("SpinEdit2")->setValue(5);
        o.spin("SpinEdit13")->setValue(999);
        o.spin("SpinEdit20")->setValue(34);
        // The check box is set to the opposite of the option in force, so this is a real change
        // whatever the start-up value.
        o.settingsWindow.findChild<QCheckBox*>("CheckBox3")->setChecked(!inForce.shaxmat);
        o.settingsWindow.chooseToolbarStyle(3);
        QCOMPARE(o.school.jarimalar.sinfChetki, 999);  // before any OK or closing
        // The class editor already follows the draft count of 3 before any OK.
        QCOMPARE(o.editor3("SpinEdit4")->maximum(), 3);
        // SpeedButton4 closes the window without OK.
        QTest::mouseClick(o.settingsWindow.findChild<QToolButton*>("SpeedButton4"), Qt::LeftButton);
        QVERIFY(!o.settingsWindow.isVisible());

        // After the close only the penalty weight is in force. The name, the count and the weeks
        // keep their start-up values, and the document stays unmarked.
        QCOMPARE(o.school.uzgardi, uint8_t(0));
        QCOMPARE(o.school.sozlamalar.viloyatnomi, std::string());
        QCOMPARE(int(o.school.sozlamalar.navbatsoni), 1);
        QCOMPARE(o.school.yuklamaXaftalari.xaftalar, 10);
        QCOMPARE(o.school.jarimalar.sinfChetki, 999);
        QVERIFY(o.settingsWindow.interfeys() == inForce);
        QVERIFY(o.settingsWindow.interfaceForFile() == inForce);
        // The editors go back to the limits in force; here navbatsoni is still 1, so SpinEdit4's
        // maximum is 1 again.
        QCOMPARE(o.editor3("SpinEdit4")->maximum(), int(o.school.sozlamalar.navbatsoni));
        QCOMPARE(o.editor3("SpinEdit2")->maximum(), int(o.school.sozlamalar.navbatdarslar));

        // Reopening does not reload from the school, so every control still shows the draft left
        // at the close.
        o.settingsWindow.ochish();
        QCOMPARE(o.settingsWindow.findChild<QLineEdit*>("Edit1")->text(), QString("Samarqand"));
        QCOMPARE(o.spin("SpinEdit1")->value(), 3);
        // SpinEdit5 is enabled because the draft count shown is 3, even though 1 is in force.
        QVERIFY(o.spin("SpinEdit5")->isEnabled());
        QCOMPARE(o.spin("SpinEdit13")->value(), 999);
        QCOMPARE(o.spin("SpinEdit20")->value(), 34);
        QCOMPARE(o.settingsWindow.findChild<QCheckBox*>("CheckBox3")->isChecked(), !inForce.shaxmat);
        QCOMPARE(o.settingsWindow.tugmachaUslubi(), 3);

        // OK puts the kept draft in force, and the editors follow it again.
        named<QPushButton>(&o.settingsWindow, "Button2")->click();
        // Clicking Button2 accepts the draft that was kept across the close, so the document is
        // marked changed and every draft value, the toolbar style included, is in force.
        QCOMPARE(o.school.uzgardi, uint8_t(1));
        QCOMPARE(o.school.sozlamalar.viloyatnomi, std::string("Samarqand"));
        QCOMPARE(int(o.school.sozlamalar.navbatsoni), 3);
        QCOMPARE(o.school.yuklamaXaftalari.xaftalar, 34);
        QCOMPARE(o.settingsWindow.interfeys().uslub, 3);
        QCOMPARE(o.editor3("SpinEdit4")->maximum(), 3);
        // The editors now take their limits from the accepted 3 shifts and 5 lessons.
        QCOMPARE(o.editor3("SpinEdit2")->maximum(), 5);
    }

    // The close button writes nothing into the document: saved after it, the document is
    // the one read, byte for byte, whether anything was changed in the window or not.
    void closingLeavesTheDocumentAsRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("maktab.kvt");
        // The fixture document is written and its bytes are kept, so every later save can be
        // compared with the file as it was read.
        QVERIFY(fixture::hujjatYoz(fixture::kichikMaktab(), path));
        const QByteArray read = fixture::baytlar(path);
        fixture::Dastur d;
        d.boshlash({path});
        // Loading runs through the event loop, so the test waits until the school has lessons
        // before opening any window.
        QTRY_VERIFY(d.school.darssoni > 0);
        SettingsWindow* s = d.windows.settingsWindow;
        // The first pass closes the window untouched, the second after edits; both must leave the
        // saved file identical to the bytes read.
        for (bool change : {false, true}) {
            // The Sozlash2 action opens the settings window from the main window.
            named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
            QVERIFY(waitsOver(&d.mainWindow, s));
            if (change) {
                named<QLineEdit>(s, "Edit1")->setText("Samarqand");
                named<QSpinBox>(s, "SpinEdit6")->setValue(5);
                named<QSpinBox>(s, "SpinEdit17")->setValue(250);
            }
            QTest::mouseClick(named<QToolButton>(s, "SpeedButton4"), Qt::LeftButton);
            QVERIFY(backTo(&d.mainWindow));
            QCOMPARE(d.school.uzgardi, uint8_t(0));
            // Saqlash1 saves the document, which is then compared byte for byte with the original.
            named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
            QVERIFY2(fixture::baytlar(path) == read, change ? "after changes" : "after nothing changed");
        }
        // The weight set in the second pass is still in force after the close, although the saved
        // file did not change.
        QCOMPARE(d.school.jarimalar.ustozBittaBush, 250);
    }

    // Before each reset, boxes on several pages get non-default values, so the reset can be seen
    // to touch only the page shown.
    void standartResetsOnlyThePageShown() {
        Oynalar o;
        o.spin("SpinEdit6")->setValue(3);
        o.spin("SpinEdit1")->setValue(3);
        o.spin("SpinEdit5")->setValue(12);
        o.spin("SpinEdit2")->setValue(4);
        o.spin("SpinEdit10")->setValue(5);
        o.spin("SpinEdit16")->setValue(6);
        o.spin("SpinEdit7")->setValue(7);
        o.spin("SpinEdit20")->setValue(30);
        o.settingsWindow.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
        o.settingsWindow.findChild<QLineEdit*>("Edit3")->setText("12-maktab");

        auto* pages = o.settingsWindow.findChild<QTabWidget*>("TabbedNotebook1");
        auto* inner = o.settingsWindow.findChild<QTabWidget*>("TabbedNotebook2");
        // The outer tab is set to 2 and the inner one to 1, so Standart acts on the inner teachers
        // page only.
        pages->setCurrentIndex(2);
        inner->setCurrentIndex(1);  // teachers
        // Only SpinEdit16 returns to its standard 1000. The inner page's other boxes and other
        // pages keep their edits, while SpinEdit20 is reset with any page.
        o.settingsWindow.restoreDefaults();
        QCOMPARE(o.spin("SpinEdit16")->value(), 1000);
        QCOMPARE(o.spin("SpinEdit10")->value(), 5);  // another inner page
        QCOMPARE(o.spin("SpinEdit7")->value(), 7);
        QCOMPARE(o.spin("SpinEdit6")->value(), 3);   // another page
        QCOMPARE(o.spin("SpinEdit20")->value(), 10); // the weeks always

        // The weeks are changed again so that page 0's reset can be seen to restore them as well.
        o.spin("SpinEdit20")->setValue(30);
        pages->setCurrentIndex(0);
        o.settingsWindow.restoreDefaults();
        // Each pair is a spin box number and its value after page 0 is reset. For example, {6, 6}
        // resets the count of 3 set above to 6, and {20, 10} sets the weeks back to 10.
        const int kutilgan[][2] = {{6, 6}, {1, 1}, {3, 1}, {4, 5}, {5, 8}, {2, 7}, {20, 10}};
        for (auto [n, v] : kutilgan) QCOMPARE(o.spin(qPrintable(QString("SpinEdit%1").arg(n)))->value(), v);
        QCOMPARE(o.spin("SpinEdit10")->value(), 5);
        // Edit3 and CheckBox1 keep the edits made before this reset of page 0.
        QCOMPARE(o.settingsWindow.findChild<QLineEdit*>("Edit3")->text(), QString("12-maktab"));
        QVERIFY(!o.settingsWindow.findChild<QCheckBox*>("CheckBox1")->isChecked());
        // The class editor's limit follows the restored SpinEdit2 of 7 at once, with no OK.
        QCOMPARE(o.editor3("SpinEdit2")->maximum(), 7);

        int sorov = 0;
        // The callback records the delay the window asks for, so the test can check that resetting
        // the interface page requests a refresh.
        o.settingsWindow.setRefreshRequest([&](int ms) { sorov = ms; });
        // The toolbar style and radio button are moved off their standard values, so resetting
        // page 1 has something to restore.
        o.settingsWindow.chooseToolbarStyle(2);
        o.settingsWindow.findChild<QRadioButton*>("RadioButton1")->setChecked(true);
        pages->setCurrentIndex(1);
        o.settingsWindow.restoreDefaults();
        // The shown options match the standard set on page 1 without any OK, and 10 ms is the
        // refresh delay requested.
        QCOMPARE(o.settingsWindow.kursatilganInterfeys(), (InterfaceOptions{true, 1, false, true, true}));
        QCOMPARE(sorov, 10);
        // Resetting page 1 leaves the boxes already reset on the other pages as they were.
        QCOMPARE(o.spin("SpinEdit16")->value(), 1000);
        QCOMPARE(o.spin("SpinEdit6")->value(), 6);
    }

    // OK dresses every page of the main window: the toolbar buttons' size, caption and hint
    // and their places, the filter strips, the page indicators and the overview's shifts;
    // each switch starts from the style before it.
    void okArrangesEveryPageOfTheMainWindow() {
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        // The preferences path is pointed into a temporary directory, so each OK here writes
        // there.
        w.preferences->yul = dir.filePath("Parametrlar.ini");
        MainWindow* m = w.mainWindow;
        QToolButton* listsAdd = named<QToolButton>(m->listsPage(), "SpeedButton1");
        QToolButton* listsDelete = named<QToolButton>(m->listsPage(), "SpeedButton2");
        QToolButton* loadAdd = named<QToolButton>(m->loadPage(), "SpeedButton4");
        QToolButton* substitutionChange = named<QToolButton>(m->substitutionsPage(), "SpeedButton47");
        // The hint is recorded at the start because styles without captions must bring this same
        // hint back.
        const QString substitutionHint = substitutionChange->toolTip();
        QVERIFY(!substitutionHint.isEmpty());
        // For each style: button holds the expected size of the toolbar buttons, step is the
        // substitution button's x (the lists delete button sits at twice that), and strip is
        // Panel14's height.
        struct Step {
            int style;
            bool onTop;
            int shifts;
            QSize button;
            int step, strip;
        };
        // Styles are applied in the order 2, 3, 1, so each layout is built from a different
        // earlier style, not only from the start-up one.
        for (const Step& k : {Step{2, true, 2, {57, 55}, 57, 55}, Step{3, false, 3, {30, 33}, 31, 33},
                              Step{1, false, 1, {72, 71}, 72, 71}}) {
            named<QAction>(m, "Sozlash2")->trigger();
            w.settingsWindow->chooseToolbarStyle(k.style);
            w.settingsWindow->findChild<QRadioButton*>(k.onTop ? "RadioButton1" : "RadioButton2")->setChecked(true);
            w.settingsWindow->findChild<QSpinBox*>("SpinEdit1")->setValue(k.shifts);
            w.settingsWindow->acceptSettings();
            QVERIFY(backTo(m));
            // Only style 1 shows captions, and with captions the substitution button's tooltip is
            // empty.
            const bool captions = k.style == 1;
            const std::pair<QToolButton*, QString> buttons[] = {
                {listsAdd, "Qo'shish"}, {loadAdd, "Qo'shish"}, {substitutionChange, "O'zgartirish"}};
            for (const auto& [button, caption] : buttons) {
                QCOMPARE(button->size(), k.button);
                QCOMPARE(button->text(), captions ? caption : QString());
            }
            QCOMPARE(substitutionChange->toolTip(), captions ? QString() : substitutionHint);
            QCOMPARE(substitutionChange->x(), k.step);
            // For example, style 3 has a step of 31, so the lists delete button sits at x = 62.
            QCOMPARE(listsDelete->x(), 2 * k.step);
            QCOMPARE(named<QWidget>(m->substitutionsPage(), "Panel14")->height(), k.strip);
            QCOMPARE(m->toolbarStyle, k.style);

            // On both the lists page and the load page, exactly one of the two tab bars is
            // visible, chosen by onTop.
            for (auto [page, bottom, top] : {std::tuple<QWidget*, const char*, const char*>{m->listsPage(), "TabSet1", "Tabcontrol1"},
                                             {m->loadPage(), "TabSet2", "TabControl2"}}) {
                QCOMPARE(named<QTabBar>(page, bottom)->isHidden(), k.onTop);
                QCOMPARE(named<QTabBar>(page, top)->isHidden(), !k.onTop);
            }
            auto* shifts = named<QComboBox>(m->timetablePage(), "ComboBox3");
            QCOMPARE(shifts->count(), k.shifts);
            // The timetable's combo box has one entry per shift, the last one reading, for
            // example, "3-Navbat" for three shifts, and the selection goes back to the first.
            QCOMPARE(shifts->itemText(k.shifts - 1), QString("%1-Navbat").arg(k.shifts));
            QCOMPARE(shifts->currentIndex(), 0);
        }
    }

    void aLateLongShiftStopsAtTheLastPeriod() {
        Oynalar o;
        // Two shifts enable SpinEdit4, which is set to 14, with 10 lessons per shift, all put in
        // force by OK before the class editor is set.
        o.spin("SpinEdit1")->setValue(2);
        o.spin("SpinEdit4")->setValue(14);
        o.spin("SpinEdit2")->setValue(10);
        o.settingsWindow.acceptSettings();
        o.editor3("SpinEdit2")->setValue(10);
        // The class is placed in the second shift with 10 lessons, which rebuilds StringGrid2.
        o.editor3("SpinEdit4")->setValue(2);
        auto* grid = o.classEditor.findChild<QTableWidget*>("StringGrid2");
        // The grid stops at 15 rows, and its cells are told apart by a single space versus empty
        // text, so the exact strings matter.
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->item(14, 1)->text(), QString(" "));
        QCOMPARE(grid->item(13, 1)->text(), QString());
        QCOMPARE(grid->item(14, 7)->text(), QString());  // Sunday never works
    }

    void okInTheWindowSetReachesTheMainWindowAndTheFile() {
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        auto* settingsWindow = w.settingsWindow;
        auto* coloursWindow = w.coloursWindow;
        // Building a WindowSet creates the settings window, the colours window and the class
        // editor, so this test needs none of the manual wiring that Oynalar does.
        QVERIFY(settingsWindow && coloursWindow && w.classEditor);
        QVERIFY(w.mainWindow->listAppearance());
        w.preferences->yul = dir.filePath("Parametrlar.ini");
        named<QAction>(w.mainWindow, "Sozlash2")->trigger();
        QVERIFY(settingsWindow->isVisible());
        QVERIFY(waitsOver(w.mainWindow, settingsWindow));
        settingsWindow->chooseToolbarStyle(3);
        settingsWindow->findChild<QSpinBox*>("SpinEdit1")->setValue(2);
        // acceptSettings is called directly while the window is open over the main window, and
        // backTo then checks that control has returned to the main window.
        settingsWindow->acceptSettings();
        QVERIFY(backTo(w.mainWindow));
        QCOMPARE(w.mainWindow->toolbarStyle, 3);
        // The set's own class editor enables its SpinEdit4 once two shifts are in force, so the
        // wiring inside WindowSet matches Oynalar's.
        QVERIFY(w.classEditor->findChild<QSpinBox*>("SpinEdit4")->isEnabled());
        // OK writes the preferences file to the path set above.
        QVERIFY(QFile::exists(dir.filePath("Parametrlar.ini")));
    }

    // With the indicator on top, the top strips replace the tab sets and stay at their tab.
    void topIndicatorSwitchesTheListsAndTheLoadViews() {
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        w.preferences->yul = dir.filePath("Parametrlar.ini");
        named<QAction>(w.mainWindow, "Sozlash2")->trigger();
        // RadioButton1 puts the indicators on top, which hides both bottom tab sets after OK.
        w.settingsWindow->findChild<QRadioButton*>("RadioButton1")->setChecked(true);
        w.settingsWindow->acceptSettings();
        QVERIFY(backTo(w.mainWindow));
        ListsPage* lists = w.mainWindow->listsPage();
        LoadPage* load = w.mainWindow->loadPage();
        for (QWidget* bottom : {static_cast<QWidget*>(named<QTabBar>(lists, "TabSet1")), static_cast<QWidget*>(named<QTabBar>(load, "TabSet2"))})
            QVERIFY(bottom->isHidden());
        QVERIFY(!named<QTabBar>(lists, "Tabcontrol1")->isHidden());
        QVERIFY(!named<QTabBar>(load, "TabControl2")->isHidden());

        // Turning the top bar also moves the bottom tab set and the page's shown tab, so the two
        // bars stay in step, in both directions.
        named<QTabBar>(lists, "Tabcontrol1")->setCurrentIndex(ListsPage::xonalar);
        QCOMPARE(named<QTabBar>(lists, "TabSet1")->currentIndex(), int(ListsPage::xonalar));
        QCOMPARE(lists->shownTab(), int(ListsPage::xonalar));
        QVERIFY(!named<QTreeWidget>(lists, "xonalist")->isHidden());
        named<QTabBar>(lists, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        QCOMPARE(named<QTabBar>(lists, "Tabcontrol1")->currentIndex(), int(ListsPage::uquvchilar));

        named<QTabBar>(load, "TabControl2")->setCurrentIndex(LoadPage::tarifikatsiya);
        QCOMPARE(named<QTabBar>(load, "TabSet2")->currentIndex(), int(LoadPage::tarifikatsiya));
        // Choosing the tarifikatsiya tab shows its tree and hides the syuk tree.
        QVERIFY(!named<QTreeWidget>(load, "Tarifikatsiya")->isHidden());
        QVERIFY(named<QTreeWidget>(load, "syuk")->isHidden());

        // And back to the bottom.
        named<QAction>(w.mainWindow, "Sozlash2")->trigger();
        // RadioButton2 brings the bottom tab sets back and hides the top strips.
        w.settingsWindow->findChild<QRadioButton*>("RadioButton2")->setChecked(true);
        w.settingsWindow->acceptSettings();
        QVERIFY(backTo(w.mainWindow));
        QVERIFY(named<QTabBar>(lists, "Tabcontrol1")->isHidden());
        QVERIFY(!named<QTabBar>(lists, "TabSet1")->isHidden());
        QVERIFY(named<QTabBar>(load, "TabControl2")->isHidden());
    }

    // OK builds the page shown again where it stands: the timetable stays on the tab the
    // user turned it to, and the lesson list keeps the grouping the user chose, where
    // entering the page would have turned each to follow the other.
    void okLeavesThePageShownWhereItStands() {
        QTemporaryDir dir;
        const QString path = dir.filePath("maktab.kvt");
        QVERIFY(fixture::hujjatYoz(fixture::kichikMaktab(), path));
        fixture::Dastur d;
        d.boshlash({path});
        QTRY_VERIFY(d.school.darssoni > 0);
        MainWindow& m = d.mainWindow;
        // Opens the settings window and accepts it with nothing changed, so only the rebuild done
        // by OK can move the pages.
        auto okUnchanged = [&] {
            named<QAction>(&m, "Sozlash2")->trigger();
            QVERIFY(waitsOver(&m, d.windows.settingsWindow));
            named<QPushButton>(d.windows.settingsWindow, "Button2")->click();
            QVERIFY(backTo(&m));
        };
        auto* views = named<QTabWidget>(m.timetablePage(), "TabbedNotebook2");

        // The lesson list grouped by class; the timetable turned by hand to its teachers.
        m.showPage(MainWindow::yuklamalar);
        // Grouping the lesson list by lessons, then entering the timetable, leaves the grouping on
        // sinf and the timetable on its sinflar tab.
        named<QTabBar>(m.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
        m.showPage(MainWindow::darsJadvali);
        QCOMPARE(m.loadPage()->grouping(), Guruhlash::sinf);
        QCOMPARE(views->currentIndex(), int(TimetablePage::sinflar));
        // The timetable is turned by hand to its teachers, and OK must not turn it back.
        views->setCurrentIndex(TimetablePage::ustozlar);
        okUnchanged();
        QCOMPARE(views->currentIndex(), int(TimetablePage::ustozlar));

        // The lesson list follows the teachers' timetable as it is entered, then is grouped
        // otherwise by hand.
        m.showPage(MainWindow::yuklamalar);
        // Entering the load page after the teachers' timetable switches the grouping to ustoz.
        QCOMPARE(m.loadPage()->grouping(), Guruhlash::ustoz);
        // Panel10 changes the grouping by hand; the chosen value is recorded, and OK must keep it
        // on the same page.
        named<QPushButton>(m.loadPage(), "Panel10")->click();
        const Guruhlash chosen = m.loadPage()->grouping();
        QVERIFY(chosen != Guruhlash::ustoz);
        okUnchanged();
        QCOMPARE(m.loadPage()->grouping(), chosen);
        QCOMPARE(m.currentPage(), int(MainWindow::yuklamalar));
    }

    // "Standart" on the interface page has the preferences file written with the standard
    // options it shows, though the toolbar takes them only at OK.
    void standartOnTheInterfacePageWritesTheStandardOptions() {
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        const QString path = dir.filePath("Parametrlar.ini");
        w.preferences->yul = path;
        MainWindow* m = w.mainWindow;
        SettingsWindow* s = w.settingsWindow;
        named<QAction>(m, "Sozlash2")->trigger();
        s->chooseToolbarStyle(3);
        named<QRadioButton>(s, "RadioButton1")->setChecked(true);
        // Both check boxes are cleared so the file holds non-standard options before Standart is
        // pressed.
        for (const char* box : {"CheckBox2", "CheckBox3"}) named<QCheckBox>(s, box)->setChecked(false);
        named<QPushButton>(s, "Button2")->click();
        QVERIFY(backTo(m));
        Preferences p;
        // faylniUqish reads the written file into p and returns whether it succeeded.
        QVERIFY(faylniUqish(path.toStdString(), p));
        QCOMPARE(p.uskunalarUslubi, 3);

        named<QAction>(m, "Sozlash2")->trigger();
        named<QTabWidget>(s, "TabbedNotebook1")->setCurrentIndex(1);
        // Button1 is pressed on interface page 1; the file may be written after this returns,
        // hence QTRY until it shows style 1.
        named<QPushButton>(s, "Button1")->click();
        QTRY_VERIFY(faylniUqish(path.toStdString(), p) && p.uskunalarUslubi == 1);
        QVERIFY(p.tovush);
        QVERIFY(!p.sahifaTepada);
        QVERIFY(p.miltillovchiKursorlar);
        QVERIFY(p.yulliQatorlar);
        // The file already holds the standard style, but the main window keeps style 3 until
        // Button2 is clicked.
        QCOMPARE(m->toolbarStyle, 3);
        named<QPushButton>(s, "Button2")->click();
        QCOMPARE(m->toolbarStyle, 1);
    }

    // The weeks of the load statement are kept in the preferences file: the next run starts
    // with them, and its printed load statement counts them.
    void theWeeksOfTheLoadStatementAreKeptForTheNextRun() {
        QTemporaryDir preferences, dir;
        // The environment variable is saved, then pointed at a temporary directory, so preferences
        // from this run stay out of the one used elsewhere.
        const QByteArray own = qgetenv(parametrlarPapkasiMuhiti);
        qputenv(parametrlarPapkasiMuhiti, preferences.path().toLocal8Bit());
        const QString path = dir.filePath("maktab.kvt");
        QVERIFY(fixture::hujjatYoz(fixture::kichikMaktab(), path));
        {
            fixture::Dastur d;
            d.boshlash({path});
            QTRY_VERIFY(d.school.darssoni > 0);
            named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
            named<QSpinBox>(d.windows.settingsWindow, "SpinEdit20")->setValue(40);
            named<QPushButton>(d.windows.settingsWindow, "Button2")->click();
        }
        // The second program is built while the variable still points at the temporary folder, and
        // the variable is restored only afterwards. Its 40 weeks, present before any document is
        // loaded, therefore come from the preferences file.
        fixture::Dastur d;
        qputenv(parametrlarPapkasiMuhiti, own);
        QCOMPARE(d.school.yuklamaXaftalari.xaftalar, 40);
        d.boshlash({path});
        QTRY_VERIFY(d.school.darssoni > 0);
        QCOMPARE(d.school.yuklamaXaftalari.xaftalar, 40);
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        // The settings window shows the 40 kept weeks when opened in the new run.
        QCOMPARE(named<QSpinBox>(d.windows.settingsWindow, "SpinEdit20")->value(), 40);
        named<QPushButton>(d.windows.settingsWindow, "Button2")->click();

        // Karimov's one lesson of two half-hours a week, printed from his load statement.
        PrintWizard& wizard = *d.windows.printWizard;
        wizard.setHujjatlarPapkasi(dir.filePath("Hujjatlar"));
        // The desktop opener and the output finder are replaced by lambdas, so exporting runs
        // without launching anything outside the test.
        d.windows.platform.desktop.setOpener([](const QUrl&) { return true; });
        wizard.output().setFinder([](const QString&) { return QString(); });
        d.mainWindow.showPage(MainWindow::yuklamalar);
        named<QTabBar>(d.mainWindow.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::tarifikatsiya);
        auto* teacher = named<QComboBox>(d.mainWindow.loadPage(), "ComboBox9");
        teacher->setCurrentIndex(teacher->findText("Karimov A.B."));
        named<QAction>(&d.mainWindow, "Eksport1")->trigger();
        QVERIFY(waitsOver(&d.mainWindow, &wizard));
        QTest::mouseClick(named<QPushButton>(&wizard, "Button2"), Qt::LeftButton);
        QTest::keyClick(&wizard, Qt::Key_Return);
        const QString statement = QString::fromLocal8Bit(fixture::baytlar(dir.filePath("Hujjatlar/tarifikatsiya.html")));
        // The printed statement holds the amount tarifSoati gives for 40 weeks, and not the one
        // for the start-up 10 weeks.
        QVERIFY2(statement.contains(q(tarifSoati(2 * 40, 2))), qPrintable(statement));
        QVERIFY(!statement.contains(q(tarifSoati(2 * 10, 2))));
    }
};

// QTEST_MAIN creates the application and runs every slot; the .moc include is needed because a
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
