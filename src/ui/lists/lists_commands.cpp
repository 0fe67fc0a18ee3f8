// The lists page's commands: add, change and delete the records of the current tab, the
// standard subjects and the vacancy teacher, and the rows they write.
#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

#include "engine/lists/catalogue.h"
#include "engine/lists/classes.h"
#include "engine/lists/deletion.h"
#include "engine/lists/list_rows.h"
#include "engine/lists/pupils.h"
#include "engine/lists/teachers.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/list_sorting.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/list_appearance_sort.h"
#include "ui/window_set.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// Converts each engine text with q, keeping the order, so the result can follow the QStringList
// holding the number column.
QStringList matnlar(const std::vector<std::string>& v) {
    QStringList l;
    for (const std::string& x : v) l << q(x);
    return l;
}

// Only the four tables have a count here; the pupils tab and any other value give 0, so loops over
// records run zero times and the "row beyond the table" checks must leave the pupils tab out.
int soni(const School& s, int tab) {
    switch (tab) {
        case ListsPage::sinflar: return s.sinfsoni;
        case ListsPage::fanlar: return s.fansoni;
        case ListsPage::xonalar: return s.xonasoni;
        case ListsPage::ustozlar: return s.ustozsoni;
        default: return 0;
    }
}

// The record's texts, column 1 onwards, as a refill writes them.
std::vector<std::string> qatori(const School& s, int tab, int k) {
    // The pupils tab yields no texts, so a row built from it would hold only its number column;
    // teacher rows are the only ones given a separator.
    switch (tab) {
        case ListsPage::sinflar: return sinfQatori(s, k);
        case ListsPage::fanlar: return fanQatori(s, k);
        case ListsPage::xonalar: return xonaQatori(s, k);
        case ListsPage::ustozlar: return ustozQatori(s, k, ", ");
        default: return {};
    }
}

// The record a row names: the highest one of exactly that name.
int yozuvi(const School& s, int tab, const QString& nom) {
    int topildi = 0;
    const std::string n = zenkora::s(nom);
    // The loop does not stop at the first match, so a later record of the same name overwrites k:
    // names A, B, A at records 1 to 3 give 3 for "A". A result of 0 means no record has that name,
    // and callers treat it as not found.
    for (int k = 1; k <= soni(s, tab); ++k) {
        // Any tab other than classes, subjects and rooms compares teacher surnames; the pupils tab
        // never reaches this because its count is 0.
        const std::string& x = tab == ListsPage::sinflar ? s.sinfbaza[k].nomi
                               : tab == ListsPage::fanlar ? s.fanbaza[k].nomi
                               : tab == ListsPage::xonalar ? s.xonabaza[k].nomi
                                                           : s.ustozbaza[k].familiya;
        if (x == n) topildi = k;
    }
    return topildi;
}

// Indices come in display order from top to bottom, not in the order the rows were selected.
std::vector<int> tanlanganQatorlar(QTreeWidget* list) {
    std::vector<int> v;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected()) v.push_back(i);
    return v;
}

// Column 0 becomes the 1-based position in the list, so after a sort the numbers read 1, 2, 3...
// down the rows whatever record each row holds.
void raqamla(QTreeWidget* list) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) list->topLevelItem(i)->setText(0, QString::number(i + 1));
}

}  // namespace

// Column 0 gets the record number k, and the row goes to the end of the list whatever order the
// list is sorted in; an unknown tab does nothing.
void MainWindow::appendListRow(int tab, int k) {
    QTreeWidget* list = listsPage_->list(tab);
    if (!list) return;
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(k)} + matnlar(qatori(school_, tab, k))));
}

// Rows are found by the old name in column 1 rather than by position, because a sorted list no
// longer stands in record order; every row carrying that name is rewritten, and column 0 keeps its
// number.
void MainWindow::rewriteListRow(int tab, int k, const QString& eski) {
    QTreeWidget* list = listsPage_->list(tab);
    if (!list) return;
    const QStringList m = matnlar(qatori(school_, tab, k));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(1) != eski) continue;
        for (int c = 0; c < m.size(); ++c) row->setText(c + 1, m[c]);
    }
}

// The pupils list is left alone, since its rows depend on the class filter and come from
// fillPupilList. The other lists are rebuilt in record order with column 0 equal to the record
// number, so any earlier header sort is lost.
void MainWindow::refillList(int tab) {
    QTreeWidget* list = listsPage_->list(tab);
    if (!list || tab == ListsPage::uquvchilar) return;
    list->clear();
    QList<QTreeWidgetItem*> qatorlar;
    for (int k = 1; k <= soni(school_, tab); ++k)
        qatorlar << new QTreeWidgetItem(QStringList{QString::number(k)} + matnlar(qatori(school_, tab, k)));
    list->addTopLevelItems(qatorlar);
}

// The list left behind ends ordered by name (subjects by field of education), and the
// selectors of other pages that show its entries start again from their first.
void MainWindow::sortList(int tab) {
    // The ListSorting is looked up among this window's children; when none exists the list keeps
    // its current order and only the selectors below are reset.
    auto* tartib = findChild<ListSorting*>();
    if (tab != ListsPage::uquvchilar && tartib) tartib->sortByName(tab);
    // Without the window set the pages and editors below cannot be reached, so only the name sort
    // happens.
    if (!windows_) return;
    TimetablePage& j = *timetablePage_;
    const auto& sinflar = school_.sinfbaza;
    const auto& ustozlar = school_.ustozbaza;
    switch (tab) {
    case ListsPage::sinflar:
        // The tables are indexed from 1, so the stored class number is used only when it lies
        // between 1 and the last index of the table.
        if (j.joriysinf >= 1 && j.joriysinf < static_cast<int>(sinflar.size()))
            j.chooseClass(sinflar[static_cast<std::size_t>(j.joriysinf)].nomi);
        loadPage_->resetFilter(Guruhlash::sinf);
        if (j.joriyustoz >= 1 && j.joriyustoz < static_cast<int>(ustozlar.size()))
            j.chooseTeacher(ustozlar[static_cast<std::size_t>(j.joriyustoz)].familiya);
        // An empty name leaves the pupil editor with no class chosen.
        windows_->pupilEditor->sinfniTanla(QString());
        break;
    case ListsPage::fanlar:
        windows_->teacherEditor->clearSubject();
        windows_->lessonEditor->resetForbiddenNeighbour();
        loadPage_->resetFilter(Guruhlash::fan);
        break;
    case ListsPage::ustozlar:
        refillTeacherLists();
        j.chooseTeacherAt(0);
        j.showChosenTeacher();
        loadPage_->resetFilter(Guruhlash::ustoz);
        break;
    default: break;
    }
}

// The tab being left is still the one the stack shows, so sortList must run before showTab
// switches the stack; in the reverse order the newly shown tab would be sorted instead.
void MainWindow::showListTab(int newTab) {
    if (!listsPage_->list(newTab)) return;
    showBusyCursor();
    sortList(listsPage_->shownTab());
    listsPage_->showTab(newTab);
    // The pupils tab has no count in soni, so its count is shown further down from the list's
    // rows.
    if (newTab != ListsPage::uquvchilar) showCount(soni(school_, newTab));
    // The lists share the context menu with the other pages; the teachers tab keeps the
    // entries the tab or page before it left.
    if (newTab != ListsPage::ustozlar) loadPage_->showListMenuEntries(newTab == ListsPage::fanlar);
    restoreCursor();
    // Before any document has filled the pick lists the filter is empty: there is no pupil
    // to show and nothing to warn about.
    if (newTab == ListsPage::uquvchilar && listsPage_->hasClassFilterEntries()) fillPupilList();
    else if (newTab == ListsPage::uquvchilar) showCount(listsPage_->list(ListsPage::uquvchilar)->topLevelItemCount());
}

// Each tab starts its own editor in add mode and opens it over the window; without the window set,
// or with a tab out of range, nothing happens.
void MainWindow::addListEntry() {
    const int tab = listsPage_->currentTab();
    if (!windows_) return;
    if (tab == ListsPage::fanlar) {
        windows_->subjectEditor->qushish();
        openOver(windows_->subjectEditor);
    } else if (tab == ListsPage::sinflar) {
        windows_->classEditor->qushish();
        openOver(windows_->classEditor);
    } else if (tab == ListsPage::ustozlar) {
        windows_->teacherEditor->qushish();
        openOver(windows_->teacherEditor);
    } else if (tab == ListsPage::xonalar) {
        windows_->roomEditor->qushish();
        openOver(windows_->roomEditor);
    } else if (tab == ListsPage::uquvchilar) {
        windows_->pupilEditor->qushish();
        openOver(windows_->pupilEditor);
    }
}

void MainWindow::changeListEntry() {
    const int tab = listsPage_->currentTab();
    QTreeWidget* list = listsPage_->list(tab);
    if (!list || !windows_) return;
    const Texts& t = tx();
    const std::vector<int> qatorlar = tanlanganQatorlar(list);
    // A pupil can only be edited alone, so more than one selected pupil row is refused with a
    // warning.
    if (tab == ListsPage::uquvchilar && qatorlar.size() > 1) {
        platform().sounds.beep();
        showMessage(t.lists.bittaQatorTanlang, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        return;
    }
    // A pupil row has no table of its own to lie beyond.
    if (qatorlar.empty() || (tab != ListsPage::uquvchilar && qatorlar.front() + 1 > soni(school_, tab))) {
        platform().sounds.beep();
        showMessage(t.lists.taxrirTanlanmadi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        return;
    }
    // A pupil is identified by the class named in column 2 and the number in column 7; when the
    // editor's uzgartirish returns false the editor is not opened.
    if (tab == ListsPage::uquvchilar) {
        const QTreeWidgetItem* row = list->topLevelItem(qatorlar.front());
        if (!windows_->pupilEditor->uzgartirish(sinfTopish(school_, s(row->text(2))), row->text(7).toInt())) return;
        openOver(windows_->pupilEditor);
        return;
    }
    // Selected rows are mapped to records through their name in column 1; a row whose name matches
    // no record is dropped rather than stopping the command.
    std::vector<int> yozuvlar;
    for (int r : qatorlar)
        if (int k = yozuvi(school_, tab, list->topLevelItem(r)->text(1))) yozuvlar.push_back(k);
    // The record to show first is the focused row when it is selected, otherwise the first
    // selected row.
    const int joriy = yozuvi(school_, tab, list->currentItem() && list->currentItem()->isSelected()
                                               ? list->currentItem()->text(1)
                                               : list->topLevelItem(qatorlar.front())->text(1));
    // The command stops quietly when no selected name matches a record or the record to show first
    // cannot be found.
    if (yozuvlar.empty() || joriy == 0) return;
    if (tab == ListsPage::fanlar) {
        windows_->subjectEditor->uzgartirish(yozuvlar, joriy);
        openOver(windows_->subjectEditor);
    } else if (tab == ListsPage::sinflar || tab == ListsPage::ustozlar) {
        // Classes and teachers fall back to the last selected row instead of the first: with rows
        // 2, 5 and 7 selected and the focused row unselected, joriy comes from row 2 but joriyNomi
        // from row 7.
        const QString joriyNomi = (list->currentItem() && list->currentItem()->isSelected()
                                       ? list->currentItem()
                                       : list->topLevelItem(qatorlar.back()))->text(1);
        if (tab == ListsPage::sinflar) {
            QStringList nomlar;
            for (int r : qatorlar) nomlar << list->topLevelItem(r)->text(1);
            // The class editor receives the selected names themselves, with the record number of
            // joriyNomi as the one to show.
            windows_->classEditor->sinfniozgartirish(nomlar, yozuvi(school_, tab, joriyNomi));
        } else if (qatorlar.size() > 1) {
            platform().sounds.beep();
            showMessage(t.teacherEditor.faqatBitta, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        } else {
            windows_->teacherEditor->uzgartirish(yozuvi(school_, tab, joriyNomi));
        }
    } else if (tab == ListsPage::xonalar) {
        windows_->roomEditor->uzgartirish(yozuvlar, joriy);
        openOver(windows_->roomEditor);
    }
}

void MainWindow::deleteListEntries() {
    const int tab = listsPage_->currentTab();
    QTreeWidget* list = listsPage_->list(tab);
    if (!list) return;
    const Texts& t = tx();
    const std::vector<int> qatorlar = tanlanganQatorlar(list);
    // Something must be selected, and outside the pupils tab the first selected row must lie
    // within the table: with 10 records, a first selected row at index 10 gives 11 > 10 and counts
    // as nothing selected.
    const bool bor = !qatorlar.empty() && (tab == ListsPage::uquvchilar || qatorlar.front() + 1 <= soni(school_, tab));
    // The beep sounds before both the warning and the confirmation.
    platform().sounds.beep();
    if (!bor) {
        showMessage(t.lists.uchirishTanlanmadi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        return;
    }
    QStringList nomlar;
    for (int r : qatorlar) nomlar << list->topLevelItem(r)->text(1);
    // The question lists every selected name joined by ", "; ha is true only when the OK button,
    // labelled yes, was pressed.
    const bool ha = showMessage(s(nomlar.join(", ")) + "\n\r" + t.lists.uchirishSavol, DialogKind::confirmation,
                                 mbOK | mbCancel, {t.shell.tugmaHa, t.shell.tugmaYuq}) == mrOk;
    // On the pupils tab the list is refilled and the sound played whether or not the removal was
    // confirmed.
    if (tab == ListsPage::uquvchilar) {
        if (ha) {
            std::vector<std::pair<std::string, int>> uquvchilar;
            for (int r : qatorlar)
                uquvchilar.push_back({s(list->topLevelItem(r)->text(2)), list->topLevelItem(r)->text(7).toInt()});
            uquvchilarniUchirish(school_, uquvchilar);
        }
        fillPupilList();
        platform().sounds.play(Sound::udalit);
        return;
    }
    if (!ha) return;
    showBusyCursor();
    std::vector<std::string> n;
    for (const QString& x : nomlar) n.push_back(s(x));
    // The tab number is cast straight to RuyxatTuri, so the tab order must match that enum's
    // order.
    const auto tur = static_cast<RuyxatTuri>(tab);
    // The callback answers the engine's messages: a plain warning is shown and the comma operator
    // returns true, while a question adds the "remaining ones" prompt and continues only on OK.
    const UchirishNatija natija = ruyxatdanUchirish(school_, tur, n, [&](const std::string& matn, bool savol) {
        platform().sounds.beep();
        if (!savol) return showMessage(matn, DialogKind::warning, mbOK, {t.shell.tugmaOk}), true;
        return showMessage(matn + "\n\r \n\r" + t.lists.qolganlariSavol, DialogKind::confirmation, mbOK | mbCancel,
                            {t.shell.tugmaHa, t.shell.tugmaYuq}) == mrOk;
    });
    // Rebuilding from the tables makes the rows follow the records' new numbering after the
    // removal.
    refillList(tab);
    if (tab == ListsPage::sinflar) {
        // Ascending by name through the header sort, which resets the shared direction.
        if (auto* tartib = findChild<ListSorting*>()) tartib->sortByName(ListsPage::sinflar);
        else list->sortItems(1, Qt::AscendingOrder), raqamla(list);
    }
    // The last visited selected row stays current, or the last row when it is gone.
    int oxirgi = qatorlar.front();
    // The current row walks the selected rows for as many steps as the result reports: with rows
    // 1, 4 and 6 selected and two steps, it ends on row 4, and is then limited to the last
    // remaining row.
    for (std::size_t i = 0; i < natija.qadamlar.size() && i < qatorlar.size(); ++i) oxirgi = qatorlar[i];
    // An emptied list is left with no current item.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(std::min(oxirgi, list->topLevelItemCount() - 1)));
    restoreCursor();
    // Selections that named a deleted record start again; the others follow the moves.
    if (tab == ListsPage::sinflar) {
        // yangiRaqami carries the remembered class over to its new number after the removal.
        sinftanlov = natija.yangiRaqami(sinftanlov);
        refillClassLists();
    } else if (tab == ListsPage::fanlar) {
        refillSubjectLists();
    } else if (tab == ListsPage::xonalar) {
        refillRoomLists();
    } else {
        ustoztanlov = natija.yangiRaqami(ustoztanlov);
        refillTeacherLists();
    }
    if (tab != ListsPage::ustozlar) refillList(ListsPage::ustozlar);  // main subject and room names
    showCount(soni(school_, tab));
    platform().sounds.play(Sound::udalit);
}

void MainWindow::addStandardSubjects() {
    // The command only works from the subjects tab, and asks for confirmation only when subjects
    // already exist.
    if (listsPage_->currentTab() != ListsPage::fanlar) return;
    const Texts& t = tx();
    if (school_.fansoni > 0) {
        platform().sounds.beep();
        if (showMessage(t.lists.katalogSavol, DialogKind::confirmation, mbOK | mbCancel, {t.shell.tugmaHa, t.shell.tugmaYuq}) !=
            mrOk)
            return;
    }
    const int oldin = school_.fansoni;
    const KatalogNatija n = katalogdanQushish(school_);
    // Records above the old count are the ones the catalogue added: 12 subjects before and 30
    // after append rows for records 13 to 30.
    for (int f = oldin + 1; f <= school_.fansoni; ++f) appendListRow(ListsPage::fanlar, f);
    refillSubjectLists();
    platform().sounds.play(Sound::tushdi);
    showCount(school_.fansoni);
    // When the catalogue did not fit, a notice built by katalogSigmadiMatni follows the rows that
    // were added.
    if (n.sigmadi) showMessage(katalogSigmadiMatni(school_, n), DialogKind::information, mbOK, {t.shell.tugmaOk});
}

void MainWindow::addVacancyTeacher() {
    const Texts& t = tx();
    // Three outcomes are handled: added, a duplicate name, or a full table; the teacher pick lists
    // are refilled after each of them.
    const NomNatijasi n = vakantQushish(school_);
    if (n.holat == NomHolati::qushildi) {
        appendListRow(ListsPage::ustozlar, n.indeks);
        showCount(school_.ustozsoni);
    } else if (n.holat == NomHolati::takror) {
        platform().sounds.beep();
        showMessage(t.lists.ustozTakrorOldi + n.nomi + t.lists.ustozTakrorKeyin, DialogKind::warning, mbOK, {t.shell.tugmaOk});
    } else {
        platform().sounds.beep();
        showMessage(t.lists.ustozlarTuldi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
    }
    refillTeacherLists();
}

// c is the record of the class named by the filter, or 0 when no class has that name; the "all"
// entry is recognised by its text.
void MainWindow::fillPupilList() {
    const Texts& t = tx();
    QTreeWidget* list = listsPage_->list(ListsPage::uquvchilar);
    const QString filtr = listsPage_->classFilter();
    const int c = sinfTopish(school_, s(filtr));
    const bool hammasi = filtr == q(t.shell.barchasi);
    // When the filter names neither a class nor "all", the list is left as it was and only its
    // count is refreshed.
    if (c == 0 && !hammasi) {
        platform().sounds.beep();
        showMessage(t.lists.sinfTanlanmadi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        showCount(list->topLevelItemCount());
        return;
    }
    // Add puts its pupils into the class the editor shows: the one the list shows.
    if (auto* pupilEditor = windows_ ? windows_->pupilEditor : nullptr) pupilEditor->sinfniTanla(hammasi ? QString() : filtr);
    list->clear();
    const SanaFormati sana = kursatishSanaFormati();
    int n = 0;
    // Handed to the list at once: added one at a time, each row made the view take in
    // every row before it again.
    QList<QTreeWidgetItem*> rows;
    // "All" runs over classes 1 to sinfsoni, one class over c alone; within a class at most
    // maxUquvchi slots are read. Column 0 counts on across classes, so classes with 3 and 2 pupils
    // are numbered 1 to 5.
    for (int k = hammasi ? 1 : c; k <= (hammasi ? school_.sinfsoni : c); ++k)
        for (int slot = 1; slot <= std::min<int>(school_.sinfbaza[k].kiritilgansoni, maxUquvchi); ++slot)
            rows << new QTreeWidgetItem(QStringList{QString::number(++n)} + matnlar(uquvchiQatori(school_, k, slot, sana)));
    list->addTopLevelItems(rows);
    showCount(list->topLevelItemCount());
}

}  // namespace zenkora
