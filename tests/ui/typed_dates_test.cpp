// Every date box takes the date the user types: over the whole date, with or without
// separators, or into one of its parts, and whether the box is then left with Tab or the
// window's OK is given with Enter. A text that names no date keeps the date the box had.
#include <QDateEdit>
#include <QLineEdit>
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

const QDate boshSana(2024, 3, 15);  // what the box shows before the typing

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

    void theBoxTakesTheDateTyped_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Joy>("joy");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");  // left with Enter (the window's OK) rather than Tab
        QTest::addColumn<QDate>("kutilgan");
        const QDate mart12(2017, 3, 12);
        struct Row {
            const char* nomi;
            Joy joy;
            const char* typed;
            bool enter;
            QDate kutilgan;
        };
        const Row rows[] = {
            {"whole with dots", Joy::hammasi, "12.03.2017", false, mart12},
            {"whole with dots, Enter", Joy::hammasi, "12.03.2017", true, mart12},
            {"whole without separators", Joy::hammasi, "12032017", false, mart12},
            {"whole without separators, Enter", Joy::hammasi, "12032017", true, mart12},
            {"whole with slashes", Joy::hammasi, "12/03/2017", false, mart12},
            {"whole with dashes, short parts", Joy::hammasi, "1-3-2017", false, QDate(2017, 3, 1)},
            {"whole day and month", Joy::hammasi, "12.04", false, QDate(2024, 4, 12)},
            {"whole day alone", Joy::hammasi, "12", false, QDate(2024, 3, 12)},
            {"no such day", Joy::hammasi, "31.02.2017", false, boshSana},
            {"no such month", Joy::hammasi, "12.13.2017", true, boshSana},
            {"too many digits", Joy::hammasi, "120320171", false, boshSana},
            {"letters", Joy::hammasi, "abc", false, boshSana},
            {"day part", Joy::kun, "12", false, QDate(2024, 3, 12)},
            {"day part, Enter", Joy::kun, "12", true, QDate(2024, 3, 12)},
            {"one digit of the day, Tab", Joy::kun, "5", false, QDate(2024, 3, 5)},
            {"whole date from the day part", Joy::kun, "12.03.2017", false, mart12},
            {"whole date without separators from the day part", Joy::kun, "12032017", true, mart12},
            {"year part", Joy::yil, "2017", false, QDate(2017, 3, 15)},
            {"part of a year", Joy::yil, "20", false, boshSana},
        };
        for (Edition ed : editionsOfThisRun())
            for (const char* field : {"pupil", "teacher", "substitution"})
                for (const Row& r : rows)
                    QTest::newRow(qPrintable(QString("%1 %2: %3").arg(ed == Edition::uz ? "uz" : "ru", field, r.nomi)))
                        << ed << QString(field) << r.joy << QString(r.typed) << r.enter << r.kutilgan;
    }
    void theBoxTakesTheDateTyped() {
        QFETCH(Edition, edition);
        QFETCH(QString, field);
        QFETCH(Joy, joy);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QDate, kutilgan);
        Maydon m(edition, field);
        QVERIFY(waitsOver(&m.mainWindow, m.oyna));
        m.box->setDate(boshSana);
        QCOMPARE(m.box->text(), QString("15.03.2024"));

        m.box->setFocus();
        if (joy == Joy::hammasi) {
            m.qismgaBosish(1);
            QTest::keyClick(m.box, Qt::Key_A, Qt::ControlModifier);
        } else {
            m.qismgaBosish(joy == Joy::kun ? 0 : 2);
        }
        QTest::keyClicks(m.box, typed);
        // The substitution's question on a date off its weekday is answered "Yozish", the
        // pupil editor's "more?" with "Yo'q".
        Javoblar javob({field == "substitution" ? m.school.tx().substitutions.yozish : m.school.tx().shell.tugmaYuq});
        if (enter) {
            QTest::keyClick(m.box, Qt::Key_Return);
            if (m.oyna->isVisible()) named<QPushButton>(m.oyna, "Button1")->click();
        } else {
            QTest::keyClick(m.box, Qt::Key_Tab);
            QCOMPARE(m.box->date(), kutilgan);
            QCOMPARE(m.box->text(), kutilgan.toString("dd.MM.yyyy"));
            named<QPushButton>(m.oyna, "Button1")->click();
        }
        QTRY_VERIFY(backTo(&m.mainWindow));
        QCOMPARE(m.saqlangan(), kutilgan);
    }
};

QTEST_MAIN(TypedDatesTest)
#include "typed_dates_test.moc"
