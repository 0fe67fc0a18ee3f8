// Every window that the main window's menus and keys open, opened the way the user opens
// it: from the shown main window of the program's window set, by its key.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "engine/school/school.h"
#include "ui/documents/document_commands.h"
#include "ui/lists/lists_page.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/mainwindow/about_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/window_set.h"
#include "window_checks.h"

using namespace zenkora;

namespace {

struct Program {
    School school;
    WindowSet w{school};
    Program() {
        w.splashWindow->stopTicks();
        w.mainWindow->show();
        w.mainWindow->activateWindow();
    }
    bool ready() {
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == w.mainWindow; });
    }
    // The window that has just opened, once the system has made it the active one.
    bool active(QWidget* win) {
        return QTest::qWaitFor([win] { return QApplication::activeWindow() == win; });
    }
    void press(const QKeySequence& keys) { QTest::keySequence(w.mainWindow, keys); }
};

}  // namespace

class WindowSetTest : public QObject {
    Q_OBJECT
private slots:
    // The windows the main window waits for: each takes keys while it is open, its
    // closing key closes it, and the main window takes keys again afterwards.
    void everyWindowAnswersAndGivesTheMainWindowBack_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("closeKey");
        QTest::newRow("settings, F2") << "F2" << "Form9" << int(Qt::Key_Escape);
        QTest::newRow("lesson times, Ctrl+V") << "Ctrl+V" << "Form20" << int(Qt::Key_Escape);
        QTest::newRow("about, Ctrl+D") << "Ctrl+D" << "Form31" << int(Qt::Key_Return);
        QTest::newRow("about, Ctrl+D, Escape") << "Ctrl+D" << "Form31" << int(Qt::Key_Escape);
    }
    void everyWindowAnswersAndGivesTheMainWindowBack() {
        QFETCH(QString, keys);
        QFETCH(QString, form);
        QFETCH(int, closeKey);
        Program p;
        QVERIFY(p.ready());
        for (int round = 0; round < 2; ++round) {  // shown again, it answers again
            p.press(QKeySequence(keys));
            auto* win = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY2(win, "nothing opened");
            QCOMPARE(win->objectName(), form);
            QVERIFY(waitsOver(p.w.mainWindow, win));
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(win));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && win->isAncestorOf(focus) && focus->isEnabled());
            QTest::keyClick(focus, static_cast<Qt::Key>(closeKey));
            QVERIFY(!win->isVisible());
            QVERIFY(backTo(p.w.mainWindow));
            p.w.mainWindow->activateWindow();  // as the window manager does
            QVERIFY(p.ready());
        }
    }

    void typingInTheSettingsWindowChangesTheSchool() {
        Program p;
        QVERIFY(p.ready());
        p.press(QKeySequence("F2"));
        QVERIFY(waitsOver(p.w.mainWindow, p.w.settingsWindow));
        QVERIFY(p.active(p.w.settingsWindow));
        auto* region = p.w.settingsWindow->findChild<QLineEdit*>("Edit1");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(region));
        QTest::keyClicks(region, "Samarqand");
        QTest::keyClick(region, Qt::Key_Escape);  // Escape puts the settings in force
        QCOMPARE(p.school.sozlamalar.viloyatnomi, std::string("Samarqand"));
        QVERIFY(backTo(p.w.mainWindow));
    }

    void lessonTimesTakeTypingEnterKeepsItEscapeDropsIt() {
        Program p;
        QVERIFY(p.ready());
        QTableWidget* grid = named<QTableWidget>(p.w.lessonTimesWindow, "StringGrid1");
        const struct {
            const char* typed;
            Qt::Key close;
        } rounds[] = {{"7:45", Qt::Key_Return}, {"9:00", Qt::Key_Escape}};
        for (const auto& r : rounds) {
            p.press(QKeySequence("Ctrl+V"));
            QVERIFY(waitsOver(p.w.mainWindow, p.w.lessonTimesWindow));
            QVERIFY(p.active(p.w.lessonTimesWindow));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            grid->setCurrentCell(0, LessonTimesWindow::vaqtUstuni);
            QTest::keyClick(grid, r.typed[0]);  // typing opens the cell's editor
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != grid && grid->isAncestorOf(editor));
            QTest::keyClicks(editor, r.typed + 1);
            QTest::keyClick(editor, r.close);  // the first key leaves the cell, the second the window
            // the cell takes what was typed (queued) and Escape leaves the cell as it was
            QTRY_COMPARE(grid->item(0, LessonTimesWindow::vaqtUstuni)->text(), QString(r.close == Qt::Key_Return ? r.typed : "7:45"));
            QTest::keyClick(grid, r.close);
            QVERIFY2(!p.w.lessonTimesWindow->isVisible(), r.typed);
            QVERIFY(backTo(p.w.mainWindow));
            QCOMPARE(p.school.darsvaqtlari[1], std::string("7:45"));
            p.w.mainWindow->activateWindow();
            QVERIFY(p.ready());
        }
    }

    // The colours window works beside the main window, which is not made to wait.
    void coloursOpenBesideTheMainWindow() {
        Program p;
        QVERIFY(p.ready());
        p.press(QKeySequence("Ctrl+R"));
        QVERIFY(p.w.coloursWindow->isVisible() && p.w.coloursWindow->isEnabled());
        QVERIFY(backTo(p.w.mainWindow));
        QTest::keyClick(p.w.coloursWindow, Qt::Key_Escape);
        QVERIFY(!p.w.coloursWindow->isVisible());
    }

    // Leaving with unsaved changes: the prompt answers, and going back returns the work.
    void unsavedChangesPromptAnswersAndGoesBack() {
        Program p;
        QVERIFY(p.ready());
        p.school.uzgardi = 1;
        p.press(QKeySequence("Ctrl+C"));
        UnsavedChangesPrompt* prompt = p.w.unsavedChangesPrompt;
        QVERIFY(waitsOver(p.w.mainWindow, prompt));
        QVERIFY(p.active(prompt));
        QVERIFY(p.w.mainWindow->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && prompt->isAncestorOf(focus));
        QTest::mouseClick(named<QToolButton>(prompt, "SpeedButton3"), Qt::LeftButton);
        QVERIFY(!prompt->isVisible());
        QVERIFY(backTo(p.w.mainWindow));
        QVERIFY(p.w.mainWindow->isVisible());
    }

    // The row count of the status bar is never cut, in either edition, however many rows.
    void theRowCountIsShownWhole() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            School school(ed);
            WindowSet w(school);
            w.splashWindow->stopTicks();
            w.mainWindow->show();
            QLabel* panel = named<QLabel>(w.mainWindow, "StatusPanel1");
            for (int count : {0, 30, 3750}) {
                w.mainWindow->showCount(count);
                QCoreApplication::processEvents();
                const int text = panel->fontMetrics().horizontalAdvance(panel->text());
                QVERIFY2(panel->contentsRect().width() >= text, qPrintable(panel->text()));
            }
        }
    }

    // Columns sized to their contents show their longest text whole, after a font change
    // too, and the last column reaches the view's right edge.
    void listColumnsShowTheirLongestTextWhole() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            School school(ed);
            WindowSet w(school);
            w.splashWindow->stopTicks();
            w.mainWindow->show();
            auto* list = named<QTreeWidget>(w.mainWindow->listsPage(), "ustozlist");
            w.mainWindow->showPage(MainWindow::ruyxatlar);
            w.mainWindow->listsPage()->showTab(ListsPage::ustozlar);
            auto* row = new QTreeWidgetItem(list);
            const QString longest = QStringLiteral("Abdurahmonova-Qosimova Gulchehraxon Abdusalomovna");
            row->setText(1, longest);
            for (int size : {0, 16}) {
                if (size) {
                    QFont f = list->font();
                    f.setPointSize(size);
                    list->setFont(f);
                }
                QCoreApplication::processEvents();
                QVERIFY2(list->columnWidth(1) >= QFontMetrics(list->font()).horizontalAdvance(longest),
                         qPrintable(QString::number(size)));
                QHeaderView* header = list->header();
                int last = header->count() - 1;
                while (last > 0 && header->isSectionHidden(last)) --last;
                QCOMPARE(header->sectionViewportPosition(last) + header->sectionSize(last) >= list->viewport()->width(),
                         true);
            }
        }
    }
};

QTEST_MAIN(WindowSetTest)
#include "window_set_test.moc"
