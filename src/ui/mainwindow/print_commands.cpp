// The print launchers of the pages: each sets the report kind, hands the print wizard the
// rows its list shows, and opens the wizard over this window, which waits meanwhile.
#include <QCollator>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "engine/reports/school_rows.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/reports/print_wizard.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/mainwindow/window_set.h"

namespace zenkora {

namespace {

// The record of a table whose name is the text shown, 0 when none.
template <class Names>
int nomBilan(const QString& shown, int soni, Names nomi) {
    // Records are tried in order from 1 through soni, so when two records share the shown name,
    // the lower index wins.
    for (int i = 1; i <= soni; ++i)
        if (QString::fromStdString(nomi(i)) == shown) return i;
    // 0 means no record matched, because record 0 itself is never compared.
    return 0;
}

}  // namespace

// Each page's print request goes to its own launcher. The timetable page's request carries its
// view, which is matched against the table below.
void MainWindow::connectPrintButtons() {
    connect(substitutionsPage_, &SubstitutionsPage::printRequested, this, &MainWindow::printSubstitutions);
    connect(listsPage_, &ListsPage::printRequested, this, &MainWindow::printList);
    connect(loadPage_, &LoadPage::printRequested, this, &MainWindow::printLoads);
    const std::pair<int, void (MainWindow::*)()> timetables[] = {
        {TimetablePage::sinflar, &MainWindow::printClassTimetable},
        {TimetablePage::ustozlar, &MainWindow::printTeacherTimetable},
        {TimetablePage::xonalar, &MainWindow::printRoomTimetable},
        {TimetablePage::maktab, &MainWindow::printSchoolOverview}};
    // The table is copied into the handler. A view that is not in the table prints nothing.
    connect(timetablePage_, &TimetablePage::printRequested, this, [this, timetables](int view) {
        for (const auto& [v, launcher] : timetables)
            if (v == view) (this->*launcher)();
    });
}

void MainWindow::printList() {
    if (!windows_) return;
    HisobotSorovi r;
    // The report kind is the lists tab index plus one, so tab 0 gives kind 1. Only the uquvchilar
    // kind carries rows; every other kind reaches the wizard with an empty request.
    const int chopturi = listsPage_->currentTab() + 1;
    if (chopturi == chop::uquvchilar) r.uquvchilar = listsPage_->shownRows(ListsPage::uquvchilar, 7);
    windows_->printWizard->ruyxatUchun(chopturi, std::move(r));
    openOver(windows_->printWizard);
}

void MainWindow::printLoads() {
    if (!windows_) return;
    HisobotSorovi r;
    int chopturi = 0;
    // View 0 is the curriculum, 1 the lesson list and 2 the statement. Any other view returns
    // before the wizard opens.
    switch (loadPage_->chosenView()) {
    case 0:
        chopturi = chop::uquvReja;
        r.reja = loadPage_->curriculumCells();
        break;
    case 1:
        // The three groupings print the same report from the rows shown.
        chopturi = chop::darslarSinf;
        r.darslar = loadPage_->lessonListRows(12);
        break;
    case 2: {
        chopturi = chop::tarifikatsiya;
        const School& s = school_;
        // The teacher named in the statement is looked up by familiya. When no record matches, the
        // report uses ustoztanlov instead.
        const int shown = nomBilan(loadPage_->statementTeacher(), s.ustozsoni,
                                   [&](int i) { return s.ustozbaza[static_cast<std::size_t>(i)].familiya; });
        // The class order of the lesson list's class filter: alphabetical.
        std::vector<int> tartib(static_cast<std::size_t>(std::max(0, s.sinfsoni)));
        // tartib starts as the class records 1 to sinfsoni, for example {1, 2, 3} for three
        // classes. A negative count gives an empty vector.
        for (int i = 0; i < s.sinfsoni; ++i) tartib[static_cast<std::size_t>(i)] = i + 1;
        QCollator collator;
        // The records are ordered by name through QCollator. Because the sort is stable, classes
        // with equal names stay in record order.
        std::stable_sort(tartib.begin(), tartib.end(), [&](int a, int b) {
            return collator.compare(QString::fromStdString(s.sinfbaza[static_cast<std::size_t>(a)].nomi),
                                    QString::fromStdString(s.sinfbaza[static_cast<std::size_t>(b)].nomi)) < 0;
        });
        r.tarifikatsiya = yuklamaVaraqasi(s, shown ? shown : ustoztanlov, s.yuklamaXaftalari.xaftalar, tartib);
        break;
    }
    default: return;
    }
    windows_->printWizard->ruyxatUchun(chopturi, std::move(r));
    openOver(windows_->printWizard);
}

void MainWindow::printSubstitutions() {
    if (!windows_) return;
    HisobotSorovi r;
    r.almashtirishlar = substitutionsPage_->shownRows();
    windows_->printWizard->ruyxatUchun(chop::almashtirishlar, std::move(r));
    openOver(windows_->printWizard);
}

namespace {

// Any kind other than sinfJadvali and ustozJadvali is looked up among the rooms. joriy stays 0
// when the chosen name matches no record. windows() is used without a check, so callers test
// windows_ first, as the three launchers below do.
void jadvalOchish(MainWindow& w, int chopturi) {
    const School& s = w.school();
    TimetablePage& p = *w.timetablePage();
    int joriy = 0;
    if (chopturi == chop::sinfJadvali)
        joriy = nomBilan(p.chosenName(TimetablePage::sinflar), s.sinfsoni,
                         [&](int i) { return s.sinfbaza[static_cast<std::size_t>(i)].nomi; });
    else if (chopturi == chop::ustozJadvali)
        joriy = nomBilan(p.chosenName(TimetablePage::ustozlar), s.ustozsoni,
                         [&](int i) { return s.ustozbaza[static_cast<std::size_t>(i)].familiya; });
    else
        joriy = nomBilan(p.chosenName(TimetablePage::xonalar), s.xonasoni,
                         [&](int i) { return s.xonabaza[static_cast<std::size_t>(i)].nomi; });
    w.windows()->printWizard->jadvalUchun(chopturi, joriy);
    openOver(w.windows()->printWizard);
}

}  // namespace

void MainWindow::printClassTimetable() {
    if (windows_) jadvalOchish(*this, chop::sinfJadvali);
}
void MainWindow::printTeacherTimetable() {
    if (windows_) jadvalOchish(*this, chop::ustozJadvali);
}
void MainWindow::printRoomTimetable() {
    if (windows_) jadvalOchish(*this, chop::xonaJadvali);
}

// The school overview prints the rows it shows: teachers (item 0) or classes (item 1). It
// opens over this window like the other launchers, so nothing can change between the
// wizard's steps.
void MainWindow::printSchoolOverview() {
    if (!windows_) return;
    const int rows = timetablePage_->overviewRows();
    // Overview rows other than 0 or 1 open no wizard.
    if (rows == 0) jadvalOchish(*this, chop::ustozJadvali);
    if (rows == 1) jadvalOchish(*this, chop::sinfJadvali);
}

}  // namespace zenkora
