// The program from start to exit: the whole window set made, windows opened and closed,
// the program left and the set destroyed. The window tests run on the sanitized windows,
// so a window that reaches into one already destroyed, or reads past a table, fails here.
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "document_fixture.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/lists/working_time_tools.h"
#include "ui/mainwindow/lists_filling.h"
#include "edition_rows.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The small school with its lists filled and the main window shown.
struct Maktab : Dastur {
    explicit Maktab(Edition ed) : Dastur(ed) {
        school = kichikMaktab(ed);
        ruyxatlarniTuldirish(mainWindow);
        boshlash();
    }
    ListsPage& page() { return *mainWindow.listsPage(); }
};


}  // namespace

class WindowLifetimeTest : public QObject {
    Q_OBJECT
private slots:
    // The teacher editor opened from the lists page and closed, then the program left by
    // Chiqish, plainly or through the unsaved-changes prompt: the editor's working-time
    // tools watch both its grids and must not reach into the one already destroyed.
    void teacherEditorThenExit_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<bool>("unsaved");
        for (bool unsaved : {false, true})
            for (Edition ed : {Edition::uz, Edition::ru})
                QTest::addRow("%s%s", ed == Edition::uz ? "uz" : "ru", unsaved ? ", unsaved" : "") << ed << unsaved;
    }
    void teacherEditorThenExit() {
        QFETCH(Edition, edition);
        QFETCH(bool, unsaved);
        auto d = std::make_unique<Maktab>(edition);
        named<QTabBar>(&d->page(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&d->page(), "SpeedButton1")->click();
        TeacherEditor* e = d->windows.teacherEditor;
        QVERIFY(waitsOver(&d->mainWindow, e));
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QVERIFY(named<QTableWidget>(e, "StringGrid1")->isVisible() && named<QTableWidget>(e, "StringGrid2")->isVisible());
        named<QPushButton>(e, "Button2")->click();
        QVERIFY(backTo(&d->mainWindow));

        d->mainWindow.activateWindow();  // as the window manager does
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&d->mainWindow));
        d->school.uzgardi = unsaved ? 1 : 0;
        QPointer<QTimer> answer;
        if (unsaved)  // leave without saving
            answer = whenModal<UnsavedChangesPrompt>([](UnsavedChangesPrompt* p) { named<QToolButton>(p, "SpeedButton2")->click(); });
        QTest::keySequence(&d->mainWindow, QKeySequence("Ctrl+C"));
        QTRY_VERIFY(!d->mainWindow.isVisible());
        QVERIFY(!d->windows.unsavedChangesPrompt->isVisible());
        delete answer;
        d.reset();  // the end of the program: the window set goes
    }

    // Every window of the set shown once and closed again, then the set destroyed.
    void everyWindowOnceThenTheSetGoes_data() { editionRows(); }
    void everyWindowOnceThenTheSetGoes() {
        QFETCH(Edition, edition);
        auto d = std::make_unique<Maktab>(edition);
        QVERIFY(QTest::qWaitForWindowExposed(&d->mainWindow));
        int opened = 0;
        for (QWidget* w : d->windows.all()) {
            if (w == d->windows.splashWindow || w == &d->mainWindow) continue;
            auto* dialog = qobject_cast<QDialog*>(w);
            if (dialog)
                openOver(dialog);
            else
                w->show();
            QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(w->objectName()));
            w->hide();  // as its own closing does: some ask first (the unsaved-changes prompt saves)
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
            ++opened;
        }
        QCOMPARE(opened, int(d->windows.all().size()) - 2);
        d.reset();
    }
};

QTEST_MAIN(WindowLifetimeTest)
#include "window_lifetime_test.moc"
