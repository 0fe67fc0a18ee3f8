// The status bar says what a control of the main window's pages is for while the mouse
// moves over it, in both editions: every toolbar button writes its hint with words into
// panel 0, and the bare strips, frames and lists write a blank one, which empties the
// panel so that no hint of a button stays behind once the mouse has left the button.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <QtTest>

#include "document_fixture.h"
#include "edition_rows.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/substitutions/substitutions_page.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

enum Page { lists, loads, timetable, substitutions };
// words: the hint says what the control does; blank: "" or " ", which empties the panel;
// blankRows: a blank hint on the area a list draws its rows in.
enum Kind { words, blank, blankRows };

struct Hinted {
    Page page;
    const char* name;
    Kind kind;
};

// Every control that writes a hint as the program starts: the lists page on its class list,
// the loads page on the curriculum.
const Hinted hinted[] = {
    {lists, "SpeedButton1", words},  {lists, "SpeedButton3", words},   {lists, "SpeedButton2", words},
    {lists, "SpeedButton11", words}, {lists, "SpeedButton12", words},  {lists, "Panel4", blank},
    {lists, "Panel2", blank},        {lists, "Shape1", blank},         {lists, "Label1", blank},
    {lists, "sinflist", blankRows},  {lists, "fanlist", blankRows},    {lists, "xonalist", blankRows},
    {lists, "ustozlist", blankRows}, {lists, "uquvchilist", blankRows},

    {loads, "SpeedButton4", words},  {loads, "SpeedButton5", words},   {loads, "SpeedButton6", words},
    {loads, "SpeedButton7", words},  {loads, "SpeedButton13", words},  {loads, "SpeedButton44", words},
    {loads, "SpeedButton10", words}, {loads, "Shape3", words},         {loads, "Panel5", blank},
    {loads, "Panel1", blank},        {loads, "syuk", blankRows},       {loads, "reja", blankRows},

    {timetable, "SpeedButton19", words}, {timetable, "SpeedButton16", words}, {timetable, "SpeedButton26", words},
    {timetable, "SpeedButton27", words}, {timetable, "SpeedButton20", words}, {timetable, "SpeedButton36", words},
    {timetable, "SpeedButton37", words}, {timetable, "SpeedButton28", words}, {timetable, "SpeedButton17", words},
    {timetable, "SpeedButton29", words}, {timetable, "SpeedButton31", words}, {timetable, "SpeedButton32", words},
    {timetable, "SpeedButton30", words}, {timetable, "SpeedButton38", words}, {timetable, "SpeedButton39", words},
    {timetable, "SpeedButton33", words}, {timetable, "SpeedButton18", words}, {timetable, "SpeedButton50", words},
    {timetable, "SpeedButton51", words}, {timetable, "SpeedButton25", words}, {timetable, "SpeedButton40", words},
    {timetable, "SpeedButton41", words}, {timetable, "SpeedButton42", words}, {timetable, "SpeedButton45", words},
    {timetable, "umumiyr", blank},

    {substitutions, "SpeedButton46", words}, {substitutions, "SpeedButton47", words},
    {substitutions, "SpeedButton48", words}, {substitutions, "SpeedButton49", words},
    {substitutions, "Panel14", blank},       {substitutions, "zamenlist", blank},
    {substitutions, "TabControl3", blank},
};

QWidget* pageOf(MainWindow& m, Page page) {
    switch (page) {
    case lists: return m.listsPage();
    case loads: return m.loadPage();
    case timetable: return m.timetablePage();
    case substitutions: return m.substitutionsPage();
    }
    return nullptr;
}

const QString untouched = QStringLiteral("@untouched@");

// What panel 0 holds once the mouse has come over the control.
QString hintOver(MainWindow& m, QWidget* control) {
    m.setStatusText(0, untouched);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control, &enter);
    return m.statusText(0);
}

// The hints that do not fit panel 0 whole as it stands: laid out in the panel's width,
// word by word, the text needs more lines than the panel has room for, or stands beyond
// the status bar.
QStringList cutHints(MainWindow& m, QWidget* page) {
    QStringList cut;
    const QLabel* panel = named<QLabel>(&m, "StatusPanel0");
    const QStatusBar* bar = m.statusBar();
    for (QToolButton* b : page->findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith(QStringLiteral("SpeedButton"))) continue;
        const QString hint = hintOver(m, b);
        if (hint == untouched || hint.trimmed().isEmpty()) continue;
        for (int i = 0; i < 5; ++i) QApplication::processEvents();  // the bar lays itself out again
        const QRect room = panel->contentsRect().adjusted(panel->margin(), 0, -panel->margin(), 0);
        const QRect needs = panel->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, hint);
        const QRect inBar = QRect(panel->mapTo(bar, QPoint(0, 0)), panel->size());
        const QStringList words = hint.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool wordCut = std::any_of(words.begin(), words.end(), [&](const QString& w) {
            return panel->fontMetrics().horizontalAdvance(w) > room.width();
        });
        if (wordCut || needs.height() > room.height() || !bar->rect().contains(inBar))
            cut << QStringLiteral("%1 \"%2\" needs %3 px of height in %4 px, the panel's foot at %5 in a bar %6 high")
                       .arg(b->objectName(), hint).arg(needs.height()).arg(room.height())
                       .arg(inBar.bottom() + 1).arg(bar->height());
    }
    return cut;
}

}  // namespace

class StatusHintsTest : public QObject {
    Q_OBJECT

private slots:
    void everyHintedControlWritesItsHint_data() { editionRows(); }
    void everyHintedControlWritesItsHint() {
        QFETCH(Edition, edition);
        Dastur p(edition);
        QStringList missing;
        for (const Hinted& h : hinted) {
            QWidget* control = named<QWidget>(pageOf(p.mainWindow, h.page), h.name);
            if (h.kind == blankRows) control = static_cast<QAbstractScrollArea*>(control)->viewport();
            const QString hint = hintOver(p.mainWindow, control);
            const bool fits = h.kind == words ? !hint.trimmed().isEmpty() : hint.trimmed().isEmpty();
            if (hint == untouched || !fits) missing << QStringLiteral("%1 [%2]").arg(h.name, hint);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    // At the size the program starts in, every hint of every page can be read whole: the
    // lists page's buttons say it for each of its five lists, the loads page's for both
    // of its views.
    void everyHintIsReadableAtTheStartSize_data() { editionRows(); }
    void everyHintIsReadableAtTheStartSize() {
        QFETCH(Edition, edition);
        Dastur p(edition);
        MainWindow& m = p.mainWindow;
        p.boshlash();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QStringList cut;
        m.showPage(MainWindow::ruyxatlar);
        for (int tab = 0; tab < 5; ++tab) {
            named<QTabBar>(m.listsPage(), "TabSet1")->setCurrentIndex(tab);
            cut << cutHints(m, m.listsPage());
        }
        m.showPage(MainWindow::yuklamalar);
        for (int view = 0; view < 2; ++view) {
            m.loadPage()->showView(view);
            cut << cutHints(m, m.loadPage());
        }
        m.showPage(MainWindow::darsJadvali);
        cut << cutHints(m, m.timetablePage());
        m.showPage(MainWindow::almashtirishlar);
        cut << cutHints(m, m.substitutionsPage());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // A short hint after a long one gives the page its room back.
        m.setStatusText(0, QStringLiteral("  Ok"));
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        QCOMPARE(named<QLabel>(&m, "StatusPanel0")->height(), named<QLabel>(&m, "StatusPanel1")->height());
    }

    // A toolbar button added to a page without a hint would fail here: every one of them
    // is in the table above, with words, but for the two that write none as the program
    // starts: the vacancy button has no hint, and the check writes its hint only while the
    // loads page shows its lesson list.
    void everyToolbarButtonOfAPageIsHinted() {
        Dastur p(Edition::uz);
        QStringList unlisted;
        for (Page page : {lists, loads, timetable, substitutions})
            for (QToolButton* b : pageOf(p.mainWindow, page)->findChildren<QToolButton*>()) {
                if (!b->objectName().startsWith(QStringLiteral("SpeedButton"))) continue;
                if (b->objectName() == QLatin1String("SpeedButton43") || b->objectName() == QLatin1String("SpeedButton8"))
                    continue;
                const bool listed = std::any_of(std::begin(hinted), std::end(hinted), [&](const Hinted& h) {
                    return h.page == page && h.kind == words && b->objectName() == QLatin1String(h.name);
                });
                if (!listed) unlisted << b->objectName();
            }
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(StatusHintsTest)
#include "status_hints_test.moc"
