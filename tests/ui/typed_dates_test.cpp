// Every date box takes the date the user types: over the whole date, with or without
// separators, or into one of its parts, and whether the box is then left with Tab or the
// window's OK is given with Enter or a click on Ok. Parts typed one after another are
// judged together when the typing ends, whatever month the box showed before. A text that
// names no date keeps the date the box had, and the box says so; the OK that ended it
// stores nothing, whether it was to add a record or to change one.
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/ole_date.h"
#include "ui/grid/timetable_page.h"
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

// How the typing ends: Tab, Enter (the window's OK), or the window's Ok button clicked
// with the mouse, which takes the focus from the box before the button reports its click;
// in the teacher editor also the other page's tab clicked, then Ok.
enum class End { tab, enter, okClicked, otherPageThenOkClicked };

QDate sanasi(double kun) {
    const SanaQismlari k = sanaQismlari(kun);
    return QDate(k.yil, k.oy, k.kun);
}

// The program on the small school, with the window of one date field open over it: to add
// a record, or to change the one the school holds.
struct Maydon : Dastur {
    QTemporaryDir dir;
    QWidget* oyna = nullptr;
    QDateEdit* box = nullptr;
    bool adding = false;
    std::string nomi;  // the name of the pupil or teacher the window writes

    Maydon(Edition ed, const QString& field, bool qushish) : Dastur(ed), adding(qushish) {
        const QString path = dir.filePath("maktab.kvt");
        if (!hujjatYoz(kichikMaktab(ed), path)) qFatal("the document was not written");
        boshlash({path});
        if (!QTest::qWaitFor([this] { return school.ustozsoni == 3; })) qFatal("the document did not open");
        ListsPage* lists = mainWindow.listsPage();
        if (field == "pupil") {
            mainWindow.showPage(MainWindow::ruyxatlar);
            QTreeWidget* list = showListOfTab(lists, ListsPage::uquvchilar);
            oyna = windows.pupilEditor;
            nomi = adding ? "Yangi Bola" : "Olimov Sardor";
            if (adding) {
                named<QToolButton>(lists, "SpeedButton1")->click();
                named<QLineEdit>(oyna, "Edit1")->setText(q(nomi));
            } else {
                changeRow(&mainWindow, lists, ListsPage::uquvchilar, static_cast<int>(ustun(list, 1).indexOf(q(nomi))), oyna);
            }
        } else if (field == "teacher") {
            mainWindow.showPage(MainWindow::ruyxatlar);
            QTreeWidget* list = showListOfTab(lists, ListsPage::ustozlar);
            oyna = windows.teacherEditor;
            nomi = adding ? "Yangi Ustoz" : "Karimov A.B.";
            if (adding) {
                named<QToolButton>(lists, "SpeedButton1")->click();
                named<QLineEdit>(oyna, "Edit1")->setText(q(nomi));
            } else {
                changeRow(&mainWindow, lists, ListsPage::ustozlar, static_cast<int>(ustun(list, 1).indexOf(q(nomi))), oyna);
            }
            named<QTabWidget>(oyna, "PageControl1")->setCurrentIndex(1);
        } else if (adding) {
            // The timetable's "O'rniga qo'yish" on the school's one placed lesson.
            mainWindow.showPage(MainWindow::darsJadvali);
            emit mainWindow.timetablePage()->substitutionRequested(1, 1, 6, 2, 3);
            oyna = windows.substitutionEditor;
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
    QPushButton* ok() const { return named<QPushButton>(oyna, "Button1"); }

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

    // The records of the window's kind the school holds.
    int yozuvlar() const {
        if (oyna == windows.teacherEditor) return school.ustozsoni;
        if (oyna == windows.substitutionEditor) return school.zamensoni;
        int n = 0;
        for (int c = 1; c <= school.sinfsoni; ++c) n += school.sinfbaza[c].kiritilgansoni;
        return n;
    }

    // The date stored in the record the window writes; none while there is no such record.
    QDate saqlangan() const {
        if (oyna == windows.substitutionEditor) {
            const int z = adding ? 2 : 1;  // a new one follows the school's one substitution
            return z <= school.zamensoni ? sanasi(school.zamenbaza[z].sana) : QDate();
        }
        if (oyna == windows.teacherEditor) {
            for (int t = 1; t <= school.ustozsoni; ++t)
                if (school.ustozbaza[t].familiya == nomi) return sanasi(school.ustozbaza[t].tugilgansana);
            return {};
        }
        for (const sinftype& c : school.sinfbaza)
            for (const uquvchitype& u : c.uquvchilar)
                if (u.familiya == nomi) return sanasi(u.tugilgansana);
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
    // A click on Ok judges the date as Enter does, adding a record or changing one.
    void aClickOnOkStoresAPupilsDateAsTyped_data() { okClickedRows("pupil"); }
    void aClickOnOkStoresAPupilsDateAsTyped() { typeTheDate(); }
    void aClickOnOkStoresATeachersDateAsTyped_data() { okClickedRows("teacher"); }
    void aClickOnOkStoresATeachersDateAsTyped() { typeTheDate(); }
    void aClickOnOkStoresASubstitutionsDateAsTyped_data() { okClickedRows("substitution"); }
    void aClickOnOkStoresASubstitutionsDateAsTyped() { typeTheDate(); }

private:
    struct Row {
        const char* nomi;
        Joy joy;
        QDate bosh;  // what the box shows before the typing
        const char* typed;
        const char* korinish;  // the text shown once typed, when checked
        End end;
        QDate kutilgan;  // none where the text names no date: the box refuses it
    };

    // The rows of one field, opened to add a record or to change one, in each edition.
    static void columns() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<Joy>("joy");
        QTest::addColumn<QDate>("bosh");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("korinish");
        QTest::addColumn<End>("end");
        QTest::addColumn<QDate>("kutilgan");
    }

    static void addRows(const char* field, std::initializer_list<bool> modes, std::initializer_list<Row> rows) {
        static const char* const ends[] = {"", ", Enter", ", Ok clicked with the mouse",
                                           ", the other page chosen, then Ok clicked with the mouse"};
        for (Edition ed : editionsOfThisRun())
            for (bool adding : modes)
                for (const Row& r : rows)
                    QTest::newRow(qPrintable(QString("%1 %2%3: %4%5")
                                                 .arg(ed == Edition::uz ? "uz" : "ru", field,
                                                      modes.size() > 1 ? (adding ? " added" : " changed") : "", r.nomi,
                                                      ends[static_cast<int>(r.end)])))
                        << ed << QString(field) << adding << r.joy << r.bosh << QString(r.typed) << QString(r.korinish)
                        << r.end << r.kutilgan;
    }

    // The field's window as the list opens it: the pupil editor to add, the others to change.
    static void dateRows(const char* field) {
        const QDate mart12(2017, 3, 12);
        // Start dates: a 31-day month, a 30-day month, February of a leap and of a common year.
        const QDate mart15(2024, 3, 15), mart31(2024, 3, 31), sentyabr16(2024, 9, 16);
        const QDate fevral24(2024, 2, 15), fevral23(2023, 2, 15);
        const End tab = End::tab, enter = End::enter;
        columns();
        addRows(field, {QString(field) == "pupil"},
                {
                    {"whole with dots", Joy::hammasi, mart15, "12.03.2017", "", tab, mart12},
                    {"whole with dots", Joy::hammasi, mart15, "12.03.2017", "", enter, mart12},
                    {"whole without separators", Joy::hammasi, mart15, "12032017", "", tab, mart12},
                    {"whole without separators", Joy::hammasi, mart15, "12032017", "", enter, mart12},
                    {"whole with slashes", Joy::hammasi, mart15, "12/03/2017", "", tab, mart12},
                    {"whole with dashes, short parts", Joy::hammasi, mart15, "1-3-2017", "", tab, QDate(2017, 3, 1)},
                    {"whole day and month", Joy::hammasi, mart15, "12.04", "", tab, QDate(2024, 4, 12)},
                    {"whole day alone", Joy::hammasi, mart15, "12", "", tab, QDate(2024, 3, 12)},
                    {"no such day", Joy::hammasi, mart15, "31.02.2017", "31.02.2017", tab, {}},
                    {"no such month", Joy::hammasi, mart15, "12.13.2017", "", enter, {}},
                    {"too many digits", Joy::hammasi, mart15, "120320171", "", tab, {}},
                    {"letters, which no date holds, are not typed", Joy::hammasi, mart15, "abc", "15.03.2024", tab, mart15},
                    {"day part", Joy::kun, mart15, "12", "", tab, QDate(2024, 3, 12)},
                    {"day part", Joy::kun, mart15, "12", "", enter, QDate(2024, 3, 12)},
                    {"one digit of the day, Tab", Joy::kun, mart15, "5", "05.03.2024", tab, QDate(2024, 3, 5)},
                    {"whole date from the day part", Joy::kun, mart15, "12.03.2017", "", tab, mart12},
                    {"short parts from the day part", Joy::kun, mart15, "1.3.2017", "01.03.2017", tab, QDate(2017, 3, 1)},
                    {"whole date without separators from the day part", Joy::kun, mart15, "12032017", "", enter, mart12},
                    // The parts typed in order, the day first, over months that lack that day.
                    {"31, 05, 2017 over a 30-day month", Joy::kun, sentyabr16, "31052017", "31.05.2017", tab, QDate(2017, 5, 31)},
                    {"30, 04, 2017 over a leap February", Joy::kun, fevral24, "30042017", "30.04.2017", tab, QDate(2017, 4, 30)},
                    {"29, 02, 2016 over a common February", Joy::kun, fevral23, "29022016", "29.02.2016", enter, QDate(2016, 2, 29)},
                    {"29, 02, 2017 is no date", Joy::kun, fevral24, "29022017", "29.02.2017", enter, {}},
                    {"31, 04, 2017 is no date", Joy::kun, mart15, "31042017", "31.04.2017", tab, {}},
                    // "4" can start no other day and "5" no other month: each moves on by itself.
                    {"digit by digit", Joy::kun, mart31, "452017", "04.05.2017", tab, QDate(2017, 5, 4)},
                    {"year part", Joy::yil, mart15, "2017", "", tab, QDate(2017, 3, 15)},
                    {"part of a year", Joy::yil, mart15, "20", "", tab, {}},
                });
    }

    // The typing ended by a click on the window's Ok, in a window opened to add a record
    // and in one opened to change one.
    static void okClickedRows(const char* field) {
        const QDate mart15(2024, 3, 15), sentyabr16(2024, 9, 16);
        const End ok = End::okClicked;
        columns();
        addRows(field, {true, false},
                {
                    {"31, 04, 2017 is no date", Joy::kun, mart15, "31042017", "31.04.2017", ok, {}},
                    {"no such day", Joy::hammasi, mart15, "31.02.2017", "31.02.2017", ok, {}},
                    {"part of a year", Joy::yil, mart15, "20", "", ok, {}},
                    {"whole with dots", Joy::hammasi, mart15, "12.03.2017", "", ok, QDate(2017, 3, 12)},
                    {"31, 05, 2017 over a 30-day month", Joy::kun, sentyabr16, "31052017", "31.05.2017", ok, QDate(2017, 5, 31)},
                });
        // The teacher's date stands on the window's second page: Ok is asked from the first too.
        if (QString(field) == "teacher")
            addRows(field, {true, false},
                    {
                        {"31, 04, 2017 is no date", Joy::kun, mart15, "31042017", "31.04.2017", End::otherPageThenOkClicked, {}},
                        {"whole with dots", Joy::hammasi, mart15, "12.03.2017", "", End::otherPageThenOkClicked, QDate(2017, 3, 12)},
                    });
    }

    void typeTheDate() {
        QFETCH(Edition, edition);
        QFETCH(QString, field);
        QFETCH(bool, adding);
        QFETCH(Joy, joy);
        QFETCH(QDate, bosh);
        QFETCH(QString, typed);
        QFETCH(QString, korinish);
        QFETCH(End, end);
        QFETCH(QDate, kutilgan);
        const bool refused = !kutilgan.isValid();
        if (refused) kutilgan = bosh;
        Maydon m(edition, field, adding);
        QVERIFY(waitsOver(&m.mainWindow, m.oyna));
        // Only a window that has the keys hands the focus on as it is clicked.
        QVERIFY(QTest::qWaitForWindowActive(m.oyna));
        const int yozuvlar = m.yozuvlar();
        const QDate saqlangan = m.saqlangan();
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
        // editors' "more?" with "Yo'q".
        Javoblar javob({field == "substitution" ? m.school.tx().substitutions.yozish : m.school.tx().shell.tugmaYuq});
        if (end == End::otherPageThenOkClicked) {
            QTabBar* pages = named<QTabWidget>(m.oyna, "PageControl1")->tabBar();
            QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(0).center());
            QVERIFY(!m.box->isVisible());
        }
        if (end == End::tab || end == End::enter)
            QTest::keyClick(m.box, end == End::enter ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::mouseClick(m.ok(), Qt::LeftButton);
        // A refused text leaves the window open, the box on its old date, selected; an OK
        // it ended stored nothing and asked nothing.
        if (end == End::tab || refused) {
            QVERIFY(m.oyna->isVisible());
            QCOMPARE(m.box->date(), kutilgan);
            QCOMPARE(m.box->text(), kutilgan.toString("dd.MM.yyyy"));
        }
        if (refused && end != End::tab) {
            QCOMPARE(m.yozuvlar(), yozuvlar);
            QCOMPARE(m.saqlangan(), saqlangan);
            QCOMPARE(javob.matnlar, QStringList());
            QVERIFY(m.box->isVisible());
            QCOMPARE(m.oyna->focusWidget(), m.box);
        }
        QCOMPARE(refusals.count(), refused ? 1 : 0);
        if (refused) QCOMPARE(m.matn()->selectedText(), bosh.toString("dd.MM.yyyy"));
        // Tab after a date typed to its year leaves the box, unless the box refused it.
        if (end == End::tab && typed.endsWith("2017")) QCOMPARE(m.oyna->focusWidget() == m.box, refused);
        // OK again stores the date the box shows.
        if (m.oyna->isVisible()) QTest::mouseClick(m.ok(), Qt::LeftButton);
        QTRY_VERIFY(backTo(&m.mainWindow));
        QCOMPARE(m.saqlangan(), kutilgan);
        QCOMPARE(m.yozuvlar(), yozuvlar + (adding ? 1 : 0));
    }
};

QTEST_MAIN(TypedDatesTest)
#include "typed_dates_test.moc"
