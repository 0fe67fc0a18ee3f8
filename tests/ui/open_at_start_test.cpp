// The program started with a document: the first showing of the main window reads it and
// brings the lists page, the pick lists, the settings and the caption up to date; a
// missing document is ignored and a refused one leaves the empty untitled school.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "document_fixture.h"
#include "window_checks.h"
#include "engine/document/document_reader.h"
#include "engine/samples/school_generator.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/load_page.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/widgets/pick_lists.h"
#include "ui/settings/settings_window.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Collects the text of every column of top-level row r. A row past the end gives a null item, so
// the result is an empty list and the comparison fails instead of crashing.
QStringList row(const QTreeWidget* list, int r) {
    QStringList out;
    const QTreeWidgetItem* item = list->topLevelItem(r);
    for (int c = 0; item && c < item->columnCount(); ++c) out << item->text(c);
    return out;
}

// Turns a number into the text that the lists and status pane show, so expected rows can be built
// from the read school's fields.
QString n(int v) { return QString::number(v); }

}  // namespace

// The first slot runs the real start-up, with splash ticks and a command line, through WindowSet.
// The other slots call Dastur::boshlash with the path as its argument. Each slot checks the
// school's untitled counter nomsiz, its changed flag uzgardi and the window caption.
class OpenAtStartTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString maktab;  // the sample document, or one like it made here

private slots:
    // Quitting on the last closed window is turned off so that closing a window in one slot does
    // not end the run. When the source tree has no sample document, a mid-size school is written
    // into the temporary folder, so every later slot has a readable file.
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        maktab = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");
        if (!QFileInfo::exists(maktab)) {
            maktab = dir.filePath("maktab.kvt");
            QVERIFY(hujjatYoz(makeMidSizeSchool(), maktab));
        }
    }

    // The document is read once straight through the reader to get the expected school. Then the
    // program reads it again at start-up, and every list, pick list and setting window is compared
    // with that first read.
    void theSampleFillsEveryListAsTheTablesHoldIt() {
        School read(Edition::uz);
        {
            // The read happens in its own block, so the ReadResult is dropped once its school has
            // been moved out.
            ReadResult r = jadvalFayliniOqish(maktab.toStdString(), Edition::uz, SanaFormati{});
            QVERIFY(r.school);
            read = std::move(*r.school);
        }
        School school(Edition::uz);
        WindowSet windows(school);
        // The command line is given as program name first and path second, matching what the main
        // window reads when it is first shown.
        windows.mainWindow->documentCommands().buyruqQatori = {"zenkora", maktab};
        // The whole start-up: the splash's ticks show the main window, which reads the document.
        QTRY_VERIFY_WITH_TIMEOUT(windows.mainWindow->isVisible(), 5000);
        MainWindow& f = *windows.mainWindow;
        // The caption uses the file's base name without its extension.
        QCOMPARE(f.windowTitle(), QString("maktab - Zenkora Dars jadvali"));
        // A document that was read counts as neither untitled nor changed, and its path is stored
        // in absolute form.
        QCOMPARE(school.nomsiz, 0);
        QCOMPARE(school.uzgardi, 0);
        QCOMPARE(school.jadvalfayli, QFileInfo(maktab).absoluteFilePath().toStdString());
        QVERIFY(school.sameData(read));

        const ListsPage& lists = *f.listsPage();
        QCOMPARE(named<QTreeWidget>(&lists, "sinflist")->topLevelItemCount(), read.sinfsoni);
        QCOMPARE(named<QTreeWidget>(&lists, "fanlist")->topLevelItemCount(), read.fansoni);
        QCOMPARE(named<QTreeWidget>(&lists, "xonalist")->topLevelItemCount(), read.xonasoni);
        QCOMPARE(named<QTreeWidget>(&lists, "ustozlist")->topLevelItemCount(), read.ustozsoni);
        QCOMPARE(f.statusText(1), "Hammasi: " + n(read.sinfsoni) + " ta");
        // The school's tables start at 1, so row k-1 of each list shows record k. The last column
        // of a class row repeats k.
        for (int k = 1; k <= read.sinfsoni; ++k) {
            const sinftype& c = read.sinfbaza[k];
            QCOMPARE(row(named<QTreeWidget>(&lists, "sinflist"), k - 1), QStringList({n(k), q(c.nomi), n(c.navbat), n(c.uquvchisoni),
                                                              n(c.kunlikmin), n(c.kunlikmax), n(k)}));
        }
        for (int k = 1; k <= read.fansoni; ++k) {
            const fantype& s = read.fanbaza[k];
            QCOMPARE(row(named<QTreeWidget>(&lists, "fanlist"), k - 1), QStringList({n(k), q(s.nomi), n(s.murakkablik), q(s.soxasi)}));
        }
        for (int k = 1; k <= read.xonasoni; ++k) {
            const xonatype& x = read.xonabaza[k];
            QCOMPARE(row(named<QTreeWidget>(&lists, "xonalist"), k - 1),
                     QStringList({n(k), q(x.nomi), n(x.joysoni), x.bino ? n(x.bino) : QString()}));
        }
        for (int k = 1; k <= read.ustozsoni; ++k) {
            const ustoztype& u = read.ustozbaza[k];
            // Only the leading five columns and the day and "+"/"-" columns are compared. The day
            // texts depend on each teacher's days off.
            const QStringList r = row(named<QTreeWidget>(&lists, "ustozlist"), k - 1);
            QCOMPARE(r.mid(0, 5), QStringList({n(k), q(u.familiya), q(u.lavozimi), q(read.fanbaza[u.asosiyfan].nomi),
                                               q(read.xonabaza[u.asosiyxona].nomi)}));
            // Day 7 is never a working day: both day-off texts end with it.
            QVERIFY(r[5].endsWith(" Ya"));
            QVERIFY(r[6].endsWith(" Ya"));
            QCOMPARE(r[8], u.bushjoy ? QString("+") : QString("-"));
        }

        // The pick lists and the class picker follow the lists page.
        QCOMPARE(named<QComboBox>(f.timetablePage(), "ComboBox4")->count(), read.sinfsoni);
        // The teacher filter has one item more than there are teachers: the leading all item.
        QCOMPARE(named<QComboBox>(f.loadPage(), "Comustoz")->count(), read.ustozsoni + 1);
        QCOMPARE(named<QComboBox>(f.loadPage(), "Comustoz")->itemText(0), QString(" [Hammasi]"));
        QTableWidget* names = named<QTableWidget>(windows.classNamePicker, "StringGrid1");
        QTableWidget* picker = named<QTableWidget>(windows.lessonClassPicker, "StringGrid1");
        // Counts the non-empty cells of the name grid over grades 1..9 and letter columns 1..15.
        // Each such cell in the lesson class picker must read as its row header, a dash and its
        // column header; row 5 under the header "A" reads "5-A".
        int marked = 0;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 15; ++c)
                if (!katakMatni(names, c, r).isEmpty()) {
                    ++marked;
                    QCOMPARE(katakMatni(picker, c, r), katakMatni(picker, 0, r) + "-" + katakMatni(picker, c, 0));
                }
        // Every class named by a grade 1..9 and one of the picker's letters is marked.
        QString letters;
        for (const std::string& h : read.tx().shell.sinfHarflari) letters += q(h);
        int spelled = 0;
        for (int k = 1; k <= read.sinfsoni; ++k) {
            const QString name = q(read.sinfbaza[k].nomi);
            // A class counts only when its name is exactly a digit 1..9, a dash and one of the
            // picker's letters. "5-A" counts, but "10-A" and "5A" do not.
            spelled += name.size() == 3 && name[0] >= '1' && name[0] <= '9' && name[1] == '-' && letters.contains(name[2]);
        }
        QCOMPARE(marked, spelled);

        // The settings window and the lesson-times window show the document's settings.
        if (auto* settingsWindow = windows.settingsWindow)
            QCOMPARE(named<QSpinBox>(settingsWindow, "SpinEdit6")->value(), int(read.sozlamalar.ishkuni));
        if (auto* lessonTimesWindow = windows.lessonTimesWindow)
            for (int p = 1; p <= soatlar; ++p) QCOMPARE(named<QTableWidget>(lessonTimesWindow, "StringGrid1")->item(p - 1, LessonTimesWindow::vaqtUstuni)->text(), q(read.darsvaqtlari[p]));
    }

    // The relative name is resolved against the current folder at start. The folder is restored
    // right after start so later slots are not affected, and the stored path is the full path in
    // the temporary folder.
    void aRelativeNameFromTheDocumentsFolder() {
        const QString was = QDir::currentPath();
        QVERIFY(QFile::copy(maktab, dir.filePath("nusxa.kvt")));
        QVERIFY(QDir::setCurrent(dir.path()));
        Dastur p;
        p.boshlash({"nusxa.kvt"});
        QDir::setCurrent(was);
        QCOMPARE(p.mainWindow.windowTitle(), QString("nusxa - Zenkora Dars jadvali"));
        QCOMPARE(p.school.jadvalfayli, dir.filePath("nusxa.kvt").toStdString());
        QVERIFY(p.school.sinfsoni > 0);
    }

    // In the small school the second teacher has no post, subject or room, so those cells stay
    // empty. Each day-off text is a comma-separated list of two-letter day names, each preceded by
    // a blank.
    void teacherAndRoomRowsSpellTheirDays() {
        const QString path = dir.filePath("kichik.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        Dastur p;
        p.boshlash({path});
        const ListsPage& lists = *p.mainWindow.listsPage();
        QCOMPARE(row(named<QTreeWidget>(&lists, "ustozlist"), 0),
                 QStringList({"1", "Karimov A.B.", "O'qituvchi", "Fizika", "101", " Ya", " Ya", " Ch", "+"}));
        QCOMPARE(row(named<QTreeWidget>(&lists, "ustozlist"), 1), QStringList({"2", "aliyeva D.", "", "", "", " Sh, Ya",
                                                       " Du, Se, Ch, Pa, Ju, Sh, Ya", "", "-"}));
        QCOMPARE(row(named<QTreeWidget>(&lists, "xonalist"), 1), QStringList({"2", "Sport zali", "60", ""}));
        QCOMPARE(row(named<QTreeWidget>(&lists, "sinflist"), 1), QStringList({"2", "5-A", "1", "25", "4", "6", "2"}));
    }

    // Any modal dialog during start would set asked. deliverQueued lets queued start-up work run
    // before the check, so a late dialog is caught too.
    void aMissingDocumentIsIgnoredSilently() {
        bool asked = false;
        QTimer* watch = whenModal<QDialog>([&asked](QDialog* d) {
            asked = true;
            d->reject();
        });
        Dastur p;
        p.boshlash({dir.filePath("yoq.kvt")});
        deliverQueued();
        // The watch is deleted so it cannot catch dialogs from later slots.
        delete watch;
        QVERIFY(!asked);
        // With no document read, the program keeps its first untitled school, "Dars jadvali1",
        // with nomsiz set to 1.
        QCOMPARE(p.mainWindow.windowTitle(), QString("Dars jadvali1 - Zenkora Dars jadvali"));
        QCOMPARE(p.school.nomsiz, 1);
    }

    void aRefusedDocumentLeavesTheEmptyUntitledSchool() {
        // A document cut short in the middle of its classes.
        const QString path = dir.filePath("buzuq.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        QByteArray bytes = baytlar(path);
        // The file is cut just before the class named "9-V", so the reader meets its end partway
        // through the class table.
        bytes.truncate(bytes.indexOf("9-V"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QString shown;
        // The handler records the message and accepts it, so start-up can go on to the empty
        // school.
        whenModal<MessageDialog>([&shown](MessageDialog* d) {
            shown = matni(d);
            d->accept();
        });
        Dastur p;
        p.boshlash({path});
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.contains(QRegularExpression("\\b[0-9]+\\b")), qPrintable(shown));  // names the line
        QCOMPARE(p.school.sinfsoni, 0);
        QCOMPARE(p.school.nomsiz, 1);
        QCOMPARE(named<QTreeWidget>(p.mainWindow.listsPage(), "sinflist")->topLevelItemCount(), 0);
        QCOMPARE(p.mainWindow.windowTitle(), QString("Dars jadvali1 - Zenkora Dars jadvali"));
        // Saving now asks for a name instead of writing over the damaged document.
        p.school.uzgardi = 1;
        bool dialog = false;
        whenModal<QFileDialog>([&dialog](QFileDialog* d) {
            dialog = true;
            d->reject();
        });
        named<QAction>(&p.mainWindow, "Saqlash1")->trigger();
        QVERIFY(dialog);
        QCOMPARE(baytlar(path), bytes);
    }
};

// Creates the application and runs each private slot in the order they are declared.
QTEST_MAIN(OpenAtStartTest)
#include "open_at_start_test.moc"
