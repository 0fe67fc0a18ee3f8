// Switching the main page, and the window-wide commands that act on the page shown.
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

namespace {

// Selects, among items first..last of a combo box, the one whose text is name; nothing
// changes when none is. Returns the index chosen or -1.
int selectByText(QComboBox* combo, const QString& name, int first, int last) {
    for (int i = first; i <= last && i < combo->count(); ++i)
        if (combo->itemText(i) == name) {
            combo->setCurrentIndex(i);
            return i;
        }
    return -1;
}

QString cell(QTreeWidget* list, int row, int column) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? item->text(column) : QString();
}

void setCell(QTableWidget* grid, int column, int row, const QString& text) {
    if (row >= grid->rowCount() || column >= grid->columnCount()) return;
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
    item->setText(text);
}

}  // namespace

void MainWindow::clearHint() { setStatusText(0, QString()); }

void MainWindow::enterPage(int p) {
    platform().sounds.play(Sound::mhmm);
    showBusyCursor();
    if (p == yuklamalar && loadPage_->TabSet2->currentIndex() == LoadPage::darslar) followTimetableInLessonList();
    if (p == yuklamalar && (school_.rejauzgardi || school_.sinfuzgardi)) rebuildCurriculum();
    if (p == ruyxatlar) {
        restoreCursor();
        showListTab(listsPage_->currentTab());
    }
    if (p == darsJadvali) {
        const QString grouping = loadPage_->Panel10->text();
        if (grouping == q(tx().shell.guruhSinf)) timetablePage_->TabbedNotebook2->setCurrentIndex(TimetablePage::sinflar);
        if (grouping == q(tx().shell.guruhUstoz))
            timetablePage_->TabbedNotebook2->setCurrentIndex(TimetablePage::ustozlar);
        showTimetableView(timetablePage_->TabbedNotebook2->currentIndex());
        // Without lessons the page stays empty.
        timetablePage_->TabbedNotebook2->setVisible(school_.darssoni != 0);
    }
    if (p == almashtirishlar) {
        // The list context menu offers only add, change and delete here.
        if (auto* menu = findChild<QMenu*>("PopupMenu1")) {
            const QList<QAction*> items = menu->actions();
            const int shown[] = {0, 1, 3, 8}, hidden[] = {2, 4, 5, 6, 7};
            for (int i : shown)
                if (i < items.size()) items[i]->setVisible(true);
            for (int i : hidden)
                if (i < items.size()) items[i]->setVisible(false);
        }
        showSubstitutions();
    }
    restoreCursor();
}

void MainWindow::followTimetableInLessonList() {
    LoadPage& load = *loadPage_;
    const int last = timetablePage_->TabbedNotebook2->currentIndex();
    const int rows = timetablePage_->ComboBox6->currentIndex();
    const bool byClass = last == TimetablePage::sinflar || (last == TimetablePage::maktab && rows == 1);
    const bool byTeacher = last == TimetablePage::ustozlar || (last == TimetablePage::maktab && rows == 0);
    if (byClass) {
        load.Panel10->setText(q(tx().shell.guruhFan));
        load.Comsinf->show();
        load.Comustoz->hide();
        load.Comfan->hide();
        if (sinftanlov >= 1 && sinftanlov < static_cast<int>(school_.sinfbaza.size()))
            selectByText(load.Comsinf, q(school_.sinfbaza[static_cast<std::size_t>(sinftanlov)].nomi), 1,
                         school_.sinfsoni);
        restoreCursor();
        switchGrouping();
        showBusyCursor();
    } else if (byTeacher) {
        load.Panel10->setText(q(tx().shell.guruhSinf));
        load.Comustoz->show();
        load.Comsinf->hide();
        load.Comfan->hide();
        if (ustoztanlov >= 1 && ustoztanlov < static_cast<int>(school_.ustozbaza.size())) {
            const int k = selectByText(load.Comustoz,
                                       q(school_.ustozbaza[static_cast<std::size_t>(ustoztanlov)].familiya), 1,
                                       school_.ustozsoni);
            if (k >= 1 && k - 1 < load.ComboBox9->count()) load.ComboBox9->setCurrentIndex(k - 1);
        }
        showLoadStatement();
        restoreCursor();
        switchGrouping();
        showBusyCursor();
    }
}

void MainWindow::rebuildCurriculum() {
    QTableWidget* reja = loadPage_->reja;
    QTreeWidget* fanlist = listsPage_->list(ListsPage::fanlar);
    QTreeWidget* sinflist = listsPage_->list(ListsPage::sinflar);
    reja->setColumnCount(school_.sinfsoni + 4);
    reja->setRowCount(school_.fansoni + 2);
    QTableWidget* standard = windows_ && windows_->standardCurriculumEditor ? windows_->standardCurriculumEditor->findChild<QTableWidget*>("StringGrid1")
                                                          : nullptr;
    if (standard) standard->setRowCount(school_.fansoni + 2);
    for (int r = 2; r <= school_.fansoni + 1; ++r) {
        const int s = r - 1;
        const QString name = cell(fanlist, r - 2, 1);
        setCell(reja, 0, r, QString::number(s));
        setCell(reja, 1, r, cell(fanlist, r - 2, 3));
        setCell(reja, 2, r, " " + name);
        if (standard) {
            setCell(standard, 0, r, "  " + QString::number(s));
            setCell(standard, 1, r, " " + name);
        }
    }
    setCell(reja, 1, 1, q(tx().loadPage.rejaSoxa));
    setCell(reja, 2, 1, q(tx().loadPage.rejaFan));
    setCell(reja, 0, 1, q(tx().loadPage.rejaRaqam));
    for (int c = 1; c <= school_.sinfsoni; ++c) {
        if (reja->columnWidth(c + 3) != 32) ustunkengligi(reja, c + 3, 31);
        setCell(reja, c + 3, 1, " " + cell(sinflist, c - 1, 1));
    }
    setCell(reja, 3, 0, q(tx().loadPage.rejaJami));
    restoreCursor();
    showLoadView(loadPage_->TabSet2->currentIndex());
    showBusyCursor();
    refreshCurriculum();
    school_.rejauzgardi = 0;
    school_.sinfuzgardi = 0;
}

void MainWindow::selectAllInList() {
    QTreeWidget* list = nullptr;
    const int page = pageTabs_->currentIndex();
    if (page == ruyxatlar) list = listsPage_->currentList();
    if (page == yuklamalar && loadPage_->TabSet2->currentIndex() == LoadPage::darslar) list = loadPage_->syuk;
    if (page == almashtirishlar) return substitutionsPage_->selectAllRows();
    if (!list) return;
    list->setFocus();
    list->selectAll();
}

void MainWindow::insertOnPage() {
    const int page = pageTabs_->currentIndex();
    if (page == ruyxatlar) addListEntry();
    if (page == yuklamalar && loadPage_->TabSet2->currentIndex() == LoadPage::darslar) addLesson();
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
        switch (timetablePage_->TabbedNotebook2->currentIndex()) {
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
