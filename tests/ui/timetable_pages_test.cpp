// The timetable pages as the user sees them on the generated mid-size school: the cell
// colours, the day headers and lesson lists, the choosers kept in step, the overlay and
// the drag-over verdict, and the school overview's columns and resize rule.
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "document_fixture.h"
#include "engine/grid/cell_picture.h"
#include "engine/grid/page_facts.h"
#include "engine/samples/school_generator.h"
#include "ui/grid/cell_delegate.h"
#include "ui/grid/cell_painter.h"
#include "ui/grid/timetable_page.h"
#include "ui/settings/colours_window.h"
#include "ui/mainwindow/lists_filling.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Distinct swatch colours for the six states, so every probe tells them apart.
const QColor stateColour[katakHolatlariSoni] = {QColor(120, 120, 120), QColor(255, 255, 190), QColor(150, 190, 255),
                                           QColor(140, 240, 140), QColor(250, 140, 140), QColor(250, 190, 90)};
// Pairs index by index with stateColour: the constructor paints swatch stateSwatch[i] with
// stateColour[i]. The colour test relies on swatch 8 being the one the methodical-day cells read:
// after it repaints that swatch green, the teacher's methodical cells must show green.
constexpr int stateSwatch[katakHolatlariSoni] = {7, 6, 8, 10, 9, 11};

// The mid-size school on the timetable page, with a probe class and three probe teachers
// whose cells each test sets up.
struct Jadval : Dastur {
    // Bound in the constructor's init list after the Dastur base is built, so mainWindow already
    // exists. It refers to the page the main window owns, so it stays valid for the fixture's
    // lifetime.
    TimetablePage& page;
    // Indexes into the school's tables for the probe class, teachers, subjects and room. They stay
    // 0 until the constructor body creates those entries.
    int sinf = 0, t1 = 0, t2 = 0, t3 = 0, mat = 0, ing = 0, nem = 0, fra = 0, xona = 0;

    // The edition defaults to uz. The day-title test builds a ru fixture as well, so headers and
    // labels come from that edition's texts.
    explicit Jadval(Edition ed = Edition::uz) : Dastur(ed), page(*mainWindow.timetablePage()) {
        mainWindow.finishStartup();  // the splash window's start-up step, before a document is read
        // Replaces the school wholesale. Every probe entry below is therefore created after the
        // generated ones, and its index comes after theirs.
        school = makeMidSizeSchool(ed);
        // Named "0-Sinov" because chooseClass and the header and status checks look the class up
        // by that text. navbat 1 puts it in the first shift.
        sinf = school.yangiSinf();
        school.sinfbaza[sinf].nomi = "0-Sinov";
        school.sinfbaza[sinf].navbat = 1;
        // Each probe teacher is marked working in both the odd and the even week of every working
        // day and period. A cell is then refused for them only where a test adds a methodical day
        // or a lesson.
        auto teacher = [&](const char* name) {
            const int t = school.yangiUstoz();
            school.ustozbaza[t].familiya = name;
            for (int d = 1; d <= ishKunlari; ++d)
                for (int p = 1; p <= soatlar; ++p) school.ustozbaza[t].jadval[d].soatlar[p].toqish = school.ustozbaza[t].jadval[d].soatlar[p].juftish = 1;
            return t;
        };
        // The comma operator sequences these calls left to right, so A-Sinovchi is t1, B-Sinovchi
        // is t2 and C-Sinovchi is t3, in creation order.
        t1 = teacher("A-Sinovchi"), t2 = teacher("B-Sinovchi"), t3 = teacher("C-Sinovchi");
        // The difficulty is stored as uint8_t. The class header sums these values per half: 9 + 7
        // + 7 = 23 for the odd week in the header test.
        auto subject = [&](const char* name, const char* brief, int difficulty) {
            const int f = school.yangiFan();
            school.fanbaza[f].nomi = name;
            school.fanbaza[f].qisqanomi = brief;
            school.fanbaza[f].murakkablik = static_cast<uint8_t>(difficulty);
            return f;
        };
        mat = subject("Sinov-mat", "SMat", 9), ing = subject("Sinov-ing", "SIng", 7), nem = subject("Sinov-nem", "SNem", 5),
        fra = subject("Sinov-fra", "SFra", 3);
        // The room S-1 is what place writes when a test passes j.xona, and what the room grid's
        // tab is chosen by.
        xona = school.yangiXona();
        school.xonabaza[xona].nomi = "S-1";
        auto* colours = windows.coloursWindow;
        // Set after the school is built so every state colour on the grids is one of the distinct
        // probe colours. probe then compares pixels against stateColour exactly.
        for (int i = 0; i < katakHolatlariSoni; ++i) colours->setSwatchColour(stateSwatch[i], stateColour[i]);
    }
    // Builds one lesson for the probe class. Groups are numbered from 1, so the first pair fills
    // slot 1. Each group gets the same weekly half-hours. Every value is cast to uint8_t, so each
    // must fit in 0..255 or only its low byte is kept. darsniRuyxatlargaQushish then lists the
    // lesson, and the index returned is what the page's lesson list shows in column 12.
    int dars(std::initializer_list<std::pair<int, int>> groups, bool together, int halfHours) {
        const int L = school.yangiDars();
        darstype& d = school.darsbaza[L];
        d.sinf = static_cast<uint8_t>(sinf);
        d.guruhsoni = static_cast<uint8_t>(groups.size());
        d.birvaqtda = together;
        int g = 0;
        for (auto [fan, ustoz] : groups) {
            ++g;
            d.haftasoat[g] = static_cast<uint8_t>(halfHours);
            d.guruhlar[g].fan = static_cast<uint8_t>(fan);
            d.guruhlar[g].ustoz = static_cast<uint8_t>(ustoz);
        }
        darsniRuyxatlargaQushish(school, L);
        return L;
    }
    // Writes one placement and counts it in quyilgan[g]. A lesson placed in both the odd and the
    // even week is counted twice. Room and lock default to 0.
    void place(int L, int g, int kun, int soat, Xafta h, int room = 0, int lock = 0) {
        joylashuvniYozish(school, L, g, kun, soat, h, static_cast<uint8_t>(room), static_cast<uint8_t>(lock));
        school.darsbaza[L].quyilgan[g]++;
    }
    // The probe class's own cell, so tests can set closed halves and group counts that place does
    // not write, such as toqsoni for three groups side by side.
    sinfsoattype& k(int kun, int soat) { return school.sinfbaza[sinf].jadval[kun][soat]; }

    // Shows the main window on the timetable page with every pick list filled.
    void open(int subPage) {
        // The lists page is filled first because the refill calls below copy from it into the pick
        // lists.
        ruyxatlarniTuldirish(mainWindow);  // the lists page, which the pick lists copy
        mainWindow.refillClassLists();
        mainWindow.refillSubjectLists();
        mainWindow.refillRoomLists();
        mainWindow.refillTeacherLists();
        // A fixed size gives the grids the same geometry each run, and the probes measure cells
        // inside that geometry.
        mainWindow.resize(1300, 900);
        mainWindow.show();
        // The window must be exposed before the page is switched, so visual rectangles and grabs
        // refer to laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        mainWindow.showPage(MainWindow::darsJadvali);
        named<QTabWidget>(&page, "TabbedNotebook2")->setCurrentIndex(subPage);
        // Lets queued layout and show events run before the test reads geometry or grabs.
        QCoreApplication::processEvents();
    }
    void chooseClass() {
        // findText gives -1 if the class is missing, which clears the box. showChosenClass then
        // asks the page to load the chosen class directly.
        named<QComboBox>(&page, "ComboBox4")->setCurrentIndex(named<QComboBox>(&page, "ComboBox4")->findText("0-Sinov"));
        page.showChosenClass();
    }
};

// repaint paints synchronously, so the grab holds the state as of this call. RGB32 makes every
// pixel opaque, so pixelColor can be compared with == against the swatch colours.
QImage shot(QTableWidget* grid) {
    grid->viewport()->repaint();
    return grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts taken over one segment of one cell. Each field is judged against what a row of the test
// expects there.
struct Probe {
    int colourOf = 0;    // share of the segment's pixels in the expected colour, in percent
    int blackPixels = 0; // text
    int redPixels = 0;   // the lock mark's cloth
};

// Looks at segment `seg` of cell (kun, soat) of `grid` in `img`.
Probe probe(const QImage& img, QTableWidget* grid, int kun, int soat, int seg, const QColor& expected) {
    // The model's rows are periods and its columns are days, so soat selects the row and kun the
    // column.
    const QRect cell = grid->visualRect(grid->model()->index(soat, kun));
    // The segment's rectangle comes from the same helper the painter uses, sized to this cell's
    // width, in coordinates local to the cell.
    const Tortburchak t = bulakChegarasi(seg, cell.width());
    // The segment's coordinates are placed one pixel up and left of the cell's top-left corner.
    const QPoint origin = cell.topLeft() - QPoint(1, 1);
    Probe p;
    int all = 0, same = 0;
    // A one-pixel band is skipped on every side, so grid lines and segment borders do not count
    // toward any share.
    for (int y = t.yuqori + 1; y < t.past - 1; ++y)
        for (int x = t.chap + 1; x < t.ung - 1; ++x) {
            const QPoint at = origin + QPoint(x, y);
            // Pixels outside the grabbed image are skipped, so a cell partly scrolled out is
            // judged only on what shows.
            if (!img.rect().contains(at)) continue;
            const QColor c = img.pixelColor(at);
            ++all;
            // An exact match only. Antialiased text edges never count, which is why callers accept
            // a share such as 60 rather than 100.
            if (c == expected) ++same;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++p.blackPixels;
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++p.redPixels;
        }
    // An empty segment gives 0 rather than dividing by zero. For example, 80 matching pixels of
    // 100 give 80.
    p.colourOf = all ? same * 100 / all : 0;
    return p;
}

// Panel 0 of the status bar, where the drag verdict and the refusal reasons are written.
QString statusText(MainWindow& mainWindow) { return mainWindow.statusText(0); }

// Delivers the event synchronously at the target's local position. A move carries no changing
// button, while press and release carry the left button, with `buttons` as held. The test can
// therefore read cursor and status right after each call.
void sendMouse(QWidget* target, QEvent::Type type, QPoint globalPos, Qt::MouseButtons buttons) {
    const QPointF local = target->mapFromGlobal(globalPos);
    QMouseEvent e(type, local, QPointF(globalPos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

}  // namespace

// Each slot builds its own Jadval, so no school, window or drag state passes from one test to the
// next.
class TimetablePagesTest : public QObject {
    Q_OBJECT
private slots:
    // Probes cell segments on the class grid, then on the teacher grid, against the swatch
    // colours: background share, dark text pixels and red lock pixels.
    void cellsShowTheStateColours() {
        Jadval j;
        QTableWidget* classGrid = named<QTableWidget>(&j.page, "sinfr");
        QComboBox* teacherCombo = named<QComboBox>(&j.page, "ComboBox5");
        QTableWidget* teacherGrid = named<QTableWidget>(&j.page, "ustozr");
        // Four half-hours, placed in both weeks of period 3 with the lock set, to get the
        // locked-lesson picture.
        const int whole = j.dars({{j.mat, j.t1}}, false, 4);
        const int odd = j.dars({{j.ing, j.t1}}, false, 1);
        const int even = j.dars({{j.nem, j.t2}}, false, 1);
        // Three groups taught at once with together = true. Each group is placed separately in the
        // odd week of period 4.
        const int three = j.dars({{j.ing, j.t1}, {j.nem, j.t2}, {j.fra, j.t3}}, true, 2);
        // Day 1 period 1: free. Day 1 period 2: odd half closed. Period 3: locked lesson
        // every week. Period 4: three groups in the odd half. Periods 5, 6: odd, even only.
        j.k(1, 2).toqyopiq = 1;
        j.place(whole, 1, 1, 3, toq, j.xona, 1);
        j.place(whole, 1, 1, 3, juft, j.xona, 1);
        for (int g = 1; g <= 3; ++g) j.place(three, g, 1, 4, toq);
        // The group count is set by hand, since place does not write it. With 3, the odd half is
        // drawn as three side-by-side segments.
        j.k(1, 4).toqsoni = 3;
        j.place(odd, 1, 1, 5, toq);
        j.place(even, 1, 1, 6, juft);
        // Teacher t2 (B-Sinovchi) has a methodical day on day 3, which the teacher-grid probes
        // below read.
        j.school.ustozbaza[j.t2].jadval[3].uslubiykun = 1;
        j.open(TimetablePage::sinflar);
        j.chooseClass();
        const QImage img = shot(classGrid);
        // Setting ZENKORA_SHOT_DIR saves the grabbed grid, so a failing probe can be looked at by
        // eye.
        if (qEnvironmentVariableIsSet("ZENKORA_SHOT_DIR")) img.save(qEnvironmentVariable("ZENKORA_SHOT_DIR") + "/probe.png");
        const QColor& ish = stateColour[holatIsh];
        struct Row {
            const char* what;
            int soat, seg;
            QColor colour;
            bool text, lock;
        };
        // Segment numbers go by what the rows name: 0 the whole cell, 6 the odd half, 12 the even
        // half, and 9, 10 and 11 the left, middle and right of three groups.
        const Row rows[] = {
            {"free working cell", 1, 0, ish, false, false},
            {"closed odd half", 2, 6, stateColour[holatIshEmas], false, false},
            {"open even half beside it", 2, 12, ish, false, false},
            {"locked lesson", 3, 0, ish, true, true},
            {"three groups: left", 4, 9, ish, true, false},
            {"three groups: middle", 4, 10, ish, true, false},
            {"three groups: right", 4, 11, ish, true, false},
            {"odd-only lesson", 5, 6, ish, true, false},
            {"its empty even half", 5, 12, ish, false, false},
            {"even-only lesson's empty odd half", 6, 6, ish, false, false},
            {"even-only lesson", 6, 12, ish, true, false},
        };
        for (const Row& r : rows) {
            const Probe p = probe(img, classGrid, 1, r.soat, r.seg, r.colour);
            // The share is over 60 rather than higher because text and the lock mark cover part of
            // an occupied segment.
            QVERIFY2(p.colourOf > 60, r.what);
            // Dark pixels must appear exactly where a lesson is written: both a missing label and
            // stray text fail.
            QVERIFY2((p.blackPixels > 0) == r.text, r.what);
            // Red pixels appear only in the locked lesson's cell. Any other red in these segments
            // fails the row.
            QVERIFY2((p.redPixels > 0) == r.lock, r.what);
        }
        // The methodical day on the teacher page.
        named<QTabWidget>(&j.page, "TabbedNotebook2")->setCurrentIndex(TimetablePage::ustozlar);
        // B-Sinovchi is t2, whose methodical day is day 3. The teacher page is shown explicitly
        // after the combo is set.
        teacherCombo->setCurrentIndex(teacherCombo->findText("B-Sinovchi"));
        j.page.showChosenTeacher();
        const QImage teacher = shot(teacherGrid);
        if (qEnvironmentVariableIsSet("ZENKORA_SHOT_DIR")) teacher.save(qEnvironmentVariable("ZENKORA_SHOT_DIR") + "/teacher.png");
        // Periods 1, 7 and 11 sample the start, middle and end of the methodical day. Empty cells
        // carry no text, so over 90 is required.
        for (int soat : {1, 7, 11})
            QVERIFY(probe(teacher, teacherGrid, 3, soat, 0, stateColour[holatUslubiy]).colourOf > 90);
        // Day 1 period 6 holds t2's even-only lesson: the odd half stays the working colour and
        // the even half carries the label.
        QVERIFY(probe(teacher, teacherGrid, 1, 6, 6, ish).colourOf > 90);
        QVERIFY(probe(teacher, teacherGrid, 1, 6, 12, ish).blackPixels > 0);
        // A colour changed in the colours window shows at the next repaint.
        j.windows.coloursWindow->setSwatchColour(8, QColor(10, 200, 10));
        // No reopen or refill happens in between: the new swatch must show in the very next grab.
        QVERIFY(probe(shot(teacherGrid), teacherGrid, 3, 1, 0, QColor(10, 200, 10)).colourOf > 90);
    }

    // Labels of half-hour rows keep the tails of g and y: every letter's ink lies inside the
    // half it is written in and inside the cell, on the class, teacher and room grids, for
    // a lesson in one half, the other, and groups side by side.
    void halfHourLabelsShowTheirLettersWhole() {
        // Checks text geometry from the delegate's own line layout, not from pixels, on all three
        // week grids.
        Jadval j;
        auto subject = [&](const char* name) {
            const int f = j.school.yangiFan();
            j.school.fanbaza[f].nomi = name;
            j.school.fanbaza[f].qisqanomi = name;
            return f;
        };
        const int geo = subject("Geografiya"), ingliz = subject("Ingliz tili"), algebra = subject("Algebra");
        const int odd = j.dars({{geo, j.t1}}, false, 1), even = j.dars({{ingliz, j.t1}}, false, 1);
        const int groups = j.dars({{algebra, j.t2}, {geo, j.t3}}, false, 1);
        // An odd-only lesson in period 1 and an even-only lesson in period 2 of day 1, both with
        // the room so the room grid has labels.
        j.place(odd, 1, 1, 1, toq, j.xona);
        j.place(even, 1, 1, 2, juft, j.xona);
        // Two groups of one lesson split across halves on day 2 period 1. The group counts below
        // mark the cell as two groups in each half.
        j.place(groups, 1, 2, 1, toq);
        j.place(groups, 2, 2, 1, juft);
        j.k(2, 1).toqsoni = j.k(2, 1).juftsoni = 2;
        j.open(TimetablePage::sinflar);
        j.chooseClass();
        struct View {
            TimetablePage::Sahifa page;
            const char *grid, *tabs, *name;
        };
        int written = 0;
        // The same four cells are checked on each view, picked by the tab that carries the probe
        // class, teacher or room name.
        for (const View& v : {View{TimetablePage::sinflar, "sinfr", "TabControl4", "0-Sinov"},
                              View{TimetablePage::ustozlar, "ustozr", "TabControl5", "A-Sinovchi"},
                              View{TimetablePage::xonalar, "xonar", "TabSet5", "S-1"}}) {
            j.page.showView(v.page);
            QTabBar* tabs = named<QTabBar>(&j.page, v.tabs);
            // Tab text is trimmed before comparing, so padding around a tab's name does not stop
            // the match.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).trimmed() == v.name) tabs->setCurrentIndex(i);
            // Confirms the tab choice reached the page before the grid is read.
            QCOMPARE(j.page.chosenName(v.page), QString(v.name));
            QCoreApplication::processEvents();
            QTableWidget* grid = named<QTableWidget>(&j.page, v.grid);
            // The grid must use CellDelegate, since cellLines is that delegate's own layout of
            // each label line.
            const auto* cells = dynamic_cast<const CellDelegate*>(grid->itemDelegate());
            QVERIFY(cells);
            for (int d = 1; d <= 2; ++d)
                for (int p = 1; p <= 2; ++p) {
                    const QModelIndex idx = grid->model()->index(p, d);
                    const QRect cell = grid->visualRect(idx);
                    // Only the first two days and periods are read, where the lessons above were
                    // placed.
                    for (const CellLine& line : cells->cellLines(idx, cell)) {
                        ++written;
                        const QFontMetrics fm(line.font);
                        // boundingRect is relative to the baseline, so the ascent is added to move
                        // it from the line's top-left to where the glyphs land. This includes
                        // descenders such as the tails of g and y.
                        const QRect ink = fm.boundingRect(line.text).translated(line.at + QPoint(0, fm.ascent()));
                        // The ink must fit both the half the line belongs to and the cell itself.
                        QVERIFY2((line.room & cell).contains(ink),
                                 qPrintable(QStringLiteral("%1 [%2,%3] %4: ink %5..%6 in rows %7..%8")
                                                .arg(v.grid).arg(p).arg(d).arg(line.text)
                                                .arg(ink.top()).arg(ink.bottom()).arg((line.room & cell).top()).arg((line.room & cell).bottom())));
                    }
                }
        }
        // A floor on the count keeps the loop from passing with no lines checked.
        QVERIFY(written >= 6);
    }

    // Checks the day header totals, the lesson list's columns and the status count on the class
    // page.
    void classHeadersAndLessonList() {
        Jadval j;
        QTableWidget* classGrid = named<QTableWidget>(&j.page, "sinfr");
        const int a = j.dars({{j.mat, j.t1}}, false, 4);
        const int b = j.dars({{j.ing, j.t1}, {j.nem, j.t2}}, false, 3);
        // Monday: odd 9 + 7 + 7 = 23, even 9 + 5 + 5 = 19.
        j.place(a, 1, 1, 1, toq);
        j.place(a, 1, 1, 1, juft);
        for (int p : {2, 3}) {
            j.place(b, 1, 1, p, toq);
            j.place(b, 2, 1, p, juft);
            j.k(1, p).toqsoni = j.k(1, p).juftsoni = 2;
        }
        // Overrides the counts the place calls made (2 each) with 1 for group 1 and 2 for group 2,
        // so the list shows two different placed amounts.
        j.school.darsbaza[b].quyilgan = {0, 1, 2, 0};
        j.open(TimetablePage::sinflar);
        j.chooseClass();
        // Row 0 holds the day titles. Monday's odd and even totals differ, so both are shown.
        // Tuesday has no lessons and shows a single 0.
        QCOMPARE(classGrid->item(0, 1)->text(), QString("Dushanba - 23/19"));
        QCOMPARE(classGrid->item(0, 2)->text(), QString("Seshanba - 0"));
        QTreeWidget* list = named<QTreeWidget>(&j.page, "sinfj");
        QCOMPARE(list->topLevelItemCount(), 3);
        QCOMPARE(list->topLevelItem(1)->text(0), QString("2"));
        // Placed against weekly hours in half-hour units shown as hours with a comma: 1 of 3
        // half-hours reads 0,5/1,5.
        QCOMPARE(list->topLevelItem(1)->text(2), QString("0,5/1,5"));
        QCOMPARE(list->topLevelItem(1)->text(5), QString("1"));
        // The second group's row leaves column 0 empty. Its own counts read 2 of 3 half-hours as
        // 1/1,5.
        QCOMPARE(list->topLevelItem(2)->text(0), QString());
        QCOMPARE(list->topLevelItem(2)->text(2), QString("1/1,5"));
        QCOMPARE(list->topLevelItem(2)->text(5), QString("2"));
        // Column 12 holds the lesson's index. The later tests find a lesson's row by this column.
        QCOMPARE(list->topLevelItem(2)->text(12), QString::number(b));
        // Panel 1 counts every class of the school, not only the probe class.
        QCOMPARE(j.mainWindow.statusText(1), QString("Hammasi: %1 ta").arg(j.school.sinfsoni));
    }

    // For classes, teachers and rooms, the combo box, the tab bar and the next and previous arrows
    // must all select the same entry and show it on the grid.
    void choosersStayInStep() {
        Jadval j;
        j.open(TimetablePage::sinflar);
        TimetablePage& p = j.page;
        struct Chooser {
            int page;
            QComboBox* combo;
            QTabBar* tabs;
            QToolButton *next, *previous;
            QTableWidget* grid;
            std::function<QString()> shown;
        };
        const Chooser choosers[] = {
            {TimetablePage::sinflar, named<QComboBox>(&p, "ComboBox4"), named<QTabBar>(&p, "TabControl4"), named<QToolButton>(&p, "UpDown5"), named<QToolButton>(&p, "UpDown6"), named<QTableWidget>(&p, "sinfr"),
             [&] { return QString::fromStdString(j.school.sinfbaza[p.joriysinf].nomi); }},
            {TimetablePage::ustozlar, named<QComboBox>(&p, "ComboBox5"), named<QTabBar>(&p, "TabControl5"), named<QToolButton>(&p, "UpDown7"), named<QToolButton>(&p, "UpDown8"), named<QTableWidget>(&p, "ustozr"),
             [&] { return QString::fromStdString(j.school.ustozbaza[p.joriyustoz].familiya); }},
            {TimetablePage::xonalar, named<QComboBox>(&p, "ComboBox8"), named<QTabBar>(&p, "TabSet5"), named<QToolButton>(&p, "UpDown9"), named<QToolButton>(&p, "UpDown10"), named<QTableWidget>(&p, "xonar"),
             [&] { return QString::fromStdString(j.school.xonabaza[p.joriyxona].nomi); }},
        };
        for (const Chooser& c : choosers) {
            named<QTabWidget>(&p, "TabbedNotebook2")->setCurrentIndex(c.page);
            QCoreApplication::processEvents();
            auto inStep = [&](const char* how) {
                QVERIFY2(c.tabs->currentIndex() == c.combo->currentIndex(), how);
                QVERIFY2(c.shown() == c.combo->currentText(), how);
            };
            const QImage before = shot(c.grid);
            c.combo->setFocus();
            // A key press takes the path a user's choice takes, not only setCurrentIndex. The
            // generated school needs at least five entries for the steps below.
            QTest::keyClick(c.combo, Qt::Key_Down);  // the user's choice in the box
            QCOMPARE(c.combo->currentIndex(), 1);
            inStep("combo");
            // The grid must repaint for the new entry, so the grab differs from before.
            QVERIFY(shot(c.grid) != before);
            // Selecting tab 3 must move the combo to 3. The arrows then go 3 to 4, and 4 back to 2
            // with two clicks.
            c.tabs->setCurrentIndex(3);  // a tab
            QCOMPARE(c.combo->currentIndex(), 3);
            inStep("tab");
            c.next->click();
            QCOMPARE(c.combo->currentIndex(), 4);
            inStep("next arrow");
            c.previous->click();
            c.previous->click();
            QCOMPARE(c.combo->currentIndex(), 2);
            inStep("previous arrow");
            // The next arrow on the last entry keeps it.
            c.tabs->setCurrentIndex(c.combo->count() - 1);
            c.next->click();
            QCOMPARE(c.combo->currentIndex(), c.combo->count() - 1);
            inStep("last");
        }
    }

    // Selecting a lesson in the list paints the overlay of allowed cells. Dragging it across the
    // grid sets the cursor, the status verdict and the week choice.
    void overlayAndDragVerdict() {
        Jadval j;
        // With one half-hour left the lesson fits one half, so the pointer's height in the cell
        // picks odd or even.
        const int L = j.dars({{j.mat, j.t1}}, false, 1);     // one half-hour left: odd or even
        const int W = j.dars({{j.ing, j.t2}}, false, 2);     // two left: both halves only
        const int other = j.dars({{j.nem, j.t1}}, false, 2);
        // t1, L's teacher, on a methodical day on Tuesday, so the overlay shows that day in the
        // methodical colour.
        j.school.ustozbaza[j.t1].jadval[2].uslubiykun = 1;  // Tuesday: L's teacher's methodical day
        j.place(other, 1, 3, 4, toq);                       // Wednesday period 4: t1 busy, odd week
        j.place(other, 1, 3, 4, juft);
        // Both halves of Thursday period 5 closed for the class, to get the class-time refusal.
        j.k(4, 5).toqyopiq = j.k(4, 5).juftyopiq = 1;      // Thursday period 5: class closed
        j.open(TimetablePage::sinflar);
        j.chooseClass();
        TimetablePage& p = j.page;
        QTableWidget* classGrid = named<QTableWidget>(&p, "sinfr");
        QTreeWidget* list = named<QTreeWidget>(&p, "sinfj");
        // Finds the list row by the lesson index in column 12. It returns nullptr if no row
        // carries that index.
        auto rowOf = [&](int dars) {
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(12).toInt() == dars) return list->topLevelItem(i);
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        // Selecting the row paints the overlay.
        list->setCurrentItem(rowOf(L));
        QVERIFY(p.dragState().overlayOn(classGrid));
        const int sinfBefore = p.joriysinf;
        // The checks below prove that grabbing, which paints, leaves the page's choice and the
        // picked lesson unchanged.
        const QImage img = shot(classGrid);
        // Painting changes no state that later handlers read.
        QCOMPARE(p.joriysinf, sinfBefore);
        QCOMPARE(p.dragState().dars, L);
        QCOMPARE(p.dragState().guruh, 1);
        QVERIFY(!p.dragState().davomEtmoqda());
        // The overlay's colours: Tuesday period 7 methodical, Wednesday period 4 busy for t1,
        // Monday period 1 free.
        QVERIFY(probe(img, classGrid, 2, 7, 0, stateColour[holatUslubiy]).colourOf > 60);
        QVERIFY(probe(img, classGrid, 3, 4, 0, stateColour[holatBand]).colourOf > 60);
        QVERIFY(probe(img, classGrid, 1, 1, 0, stateColour[holatIsh]).colourOf > 60);

        // Dragging it over the grid.
        QWidget* listPort = list->viewport();
        const QPoint press = listPort->mapToGlobal(list->visualItemRect(rowOf(L)).center());
        // A point at the cell's horizontal centre, y pixels below its top. In the steps, y 5 falls
        // in the upper half and y 20 in the lower.
        auto over = [&](int kun, int soat, int y) {
            const QRect cell = classGrid->visualRect(classGrid->model()->index(soat, kun));
            return classGrid->viewport()->mapToGlobal(cell.topLeft() + QPoint(cell.width() / 2, y));
        };
        CursorSlots& cursors = j.windows.platform.cursors;
        struct Step {
            int kun, soat, y;
            int slot;
            QString status;
        };
        auto drag = [&](QTreeWidgetItem* row, std::initializer_list<Step> steps) {
            sendMouse(listPort, QEvent::MouseButtonPress, listPort->mapToGlobal(list->visualItemRect(row).center()), Qt::LeftButton);
            // A move well away from the press, with the button held, so the list starts the drag
            // before the grid is reached.
            sendMouse(listPort, QEvent::MouseMove, press + QPoint(30, 30), Qt::LeftButton);
            for (const Step& s : steps) {
                sendMouse(listPort, QEvent::MouseMove, over(s.kun, s.soat, s.y), Qt::LeftButton);
                // Slots 11, 10 and 12 mean odd, even and both. The week the drag state records
                // follows the same mapping: 1, 2, 3, or 0 when refused.
                QCOMPARE(cursors.screenSlot(), s.slot);
                QCOMPARE(statusText(j.mainWindow), s.status);
                QCOMPARE(p.dragState().xaftaturi, s.slot == 11 ? 1 : s.slot == 10 ? 2 : s.slot == 12 ? 3 : 0);
            }
            // Releasing over the list ends the drag without a drop, and the cursor slot returns to
            // 0.
            sendMouse(listPort, QEvent::MouseButtonRelease, press, Qt::NoButton);  // back over the list: nothing placed
            QVERIFY(!p.dragState().davomEtmoqda());
            QCOMPARE(cursors.screenSlot(), 0);
        };
        drag(rowOf(L), {
                           {1, 1, 5, 11, " Ok"},                                   // odd
                           {1, 1, 20, 10, " Ok"},                                  // even
                           {2, 3, 5, 0, "A-Sinovchining metod kuni."},             // refused
                           {4, 5, 20, 0, "0-Sinov- sinfning ish vaqti emas!"},     // refused
                       });
        list->setCurrentItem(rowOf(W));
        // Two half-hours need the whole cell, so both the upper and the lower half give the both
        // slot.
        drag(rowOf(W), {{1, 1, 5, 12, " Ok"}, {1, 1, 25, 12, " Ok"}});  // both
        // The drag keeps W as the picked lesson after release.
        QCOMPARE(p.dragState().dars, W);
    }

    // A day column widens for a label that does not fit, but not while a lesson is picked:
    // the overlay's own labels would move the cells the drop aims at.
    void pickedLessonKeepsTheCellsInPlace() {
        Jadval j;
        // A surname too long to fit, so t2's busy cell carries a label that could widen its day.
        j.school.ustozbaza[j.t2].familiya = "Abdurahmonova-Qodirova-Xolmatova-Rustamova";
        const int L = j.dars({{j.ing, j.t2}}, false, 2);
        const int other = j.dars({{j.nem, j.t2}}, false, 2);
        j.place(other, 1, 3, 4, toq);  // Wednesday period 4: the teacher busy, a long label there
        j.place(other, 1, 3, 4, juft);
        j.open(TimetablePage::sinflar);
        j.chooseClass();
        TimetablePage& p = j.page;
        QTableWidget* classGrid = named<QTableWidget>(&p, "sinfr");
        QTreeWidget* classLessons = named<QTreeWidget>(&p, "sinfj");
        // An ordinary repaint runs first, so any widening from labels shown without a pick is done
        // before the widths are recorded.
        classGrid->viewport()->repaint();
        auto widths = [&] {
            QList<int> w;
            // Columns 1 to 6 are the days.
            for (int d = 1; d <= 6; ++d) w << classGrid->columnWidth(d);
            return w;
        };
        const QList<int> before = widths();
        for (int i = 0; i < classLessons->topLevelItemCount(); ++i)
            if (classLessons->topLevelItem(i)->text(12).toInt() == L) classLessons->setCurrentItem(classLessons->topLevelItem(i));
        QVERIFY(p.dragState().overlayOn(classGrid));
        classGrid->viewport()->repaint();
        QCOMPARE(widths(), before);
    }

    // A resize while the school overview is shown, as a maximise does, or to a narrow
    // window: the class, teacher and room grids show every day title whole in the grid's
    // own font, none drawn smaller than the others.
    void weekGridsShowTheirDayTitlesAfterAResizeOnTheOverview_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("width");
        for (int width : {1366, 700}) {
            QTest::addRow("uz %d", width) << Edition::uz << width;
            QTest::addRow("ru %d", width) << Edition::ru << width;
        }
    }
    void weekGridsShowTheirDayTitlesAfterAResizeOnTheOverview() {
        QFETCH(Edition, edition);
        QFETCH(int, width);
        Jadval j(edition);
        // The overview is current while the window resizes, so the class, teacher and room grids
        // are hidden when the resize lands.
        j.open(TimetablePage::maktab);
        j.mainWindow.resize(width, 740);
        // Waits in case the resize is applied asynchronously.
        QTRY_COMPARE(j.mainWindow.width(), width);
        struct View {
            TimetablePage::Sahifa page;
            const char* grid;
        };
        for (const View& v : {View{TimetablePage::sinflar, "sinfr"}, View{TimetablePage::ustozlar, "ustozr"},
                              View{TimetablePage::xonalar, "xonar"}}) {
            j.page.showView(v.page);
            QCoreApplication::processEvents();
            QTableWidget* grid = named<QTableWidget>(&j.page, v.grid);
            const QFontMetrics fm(grid->font());
            for (int d = 1; d <= 6; ++d) {
                const QString title = grid->item(0, d)->text();
                QVERIFY2(!title.isEmpty(), v.grid);
                // Two pixels of margin either side, as the header cells are drawn.
                QVERIFY2(fm.horizontalAdvance(title) + 4 <= grid->visualRect(grid->model()->index(0, d)).width(),
                         qPrintable(QStringLiteral("%1 %2: %3 in %4 px").arg(v.grid, title).arg(fm.horizontalAdvance(title)).arg(grid->columnWidth(d))));
            }
        }
    }

    // Covers the overview's columns for two shifts, the day resize rule, the room label widening,
    // the class rows and a zero-period shift.
    void overviewColumnsAndResize() {
        Jadval j;
        // Two shifts, starting at periods 1 and 9, with seven periods a day.
        j.school.sozlamalar.navbatsoni = 2;
        j.school.sozlamalar.navbatboshi1 = 1;
        j.school.sozlamalar.navbatboshi2 = 9;
        j.school.sozlamalar.navbatdarslar = 7;
        j.open(TimetablePage::maktab);
        TimetablePage& p = j.page;
        QComboBox* shiftCombo = named<QComboBox>(&p, "ComboBox3");
        QTableWidget* overview = named<QTableWidget>(&p, "umumiyr");
        QHeaderView* overviewHeader = named<QHeaderView>(&p, "HeaderControl1");
        QComboBox* rowsCombo = named<QComboBox>(&p, "ComboBox6");
        // Adds the second shift's entry to the combo, which the test's school does not do by
        // itself.
        shiftCombo->addItem("2" + QString::fromStdString(j.school.tx().shell.navbat));  // as the settings refill it
        // 2 leading columns + 6 days × 7 periods = 44.
        QCOMPARE(overview->columnCount(), 44);  // shift 1: periods 1..7
        shiftCombo->setFocus();
        QTest::keyClick(shiftCombo, Qt::Key_Down);
        // 2 + 6 days × 6 periods = 38.
        QCOMPARE(overview->columnCount(), 38);  // shift 2: periods 9..14, not 15
        QStringList heads;
        // Columns 2 to 7 are Monday's periods of shift 2.
        for (int c = 2; c < 8; ++c) heads << overview->item(0, c)->text();
        QCOMPARE(heads, (QStringList{"9", "10", "11", "12", "13", "14"}));
        // Column 37 is the last one, Saturday's last period.
        QCOMPARE(overview->item(0, 37)->text(), QString("14"));
        // One row per teacher, plus the header row.
        QCOMPARE(overview->rowCount(), j.school.ustozsoni + 1);
        QCOMPARE(j.mainWindow.statusText(1), QString("Hammasi: %1 ta").arg(j.school.ustozsoni));

        // With no lesson in the shift's periods, widening a day widens all six to a multiple of
        // the periods; narrowing stops at 10 a period.
        for (int t = 1; t <= j.school.ustozsoni; ++t)
            for (int d = 1; d <= ishKunlari; ++d)
                for (int s = 1; s <= soatlar; ++s) j.school.ustozbaza[t].jadval[d].soatlar[s].toqdars = j.school.ustozbaza[t].jadval[d].soatlar[s].juftdars = 0;
        // Rebuilds the overview from the cleared lessons, so no label affects the widths below.
        p.refreshOverview();
        // Asking for 100 gives the largest multiple of 6 that fits, 96, applied to all six days.
        overviewHeader->resizeSection(2, 100);
        for (int d = 1; d <= 6; ++d) QCOMPARE(overviewHeader->sectionSize(d), 96);
        QCOMPARE(overview->columnWidth(5), 16);  // P = 96 / 6: the cell's P - 2 and two lines
        // Asking for 50 is below the 10-a-period floor, so every day gets 6 × 10 = 60.
        overviewHeader->resizeSection(4, 50);
        for (int d = 1; d <= 6; ++d) QCOMPARE(overviewHeader->sectionSize(d), 60);
        QCOMPARE(overview->columnWidth(37), 10);
        // The leading section sizes the overview's name column, not the days.
        overviewHeader->resizeSection(0, 120);
        QCOMPARE(overview->columnWidth(1), 91);

        // A label the narrow days would cut widens them, only while it is shown: the room
        // shown widens them further, hiding it again gives the width back.
        const int L = j.dars({{j.mat, j.t1}}, false, 2);
        j.place(L, 1, 1, 9, toq, j.xona);
        j.place(L, 1, 1, 9, juft, j.xona);
        // The six days alike, a multiple of the periods; 0 when they are not.
        auto dayWidth = [&] {
            const int w = overviewHeader->sectionSize(1);
            for (int d = 2; d <= 6; ++d)
                if (overviewHeader->sectionSize(d) != w) return 0;
            return w % 6 == 0 ? w : 0;
        };
        p.refreshOverview();
        const int hidden = dayWidth();
        // The label widens the days beyond the 60 floor.
        QVERIFY(hidden > 60);
        // The class name must fit in its period column.
        QVERIFY(overview->columnWidth(2) >= QFontMetrics(CellPainter().font()).horizontalAdvance("0-Sinov") + 2);  // a pixel of margin and the grid line
        named<QAction>(&p, "Xonalarnikorsatish1")->trigger();
        const int shown = dayWidth();
        QVERIFY(shown > hidden);
        // Narrowing a day cannot go below what the shown label needs.
        overviewHeader->resizeSection(3, 50);  // the user narrows: the label still holds
        QCOMPARE(dayWidth(), shown);
        // Hiding the rooms gives back exactly the width the class label alone needed.
        named<QAction>(&p, "Xonalarniberkitish1")->trigger();
        QCOMPARE(dayWidth(), hidden);

        // By classes: only the classes of shift 2, while the status counts every class.
        rowsCombo->setFocus();
        // The second entry switches the overview from teachers to classes.
        QTest::keyClick(rowsCombo, Qt::Key_Down);
        int shift2 = 0;
        // Counts the classes of shift 2: each comparison adds 1 when true.
        for (int c = 1; c <= j.school.sinfsoni; ++c) shift2 += j.school.sinfbaza[c].navbat == 2;
        QVERIFY(shift2 > 0);
        QCOMPARE(overview->rowCount(), shift2 + 1);
        QCOMPARE(overview->item(0, 1)->text(), QString("Sinf"));
        QCOMPARE(j.mainWindow.statusText(1), QString("Hammasi: %1 ta").arg(j.school.sinfsoni));

        // No lessons a day: the resize keeps the width asked for and nothing divides by zero.
        j.school.sozlamalar.navbatdarslar = 0;
        p.showChosenShift();
        // Only the two leading columns remain.
        QCOMPARE(overview->columnCount(), 2);
        overviewHeader->resizeSection(3, 77);
        // With no periods to divide by, the section keeps the width asked for.
        QCOMPARE(overviewHeader->sectionSize(3), 77);
    }

    // Toggles the room labels on the overview, then opens a teacher's row on that teacher's own
    // page.
    void overviewRoomsAndOpeningARow() {
        Jadval j;
        const int L = j.dars({{j.mat, j.t1}}, false, 2);
        j.place(L, 1, 1, 1, toq, j.xona);
        j.place(L, 1, 1, 1, juft, j.xona);
        j.open(TimetablePage::maktab);
        TimetablePage& p = j.page;
        QTableWidget* overview = named<QTableWidget>(&p, "umumiyr");
        QAction* showRooms = named<QAction>(&p, "Xonalarnikorsatish1");
        QAction* hideRooms = named<QAction>(&p, "Xonalarniberkitish1");
        // Finds t1's row by the name in column 1.
        int row = 0;
        for (int r = 1; r < overview->rowCount(); ++r)
            if (overview->item(r, 1)->text() == "A-Sinovchi") row = r;
        QVERIFY(row > 0);
        // Rooms start hidden: only the show action is visible.
        QVERIFY(!p.xonalarKurinadi && showRooms->isVisible() && !hideRooms->isVisible());
        showRooms->trigger();
        QVERIFY(p.xonalarKurinadi && hideRooms->isVisible());
        // Choosing a day cell of the row sets the main window's teacher choice to that row's
        // teacher.
        overview->setCurrentCell(row, 3);
        QCOMPARE(j.mainWindow.ustoztanlov, j.t1);
        named<QAction>(&p, "axrirlash1")->trigger();  // "Taxrirlash" opens the teacher's own page
        QCOMPARE(named<QTabWidget>(&p, "TabbedNotebook2")->currentIndex(), int(TimetablePage::ustozlar));
        QCOMPARE(named<QComboBox>(&p, "ComboBox5")->currentText(), QString("A-Sinovchi"));
        QCOMPARE(p.joriyustoz, j.t1);
        // t1 is a probe teacher whose only lesson is L, so the list has one row.
        QCOMPARE(named<QTreeWidget>(&p, "ustozj")->topLevelItemCount(), 1);
    }
};

// Creates the application and runs every private slot in declaration order.
QTEST_MAIN(TimetablePagesTest)
#include "timetable_pages_test.moc"
