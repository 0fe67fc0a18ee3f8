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

QString cell(QTreeWidget* list, int row, int column) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? item->text(column) : QString();
}

}  // namespace

void MainWindow::TabbedNotebook1Click() { setStatusText(0, QString()); }

void MainWindow::TabbedNotebook1Change(int p) {
    platform().sounds.play(Sound::mhmm);
    bandKursor();
    if (p == yuklamalar && loadPage->chosenView() == LoadPage::darslar) yuklamaRuyxatiJadvalgaErgashadi();
    if (p == yuklamalar && (school_.rejauzgardi || school_.sinfuzgardi)) rejaniQaytaQurish();
    if (p == ruyxatlar) {
        kursorniQaytarish();
        TabSet1Change(listsPage->TabSet1->currentIndex(), sinftopildi);
    }
    if (p == darsJadvali) {
        const Guruhlash grouping = loadPage->grouping();
        if (grouping == Guruhlash::sinf) timetablePage->TabbedNotebook2->setCurrentIndex(TimetablePage::sinflar);
        if (grouping == Guruhlash::ustoz)
            timetablePage->TabbedNotebook2->setCurrentIndex(TimetablePage::ustozlar);
        TabbedNotebook2Change(timetablePage->TabbedNotebook2->currentIndex());
        // Without lessons the page stays empty.
        timetablePage->TabbedNotebook2->setVisible(school_.darssoni != 0);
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
    const int last = timetablePage->TabbedNotebook2->currentIndex();
    const int rows = timetablePage->ComboBox6->currentIndex();
    const bool byClass = last == TimetablePage::sinflar || (last == TimetablePage::maktab && rows == 1);
    const bool byTeacher = last == TimetablePage::ustozlar || (last == TimetablePage::maktab && rows == 0);
    if (byClass) {
        std::optional<QString> name;
        if (sinftanlov >= 1 && sinftanlov < static_cast<int>(school_.sinfbaza.size()))
            name = q(school_.sinfbaza[static_cast<std::size_t>(sinftanlov)].nomi);
        load.followTimetable(Guruhlash::sinf, name, school_.sinfsoni);
        kursorniQaytarish();
        Panel10Click();
        bandKursor();
    } else if (byTeacher) {
        std::optional<QString> name;
        if (ustoztanlov >= 1 && ustoztanlov < static_cast<int>(school_.ustozbaza.size()))
            name = q(school_.ustozbaza[static_cast<std::size_t>(ustoztanlov)].familiya);
        load.followTimetable(Guruhlash::ustoz, name, school_.ustozsoni);
        ComboBox9Change();
        kursorniQaytarish();
        Panel10Click();
        bandKursor();
    }
}

void MainWindow::rejaniQaytaQurish() {
    QTreeWidget* fanlist = listsPage->fanlist;
    QTreeWidget* sinflist = listsPage->sinflist;
    QStringList fields, subjects, classes;
    for (int r = 2; r <= school_.fansoni + 1; ++r) {
        fields << cell(fanlist, r - 2, 3);
        subjects << cell(fanlist, r - 2, 1);
    }
    for (int c = 1; c <= school_.sinfsoni; ++c) classes << cell(sinflist, c - 1, 1);
    loadPage->layCurriculumFrame(fields, subjects, classes);
    if (windows_ && windows_->standardCurriculumEditor) windows_->standardCurriculumEditor->setSubjectRows(subjects);
    kursorniQaytarish();
    TabSet2Change(loadPage->chosenView(), sinftopildi);
    bandKursor();
    Button1Click();
    school_.rejauzgardi = 0;
    school_.sinfuzgardi = 0;
}

void MainWindow::tozalash1Click() {
    QTreeWidget* list = nullptr;
    const int page = TabbedNotebook1->currentIndex();
    if (page == ruyxatlar) list = listsPage->currentList();
    if (page == yuklamalar && loadPage->chosenView() == LoadPage::darslar) {
        loadPage->selectAllLessons();
        return;
    }
    if (page == almashtirishlar) list = substitutionsPage->zamenlist;
    if (!list) return;
    list->setFocus();
    list->selectAll();
}

void MainWindow::qushish1Click() {
    const int page = TabbedNotebook1->currentIndex();
    if (page == ruyxatlar) SpeedButton1Click();
    if (page == yuklamalar && loadPage->chosenView() == LoadPage::darslar) SpeedButton4Click();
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
        switch (timetablePage->TabbedNotebook2->currentIndex()) {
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
