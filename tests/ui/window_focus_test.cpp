// Where the keys go as windows open and close, on the window set as the program makes it:
// a window opened takes them, and the window it was opened from gets them back when it
// closes, so that typing, Ctrl+S and Insert act without a click first. The checks run
// offscreen, where the platform gives a shown window the keys by itself; what a window
// manager needs besides (which window a dialog stands over) is checked here as the hint
// the program gives, and the whole under Xvfb with openbox by focus_under_wm.sh.
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include "document_fixture.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/mainwindow/lists_filling.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The small school as a document on disk, opened by the program as from its command line,
// the main window active as the user has it.
struct Ochiq : Dastur {
    QTemporaryDir dir;
    QString path;
    explicit Ochiq(Edition ed = Edition::uz) : Dastur(ed) {
        path = dir.filePath("maktab.kvt");
        if (!hujjatYoz(kichikMaktab(ed), path)) qFatal("the test document was not written");
        boshlash({path});
        mainWindow.activateWindow();
        if (!QTest::qWaitForWindowActive(&mainWindow)) qFatal("the main window never became active");
        QTRY_VERIFY_WITH_TIMEOUT(school.sinfsoni == 4, 5000);
    }
    ListsPage& page() { return *mainWindow.listsPage(); }
    // A key as the user presses it: to whatever has the keys.
    static bool press(const QKeySequence& keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!target) return false;
        QTest::keySequence(target, keys);
        return true;
    }
    // Ctrl+S wrote the document anew.
    bool saves() {
        QFile(path).remove();
        return press(QKeySequence("Ctrl+S")) && QFileInfo::exists(path);
    }
};

}  // namespace

class WindowFocusTest : public QObject {
    Q_OBJECT
private slots:
    void listEntryDialogTakesTheKeysEveryTimeAndGivesThemBack() {
        Ochiq d;
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        QVERIFY(Ochiq::press(QKeySequence(Qt::Key_Insert)));
        TeacherEditor* editor = d.windows.teacherEditor;
        QTRY_COMPARE(QApplication::activeWindow(), editor);
        ListEntryDialog* dialog = d.windows.listEntryDialog;
        auto* memo = dialog->findChild<QPlainTextEdit*>("Memo1");
        for (int i = 1; i <= 3; ++i) {
            named<QToolButton>(editor, "SpeedButton5")->click();
            QVERIFY(waitsOver(editor, dialog));
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            QCOMPARE(QApplication::focusWidget(), memo);
            // The window manager stacks the dialog over, and gives it the keys from, the
            // window it names as the one it stands over: the editor, not the dialog's owner.
            QVERIFY(dialog->windowHandle() && editor->windowHandle());
            QCOMPARE(dialog->windowHandle()->transientParent(), editor->windowHandle());
            memo->clear();
            QTest::keyClicks(QApplication::focusWidget(), QString("Nazarov %1").arg(i));
            QCOMPARE(memo->toPlainText(), QString("Nazarov %1").arg(i));
            QVERIFY(Ochiq::press(QKeySequence(Qt::Key_Escape)));
            QTRY_VERIFY(!dialog->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), editor);
        }
        named<QPushButton>(editor, "Button2")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QTRY_COMPARE(QApplication::activeWindow(), &d.mainWindow);
    }

    void mainWindowHasTheKeysAfterAConfirmedLockWizard() {
        Ochiq d;
        d.mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(d.mainWindow.timetablePage(), "TabbedNotebook2")->setCurrentIndex(TimetablePage::maktab);
        LockWizard* wizard = d.windows.lockWizard;
        named<QToolButton>(&d.mainWindow, "SpeedButton40")->click();
        QVERIFY(waitsOver(&d.mainWindow, wizard));
        QTRY_COMPARE(QApplication::activeWindow(), wizard);
        {
            BirXilJavoblar ha(d.school.tx().editing.ha);
            named<QPushButton>(wizard, "Button1")->click();  // "Bajarish" on all lessons, then "Ha"
            QTRY_VERIFY(!wizard->isVisible());
            QCOMPARE(ha.matnlar.size(), 1);
        }
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
        QTRY_COMPARE(QApplication::activeWindow(), &d.mainWindow);
        QVERIFY(d.saves());
    }

    void mainWindowHasTheKeysAfterACancelledClassEdit() {
        Ochiq d;
        named<QTabBar>(&d.page(), "TabSet1")->setCurrentIndex(ListsPage::sinflar);
        QTreeWidget* list = named<QTreeWidget>(&d.page(), "sinflist");
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(Ochiq::press(QKeySequence(Qt::Key_Return)));
        ClassEditor* editor = d.windows.classEditor;
        QTRY_COMPARE(QApplication::activeWindow(), editor);
        QVERIFY(Ochiq::press(QKeySequence(Qt::Key_Escape)));
        QTRY_VERIFY(backTo(&d.mainWindow));
        QTRY_COMPARE(QApplication::activeWindow(), &d.mainWindow);
        QVERIFY(d.saves());
        // Insert adds a class: the editor opens again, with the keys.
        QVERIFY(Ochiq::press(QKeySequence(Qt::Key_Insert)));
        QTRY_COMPARE(QApplication::activeWindow(), editor);
        editor->findChild<QPushButton*>("Button2")->click();
        QTRY_COMPARE(QApplication::activeWindow(), &d.mainWindow);
    }
};

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
