// The curriculum grid's in-place hours editor: only a value the user chose is ever written,
// whatever else ends the edit (leaving the cell, the view or the page, a refill), and
// Escape puts back the value the cell had when the editor opened.
#include <array>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMap>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/document_reader.h"
#include "engine/load/curriculum.h"
#include "engine/load/hour_texts.h"
#include "engine/load/name_lookup.h"
#include "engine/samples/school_generator.h"
#include "ui/load/load_page.h"
#include "ui/widgets/list_appearance_sort.h"
#include "ui/widgets/list_look.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString namuna = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// The full-capacity school (135 classes) as a document, written once.
QString tolaMaktab() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("tola.kvt");
        hujjatYoz(makeFullCapacitySchool(), p);
        return p;
    }();
    return path;
}

// The full-capacity school with a half-hour more in one curriculum cell: its school total
// (" 5911,5") is wider than the whole number of hours the school itself totals.
QString tolaMaktabYarimJami() {
    static QTemporaryDir dir;
    static const QString path = [] {
        School s = makeFullCapacitySchool();
        long long jami = 0;
        for (int f = 1; f <= s.fansoni; ++f)
            for (int c = 1; c <= s.sinfsoni; ++c) jami += s.fanbaza[f].uquvreja[c];
        for (int f = 1; f <= s.fansoni && jami % 2 == 0; ++f)
            for (int c = 1; c <= s.sinfsoni && jami % 2 == 0; ++c)
                if (uint8_t& v = s.fanbaza[f].uquvreja[c]; v <= 9) {
                    ++v;
                    ++jami;
                }
        const QString p = dir.filePath("yarim.kvt");
        hujjatYoz(s, p);
        return p;
    }();
    return path;
}

// The program started on the sample school (or another document), its loads page showing
// the curriculum.
struct Namuna : Dastur {
    explicit Namuna(Edition ed, const QString& document = namuna) : Dastur(ed) {
        boshlash({document});
        mainWindow.showPage(MainWindow::yuklamalar);
        deliverQueued();  // the page's queued refill
        school.uzgardi = 0;
    }
    LoadPage& page() { return *mainWindow.loadPage(); }
    QTableWidget* grid() { return named<QTableWidget>(&page(), "reja"); }
    QComboBox* editor() { return named<QComboBox>(&page(), "ComboBox2"); }
    // The hours list shown on a cell, or null.
    QComboBox* shownEditor() {
        for (QComboBox* c : page().findChildren<QComboBox*>("ComboBox2"))
            if (c->isVisible()) return c;
        return nullptr;
    }
    // Picks the value `steps` places below the shown one (above, when negative) from the
    // opened list: Alt+Down opens it, the arrows go through it and Enter picks.
    void pickFromList(int steps) {
        QComboBox* e = shownEditor();
        QVERIFY(e);
        QTest::keyClick(e, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(e->view()->isVisible());
        for (int step = 0; step < std::abs(steps); ++step) QTest::keyClick(e->view(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(e->view(), Qt::Key_Return);
        QTRY_VERIFY(!e->view()->isVisible());
    }
    // How wide the fixed columns and how high the fixed rows stand over the grid.
    int fixedWidth() { return grid()->columnWidth(0) + grid()->columnWidth(1) + grid()->columnWidth(2) + grid()->columnWidth(3); }
    int fixedHeight() { return grid()->rowHeight(0) + grid()->rowHeight(1); }
    // The first cell wholly in sight beside the fixed rows and columns.
    QModelIndex firstWholeCell() {
        QTableWidget* g = grid();
        QModelIndex first = g->indexAt({fixedWidth(), fixedHeight()});
        if (g->columnViewportPosition(first.column()) < fixedWidth()) first = first.siblingAtColumn(first.column() + 1);
        if (g->rowViewportPosition(first.row()) < fixedHeight()) first = first.siblingAtRow(first.row() + 1);
        return first;
    }
    // A cell's place in the grid's viewport, its grid line included.
    QRect cellRect(QPoint cell) {
        QTableWidget* g = grid();
        return {g->columnViewportPosition(cell.x()), g->rowViewportPosition(cell.y()), g->columnWidth(cell.x()),
                g->rowHeight(cell.y())};
    }
    // The grid cell of a subject and a class, found by the names the frame wrote.
    QPoint cellOf(int fan, int sinf) {
        QPoint at(-1, -1);
        for (int r = 2; r < grid()->rowCount(); ++r)
            if (grid()->item(r, 2) && grid()->item(r, 2)->text() == " " + q(school.fanbaza[fan].nomi)) at.setY(r);
        for (int k = 4; k < grid()->columnCount(); ++k)
            if (grid()->item(1, k) && grid()->item(1, k)->text() == " " + q(school.sinfbaza[sinf].nomi)) at.setX(k);
        return at;
    }
    void click(QPoint cell) {
        QTableWidget* g = grid();
        g->scrollToItem(g->item(cell.y(), cell.x()));
        const QRect r = g->visualRect(g->model()->index(cell.y(), cell.x()));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A click on the middle of a cell, taken by whatever lies there on the screen: the
    // cell, an editor reaching over it or an open list.
    void clickOnScreen(QPoint cell) {
        QTableWidget* g = grid();
        const QPoint at = g->viewport()->mapToGlobal(cellRect(cell).center());
        QWidget* under = QApplication::widgetAt(at);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
    }
    // What a view shows at a point of the grid's viewport: the grid's own cell, or a fixed
    // part's lying over it.
    QString shownAt(QPoint at) {
        const QPoint global = grid()->viewport()->mapToGlobal(at);
        QWidget* under = QApplication::widgetAt(global);
        auto* view = under ? qobject_cast<QAbstractItemView*>(under->parentWidget()) : nullptr;
        if (!view || view->viewport() != under) return QStringLiteral("<no view>");
        return view->indexAt(under->mapFromGlobal(global)).data().toString();
    }
    // A wheel turn given to whatever lies at a point of the grid's viewport.
    void turnWheelAt(QPoint at, QPoint angle) {
        const QPoint global = grid()->viewport()->mapToGlobal(at);
        QWidget* under = QApplication::widgetAt(global);
        QVERIFY(under);
        QWheelEvent wheel(under->mapFromGlobal(global), global, QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    }
};

using Reja = std::vector<std::array<uint8_t, maxSinf + 1>>;

Reja rejasi(const School& s) {
    Reja out;
    for (int f = 1; f <= s.fansoni; ++f) out.push_back(s.fanbaza[f].uquvreja);
    return out;
}

// Every hour cell's and total's text by the names of its row and column (a frame laid
// again may order the classes as the lists page does).
QMap<QString, QString> kataklar(const QTableWidget* g) {
    auto text = [g](int r, int k) { return g->item(r, k) ? g->item(r, k)->text() : QString(); };
    QMap<QString, QString> out;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int k = 3; k < g->columnCount(); ++k) out[text(r, 2) + "|" + text(1, k)] = text(r, k);
    return out;
}

// The half-hours of a subject's curriculum, by class.
QString rejaSoatlari(const School& s, int fan) {
    QStringList out;
    for (int c = 1; c <= s.sinfsoni; ++c) out << QString::number(s.fanbaza[fan].uquvreja[c]);
    return out.join(' ');
}

// The subject and class of the first non-empty record, with a second class beside it.
std::array<int, 3> birinchiYozuv(const School& s) {
    for (int f = 1; f <= s.fansoni; ++f)
        for (int c = 1; c < s.sinfsoni; ++c)
            if (s.fanbaza[f].uquvreja[c] != 0) return {f, c, c + 1};
    return {0, 0, 0};
}

}  // namespace

class CurriculumEditTest : public QObject {
    Q_OBJECT
private slots:
    // Whatever ends an edit the user made no choice in, no record and no cell changes and
    // the document is not marked changed.
    void anEditWithoutAChoiceWritesNothing_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("ending");
        for (Edition ed : editionsOfThisRun())
            for (const char* ending : {"escape, view", "escape, page", "other cell", "scroll", "refill", "frame laid again"})
                QTest::newRow(qPrintable(QString(ed == Edition::uz ? "uz: " : "ru: ") + ending))
                    << static_cast<int>(ed) << QString(ending);
    }
    void anEditWithoutAChoiceWritesNothing() {
        QFETCH(int, edition);
        QFETCH(QString, ending);
        Namuna d(static_cast<Edition>(edition));
        School& s = d.school;
        const auto [fan, sinf, keyingi] = birinchiYozuv(s);
        QVERIFY(fan != 0);
        // A value the editor's list cannot show (5,5 hours) beside the clicked cell and in it.
        s.fanbaza[fan].uquvreja[keyingi] = 11;
        d.mainWindow.refreshCurriculum();
        const uint8_t asli = s.fanbaza[fan].uquvreja[sinf];
        const Reja before = rejasi(s);
        const QMap<QString, QString> cellsBefore = kataklar(d.grid());

        const QPoint at = d.cellOf(fan, sinf);
        QVERIFY(at.x() > 0 && at.y() > 0);
        d.click(at);
        QVERIFY(d.editor()->isVisible());
        QCOMPARE(d.editor()->currentIndex(), qiymatBandi(asli));
        if (ending.startsWith("escape")) {
            QTest::keyClick(d.editor(), Qt::Key_Escape);
            if (ending.endsWith("view")) {
                named<QTabBar>(&d.page(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
                named<QTabBar>(&d.page(), "TabSet2")->setCurrentIndex(LoadPage::reja_);
            } else {
                named<QTabWidget>(&d.mainWindow, "TabbedNotebook1")->setCurrentIndex(MainWindow::ruyxatlar);
                named<QTabWidget>(&d.mainWindow, "TabbedNotebook1")->setCurrentIndex(MainWindow::yuklamalar);
            }
        } else if (ending == "other cell") {
            d.click(d.cellOf(fan, keyingi));  // the 5,5 cell, then away from it
            d.click(at);
        } else if (ending == "scroll") {
            d.grid()->verticalScrollBar()->setValue(d.grid()->verticalScrollBar()->maximum());
        } else if (ending == "refill") {
            d.mainWindow.refreshCurriculum();
            d.page().endHoursEdit();
        } else {
            s.rejauzgardi = 1;
            named<QTabWidget>(&d.mainWindow, "TabbedNotebook1")->setCurrentIndex(MainWindow::ruyxatlar);
            named<QTabWidget>(&d.mainWindow, "TabbedNotebook1")->setCurrentIndex(MainWindow::yuklamalar);
            d.page().endHoursEdit();
        }
        deliverQueued();
        d.page().endHoursEdit();
        QVERIFY(rejasi(s) == before);
        QCOMPARE(s.uzgardi, uint8_t(0));
        QCOMPARE(kataklar(d.grid()), cellsBefore);
    }

    // A value chosen with the keyboard or the mouse reaches the cell, the totals and the
    // record of the cell clicked, and marks the document changed.
    void aChosenValueIsWritten() {
        if (!editionChecked(Edition::ru)) QSKIP("checked in the Russian edition's run");
        for (bool keyboard : {true, false}) {
            Namuna d(Edition::ru);
            School& s = d.school;
            const auto [fan, sinf, keyingi] = birinchiYozuv(s);
            const int asli = s.fanbaza[fan].uquvreja[sinf];
            const QPoint at = d.cellOf(fan, sinf);
            d.click(at);
            QVERIFY(d.editor()->isVisible());
            const int band = qiymatBandi(asli) + 1;
            if (keyboard) {
                d.pickFromList(1);
            } else {
                d.editor()->setCurrentIndex(band);
                emit d.editor()->activated(band);
            }
            QCOMPARE(d.grid()->item(at.y(), at.x())->text(), q(soatMatni(bandQiymati(band))));
            QCOMPARE(int(s.fanbaza[fan].uquvreja[sinf]), bandQiymati(band));
            QCOMPARE(s.uzgardi, uint8_t(1));
            long long row = 0;
            for (int c = 1; c <= s.sinfsoni; ++c) row += s.fanbaza[fan].uquvreja[c];
            QCOMPARE(d.grid()->item(at.y(), 3)->text(), q(jamiMatni(row, " 0")));
            // Leaving the cell keeps the choice; the neighbour is untouched.
            const uint8_t neighbour = s.fanbaza[fan].uquvreja[keyingi];
            d.click(d.cellOf(fan, keyingi));
            QTest::keyClick(d.editor(), Qt::Key_Escape);
            named<QTabBar>(&d.page(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
            QCOMPARE(int(s.fanbaza[fan].uquvreja[sinf]), bandQiymati(band));
            QCOMPARE(s.fanbaza[fan].uquvreja[keyingi], neighbour);
            // A press on the cell whose edit ended opens it again.
            named<QTabBar>(&d.page(), "TabSet2")->setCurrentIndex(LoadPage::reja_);
            d.click(d.cellOf(fan, keyingi));
            QVERIFY(d.editor()->isVisible());
        }
    }

    // The list stands inside its cell and shows its widest value whole there, so a click
    // on the next cell is the next cell's: clicking a cell, the cell beside it and the cell
    // under the first changes no hours.
    void theEditorStaysInsideItsCell() {
        for (Edition ed : editionsOfThisRun()) {
            Namuna d(ed);
            d.mainWindow.resize(900, 600);
            School& s = d.school;
            const auto [fan, sinf, keyingi] = birinchiYozuv(s);
            s.fanbaza[fan].uquvreja[sinf] = 9;  // "4,5", the widest value
            d.mainWindow.refreshCurriculum();
            const QPoint at = d.cellOf(fan, sinf), beside(at.x() + 1, at.y()), below(at.x(), at.y() + 1);
            QVERIFY(d.cellOf(fan, keyingi) == beside && below.y() < d.grid()->rowCount());
            const int underneath = fanNomidan(s, d.grid()->item(below.y(), 2)->text().mid(1).toStdString());
            QVERIFY(underneath != 0);
            const QString hours = rejaSoatlari(s, fan) + " / " + rejaSoatlari(s, underneath);
            d.clickOnScreen(at);
            QComboBox* e = d.shownEditor();
            QVERIFY(e);
            QCOMPARE(e->currentText(), QString("4,5"));
            QVERIFY2(d.cellRect(at).contains(e->geometry()), qPrintable(QString("%1,%2 %3x%4 in %5,%6 %7x%8")
                     .arg(e->x()).arg(e->y()).arg(e->width()).arg(e->height()).arg(d.cellRect(at).x())
                     .arg(d.cellRect(at).y()).arg(d.cellRect(at).width()).arg(d.cellRect(at).height())));
            QVERIFY(e->minimumSizeHint().width() <= e->width());
            d.clickOnScreen(beside);
            QTRY_VERIFY(d.shownEditor() && d.cellRect(beside).contains(d.shownEditor()->geometry()));
            QCOMPARE(d.shownEditor()->view()->isVisible(), false);
            d.clickOnScreen(below);
            deliverQueued();
            QCOMPARE(rejaSoatlari(s, fan) + " / " + rejaSoatlari(s, underneath), hours);
            QCOMPARE(s.uzgardi, uint8_t(0));
        }
    }

    // A wheel turn over the list, where the pointer rests after the click that opened it,
    // scrolls the grid and changes no hours.
    void theWheelOverTheEditorScrollsTheGrid() {
        if (!editionChecked(Edition::uz)) QSKIP("checked in the Uzbek edition's run");
        Namuna d(Edition::uz);
        d.mainWindow.resize(700, 400);
        School& s = d.school;
        const auto [fan, sinf, keyingi] = birinchiYozuv(s);
        const Reja before = rejasi(s);
        QScrollBar* bar = d.grid()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        d.click(d.cellOf(fan, sinf));
        QComboBox* e = d.shownEditor();
        QVERIFY(e);
        const int top = bar->value();
        const QPointF middle = QRectF(e->rect()).center();
        QWheelEvent wheel(middle, e->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(e, &wheel);
        QVERIFY(bar->value() > top);
        QVERIFY(rejasi(s) == before);
        QCOMPARE(s.uzgardi, uint8_t(0));
    }

    // Escape after values were picked from the opened list puts back the value the cell had
    // when the list opened: in the record, the cell and the totals. A value the list cannot
    // show (5,5) comes back too.
    void escapePutsBackTheValueOfTheOpening() {
        if (!editionChecked(Edition::ru)) QSKIP("checked in the Russian edition's run");
        struct Row {
            uint8_t asli;
            std::vector<int> picks;  // each the steps from the shown value to the one picked
        };
        const Row rows[] = {{8, {1}}, {4, {1, 1, -1}}, {11, {1}}, {0, {1}}};
        for (const Row& r : rows) {
            Namuna d(Edition::ru);
            School& s = d.school;
            const auto [fan, sinf, keyingi] = birinchiYozuv(s);
            s.fanbaza[fan].uquvreja[sinf] = r.asli;
            d.mainWindow.refreshCurriculum();
            const Reja before = rejasi(s);
            const QMap<QString, QString> cellsBefore = kataklar(d.grid());
            const QPoint at = d.cellOf(fan, sinf);
            d.click(at);
            QVERIFY(d.shownEditor());
            for (int steps : r.picks) d.pickFromList(steps);
            QVERIFY2(s.fanbaza[fan].uquvreja[sinf] != r.asli, "the picks chose another value");
            QTest::keyClick(d.shownEditor(), Qt::Key_Escape);
            QCOMPARE(int(s.fanbaza[fan].uquvreja[sinf]), int(r.asli));
            QVERIFY(rejasi(s) == before);
            QVERIFY(!d.shownEditor());
            // The totals the edit touched read " 0" where they were blank; the rest as before.
            QMap<QString, QString> cells = kataklar(d.grid());
            for (auto it = cells.begin(); it != cells.end(); ++it)
                if (it.value() == " 0" && cellsBefore.value(it.key()) == " ") it.value() = " ";
            QCOMPARE(cells, cellsBefore);
        }
    }
    // A wheel turned anywhere over the grid, its fixed parts included, scrolls all of it
    // together: the subject name and the class name shown beside a cell are the ones a
    // pick in that cell changes.
    void theFixedPartsScrollWithTheirCells_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QPoint>("angle");
        for (Edition ed : editionsOfThisRun())
            for (bool full : {false, true})
                for (const char* part : {"subject names", "class headings", "corner", "cells"})
                    for (const auto& [way, angle] : {std::pair{"down", QPoint(0, -120)}, std::pair{"right", QPoint(-120, 0)}}) {
                        // The full-capacity school for the fixed parts that scroll.
                        if (full && (QString(part) == "corner" || QString(part) == "cells")) continue;
                        QTest::newRow(qPrintable(QString("%1, %2: %3, %4")
                                                     .arg(ed == Edition::uz ? "uz" : "ru", full ? "full capacity" : "example", part, way)))
                            << static_cast<int>(ed) << full << QString(part) << angle;
                    }
    }
    void theFixedPartsScrollWithTheirCells() {
        QFETCH(int, edition);
        QFETCH(bool, full);
        QFETCH(QString, part);
        QFETCH(QPoint, angle);
        Namuna d(static_cast<Edition>(edition), full ? tolaMaktab() : namuna);
        d.mainWindow.resize(800, 500);
        School& s = d.school;
        QTableWidget* g = d.grid();
        QScrollBar* bar = angle.y() != 0 ? g->verticalScrollBar() : g->horizontalScrollBar();
        QTRY_VERIFY(g->verticalScrollBar()->maximum() > 2 && g->horizontalScrollBar()->maximum() > 2);
        // The fixed parts end where the first data row and the first class column begin.
        const int fixedWidth = d.fixedWidth(), fixedHeight = d.fixedHeight();
        const QPoint nameAt(g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) / 2, 0);
        const QPoint headingAt(0, g->rowHeight(0) + g->rowHeight(1) / 2);
        const QMap<QString, QPoint> places = {
            {"subject names", {nameAt.x(), fixedHeight + 3 * g->rowHeight(2)}},
            {"class headings", {fixedWidth + 3 * g->columnWidth(4), headingAt.y()}},
            {"corner", {nameAt.x(), headingAt.y()}},
            {"cells", {fixedWidth + 3 * g->columnWidth(4), fixedHeight + 3 * g->rowHeight(2)}}};
        const int top = bar->value();
        for (int turn = 0; turn < 3; ++turn) d.turnWheelAt(places[part], angle);
        const int scrolled = bar->value();
        const Reja before = rejasi(s);
        // A cell some rows and columns into the data, and what stands beside it and above it.
        const QPoint cellAt(fixedWidth + 2 * g->columnWidth(4) + g->columnWidth(4) / 2, fixedHeight + 2 * g->rowHeight(2) + g->rowHeight(2) / 2);
        const QModelIndex cell = g->indexAt(cellAt);
        QVERIFY(cell.row() >= 2 && cell.column() >= 4);
        const QString subject = d.shownAt({nameAt.x(), cellAt.y()}), heading = d.shownAt({cellAt.x(), headingAt.y()});
        QCOMPARE(subject, g->item(cell.row(), 2)->text());
        QCOMPARE(heading, g->item(1, cell.column())->text());
        const int fan = fanNomidan(s, subject.mid(1).toStdString()), sinf = sinfNomidan(s, heading.mid(1).toStdString());
        QVERIFY(fan != 0 && sinf != 0);
        d.clickOnScreen(QPoint(cell.column(), cell.row()));
        QComboBox* e = d.shownEditor();
        QVERIFY(e);
        const int band = e->currentIndex();
        d.pickFromList(band < soatBandlari - 1 ? 1 : -1);
        Reja expected = before;
        expected[static_cast<std::size_t>(fan - 1)][static_cast<std::size_t>(sinf)] =
            static_cast<uint8_t>(bandQiymati(band < soatBandlari - 1 ? band + 1 : band - 1));
        QVERIFY2(rejasi(s) == expected, qPrintable(QString("%1 in %2 changes").arg(subject, heading)));
        QVERIFY2(scrolled > top, "the grid scrolled");
    }

    // A cell the keys move to is brought out from under the fixed rows and columns: its
    // hours list stands in sight, beside its subject's name and under its class's.
    void aCellMovedToLeavesTheFixedParts_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("up");
        for (Edition ed : editionsOfThisRun())
            for (bool up : {false, true})
                QTest::newRow(qPrintable(QString("%1: %2").arg(ed == Edition::uz ? "uz" : "ru", up ? "up" : "left")))
                    << static_cast<int>(ed) << up;
    }
    void aCellMovedToLeavesTheFixedParts() {
        QFETCH(int, edition);
        QFETCH(bool, up);
        Namuna d(static_cast<Edition>(edition));
        d.mainWindow.resize(800, 500);
        QTableWidget* g = d.grid();
        QTRY_VERIFY(g->verticalScrollBar()->maximum() > 2 && g->horizontalScrollBar()->maximum() > 2);
        const int fixedWidth = d.fixedWidth(), fixedHeight = d.fixedHeight();
        const QPoint inCells(fixedWidth + g->columnWidth(4) / 2, fixedHeight + g->rowHeight(2) / 2);
        for (int turn = 0; turn < 2; ++turn) d.turnWheelAt(inCells, up ? QPoint(0, -120) : QPoint(-120, 0));
        // The first cell wholly in sight beside the fixed parts, then one step up or left from it.
        const QModelIndex first = d.firstWholeCell();
        QVERIFY(up ? first.row() > 2 : first.column() > 4);
        d.clickOnScreen({first.column(), first.row()});
        QVERIFY(d.shownEditor());
        if (up) {
            QTest::keyClick(d.shownEditor(), Qt::Key_Escape);
            QTest::keyClick(g, Qt::Key_Up);
        } else {
            QTest::keyClick(d.shownEditor(), Qt::Key_Left);
        }
        QComboBox* e = d.shownEditor();
        QVERIFY(e);
        QCOMPARE(g->currentRow(), first.row() - (up ? 1 : 0));
        QCOMPARE(g->currentColumn(), first.column() - (up ? 0 : 1));
        QVERIFY2(e->y() >= fixedHeight && e->x() >= fixedWidth,
                 qPrintable(QString("the list at %1,%2 under the fixed parts").arg(e->x()).arg(e->y())));
        const QPoint middle = e->geometry().center();
        QCOMPARE(d.shownAt({g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) / 2, middle.y()}),
                 g->item(g->currentRow(), 2)->text());
        QCOMPARE(d.shownAt({middle.x(), g->rowHeight(0) + g->rowHeight(1) / 2}), g->item(1, g->currentColumn())->text());
    }

    // After the grid was scrolled down and sideways with the wheel, the first click on the
    // first class column, partly under the fixed columns, opens its list: the grid brings
    // the cell into sight and the list follows it, so the value typed is the cell's.
    void theFirstClickAfterScrollingOpensTheCell_data() {
        QTest::addColumn<int>("edition");
        QTest::newRow("uz") << static_cast<int>(Edition::uz);
        QTest::newRow("ru") << static_cast<int>(Edition::ru);
    }
    void theFirstClickAfterScrollingOpensTheCell() {
        QFETCH(int, edition);
        Namuna d(static_cast<Edition>(edition));
        School& s = d.school;
        QTableWidget* g = d.grid();
        QTRY_VERIFY(g->verticalScrollBar()->maximum() > 0 && g->horizontalScrollBar()->maximum() > 0);
        const int fixedWidth = d.fixedWidth(), fixedHeight = d.fixedHeight();
        const QPoint inCells(fixedWidth + g->columnWidth(4) / 2, fixedHeight + 3 * g->rowHeight(2) + g->rowHeight(2) / 2);
        for (int turn = 0; turn < 6; ++turn) d.turnWheelAt(inCells, QPoint(0, -120));
        for (int turn = 0; turn < 6; ++turn) d.turnWheelAt(inCells, QPoint(-120, 0));
        // The first class column beside the fixed parts, as the user sees it, and a data row.
        const QModelIndex cell = g->indexAt({fixedWidth + 1, inCells.y()});
        QVERIFY(cell.row() >= 2 && cell.column() >= 4);
        const int left = g->columnViewportPosition(cell.column()), right = left + g->columnWidth(cell.column());
        QVERIFY2(left < fixedWidth && right > fixedWidth + 4, "the column lies partly under the fixed columns");
        const int fan = fanNomidan(s, d.shownAt({g->columnWidth(0) + g->columnWidth(1) + 2, inCells.y()}).mid(1).toStdString());
        const int sinf = sinfNomidan(s, d.shownAt({right - 2, g->rowHeight(0) + g->rowHeight(1) / 2}).mid(1).toStdString());
        QVERIFY(fan != 0 && sinf != 0);
        s.fanbaza[fan].uquvreja[sinf] = 0;
        d.mainWindow.refreshCurriculum();
        Reja expected = rejasi(s);
        expected[static_cast<std::size_t>(fan - 1)][static_cast<std::size_t>(sinf)] = 4;

        const QPoint global = g->viewport()->mapToGlobal(QPoint((fixedWidth + right) / 2, inCells.y()));
        QWidget* under = QApplication::widgetAt(global);
        QCOMPARE(under, g->viewport());
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
        QTRY_VERIFY(d.shownEditor());
        // The grid brings the clicked cell out from under the fixed columns once the time
        // for a double click has passed; the list stays open over it.
        QTRY_VERIFY(g->columnViewportPosition(cell.column()) >= fixedWidth);
        QVERIFY(d.shownEditor());
        QTest::keyClick(d.shownEditor(), Qt::Key_2);
        QTest::keyClick(d.shownEditor(), Qt::Key_Return);
        QVERIFY2(rejasi(s) == expected, qPrintable(rejaSoatlari(s, fan)));
    }

    // A click on a fixed cell (a subject's name or number, a class's heading, the corner)
    // after the wheel took the grid down and sideways leaves the grid where it stands:
    // those cells are always in sight, there is nothing to bring into it.
    void aClickOnAFixedCellLeavesTheScroll_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("part");
        for (Edition ed : editionsOfThisRun())
            for (const char* part : {"subject name", "subject number", "class heading", "corner"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(ed == Edition::uz ? "uz" : "ru", part))) << static_cast<int>(ed) << QString(part);
    }
    void aClickOnAFixedCellLeavesTheScroll() {
        QFETCH(int, edition);
        QFETCH(QString, part);
        Namuna d(static_cast<Edition>(edition));
        d.mainWindow.resize(800, 500);
        QTableWidget* g = d.grid();
        QScrollBar *across = g->horizontalScrollBar(), *down = g->verticalScrollBar();
        QTRY_VERIFY(down->maximum() > 2 && across->maximum() > 2);
        const int fixedWidth = d.fixedWidth(), fixedHeight = d.fixedHeight();
        const QPoint inCells(fixedWidth + 2 * g->columnWidth(4), fixedHeight + 3 * g->rowHeight(2) + g->rowHeight(2) / 2);
        for (int turn = 0; turn < 3; ++turn) d.turnWheelAt(inCells, QPoint(0, -120));
        for (int turn = 0; turn < 6; ++turn) d.turnWheelAt(inCells, QPoint(-120, 0));
        const int sideways = across->value(), downwards = down->value();
        QVERIFY(sideways > 0 && downwards > 0);
        const Reja before = rejasi(d.school);
        const int nameX = g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) / 2, headingY = g->rowHeight(0) + g->rowHeight(1) / 2;
        const QMap<QString, QPoint> places = {{"subject name", {nameX, inCells.y()}},
                                              {"subject number", {g->columnWidth(0) / 2, inCells.y()}},
                                              {"class heading", {inCells.x(), headingY}},
                                              {"corner", {nameX, headingY}}};
        const QPoint at = places[part];
        const QString shown = d.shownAt(at);
        // What lies there over the grid: a fixed part's viewport, never the grid's own.
        QWidget* under = g->childAt(g->viewport()->mapTo(g, at));
        QVERIFY(under && under != g->viewport() && qobject_cast<QTableView*>(under->parentWidget()));
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(g->viewport()->mapToGlobal(at)));
        deliverQueued();
        // A view brings a pressed cell into sight once the time for a double click has
        // passed: the grid is given that time to move, and must not.
        QVERIFY(!QTest::qWaitFor([&] { return across->value() != sideways || down->value() != downwards; },
                                 QApplication::doubleClickInterval() + 300));
        QCOMPARE(across->value(), sideways);
        QCOMPARE(down->value(), downwards);
        QCOMPARE(d.shownAt(at), shown);
        QVERIFY(!d.shownEditor());
        // A digit typed next (the hours the user means for that subject) finds no fixed cell
        // either, though a row number begins with it, and leaves the grid where it stands.
        QTest::keyClicks(g, "2");
        deliverQueued();
        QCOMPARE(across->value(), sideways);
        QCOMPARE(down->value(), downwards);
        QVERIFY(!g->currentIndex().isValid() || (g->currentRow() >= 2 && g->currentColumn() >= 4));
        QVERIFY(rejasi(d.school) == before);
        QCOMPARE(d.school.uzgardi, uint8_t(0));
    }

    // Only hour cells can be current. The keys stop at the first class column and the first
    // subject row (Shift+Tab goes on to the row above) and show the current cell there, and
    // the first key with no current cell begins at the first cell wholly in sight, where
    // the grid stands: the grid is never scrolled to a fixed cell, in sight all along.
    void theKeysStayOnHourCells_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("full");
        for (Edition ed : editionsOfThisRun())
            for (bool full : {false, true})
                for (const char* move : {"Left at the first class", "Up at the first subject", "Home", "Ctrl+Home",
                                         "Shift+Tab at a row's first class", "Tab at a row's last class",
                                         "Right with no current cell"})
                    QTest::newRow(qPrintable(QString("%1, %2: %3").arg(ed == Edition::uz ? "uz" : "ru", full ? "full capacity" : "example", move)))
                        << static_cast<int>(ed) << QString(move) << full;
    }
    void theKeysStayOnHourCells() {
        QFETCH(int, edition);
        QFETCH(QString, move);
        QFETCH(bool, full);
        Namuna d(static_cast<Edition>(edition), full ? tolaMaktab() : namuna);
        d.mainWindow.resize(800, 500);
        QTableWidget* g = d.grid();
        QScrollBar *across = g->horizontalScrollBar(), *down = g->verticalScrollBar();
        QTRY_VERIFY(down->maximum() > 2 && across->maximum() > 2);
        const int fixedWidth = d.fixedWidth(), fixedHeight = d.fixedHeight();
        const QPoint inCells(fixedWidth + g->columnWidth(4) / 2, fixedHeight + g->rowHeight(2) / 2);
        const int row = 5, column = 6;  // a cell in sight before any scrolling
        struct Move {
            QPoint start;  // the cell clicked first (x the column), or none
            QPoint wheel;  // the wheel's turn, given six times, before the key
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QPoint expected;  // the cell current after the key; (-1, -1): the first wholly in sight
            bool scrolls;     // whether the grid may scroll to it (it was out of sight)
        };
        const QMap<QString, Move> moves = {
            {"Left at the first class", {{4, row}, {-120, 0}, Qt::Key_Left, {}, {4, row}, true}},
            {"Up at the first subject", {{column, 2}, {0, -120}, Qt::Key_Up, {}, {column, 2}, true}},
            {"Home", {{column, row}, {-120, 0}, Qt::Key_Home, {}, {4, row}, true}},
            {"Ctrl+Home", {{column, row}, {-120, 0}, Qt::Key_Home, Qt::ControlModifier, {4, 2}, true}},
            {"Shift+Tab at a row's first class",
             {{4, row}, {}, Qt::Key_Backtab, Qt::ShiftModifier, {g->columnCount() - 1, row - 1}, true}},
            {"Tab at a row's last class", {{g->columnCount() - 1, row}, {}, Qt::Key_Tab, {}, {4, row + 1}, true}},
            {"Right with no current cell", {{-1, -1}, {-120, 0}, Qt::Key_Right, {}, {-1, -1}, false}},
        };
        const Move m = moves[move];
        if (m.start.x() >= 0) {
            g->scrollTo(g->model()->index(m.start.y(), m.start.x()));
            d.clickOnScreen(m.start);
            QVERIFY(d.shownEditor());
            QTest::keyClick(d.shownEditor(), Qt::Key_Escape);
        }
        QVERIFY(!d.shownEditor());
        if (!m.wheel.isNull())
            for (int turn = 0; turn < 6; ++turn) d.turnWheelAt(inCells, m.wheel);
        QPoint expected = m.expected;
        if (expected.x() < 0) {
            const QModelIndex first = d.firstWholeCell();
            expected = {first.column(), first.row()};
            QVERIFY(expected.x() > 4);
        }
        const int sideways = across->value(), downwards = down->value();
        const Reja before = rejasi(d.school);
        QTest::keyClick(g, m.key, m.modifiers);
        deliverQueued();
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), expected);
        if (!m.scrolls) {
            QCOMPARE(across->value(), sideways);
            QCOMPARE(down->value(), downwards);
        }
        // The current cell stands wholly in sight beside the fixed parts, and a cell moved to
        // opens its list there.
        const QRect cell = d.cellRect(expected);
        QVERIFY2(cell.left() >= fixedWidth && cell.top() >= fixedHeight && cell.right() < g->viewport()->width() &&
                     cell.bottom() < g->viewport()->height(),
                 qPrintable(QString("the current cell at %1,%2").arg(cell.left()).arg(cell.top())));
        if (expected != m.start) {
            QComboBox* e = d.shownEditor();
            QVERIFY(e);
            QVERIFY(e->x() >= fixedWidth && e->y() >= fixedHeight);
        }
        QVERIFY(rejasi(d.school) == before);
    }

    // The keys that move (arrows, Home, Ctrl+Home, End, PageDown, Tab) go from cell to cell
    // and change no hour, whether they begin after a click on a subject's name, a class's
    // heading, the corner or a cell: the document saves byte for byte. The first key after a
    // click on a name or a heading begins in that row or column, at its first cell in sight,
    // though another cell was current.
    // After them, a digit typed or a value picked from the opened list is stored in the cell
    // the list stands on, and nowhere else.
    void theMovingKeysChangeNoHourAfterAFixedCellOnTheExample_data() { movingKeysRows(false, fixedStarts); }
    void theMovingKeysChangeNoHourAfterAFixedCellOnTheExample() { movingKeysChangeNoHour(); }
    void theMovingKeysChangeNoHourAfterAnHourCellOnTheExample_data() { movingKeysRows(false, hourCellStarts); }
    void theMovingKeysChangeNoHourAfterAnHourCellOnTheExample() { movingKeysChangeNoHour(); }
    void theMovingKeysChangeNoHourAfterAFixedCellOnAFullSchool_data() { movingKeysRows(true, fixedStarts); }
    void theMovingKeysChangeNoHourAfterAFixedCellOnAFullSchool() { movingKeysChangeNoHour(); }
    void theMovingKeysChangeNoHourAfterAnHourCellOnAFullSchool_data() { movingKeysRows(true, hourCellStarts); }
    void theMovingKeysChangeNoHourAfterAnHourCellOnAFullSchool() { movingKeysChangeNoHour(); }

    // The fixed columns show every text whole, the totals column its bold caption and the
    // school's total above all (" 5911,5" in a full-capacity school): as read, after a
    // half-hour picked in a cell changes the totals (" 5911" to " 5911,5"), and with a
    // larger list font.
    void theFixedColumnsShowTheirTextsWhole_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("document");
        for (Edition ed : editionsOfThisRun())
            for (int document : {0, 1, 2})
                QTest::newRow(qPrintable(QString("%1, %2").arg(ed == Edition::uz ? "uz" : "ru",
                                                               QStringList{"example", "full capacity", "full capacity, a half-hour total"}[document])))
                    << static_cast<int>(ed) << document;
    }
    void theFixedColumnsShowTheirTextsWhole() {
        QFETCH(int, edition);
        QFETCH(int, document);
        Namuna d(static_cast<Edition>(edition), QStringList{namuna, tolaMaktab(), tolaMaktabYarimJami()}[document]);
        School& s = d.school;
        QTableWidget* g = d.grid();
        // Each text of the fixed columns that the grid, or a fixed part lying over it, cuts.
        auto cut = [&] {
            QStringList out;
            for (QTableView* view : {static_cast<QTableView*>(g), named<QTableView>(g, "rejaBurchak"), named<QTableView>(g, "rejaUstunlar")})
                for (int c = 0; c < 4; ++c)
                    for (int r = 0; r < g->rowCount(); ++r) {
                        const QTableWidgetItem* i = g->item(r, c);
                        if (!i) continue;
                        const int need = QFontMetrics(i->font().resolve(g->font())).horizontalAdvance(i->text());
                        const int room = view->visualRect(g->model()->index(r, c)).width();
                        if (need > room)
                            out << QString("%1: \"%2\" needs %3 px of %4").arg(view->objectName(), i->text()).arg(need).arg(room);
                    }
            return out.join("; ");
        };
        QCOMPARE(cut(), QString());

        // A half-hour more in the first cell that can take one: the school's total gains or
        // loses its ",5".
        QPoint at(-1, -1);
        for (int f = 1; f <= s.fansoni && at.x() < 0; ++f)
            for (int c = 1; c <= s.sinfsoni && at.x() < 0; ++c)
                if (s.fanbaza[f].uquvreja[c] <= 9) at = d.cellOf(f, c);
        const QString total = g->item(1, 3)->text();
        d.click(at);
        QVERIFY(d.shownEditor());
        d.pickFromList(1);
        QVERIFY(g->item(1, 3)->text() != total);
        QCOMPARE(cut(), QString());

        ListFont larger;
        larger.font = g->font();
        larger.font.setPointSizeF(larger.font.pointSizeF() + 3);
        d.page().setListFont(larger);
        QCOMPARE(cut(), QString());
    }

    // Typing a value's text into a cell, or into its open list and then Enter, picks that
    // value, a decimal point standing for the comma; the cell's class total follows.
    void typingAValuePicksIt() {
        struct Row {
            uint8_t asli;
            const char* typed;
            int picked;  // half-hours
        };
        const Row rows[] = {{6, "3", 6}, {6, "3,5", 7}, {6, "3.5", 7}, {6, "1", 2}, {0, "1", 2},
                            {6, "1,5", 3}, {6, "10", 20}, {6, "0,5", 1}, {6, "0", 0}, {6, "4", 8}};
        for (Edition ed : editionsOfThisRun())
            for (bool listOpen : {false, true})
                for (const Row& r : rows) {
                    Namuna d(ed);
                    School& s = d.school;
                    const auto [fan, sinf, keyingi] = birinchiYozuv(s);
                    s.fanbaza[fan].uquvreja[sinf] = r.asli;
                    d.mainWindow.refreshCurriculum();
                    const QPoint at = d.cellOf(fan, sinf);
                    d.click(at);
                    QVERIFY(d.shownEditor());
                    if (listOpen) {
                        QComboBox* e = d.shownEditor();
                        e->showPopup();
                        QTRY_VERIFY(e->view()->isVisible());
                        QTest::keyClicks(e->view(), r.typed);
                        QTest::keyClick(e->view(), Qt::Key_Return);
                        QTRY_VERIFY(!e->view()->isVisible());
                    } else {
                        QTest::keyClicks(d.shownEditor(), r.typed);
                    }
                    const QString what = QString("%1 typed on %2%3").arg(r.typed).arg(r.asli).arg(listOpen ? ", list open" : "");
                    QVERIFY2(int(s.fanbaza[fan].uquvreja[sinf]) == r.picked, qPrintable(what));
                    QCOMPARE(d.shownEditor()->currentIndex(), qiymatBandi(r.picked));
                    long long column = 0;
                    for (int f = 1; f <= s.fansoni; ++f) column += rejaQiymati(s, f, sinf);
                    if (r.picked != r.asli) QCOMPARE(d.grid()->item(0, at.x())->text(), q(jamiMatni(column, " 0")));
                }
    }

private:
    // The rows of one school and one kind of start: each runs as a test function of its own,
    // so that each stays well within the time a test has on a busy machine.
    static constexpr std::array<const char*, 3> fixedStarts{"name", "heading", "corner"};
    static constexpr std::array<const char*, 3> hourCellStarts{"cell", "cell, then name", "cell, then heading"};
    static void movingKeysRows(bool full, const std::array<const char*, 3>& starts) {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("then");
        for (Edition ed : editionsOfThisRun())
            for (const char* start : starts)
                for (const char* then : {"nothing", "a digit typed", "picked after Alt+Down", "picked after F4", "picked after a click"})
                    QTest::newRow(qPrintable(QString("%1, %2: %3, %4").arg(ed == Edition::uz ? "uz" : "ru", full ? "full capacity" : "example", start, then)))
                        << static_cast<int>(ed) << full << QString(start) << QString(then);
    }
    void movingKeysChangeNoHour() {
        QFETCH(int, edition);
        QFETCH(bool, full);
        QFETCH(QString, start);
        QFETCH(QString, then);
        QTemporaryDir dir;
        const QString copy = dir.filePath("maktab.kvt");
        QVERIFY(QFile::copy(full ? tolaMaktab() : namuna, copy));
        const QByteArray original = baytlar(copy);
        Namuna d(static_cast<Edition>(edition), copy);
        d.mainWindow.resize(800, 500);
        School& s = d.school;
        QTableWidget* g = d.grid();
        QTRY_VERIFY(g->verticalScrollBar()->maximum() > 2 && g->horizontalScrollBar()->maximum() > 2);
        const int fixedWidth = d.fixedWidth(), fixedHeight = d.fixedHeight();
        const QPoint inCells(fixedWidth + g->columnWidth(4) / 2, fixedHeight + g->rowHeight(2) / 2);
        for (int turn = 0; turn < 2; ++turn) d.turnWheelAt(inCells, QPoint(0, -120));
        for (int turn = 0; turn < 2; ++turn) d.turnWheelAt(inCells, QPoint(-120, 0));
        const QModelIndex first = d.firstWholeCell();
        QVERIFY(first.row() > 2 && first.column() > 4);
        const Reja before = rejasi(s);

        // The keys go where the user's keys go: to the widget with the focus.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QWidget* to = QApplication::focusWidget();
            QVERIFY2(to == g || (d.shownEditor() && (to == d.shownEditor() || to == d.shownEditor()->view())),
                     qPrintable(QString("the keys go to %1").arg(to ? to->objectName() : QString("nothing"))));
            QTest::keyClick(to, key, modifiers);
            deliverQueued();
        };
        // A click on what lies at a point of the grid's viewport, a fixed part included.
        auto clickAt = [&](QPoint at) {
            const QPoint global = g->viewport()->mapToGlobal(at);
            QWidget* under = QApplication::widgetAt(global);
            QVERIFY(under);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
            deliverQueued();
        };
        const int nameX = g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) / 2, headingY = g->rowHeight(0) + g->rowHeight(1) / 2;
        // A cell some rows and columns in, and the row and column of the name or heading
        // clicked (after it, when both are clicked).
        const QPoint cell(first.column() + 2, first.row() + 3), fixedClicked(first.column() + 4, first.row() + 5);
        QPoint expected;  // the cell current after the first key
        if (start.startsWith("cell")) {
            d.clickOnScreen(cell);
            QVERIFY(d.shownEditor());
            expected = {cell.x(), cell.y() + 1};
        }
        if (start.endsWith("name")) {
            clickAt({nameX, d.cellRect(fixedClicked).center().y()});
            expected = {first.column(), fixedClicked.y()};
        } else if (start.endsWith("heading")) {
            clickAt({d.cellRect(fixedClicked).center().x(), headingY});
            expected = {fixedClicked.x(), first.row()};
        } else if (start == "corner") {
            clickAt({nameX, headingY});
            expected = {first.column(), first.row()};
        }
        // A click on a name or heading ends the edit and leaves the current cell where it was.
        if (start.contains("then")) {
            QVERIFY(!d.shownEditor());
            QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), cell);
        }
        press(Qt::Key_Down);
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), expected);
        QVERIFY(d.shownEditor());
        press(Qt::Key_Down);
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), expected + QPoint(0, 1));
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Home, Qt::Key_Home}) press(key);
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(4, expected.y() - 1));
        for (int twice = 0; twice < 2; ++twice) press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(4, 2));
        press(Qt::Key_End);
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(g->columnCount() - 1, 2));
        press(Qt::Key_PageDown);
        press(Qt::Key_Tab);
        QVERIFY2(rejasi(s) == before, "a key that moves changed an hour");

        // The cell the list now stands on, and the value the user gives it.
        const QModelIndex at = g->currentIndex();
        QComboBox* e = d.shownEditor();
        QVERIFY(e && at.row() >= 2 && at.column() >= 4 && g->indexWidget(at) == e);
        const int fan = fanNomidan(s, g->item(at.row(), 2)->text().mid(1).toStdString());
        const int sinf = sinfNomidan(s, g->item(1, at.column())->text().mid(1).toStdString());
        QVERIFY(fan != 0 && sinf != 0);
        Reja expectedReja = before;
        uint8_t& given = expectedReja[static_cast<std::size_t>(fan - 1)][static_cast<std::size_t>(sinf)];
        if (then == "a digit typed") {
            const int digit = given == 6 ? 2 : 3;
            press(Qt::Key(Qt::Key_0 + digit));
            given = static_cast<uint8_t>(2 * digit);
        } else if (then.startsWith("picked")) {
            const int band = e->currentIndex();
            QVERIFY(band >= 0);
            if (then.endsWith("Alt+Down")) press(Qt::Key_Down, Qt::AltModifier);
            else if (then.endsWith("F4")) press(Qt::Key_F4);
            else QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
            QTRY_VERIFY(e->view()->isVisible());
            QVERIFY2(rejasi(s) == before, "opening the list changed an hour");
            const bool down = band < soatBandlari - 1;
            press(down ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY2(rejasi(s) == before, "a key in the open list changed an hour before the pick");
            press(Qt::Key_Return);
            QTRY_VERIFY(!e->view()->isVisible());
            given = static_cast<uint8_t>(bandQiymati(down ? band + 1 : band - 1));
        }
        QCOMPARE(g->item(at.row(), at.column())->text(), q(soatMatni(given)));

        // A click elsewhere, on another subject's name, ends the edit, and the save follows.
        clickAt({nameX, fixedHeight + g->rowHeight(2) / 2});
        QVERIFY(!d.shownEditor());
        QVERIFY2(rejasi(s) == expectedReja, qPrintable(rejaSoatlari(s, fan)));
        if (then == "nothing") QCOMPARE(s.uzgardi, uint8_t(0));
        s.uzgardi = 1;  // saved even where nothing counted as a change
        named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
        const QByteArray saved = baytlar(copy);
        if (then == "nothing") QVERIFY2(saved == original, "the saved document differs");
        else {
            const ReadResult read = jadvalFayliniOqish(copy.toStdString(), static_cast<Edition>(edition), mintaqaSanaFormati());
            QVERIFY(read.school);
            QVERIFY(rejasi(*read.school) == expectedReja);
        }
    }
};

QTEST_MAIN(CurriculumEditTest)
#include "curriculum_edit_test.moc"
