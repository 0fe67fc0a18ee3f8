// Closing the main window: at once without changes; with changes through the
// unsaved-changes window, whose Enter and Escape save and end, and whose back button
// returns to the work.
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "window_checks.h"
#include "document_fixture.h"
#include "engine/document/document_reader.h"
#include "ui/documents/unsaved_changes_prompt.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Reads the document at `path` back from disk as the Uzbek edition and counts its classes, so a
// test can tell whether a save reached the file; it gives -1 when the read yields no school.
int sinflarSoni(const QString& path) {
    ReadResult r = jadvalFayliniOqish(path.toStdString(), Edition::uz, SanaFormati{});
    return r.school ? r.school->sinfsoni : -1;
}

}  // namespace

// Each test gets a fresh temporary directory from init, so a document written by one test is never
// seen by the next.
class UnsavedPromptTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    // A program on a titled document of four classes, with a fifth class added since.
    std::unique_ptr<Dastur> uzgargan(Edition ed = Edition::uz) {
        // The document is written first and the program is opened on it; a failed write, or lists
        // that never refresh, yields null, which each caller turns into a failed QVERIFY.
        const QString path = dir->filePath("maktab.kvt");
        if (!hujjatYoz(kichikMaktab(ed), path)) return nullptr;
        auto p = std::make_unique<Dastur>(ed);
        p->boshlash({path});
        if (!QTest::qWaitFor([&p] { return listsRefreshed(p->mainWindow); })) return nullptr;
        // The fifth class is added only in memory, after the file was written, so the file keeps
        // four classes while uzgardi marks the program as changed; the tests then read 4 or 5 from
        // the file to tell whether the prompt saved.
        p->school.sinfbaza[static_cast<std::size_t>(p->school.yangiSinf())].nomi = "8-D";
        p->school.uzgardi = 1;
        return p;
    }
    QString hujjat() const { return dir->filePath("maktab.kvt"); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    // With no change flag set, Chiqish1 closes the main window directly and the prompt never
    // appears.
    void exitWithoutChangesEndsAtOnce() {
        Dastur p;
        p.boshlash();
        named<QAction>(&p.mainWindow, "Chiqish1")->trigger();
        QVERIFY(!p.mainWindow.isVisible());
        QVERIFY(!p.hujjat().unsavedChangesPrompt()->isVisible());
    }

    void exitWithChangesAsksAndBackReturnsToTheWork() {
        auto p = uzgargan();
        QVERIFY(p);
        named<QAction>(&p->mainWindow, "Chiqish1")->trigger();
        UnsavedChangesPrompt* prompt = p->hujjat().unsavedChangesPrompt();
        QCOMPARE(static_cast<QWidget*>(prompt), p->windows.unsavedChangesPrompt);
        QVERIFY(prompt->isVisible());
        QVERIFY(p->mainWindow.isVisible());
        QVERIFY(waitsOver(&p->mainWindow, prompt));
        // The prompt's fixed size and its Uzbek label and tooltip texts are compared exactly,
        // including the trailing space at the end of Label1.
        QCOMPARE(prompt->size(), QSize(367, 183));
        QCOMPARE(named<QLabel>(prompt, "Label1")->text(), QString("Dars jadvalidagi o'zgartirishlar "));
        QCOMPARE(named<QLabel>(prompt, "Label2")->text(), QString("saqlanmadi."));
        QCOMPARE(named<QLabel>(prompt, "Label3")->text(), QString("Dars jadvali saqlab qo'yilsinmi?"));
        QCOMPARE(named<QToolButton>(prompt, "SpeedButton1")->toolTip(), QString("Ha saqlab qo'yilsin"));
        QCOMPARE(named<QToolButton>(prompt, "SpeedButton2")->toolTip(), QString("Yo'q saqlanmasin"));
        QCOMPARE(named<QToolButton>(prompt, "SpeedButton3")->toolTip(), QString("Dasturga qaytish"));
        // The back button only hides the prompt: the change flag stays at 1 and the file on disk
        // still holds its four classes.
        QTest::mouseClick(named<QToolButton>(prompt, "SpeedButton3"), Qt::LeftButton);
        QVERIFY(!prompt->isVisible());
        QVERIFY(p->mainWindow.isVisible());
        QVERIFY(backTo(&p->mainWindow));
        QCOMPARE(p->school.uzgardi, 1);
        QCOMPARE(sinflarSoni(hujjat()), 4);
    }

    // Enter sent to the prompt itself, Enter sent to its Button1, and Escape are each expected to
    // save, so after each the file holds the fifth class and both windows are gone.
    void enterAndEscapeSaveAndEnd_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onTheButton");
        QTest::newRow("Enter on the window") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on the default button") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void enterAndEscapeSaveAndEnd() {
        QFETCH(int, key);
        QFETCH(bool, onTheButton);
        auto p = uzgargan();
        QVERIFY(p);
        // Closing the main window raises the same prompt as the Chiqish1 action.
        p->mainWindow.close();
        UnsavedChangesPrompt* prompt = p->hujjat().unsavedChangesPrompt();
        QVERIFY(prompt->isVisible());
        QWidget* target = onTheButton ? static_cast<QWidget*>(named<QPushButton>(prompt, "Button1")) : prompt;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QCOMPARE(sinflarSoni(hujjat()), 5);
        QVERIFY(!prompt->isVisible());
        QVERIFY(!p->mainWindow.isVisible());
    }

    void dontSaveEndsWithoutWriting() {
        auto p = uzgargan();
        QVERIFY(p);
        // The file's bytes are taken before closing so that SpeedButton2 can be shown to end the
        // program without writing anything.
        const QByteArray before = baytlar(hujjat());
        p->mainWindow.close();
        QTest::mouseClick(named<QToolButton>(p->hujjat().unsavedChangesPrompt(), "SpeedButton2"), Qt::LeftButton);
        QVERIFY(!p->mainWindow.isVisible());
        QCOMPARE(baytlar(hujjat()), before);
    }

    // A program started without a document has no name to save under, so SpeedButton1 opens a file
    // dialog; rejecting it must leave the prompt, the main window and the change flag as they
    // were.
    void untitledCancelledSaveKeepsThePrompt() {
        Dastur p;
        p.boshlash();
        p.school.sinfbaza[static_cast<std::size_t>(p.school.yangiSinf())].nomi = "8-D";
        p.school.uzgardi = 1;
        p.mainWindow.close();
        UnsavedChangesPrompt* prompt = p.hujjat().unsavedChangesPrompt();
        bool dialog = false;
        // The handler is set up before the click because the modal dialog opens during that click.
        whenModal<QFileDialog>([&dialog](QFileDialog* d) {
            dialog = true;
            d->reject();
        });
        QTest::mouseClick(named<QToolButton>(prompt, "SpeedButton1"), Qt::LeftButton);
        QVERIFY(dialog);
        QVERIFY(prompt->isVisible());
        QVERIFY(p.mainWindow.isVisible());
        QCOMPARE(p.school.uzgardi, 1);

        // Saving it under a name then ends the program.
        whenModal<QFileDialog>([this](QFileDialog* d) {
            // The name is typed without an extension, and the file is then read as yangi.kvt,
            // which must hold just the one class added above.
            d->setDirectory(dir->path());
            d->findChild<QLineEdit*>("fileNameEdit")->setText("yangi");
            QMetaObject::invokeMethod(d, "accept");
        });
        QTest::mouseClick(named<QToolButton>(prompt, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(sinflarSoni(dir->filePath("yangi.kvt")), 1);
        QVERIFY(!p.mainWindow.isVisible());
    }

    // The Russian prompt shows two lines with Label3 hidden, and its back button is titled
    // "Отмена"; clicking it closes the prompt before the test ends.
    void russianEditionHasTwoLines() {
        auto p = uzgargan(Edition::ru);
        QVERIFY(p);
        p->mainWindow.close();
        UnsavedChangesPrompt* prompt = p->hujjat().unsavedChangesPrompt();
        QCOMPARE(named<QLabel>(prompt, "Label1")->text(), QString("Сохранить текущее расписание"));
        QCOMPARE(named<QLabel>(prompt, "Label2")->text(), QString("перед выходом из программы?"));
        QVERIFY(!named<QLabel>(prompt, "Label3")->isVisibleTo(prompt));
        QCOMPARE(named<QToolButton>(prompt, "SpeedButton3")->toolTip(), QString("Отмена"));
        named<QToolButton>(prompt, "SpeedButton3")->click();
    }
};

QTEST_MAIN(UnsavedPromptTest)
#include "unsaved_changes_prompt_test.moc"
