/*
 * Drives LessonTimesWindow over a local School and checks that its grid column vaqtUstuni and
 * school.darsvaqtlari agree. Every period starts at "?". Cancelling, by Button2 or by
 * cancelTimes(), puts back the texts the window last kept. OK (Button1) stores the typed times,
 * sets uzgardi to 1, and the times survive a document write and read. Each test opens the window
 * with ochish() before editing cells, and reaches the grid and buttons through their object names.
 */
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/school/school.h"
#include "ui/settings/lesson_times_window.h"

using namespace zenkora;

namespace {
// Gives each period a distinct time at 7 + p hours: period 1 gives "8:00-8:45" and period 3 gives
// "10:00-10:45".
QString vaqt(int p) { return QString("%1:00-%1:45").arg(7 + p); }
// Finds the grid by its object name. If the widget is renamed, findChild returns null and each
// test fails at its first cell.
QTableWidget* jadval(LessonTimesWindow& w) { return w.findChild<QTableWidget*>("StringGrid1"); }
}  // namespace

class LessonTimesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyPeriodReadsQuestionMarkAtFirst() {
        School school;
        LessonTimesWindow w(school);
        // Grid rows are zero-based while periods run from 1 to soatlar, so period p is row p - 1
        // and darsvaqtlari[p].
        for (int p = 1; p <= soatlar; ++p) {
            QCOMPARE(jadval(w)->item(p - 1, LessonTimesWindow::vaqtUstuni)->text(), QString("?"));
            QCOMPARE(school.darsvaqtlari[p], std::string("?"));
        }
        // Building the window alone must leave the school's change mark at 0.
        QCOMPARE(school.uzgardi, uint8_t(0));
    }

    void cancelRestoresEveryRow() {
        School school;
        school.darsvaqtlari[3] = "10:00-10:45";
        LessonTimesWindow w(school);
        w.ochish();
        // Every cell is overwritten, so the check below can tell a restored row from a row left as
        // typed.
        for (int p = 1; p <= soatlar; ++p) jadval(w)->item(p - 1, LessonTimesWindow::vaqtUstuni)->setText("x");
        QTest::mouseClick(w.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        for (int p = 1; p <= soatlar; ++p)
            QCOMPARE(jadval(w)->item(p - 1, LessonTimesWindow::vaqtUstuni)->text(), p == 3 ? QString("10:00-10:45") : QString("?"));
        QCOMPARE(school.darsvaqtlari[3], std::string("10:00-10:45"));
        QCOMPARE(school.uzgardi, uint8_t(0));
    }

    void okKeepsMarksAndSurvivesSaveAndReopen() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("vaqt.kvt").toStdString();
        School school;
        {
            // The window lives only in this block, so it is destroyed before the school is written
            // and read back.
            LessonTimesWindow w(school);
            w.ochish();
            for (int p = 1; p <= soatlar; ++p) jadval(w)->item(p - 1, LessonTimesWindow::vaqtUstuni)->setText(vaqt(p));
            QTest::mouseClick(w.findChild<QPushButton*>("Button1"), Qt::LeftButton);
            QVERIFY(!w.isVisible());
            QCOMPARE(school.uzgardi, uint8_t(1));
            // A later cancel goes back to what OK kept, not to the opening texts.
            w.ochish();
            jadval(w)->item(0, LessonTimesWindow::vaqtUstuni)->setText("bekor");
            // This cancel goes through cancelTimes() directly, where the earlier one went through
            // a click on Button2.
            w.cancelTimes();
            QCOMPARE(jadval(w)->item(0, LessonTimesWindow::vaqtUstuni)->text(), vaqt(1));
        }
        QVERIFY(!jadvalniYozish(school, path, SanaFormati{}));
        ReadResult r = jadvalFayliniOqish(path, Edition::uz, SanaFormati{});
        QVERIFY(r.school);
        // A new window over the school read from the file must show the times typed before the
        // write.
        LessonTimesWindow qayta(*r.school);
        for (int p = 1; p <= soatlar; ++p) QCOMPARE(jadval(qayta)->item(p - 1, LessonTimesWindow::vaqtUstuni)->text(), vaqt(p));
    }
};

QTEST_MAIN(LessonTimesWindowTest)
#include "lesson_times_window_test.moc"
