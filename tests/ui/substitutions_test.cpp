/*
 * Drives the substitutions page and the substitution editor through the running program and checks
 * the school records, list columns, dialogs and saved document that result. Each test writes a
 * small school built by maktab, or opens the sample, into the shared temporary directory, and
 * starts a Dastur on it with ochish. It then opens the editor with openToAdd or from a selected
 * list row and presses its buttons. Modal questions are answered by a handler registered with
 * whenModal before the click that raises them, because the dialog blocks until it is answered. The
 * results are read back from zamenbaza, from the list's columns, or from the document written
 * again and reread.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/document_reader.h"
#include "engine/substitutions/substitute_teachers.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitution_help.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/load/load_page.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// 7A's English lesson with Aliyev in room 31 stands every week on Tuesday, period 3.
// Bekov teaches 8B at periods 2 and 4 that day (a gap at 3); Valiyeva is free all day.
School maktab(Edition ed = Edition::uz) {
    School s(ed);
    // Every working day and period of the new teacher gets 1 in both toqish and juftish, so all
    // three teachers start from the same timetable before any lesson is placed; the gap filter
    // results come only from the lessons placed below.
    auto ustoz = [&](const char* nom) {
        const int t = s.yangiUstoz();
        s.ustozbaza[t].familiya = nom;
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) s.ustozbaza[t].jadval[d].soatlar[p].toqish = s.ustozbaza[t].jadval[d].soatlar[p].juftish = 1;
        return t;
    };
    // Seat counts are kept as uint8_t, so joy must fit in 0..255; the three rooms here have 30, 25
    // and 10 seats.
    auto xona = [&](const char* nom, int joy) {
        const int r = s.yangiXona();
        s.xonabaza[r].nomi = nom;
        s.xonabaza[r].joysoni = static_cast<uint8_t>(joy);
        return r;
    };
    // Each class has 25 pupils, more than the 10 seats of "Kichik" and no more than rooms 31 and
    // 32; this is why the editor offers only 31 and 32 as rooms.
    auto sinf = [&](const char* nom) {
        const int c = s.yangiSinf();
        s.sinfbaza[c].nomi = nom;
        s.sinfbaza[c].navbat = 1;
        s.sinfbaza[c].uquvchisoni = 25;
        s.sinfbaza[c].kunlikmin = 1;
        s.sinfbaza[c].kunlikmax = 6;
        return c;
    };
    // The tests read the teachers by their numbers in yangiustoz: Bekov is stored as 2 and
    // Valiyeva as 3, and room 32 is stored as 2.
    const int c = sinf("7-A"), c2 = sinf("8-B");
    const int f = s.yangiFan();
    s.fanbaza[f].nomi = "Ingliz tili";
    const int aliyev = ustoz("Aliyev"), bekov = ustoz("Bekov");
    ustoz("Valiyeva");
    const int r31 = xona("31", 30);
    xona("32", 25);
    xona("Kichik", 10);
    // Builds a one-group lesson with 4 weekly hours of the single subject. A room is attached
    // (biriktirilgan = 1) only when x is non-zero, so 8-B's lesson has no room.
    auto dars = [&](int sinfi, int t, int x) {
        const int L = s.yangiDars();
        darstype& d = s.darsbaza[L];
        d.sinf = static_cast<uint8_t>(sinfi);
        d.guruhsoni = 1;
        d.haftasoat[1] = 4;
        guruhtype& g = d.guruhlar[1];
        g.fan = static_cast<uint8_t>(f);
        g.ustoz = static_cast<uint8_t>(t);
        g.biriktirilgan = x ? 1 : 0;
        g.xona[1] = static_cast<uint8_t>(x);
        return L;
    };
    // The tests open the editor on L as lesson 1 and add a Thursday placement to M as lesson 2.
    const int L = dars(c, aliyev, r31), M = dars(c2, bekov, 0);
    // Places each lesson on day 2 (Tuesday) with the same trailing 3 that openToAdd passes for
    // both week halves: Aliyev's lesson at period 3, and Bekov's at periods 2 and 4, leaving his
    // gap at 3.
    darsniquyish(s, L, 0, 2, 3, 3);
    darsniquyish(s, M, 0, 2, 2, 3);
    darsniquyish(s, M, 0, 2, 4, 3);
    // Clears the change flag after rebuilding the lesson lists, so a test can tell that storing a
    // substitution is what sets uzgardi to 1.
    rebuildLessonLists(s);
    s.uzgardi = 0;
    return s;
}

template <class T>
T* ol(QWidget* w, const char* name) {
    // Looks the control up by object name among all descendants. qFatal stops the whole run
    // instead of returning null, so a renamed control fails at once rather than crashing later.
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

QStringList bandlar(QComboBox* c) {
    // Lists a combo box's items in order, so a filter's contents can be compared as a whole,
    // including the leading "-".
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// findText returns -1 for a name that is not offered, and setCurrentIndex(-1) leaves no item
// selected, so the box's currentText is then empty.
void ustozniTanla(QComboBox* c, const QString& nom) { c->setCurrentIndex(c->findText(nom)); }

// Weekday `kun` (1 Monday .. 6 Saturday) of this week, Monday to Sunday.
QDate buHaftaning(int kun) {
    // dayOfWeek counts 1 for Monday to 7 for Sunday. For example, on a Thursday (4), kun 2 adds -2
    // days and gives Tuesday; on a Sunday (7) it adds -5 and gives the Tuesday of the same week.
    const QDate bugun = QDate::currentDate();
    return bugun.addDays(kun - bugun.dayOfWeek());
}

}  // namespace

// dir holds every document the tests write and lives as long as the test object; each test uses
// its own file name, so documents never overwrite one another.
class SubstitutionsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The program started on `school` written as a document, on the substitutions page.
    void ochish(Dastur& d, const School& school, const QString& nom) {
        // Waiting until the loaded teacher count equals the written one shows that the program has
        // finished reading the document before the test drives it.
        const QString path = dir.filePath(nom);
        QVERIFY(hujjatYoz(school, path));
        d.boshlash({path});
        QTRY_COMPARE(d.school.ustozsoni, school.ustozsoni);
    }

private slots:
    void initTestCase() {
        // Without this, closing the last editor or dialog window could quit the application
        // between steps.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
    }

    // The sample holds 24 substitutions. The list first shows them in table order, with the record
    // column equal to the row number.
    void theSampleListsItsSubstitutionsAndSortsThemByDate() {
        Dastur d;
        d.boshlash({QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt")});
        QTRY_VERIFY(d.school.zamensoni > 0);
        QCOMPARE(d.school.zamensoni, 24);
        d.mainWindow.showPage(MainWindow::almashtirishlar);
        SubstitutionsPage& page = *d.mainWindow.substitutionsPage();
        QTreeWidget* list = named<QTreeWidget>(&page, "zamenlist");
        QCOMPARE(list->topLevelItemCount(), 24);
        QCOMPARE(d.mainWindow.statusText(1), QString("Hammasi: 24 ta"));
        // Table order first.
        for (int i = 0; i < 24; ++i) QCOMPARE(list->topLevelItem(i)->text(SubstitutionsPage::recordColumn), QString::number(i + 1));

        QHeaderView* header = list->header();
        // A click 5 pixels inside header section 1 sorts the list by that column; the test then
        // checks that the stored dates never decrease.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
        // Starting far below any date lets the first row pass the non-decreasing check.
        double oldingi = -1e9;
        bool tartibUzgardi = false;
        for (int i = 0; i < 24; ++i) {
            const QTreeWidgetItem* it = list->topLevelItem(i);
            QCOMPARE(it->text(0), QString::number(i + 1));  // renumbered after the sort
            const int n = it->text(SubstitutionsPage::recordColumn).toInt();
            const double sana = d.school.zamenbaza[n].sana;
            QVERIFY2(sana >= oldingi, qPrintable(it->text(1)));
            oldingi = sana;
            // Set as soon as any row's record number differs from its position, which proves that
            // the sort actually reordered the list.
            tartibUzgardi = tartibUzgardi || n != i + 1;
        }
        QVERIFY(tartibUzgardi);  // the sample is not stored in date order
    }

    void addFromTheGridEditDeleteAndReopen() {
        Dastur d;
        ochish(d, maktab(), "uch.kvt");
        MainWindow& mw = d.mainWindow;
        SubstitutionEditor* e = d.windows.substitutionEditor;
        School& s = d.school;

        // The grid's "O'rniga qo'yish" on Aliyev's lesson, over both halves.
        e->openToAdd(1, 1, 2, 3, 3);
        QVERIFY(waitsOver(&mw, e));
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("Seshanba"));
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("3"));
        QCOMPARE(ol<QLineEdit>(e, "Edit3")->text(), QString("Aliyev"));
        QCOMPARE(ol<QLineEdit>(e, "Edit4")->text(), QString("Ingliz tili"));
        QCOMPARE(ol<QLineEdit>(e, "Edit5")->text(), QString("31"));
        QCOMPARE(ol<QDateEdit>(e, "DateTimePicker1")->date(), buHaftaning(2));
        QComboBox* hafta = ol<QComboBox>(e, "ComboBox4");
        QVERIFY(hafta->isEnabled());
        QCOMPARE(hafta->currentText(), QString("Toq"));
        QVERIFY(ol<QRadioButton>(e, "RadioButton0")->isChecked());
        QComboBox* ustozlar = ol<QComboBox>(e, "ComboBox1");
        // Only Bekov has a gap at period 3, between his lessons at 2 and 4; Valiyeva, free all
        // day, has no gap and is left out.
        QCOMPARE(bandlar(ustozlar), QStringList({"-", "Bekov"}));  // the gap filter
        QCOMPARE(ustozlar->currentText(), QString("Bekov"));
        QCOMPARE(ol<QComboBox>(e, "ComboBox2")->currentText(), QString("Ingliz tili"));
        // The own room although busy; 32 is free and big enough; Kichik has too few seats.
        QCOMPARE(bandlar(ol<QComboBox>(e, "ComboBox3")), QStringList({"-", "31", "32"}));
        QCOMPARE(ol<QComboBox>(e, "ComboBox3")->currentText(), QString("31"));
        // 4 March 2025 is a Tuesday, the lesson's own day, so no off-day question is raised; the
        // same holds for 11 February and 21 January below.
        ol<QDateEdit>(e, "DateTimePicker1")->setDate(QDate(2025, 3, 4));
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QVERIFY(backTo(&mw));
        QCOMPARE(s.zamensoni, 1);
        QCOMPARE(s.uzgardi, 1);

        // Every free teacher, the even half, another room.
        e->openToAdd(1, 1, 2, 3, 3);
        // This filter offers every free teacher, so Valiyeva appears as well.
        QTest::mouseClick(ol<QRadioButton>(e, "RadioButton6"), Qt::LeftButton);
        QCOMPARE(bandlar(ustozlar), QStringList({"-", "Bekov", "Valiyeva"}));
        ustozniTanla(ustozlar, "Valiyeva");
        // Switching to the even half rebuilds the teacher list and selects Bekov again, so
        // Valiyeva has to be picked a second time.
        hafta->setCurrentIndex(1);
        QCOMPARE(ustozlar->currentText(), QString("Bekov"));  // the list was rebuilt for the even half
        ustozniTanla(ustozlar, "Valiyeva");
        ustozniTanla(ol<QComboBox>(e, "ComboBox3"), "32");
        ol<QDateEdit>(e, "DateTimePicker1")->setDate(QDate(2025, 2, 11));
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        // A cancelled one stores nothing.
        e->openToAdd(1, 1, 2, 3, 3);
        // Only the first and third OK store anything; the cancelled opening leaves the count
        // alone, so it reaches 3.
        QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
        QVERIFY(backTo(&mw));
        e->openToAdd(1, 1, 2, 3, 3);
        ol<QDateEdit>(e, "DateTimePicker1")->setDate(QDate(2025, 1, 21));
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QCOMPARE(s.zamensoni, 3);
        // Record 2 holds Valiyeva (3) on the even half (2) in room 32 (2); record 1 keeps room 31
        // (1) as the replaced room.
        QCOMPARE(s.zamenbaza[2].yangiustoz, 3);
        QCOMPARE(s.zamenbaza[2].xafta, 2);
        QCOMPARE(s.zamenbaza[2].yangixona, 2);
        QCOMPARE(s.zamenbaza[1].eskixona, 1);

        mw.showPage(MainWindow::almashtirishlar);
        SubstitutionsPage& page = *mw.substitutionsPage();
        QTreeWidget* list = named<QTreeWidget>(&page, "zamenlist");
        // Rows follow record order. Column 2 is the week half, column 3 the day abbreviation with
        // a leading space, column 5 the class, column 6 the replaced lesson and column 7 the
        // substitute lesson.
        QCOMPARE(ustun(list, 0), QStringList({"1", "2", "3"}));
        QCOMPARE(ustun(list, 2), QStringList({"Toq", "Juft", "Toq"}));
        QCOMPARE(ustun(list, 3), QStringList({" Se", " Se", " Se"}));
        QCOMPARE(ustun(list, 5), QStringList({"7-A", "7-A", "7-A"}));
        QCOMPARE(ustun(list, 6)[0], QString("Aliyev, Ingliz tili, 31"));
        QCOMPARE(ustun(list, 7), QStringList({"Bekov, Ingliz tili, 31", "Valiyeva, Ingliz tili, 32", "Bekov, Ingliz tili, 31"}));

        // Edit with nothing selected is refused.
        whenModal<MessageDialog>([](MessageDialog* m) {
            QCOMPARE(matni(m), QString("Taxrirlash uchun qator tanlanmadi!"));
            m->buttons().front()->click();
        });
        QTest::mouseClick(named<QToolButton>(&page, "SpeedButton47"), Qt::LeftButton);

        // Edit the third: the stored substitute stands alone until a filter is chosen.
        list->setCurrentItem(list->topLevelItem(2));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(waitsOver(&mw, e));
        QCOMPARE(bandlar(ustozlar), QStringList({"-", "Bekov"}));
        QCOMPARE(ol<QDateEdit>(e, "DateTimePicker1")->date(), QDate(2025, 1, 21));
        QVERIFY(!ol<QRadioButton>(e, "RadioButton6")->isChecked());
        QVERIFY(hafta->isEnabled());
        QTest::mouseClick(ol<QRadioButton>(e, "RadioButton6"), Qt::LeftButton);
        ustozniTanla(ustozlar, "Valiyeva");
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QVERIFY(backTo(&mw));
        QCOMPARE(s.zamensoni, 3);
        QCOMPARE(s.zamenbaza[3].yangiustoz, 3);
        // Only the teacher was changed, so the room stays 31.
        QCOMPARE(ustun(list, 7)[2], QString("Valiyeva, Ingliz tili, 31"));

        // The teacher filter: the replaced or the substitute teacher.
        QComboBox* ustozFiltri = named<QComboBox>(&page, "ComboBox7");
        ustozniTanla(ustozFiltri, "Valiyeva");
        QCOMPARE(ustun(list, 0), QStringList({"1", "2"}));
        QCOMPARE(ustun(list, SubstitutionsPage::recordColumn), QStringList({"2", "3"}));
        QCOMPARE(mw.statusText(1), QString("Hammasi: 2 ta"));
        ustozniTanla(ustozFiltri, "Aliyev");
        QCOMPARE(list->topLevelItemCount(), 3);
        // From Aliyev the up button moves to index 0, the whole list; pressed again there it stays
        // at 0.
        QTest::mouseClick(named<QToolButton>(&page, "UpDown12"), Qt::LeftButton);
        QCOMPARE(ustozFiltri->currentIndex(), 0);  // " [Hammasi]"
        QTest::mouseClick(named<QToolButton>(&page, "UpDown12"), Qt::LeftButton);
        QCOMPARE(ustozFiltri->currentIndex(), 0);
        QCOMPARE(list->topLevelItemCount(), 3);

        // Delete the first of three.
        const zamentype ikkinchi = s.zamenbaza[2], uchinchi = s.zamenbaza[3];
        list->setCurrentItem(list->topLevelItem(0));
        QString savol;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            savol = matni(m);
            // Answers the question with the edition's "yes" button text.
            bos(m, s.tx().shell.tugmaHa);
        });
        QTest::mouseClick(named<QToolButton>(&page, "SpeedButton48"), Qt::LeftButton);
        QCOMPARE(savol, q(s.tx().substitutions.uchirishSavoliBir));
        QCOMPARE(s.zamensoni, 2);
        QCOMPARE(s.zamenbaza[1], ikkinchi);
        QCOMPARE(s.zamenbaza[2], uchinchi);
        QCOMPARE(ustun(list, 0), QStringList({"1", "2"}));
        QCOMPARE(ustun(list, SubstitutionsPage::recordColumn), QStringList({"1", "2"}));

        // Saved and read back, they are the same.
        const QString path = dir.filePath("qayta.kvt");
        QVERIFY(hujjatYoz(s, path));
        // Reads the document back as the Uzbek edition with a dd.MM.yyyy date format; the
        // remaining records must equal the copies.
        ReadResult r = jadvalFayliniOqish(path.toStdString(), Edition::uz, SanaFormati{"dd.MM.yyyy"});
        QVERIFY(r.school);
        QCOMPARE(r.school->zamensoni, 2);
        QCOMPARE(r.school->zamenbaza[1], ikkinchi);
        QCOMPARE(r.school->zamenbaza[2], uchinchi);
    }

    // A new substitution proposes the lesson's day of this week. A date on another weekday
    // is questioned before it is stored: Enter, Escape and "Tuzatish" go back to the date,
    // only "Yozish" stores it.
    void aDateOffTheLessonsDayIsQuestioned_data() { editionRows(); }
    void aDateOffTheLessonsDayIsQuestioned() {
        QFETCH(Edition, edition);
        School sch = maktab(edition);
        // Lesson 2 (8-B) also stands on Thursday at period 5, so it has a proposed day other than
        // Tuesday.
        darsniquyish(sch, 2, 0, 4, 5, 3);  // 8-B's lesson also on Thursday, period 5
        Dastur d(edition);
        ochish(d, sch, "sana.kvt");
        School& s = d.school;
        const SubstitutionsTexts& t = s.tx().substitutions;
        SubstitutionEditor* e = d.windows.substitutionEditor;
        QDateEdit* sana = ol<QDateEdit>(e, "DateTimePicker1");
        struct Dars { int dars, kun, soat; };
        // Each lesson's proposed date is this week's instance of its own day: Tuesday for lesson 1
        // and Thursday for lesson 2.
        for (const Dars& dars : {Dars{1, 2, 3}, Dars{2, 4, 5}}) {
            e->openToAdd(dars.dars, 1, dars.kun, dars.soat, 3);
            QVERIFY(waitsOver(&d.mainWindow, e));
            QCOMPARE(sana->date(), buHaftaning(dars.kun));
            QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
        }

        // The Tuesday lesson on a Wednesday.
        const QDate chorshanba = buHaftaning(2).addDays(1);
        enum Javob { enter, escape, tuzatish, yozish };
        int saqlandi = 0;
        // The four answers are tried in this order. saqlandi counts the stores, and only yozish
        // stores a record.
        for (Javob javob : {enter, escape, tuzatish, yozish}) {
            e->openToAdd(1, 1, 2, 3, 3);
            sana->setDate(chorshanba);
            QString savol;
            whenModal<MessageDialog>([&](MessageDialog* m) {
                savol = matni(m);
                if (javob == enter) QTest::keyClick(m, Qt::Key_Return);
                else if (javob == escape) QTest::keyClick(m, Qt::Key_Escape);
                else bos(m, javob == yozish ? t.yozish : t.tuzatish);
            });
            QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
            // Waits until the modal handler has run and captured the question's text.
            QTRY_VERIFY(!savol.isEmpty());
            QVERIFY2(savol.contains(chorshanba.toString("dd.MM.yyyy")), qPrintable(savol));
            // The question names both the chosen day (kunnomlari[3], Wednesday) and the lesson's
            // day (kunnomlari[2], Tuesday), indexed with Monday as 1.
            QVERIFY2(savol.contains(q(s.tx().kunnomlari[3])) && savol.contains(q(s.tx().kunnomlari[2])), qPrintable(savol));
            if (javob != yozish) {
                QCOMPARE(s.zamensoni, saqlandi);
                QVERIFY(waitsOver(&d.mainWindow, e));  // the user corrects the date
                QCOMPARE(sana->date(), chorshanba);
                QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
                continue;
            }
            QVERIFY(backTo(&d.mainWindow));
            QCOMPARE(s.zamensoni, ++saqlandi);
            // Splits the stored day number back into year, month and day, to compare it with the
            // Wednesday that was picked.
            const SanaQismlari q = sanaQismlari(s.zamenbaza[saqlandi].sana);
            QCOMPARE(QDate(q.yil, q.oy, q.kun), chorshanba);
        }

        // The lesson's own day, and the stored Wednesday left as it is, ask nothing.
        BirXilJavoblar javoblar(t.tuzatish, 2);
        e->openToAdd(1, 1, 2, 3, 3);
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QCOMPARE(s.zamensoni, 2);
        d.mainWindow.showPage(MainWindow::almashtirishlar);
        QTreeWidget* list = named<QTreeWidget>(d.mainWindow.substitutionsPage(), "zamenlist");
        // Record 1 is the stored Wednesday; pressing OK without touching its date raises no
        // question.
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(sana->date(), chorshanba);
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QVERIFY(backTo(&d.mainWindow));
        QCOMPARE(javoblar.matnlar, QStringList());
    }

    // OK on a recorded substitution stores it as it was unless the user chose otherwise.
    // Looking through the filters or the week halves keeps its substitute (or its "-")
    // selected, in the list whether or not the filter names them; a substitute room the
    // rules no longer offer stays too, and so does a date the picker cannot show.
    void changingKeepsWhatWasNotChosen() {
        School sch = maktab();
        struct Yozuv { int ustoz, xona; SanaQismlari sana; QString ustozi; QStringList gapFiltrida; };
        // gapFiltrida is the teacher list the gap filter must show for each record, with the
        // stored substitute included even where the filter alone would not name them.
        const Yozuv yozuvlar[] = {
            {3, 3, {2025, 1, 14}, "Valiyeva", {"-", "Valiyeva", "Bekov"}},  // "Kichik" has too few seats
            {0, 2, {1800, 1, 7}, "-", {"-", "Bekov"}},                       // Tuesdays
            {2, 0, {50, 1, 4}, "Bekov", {"-", "Bekov"}},
        };
        // Each record gets y.ustoz as its substitute teacher and y.xona as its substitute room, 0
        // meaning none, and its date from sanaRaqami.
        for (const Yozuv& y : yozuvlar)
            sch.zamenbaza[sch.yangiZamen()] = {2, 3, 1, double(sanaRaqami(y.sana.yil, y.sana.oy, y.sana.kun)), 1, 1, 1, 1, y.ustoz, 1,
                                               static_cast<uint8_t>(y.xona), 1, 1};
        Dastur d;
        ochish(d, sch, "filtr.kvt");
        School& s = d.school;
        MainWindow& mw = d.mainWindow;
        SubstitutionEditor* e = d.windows.substitutionEditor;
        QComboBox* ustozlar = ol<QComboBox>(e, "ComboBox1");
        QComboBox* hafta = ol<QComboBox>(e, "ComboBox4");
        mw.showPage(MainWindow::almashtirishlar);
        QTreeWidget* list = named<QTreeWidget>(mw.substitutionsPage(), "zamenlist");
        auto uzgartir = [&](int qator) {
            list->setCurrentItem(list->topLevelItem(qator));
            QTest::keyClick(list, Qt::Key_Return);
            return waitsOver(&mw, e);
        };
        auto filtr = [&](int f) {
            QTest::mouseClick(ol<QRadioButton>(e, qPrintable(QStringLiteral("RadioButton%1").arg(f))), Qt::LeftButton);
        };

        // Any off-day question would be collected here, and none is expected for these records.
        BirXilJavoblar savollar(s.tx().substitutions.tuzatish, 3);  // none is expected
        for (int n = 1; n <= 3; ++n) {
            const Yozuv& y = yozuvlar[n - 1];
            const zamentype oldin = s.zamenbaza[n];
            QVERIFY(uzgartir(n - 1));
            QCOMPARE(ustozlar->currentText(), y.ustozi);
            const QDate sana(y.sana.yil, y.sana.oy, y.sana.kun);
            // Only years of 100 and above are compared with the picker, so the year-50 record's
            // date is not checked in the picker but must still survive the OK.
            if (sana.year() >= 100) QCOMPARE(ol<QDateEdit>(e, "DateTimePicker1")->date(), sana);
            // Every filter in turn must keep the stored substitute selected.
            for (int f = 0; f < zamenFiltrlari; ++f) {
                filtr(f);
                QCOMPARE(ustozlar->currentText(), y.ustozi);
            }
            // The last filter chosen in the loop lists every free teacher.
            QCOMPARE(bandlar(ustozlar), QStringList({"-", "Bekov", "Valiyeva"}));  // every free teacher
            filtr(0);
            QCOMPARE(bandlar(ustozlar), y.gapFiltrida);
            QCOMPARE(ustozlar->currentText(), y.ustozi);
            hafta->setCurrentIndex(1);
            QCOMPARE(ustozlar->currentText(), y.ustozi);
            hafta->setCurrentIndex(0);
            // The room box shows the stored substitute room, "Kichik" included although it has too
            // few seats, or empty text when the room is 0.
            QCOMPARE(ol<QComboBox>(e, "ComboBox3")->currentText(), y.xona ? q(xonaNomi(s, y.xona)) : QString());
            QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
            QVERIFY(backTo(&mw));
            // The whole record compares equal, so OK without choices rewrites nothing.
            QCOMPARE(s.zamenbaza[n], oldin);
        }
        QCOMPARE(savollar.matnlar, QStringList());

        // A teacher picked by hand stays picked through the next filter that names them.
        QVERIFY(uzgartir(0));
        filtr(6);
        ustozniTanla(ustozlar, "Bekov");
        filtr(0);
        QCOMPARE(bandlar(ustozlar), QStringList({"-", "Bekov"}));
        QCOMPARE(ustozlar->currentText(), QString("Bekov"));
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QCOMPARE(s.zamenbaza[1].yangiustoz, 2);
    }

    void the256thIsRefusedWithAMessage() {
        School kutilgan = maktab();
        Dastur d;
        ochish(d, kutilgan, "tuliq.kvt");
        School& s = d.school;
        // Fills the table to maxZamen with distinct day numbers. Adding one more then shows the
        // list-full message, stores nothing and leaves the editor open.
        for (int i = 0; i < maxZamen; ++i) {
            const int n = s.yangiZamen();
            s.zamenbaza[n] = {2, 3, 1, 45000.0 + i, 1, 1, 1, 1, 2, 1, 0, 1, 1};
        }
        SubstitutionEditor* e = d.windows.substitutionEditor;
        e->openToAdd(1, 1, 2, 3, 3);
        QString xabar;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            xabar = matni(m);
            m->buttons().front()->click();
        });
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QCOMPARE(xabar, q(s.tx().substitutions.ruyxatTuliq));
        QCOMPARE(s.zamensoni, maxZamen);
        QVERIFY(e->isVisible());  // the user may still cancel
        QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
        QVERIFY(backTo(&d.mainWindow));
    }

    void addCommandShowsWhereSubstitutionsAreEntered() {
        Dastur d;
        ochish(d, maktab(), "yordam.kvt");
        d.mainWindow.showPage(MainWindow::almashtirishlar);
        // The add command on the page opens the help window that tells where substitutions are
        // entered, not the editor.
        QTest::mouseClick(named<QToolButton>(d.mainWindow.substitutionsPage(), "SpeedButton46"), Qt::LeftButton);
        SubstitutionHelp* h = d.windows.substitutionHelp;
        QVERIFY(waitsOver(&d.mainWindow, h));
        QCOMPARE(h->windowTitle(), QString("O'rniga qo'yish qo'shish"));
        QVERIFY(ol<QPlainTextEdit>(h, "Memo1")->toPlainText().contains("<O'rniga qo'yish>"));
        QTest::mouseClick(ol<QPushButton>(h, "Button1"), Qt::LeftButton);
        QVERIFY(backTo(&d.mainWindow));
    }

    // The list's context menu offers add, change, delete and print, and its keys act from
    // the list: Ctrl+F4 changes the selected record.
    void contextMenuKeysActFromTheList() {
        Dastur d;
        d.boshlash({QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt")});
        QTRY_VERIFY(d.school.zamensoni > 0);
        MainWindow& mw = d.mainWindow;
        mw.showPage(MainWindow::almashtirishlar);
        QTreeWidget* list = named<QTreeWidget>(mw.substitutionsPage(), "zamenlist");
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
        LoadPage& load = *mw.loadPage();
        // With the substitutions page shown, the load page's add, change, delete and print actions
        // are visible, and its other commands are hidden.
        for (QAction* shown : {named<QAction>(&load, "Qoshish1"), named<QAction>(&load, "Malumotnitaxrirlash1"), named<QAction>(&load, "Ochirish1"), named<QAction>(&load, "Chopetish3")})
            QVERIFY(shown->isVisible());
        for (QAction* hidden : {named<QAction>(&load, "Yaratish2"), named<QAction>(&load, "Nusxalash1"), named<QAction>(&load, "ekshirish1"), named<QAction>(&load, "Otkazish1")})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(list->topLevelItemCount(), 24);
        list->setCurrentItem(list->topLevelItem(0));
        list->setFocus();
        // Ctrl+F4 with the list focused opens the editor on the selected record; reject closes it
        // again without storing.
        QTest::keyClick(list, Qt::Key_F4, Qt::ControlModifier);
        SubstitutionEditor* e = d.windows.substitutionEditor;
        QVERIFY(waitsOver(&mw, e));
        e->reject();
        QVERIFY(backTo(&mw));
    }

    // The caption strip and the window's title say whether a substitution is entered or
    // a recorded one changed, and say it again on the next opening in the other mode.
    void captionSaysAddingOrChanging_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("adding");
        QTest::addColumn<QString>("changing");
        QTest::newRow("uz") << Edition::uz << "...o'rniga dars qo'yish" << "O'rniga qo'yishni o'zgartirish";
        QTest::newRow("ru") << Edition::ru << "Добавление замены" << "Изменение замены";
    }
    void captionSaysAddingOrChanging() {
        QFETCH(Edition, edition);
        QFETCH(QString, adding);
        QFETCH(QString, changing);
        Dastur d(edition);
        ochish(d, maktab(edition), "caption.kvt");
        MainWindow& mw = d.mainWindow;
        SubstitutionEditor* e = d.windows.substitutionEditor;
        // Both the caption panel and the window title must carry the same text.
        auto shows = [e](const QString& caption) {
            QCOMPARE(ol<QLabel>(e, "Panel1")->text(), caption);
            QCOMPARE(e->windowTitle(), caption);
        };
        e->openToAdd(1, 1, 2, 3, 3);
        QVERIFY(waitsOver(&mw, e));
        shows(adding);
        QTest::mouseClick(ol<QPushButton>(e, "Button1"), Qt::LeftButton);
        QVERIFY(backTo(&mw));
        QCOMPARE(d.school.zamensoni, 1);

        mw.showPage(MainWindow::almashtirishlar);
        SubstitutionsPage& page = *mw.substitutionsPage();
        QTreeWidget* list = named<QTreeWidget>(&page, "zamenlist");
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(named<QToolButton>(&page, "SpeedButton47"), Qt::LeftButton);
        QVERIFY(waitsOver(&mw, e));
        shows(changing);
        QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
        QVERIFY(backTo(&mw));

        // Opening to add after a change shows the adding caption again, so the caption is set on
        // every opening.
        e->openToAdd(1, 1, 2, 3, 3);
        QVERIFY(waitsOver(&mw, e));
        shows(adding);
        QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
        QCOMPARE(d.school.zamensoni, 1);
    }

    void russianEditionTexts() {
        Dastur d(Edition::ru);
        ochish(d, maktab(Edition::ru), "ru.kvt");
        SubstitutionEditor* e = d.windows.substitutionEditor;
        // With a trailing 2 instead of 3 the week half is fixed: the box shows the even half and
        // cannot be changed.
        e->openToAdd(1, 1, 2, 3, 2);
        QCOMPARE(ol<QGroupBox>(e, "RadioGroup1")->title(), QString("В списке заменяющих учителей показывать"));
        QComboBox* hafta = ol<QComboBox>(e, "ComboBox4");
        QCOMPARE(bandlar(hafta), QStringList({"Неч.", "Чет."}));
        QCOMPARE(hafta->currentIndex(), 1);
        QVERIFY(!hafta->isEnabled());
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("Вторник"));
        QTest::mouseClick(ol<QPushButton>(e, "Button2"), Qt::LeftButton);
        QCOMPARE(d.school.zamensoni, 0);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, initTestCase first; the
// moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(SubstitutionsTest)
#include "substitutions_test.moc"
