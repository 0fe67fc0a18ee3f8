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

void MainWindow::TabbedNotebook1Click() { setStatusText(0, QString()); }

void MainWindow::TabbedNotebook1Change(int p) {
    platform().sounds.play(Sound::mhmm);
    bandKursor();
    if (p == yuklamalar && loadPage->TabSet2->currentIndex() == LoadPage::darslar) yuklamaRuyxatiJadvalgaErgashadi();
    if (p == yuklamalar && (school_.rejauzgardi || school_.sinfuzgardi)) rejaniQaytaQurish();
    if (p == ruyxatlar) {
        kursorniQaytarish();
        TabSet1Change(listsPage->TabSet1->currentIndex(), sinftopildi);
    }
    if (p == darsJadvali) {
        const QString grouping = loadPage->Panel10->text();
        if (grouping == q(tx().shell.guruhSinf)) timetablePage->showView(TimetablePage::sinflar);
        if (grouping == q(tx().shell.guruhUstoz))
            timetablePage->showView(TimetablePage::ustozlar);
        TabbedNotebook2Change(timetablePage->currentView());
        // Without lessons the page stays empty.
        timetablePage->setViewsVisible(school_.darssoni != 0);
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
        ComboBox7Change();
    }
    kursorniQaytarish();
}

void MainWindow::yuklamaRuyxatiJadvalgaErgashadi() {
    LoadPage& load = *loadPage;
    const int last = timetablePage->currentView();
    const int rows = timetablePage->overviewRows();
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
        kursorniQaytarish();
        Panel10Click();
        bandKursor();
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
        ComboBox9Change();
        kursorniQaytarish();
        Panel10Click();
        bandKursor();
    }
}

void MainWindow::rejaniQaytaQurish() {
    QTableWidget* reja = loadPage->reja;
    QTreeWidget* fanlist = listsPage->fanlist;
    QTreeWidget* sinflist = listsPage->sinflist;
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
    kursorniQaytarish();
    TabSet2Change(loadPage->TabSet2->currentIndex(), sinftopildi);
    bandKursor();
    Button1Click();
    school_.rejauzgardi = 0;
    school_.sinfuzgardi = 0;
}

void MainWindow::tozalash1Click() {
    QTreeWidget* list = nullptr;
    const int page = TabbedNotebook1->currentIndex();
    if (page == ruyxatlar) list = listsPage->currentList();
    if (page == yuklamalar && loadPage->TabSet2->currentIndex() == LoadPage::darslar) list = loadPage->syuk;
    if (page == almashtirishlar) list = substitutionsPage->zamenlist;
    if (!list) return;
    list->setFocus();
    list->selectAll();
}

void MainWindow::qushish1Click() {
    const int page = TabbedNotebook1->currentIndex();
    if (page == ruyxatlar) SpeedButton1Click();
    if (page == yuklamalar && loadPage->TabSet2->currentIndex() == LoadPage::darslar) SpeedButton4Click();
}

void MainWindow::uchirish1Click() {
    const int page = TabbedNotebook1->currentIndex();
    if (page == ruyxatlar) SpeedButton2Click();
    if (page == yuklamalar) SpeedButton6Click();
}

void MainWindow::Eksport1Click() { Chopetish1Click(); }

void MainWindow::Chopetish1Click() {
    switch (TabbedNotebook1->currentIndex()) {
    case ruyxatlar: SpeedButton11Click(); break;
    case yuklamalar: SpeedButton10Click(); break;
    case darsJadvali:
        switch (timetablePage->currentView()) {
        case TimetablePage::sinflar: SpeedButton19Click(); break;
        case TimetablePage::ustozlar: SpeedButton29Click(); break;
        case TimetablePage::xonalar: SpeedButton50Click(); break;
        case TimetablePage::maktab: SpeedButton25Click(); break;
        default: break;
        }
        break;
    case almashtirishlar: SpeedButton49Click(); break;
    default: break;
    }
}

}  // namespace zenkora
