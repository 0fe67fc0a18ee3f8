// Every date box takes the date the user types: over the whole date, with or without
// separators, or into one of its parts, and whether the box is then left with Tab or the
// window's OK is given with Enter. Parts typed one after another are judged together when
// the typing ends, whatever month the box showed before. A text that names no date keeps
// the date the box had, and the box says so.
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/ole_date.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitutions_page.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Where the typing starts: over the whole date (Ctrl+A), or in the day or year part
// (clicked there).
enum class Joy { hammasi, kun, yil };

QDate sanasi(double kun) {
    const SanaQismlari k = sanaQismlari(kun);
    return QDate(k.yil, k.oy, k.kun);
}

// The program on the small school, with the window of one date field open over it.
struct Maydon : Dastur {
    QTemporaryDir dir;
    QWidget* oyna = nullptr;
    QDateEdit* box = nullptr;

    Maydon(Edition ed, const QString& field) : Dastur(ed) {
        const QString path = dir.filePath("maktab.kvt");
        if (!hujjatYoz(kichikMaktab(ed), path)) qFatal("the document was not written");
        boshlash({path});
        if (!QTest::qWaitFor([this] { return school.ustozsoni == 3; })) qFatal("the document did not open");
        ListsPage* lists = mainWindow.listsPage();
        if (field == "pupil") {
            mainWindow.showPage(MainWindow::ruyxatlar);
            showListOfTab(lists, ListsPage::uquvchilar);
            named<QToolButton>(lists, "SpeedButton1")->click();
            oyna = windows.pupilEditor;
            named<QLineEdit>(oyna, "Edit1")->setText("Yangi Bola");
        } else if (field == "teacher") {
            mainWindow.showPage(MainWindow::ruyxatlar);
            const int r = static_cast<int>(ustun(showListOfTab(lists, ListsPage::ustozlar), 1).indexOf("Karimov A.B."));
            changeRow(&mainWindow, lists, ListsPage::ustozlar, r, windows.teacherEditor);
            oyna = windows.teacherEditor;
            named<QTabWidget>(oyna, "PageControl1")->setCurrentIndex(1);
        } else {
            mainWindow.showPage(MainWindow::almashtirishlar);
            SubstitutionsPage* page = mainWindow.substitutionsPage();
            QTreeWidget* list = named<QTreeWidget>(page, "zamenlist");
            list->setCurrentItem(list->topLevelItem(0));
            named<QToolButton>(page, "SpeedButton47")->click();
            oyna = windows.substitutionEditor;
        }
        box = named<QDateEdit>(oyna, "DateTimePicker1");
    }

    QLineEdit* matn() const { return box->findChild<QLineEdit*>(); }

    // Clicks the box's text at the start of part `qism` (0 day, 1 month, 2 year).
    void qismgaBosish(int qism) {
        QLineEdit* e = matn();
        const QString shown = e->text();
        int pos = 0;
        for (int k = 0; k < qism; ++k) pos = static_cast<int>(shown.indexOf('.', pos)) + 1;
        const QPoint at(e->contentsRect().left() + e->textMargins().left() + 4 + e->fontMetrics().horizontalAdvance(shown.left(pos)) + 2,
                        e->height() / 2);
        QTest::mouseClick(e, Qt::LeftButton, {}, at);
    }

    // The date the window stored for its record.
    QDate saqlangan() const {
        if (oyna == windows.teacherEditor) return sanasi(school.ustozbaza[1].tugilgansana);
        if (oyna == windows.substitutionEditor) return sanasi(school.zamenbaza[1].sana);
        for (const sinftype& c : school.sinfbaza)
            for (const uquvchitype& u : c.uquvchilar)
                if (u.familiya == "Yangi Bola") return sanasi(u.tugilgansana);
        return {};
    }
};

}  // namespace

class TypedDatesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each field's rows run as a function of their own, so that each can run as a test of
    // its own.
    void aPupilsBirthDateIsTheDateTyped_data() { dateRows("pupil"); }
    void aPupilsBirthDateIsTheDateTyped() { typeTheDate(); }
    void aTeachersBirthDateIsTheDateTyped_data() { dateRows("teacher"); }
    void aTeachersBirthDateIsTheDateTyped() { typeTheDate(); }
    void aSubstitutionsDateIsTheDateTyped_data() { dateRows("substitution"); }
    void aSubstitutionsDateIsTheDateTyped() { typeTheDate(); }

private:
    static void dateRows(const char* field) {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Joy>("joy");
        QTest::addColumn<QDate>("bosh");  // what the box shows before the typing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("korinish");  // the text shown once typed, when checked
        QTest::addColumn<bool>("enter");  // left with Enter (the window's OK) rather than Tab
        QTest::addColumn<QDate>("kutilgan");
        const QDate mart12(2017, 3, 12);
        // Start dates: a 31-day month, a 30-day month, February of a leap and of a common year.
        const QDate mart15(2024, 3, 15), mart31(2024, 3, 31), sentyabr16(2024, 9, 16);
        const QDate fevral24(2024, 2, 15), fevral23(2023, 2, 15);
        struct Row {
            const char* nomi;
            Joy joy;
            QDate bosh;
            const char* typed;
            const char* korinish;
            bool enter;
            QDate kutilgan;  // none where the text names no date: the box refuses it
        };
        const Row rows[] = {
            {"whole with dots", Joy::hammasi, mart15, "12.03.2017", "", false, mart12},
            {"whole with dots, Enter", Joy::hammasi, mart15, "12.03.2017", "", true, mart12},
            {"whole without separators", Joy::hammasi, mart15, "12032017", "", false, mart12},
            {"whole without separators, Enter", Joy::hammasi, mart15, "12032017", "", true, mart12},
            {"whole with slashes", Joy::hammasi, mart15, "12/03/2017", "", false, mart12},
            {"whole with dashes, short parts", Joy::hammasi, mart15, "1-3-2017", "", false, QDate(2017, 3, 1)},
            {"whole day and month", Joy::hammasi, mart15, "12.04", "", false, QDate(2024, 4, 12)},
            {"whole day alone", Joy::hammasi, mart15, "12", "", false, QDate(2024, 3, 12)},
            {"no such day", Joy::hammasi, mart15, "31.02.2017", "31.02.2017", false, {}},
            {"no such month", Joy::hammasi, mart15, "12.13.2017", "", true, {}},
            {"too many digits", Joy::hammasi, mart15, "120320171", "", false, {}},
            {"letters, which no date holds, are not typed", Joy::hammasi, mart15, "abc", "15.03.2024", false, mart15},
            {"day part", Joy::kun, mart15, "12", "", false, QDate(2024, 3, 12)},
            {"day part, Enter", Joy::kun, mart15, "12", "", true, QDate(2024, 3, 12)},
            {"one digit of the day, Tab", Joy::kun, mart15, "5", "05.03.2024", false, QDate(2024, 3, 5)},
            {"whole date from the day part", Joy::kun, mart15, "12.03.2017", "", false, mart12},
            {"short parts from the day part", Joy::kun, mart15, "1.3.2017", "01.03.2017", false, QDate(2017, 3, 1)},
            {"whole date without separators from the day part", Joy::kun, mart15, "12032017", "", true, mart12},
            // The parts typed in order, the day first, over months that lack that day.
            {"31, 05, 2017 over a 30-day month", Joy::kun, sentyabr16, "31052017", "31.05.2017", false, QDate(2017, 5, 31)},
            {"30, 04, 2017 over a leap February", Joy::kun, fevral24, "30042017", "30.04.2017", false, QDate(2017, 4, 30)},
            {"29, 02, 2016 over a common February", Joy::kun, fevral23, "29022016", "29.02.2016", true, QDate(2016, 2, 29)},
            {"29, 02, 2017 is no date", Joy::kun, fevral24, "29022017", "29.02.2017", true, {}},
            {"31, 04, 2017 is no date", Joy::kun, mart15, "31042017", "31.04.2017", false, {}},
            // "4" can start no other day and "5" no other month: each moves on by itself.
            {"digit by digit", Joy::kun, mart31, "452017", "04.05.2017", false, QDate(2017, 5, 4)},
            {"year part", Joy::yil, mart15, "2017", "", false, QDate(2017, 3, 15)},
            {"part of a year", Joy::yil, mart15, "20", "", false, {}},
        };
        for (Edition ed : editionsOfThisRun())
            for (const Row& r : rows)
                QTest::newRow(qPrintable(QString("%1 %2: %3").arg(ed == Edition::uz ? "uz" : "ru", field, r.nomi)))
                    << ed << QString(field) << r.joy << r.bosh << QString(r.typed) << QString(r.korinish) << r.enter
                    << r.kutilgan;
    }
    void typeTheDate() {
        QFETCH(Edition, edition);
        QFETCH(QString, field);
        QFETCH(Joy, joy);
        QFETCH(QDate, bosh);
        QFETCH(QString, typed);
        QFETCH(QString, korinish);
        QFETCH(bool, enter);
        QFETCH(QDate, kutilgan);
        const bool refused = !kutilgan.isValid();
        if (refused) kutilgan = bosh;
        Maydon m(edition, field);
        QVERIFY(waitsOver(&m.mainWindow, m.oyna));
        m.box->setDate(bosh);
        QCOMPARE(m.box->text(), bosh.toString("dd.MM.yyyy"));
        QSignalSpy refusals(m.box, SIGNAL(dateRefused()));

        m.box->setFocus();
        if (joy == Joy::hammasi) {
            m.qismgaBosish(1);
            QTest::keyClick(m.box, Qt::Key_A, Qt::ControlModifier);
        } else {
            m.qismgaBosish(joy == Joy::kun ? 0 : 2);
        }
        QTest::keyClicks(m.box, typed);
        if (!korinish.isEmpty()) QCOMPARE(m.matn()->text(), korinish);
        // The substitution's question on a date off its weekday is answered "Yozish", the
        // pupil editor's "more?" with "Yo'q".
        Javoblar javob({field == "substitution" ? m.school.tx().substitutions.yozish : m.school.tx().shell.tugmaYuq});
        QTest::keyClick(m.box, enter ? Qt::Key_Return : Qt::Key_Tab);
        // A refused text leaves the window open, the box on its old date, selected.
        if (!enter || refused) {
            QVERIFY(m.oyna->isVisible());
            QCOMPARE(m.box->date(), kutilgan);
            QCOMPARE(m.box->text(), kutilgan.toString("dd.MM.yyyy"));
        }
        QCOMPARE(refusals.count(), refused ? 1 : 0);
        if (refused) QCOMPARE(m.matn()->selectedText(), bosh.toString("dd.MM.yyyy"));
        // Tab after a date typed to its year leaves the box, unless the box refused it.
        if (!enter && typed.endsWith("2017")) QCOMPARE(m.oyna->focusWidget() == m.box, refused);
        if (m.oyna->isVisible()) named<QPushButton>(m.oyna, "Button1")->click();
        QTRY_VERIFY(backTo(&m.mainWindow));
        QCOMPARE(m.saqlangan(), kutilgan);
    }
};

QTEST_MAIN(TypedDatesTest)
#include "typed_dates_test.moc"
