// Switching the main page, and the window-wide commands that act on the page shown.
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

void MainWindow::clearHint() { setStatusText(0, QString()); }

void MainWindow::enterPage(int p) { buildPage(p, true); }

void MainWindow::buildPage(int p, bool followOtherPages) {
    platform().sounds.play(Sound::mhmm);
    showBusyCursor();
    if (followOtherPages && p == yuklamalar && loadPage_->chosenView() == LoadPage::darslar)
        followTimetableInLessonList();
    if (p == yuklamalar && (school_.rejauzgardi || school_.sinfuzgardi)) rebuildCurriculum();
    if (p == ruyxatlar) {
        restoreCursor();
        showListTab(listsPage_->currentTab());
    }
    if (p == darsJadvali) {
        if (followOtherPages) {
            const Guruhlash grouping = loadPage_->grouping();
            if (grouping == Guruhlash::sinf) timetablePage_->showView(TimetablePage::sinflar);
            if (grouping == Guruhlash::ustoz) timetablePage_->showView(TimetablePage::ustozlar);
        }
        showTimetableView(timetablePage_->currentView());
        // Without lessons the page stays empty.
        timetablePage_->setViewsVisible(school_.darssoni != 0);
    }
    if (p == almashtirishlar) {
        // The list context menu offers only add, change, delete and print here.
        loadPage_->showSubstitutionMenuEntries();
        showSubstitutions();
    }
    followPageKeys();
    restoreCursor();
}

void MainWindow::followPageKeys() {
    // Ctrl+T is the check of the loads page's list menu as well as the File menu's "clear
    // the whole timetable". On that page, and on the lists page while the menu shares the
    // check with it, the key is the check's alone: where the check is hidden the key does
    // nothing rather than erase. The File menu shows the key only where it clears.
    const int page = pageTabs_->currentIndex();
    const bool checkKeyPage =
        page == yuklamalar || (page == ruyxatlar && loadPage_->offers(LoadPage::MenuEntry::check));
    clearTimetableAction_->setShortcut(checkKeyPage ? QKeySequence() : QKeySequence(QStringLiteral("Ctrl+T")));
}

void MainWindow::followTimetableInLessonList() {
    LoadPage& load = *loadPage_;
    const int last = timetablePage_->currentView();
    const int rows = timetablePage_->overviewRows();
    const bool byClass = last == TimetablePage::sinflar || (last == TimetablePage::maktab && rows == 1);
    const bool byTeacher = last == TimetablePage::ustozlar || (last == TimetablePage::maktab && rows == 0);
    if (byClass) {
        std::optional<QString> name;
        if (sinftanlov >= 1 && sinftanlov < static_cast<int>(school_.sinfbaza.size()))
            name = q(school_.sinfbaza[static_cast<std::size_t>(sinftanlov)].nomi);
        load.followTimetable(Guruhlash::sinf, name, school_.sinfsoni);
        restoreCursor();
        switchGrouping();
        showBusyCursor();
    } else if (byTeacher) {
        std::optional<QString> name;
        if (ustoztanlov >= 1 && ustoztanlov < static_cast<int>(school_.ustozbaza.size()))
            name = q(school_.ustozbaza[static_cast<std::size_t>(ustoztanlov)].familiya);
        load.followTimetable(Guruhlash::ustoz, name, school_.ustozsoni);
        showLoadStatement();
        restoreCursor();
        switchGrouping();
        showBusyCursor();
    }
}

void MainWindow::rebuildCurriculum() {
    const ListsPage& lists = *listsPage_;
    QStringList fields, subjects, classes;
    for (int r = 2; r <= school_.fansoni + 1; ++r) {
        fields << lists.cell(ListsPage::fanlar, r - 2, 3);
        subjects << lists.cell(ListsPage::fanlar, r - 2, 1);
    }
    // The classes stand in the order the lists page gives its class list, by name, however
    // the list stands now: it is read in the document's order until its page first tidies
    // it, and columns laid in that order would change places at the next rebuild.
    const std::vector<int> classRows = lists.rowsInNameOrder(ListsPage::sinflar);
    for (int c = 0; c < school_.sinfsoni; ++c)
        classes << lists.cell(ListsPage::sinflar, c < static_cast<int>(classRows.size()) ? classRows[static_cast<std::size_t>(c)] : c, 1);
    loadPage_->layCurriculumFrame(fields, subjects, classes);
    if (windows_ && windows_->standardCurriculumEditor) windows_->standardCurriculumEditor->setSubjectRows(subjects);
    restoreCursor();
    showLoadView(loadPage_->chosenView());
    showBusyCursor();
    refreshCurriculum();
    school_.rejauzgardi = 0;
    school_.sinfuzgardi = 0;
}

void MainWindow::selectAllInList() {
    const int page = pageTabs_->currentIndex();
    if (page == ruyxatlar) listsPage_->selectAllRows();
    if (page == yuklamalar && loadPage_->chosenView() == LoadPage::darslar) loadPage_->selectAllLessons();
    if (page == almashtirishlar) substitutionsPage_->selectAllRows();
}

void MainWindow::insertOnPage() {
    const int page = pageTabs_->currentIndex();
    if (page == ruyxatlar) addListEntry();
    if (page == yuklamalar && loadPage_->chosenView() == LoadPage::darslar) addLesson();
}

void MainWindow::deleteOnPage() {
    const int page = pageTabs_->currentIndex();
    if (page == ruyxatlar) deleteListEntries();
    if (page == yuklamalar) clearOrDeleteLoads();
}

void MainWindow::printShownPage() {
    switch (pageTabs_->currentIndex()) {
    case ruyxatlar: printList(); break;
    case yuklamalar: printLoads(); break;
    case darsJadvali:
        switch (timetablePage_->currentView()) {
        case TimetablePage::sinflar: printClassTimetable(); break;
        case TimetablePage::ustozlar: printTeacherTimetable(); break;
        case TimetablePage::xonalar: printRoomTimetable(); break;
        case TimetablePage::maktab: printSchoolOverview(); break;
        default: break;
        }
        break;
    case almashtirishlar: printSubstitutions(); break;
    default: break;
    }
}

}  // namespace zenkora
