// The lists page's commands: add, change and delete the records of the current tab, the
// standard subjects and the vacancy teacher, and the rows they write.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QScreen>
#include <QTabBar>
#include <algorithm>

#include "engine/lists/catalogue.h"
#include "engine/lists/classes.h"
#include "engine/lists/deletion.h"
#include "engine/lists/list_rows.h"
#include "engine/lists/pupils.h"
#include "engine/lists/teachers.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/window_set.h"
#include "ui/widgets/fitted_name_list.h"
#include "ui/widgets/list_appearance_sort.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/platform/platform.h"

namespace zenkora {

namespace {

QStringList texts(const std::vector<std::string>& v) {
    QStringList l;
    for (const std::string& x : v) l << q(x);
    return l;
}

// A refill joins a teacher's day names with ", ", where the rows after reading have ",".
const std::string refillDayJoin = ", ";

// The record a row names: the highest one of exactly that name.
int recordNamed(const School& s, int tab, const QString& name) {
    int found = 0;
    const std::string n = zenkora::s(name);
    for (int k = 1; k <= listRecordCount(s, tab); ++k) {
        const std::string& x = tab == ListsPage::sinflar ? s.sinfbaza[k].nomi
                               : tab == ListsPage::fanlar ? s.fanbaza[k].nomi
                               : tab == ListsPage::xonalar ? s.xonabaza[k].nomi
                                                           : s.ustozbaza[k].familiya;
        if (x == n) found = k;
    }
    return found;
}

bool isTab(int tab) { return tab >= ListsPage::sinflar && tab <= ListsPage::uquvchilar; }

}  // namespace

void MainWindow::appendListRow(int tab, int k) {
    if (!isTab(tab)) return;
    listsPage_->appendRow(tab, QStringList{QString::number(k)} + listRowTexts(school_, tab, k, refillDayJoin));
}

void MainWindow::rewriteListRow(int tab, int k, const QString& oldName) {
    if (!isTab(tab)) return;
    listsPage_->rewriteRows(tab, oldName, listRowTexts(school_, tab, k, refillDayJoin));
}

void MainWindow::refillList(int tab) {
    if (!isTab(tab) || tab == ListsPage::uquvchilar) return;
    listsPage_->setRows(tab, listRows(school_, tab, refillDayJoin));
}

// The list left behind ends ordered by name (subjects by field of education), and the
// selectors of other pages that show its entries start again from their first.
void MainWindow::sortList(int tab) {
    if (tab != ListsPage::uquvchilar) listsPage_->sortByName(tab);
    if (!windows_) return;
    TimetablePage& j = *timetablePage_;
    const auto& sinflar = school_.sinfbaza;
    const auto& ustozlar = school_.ustozbaza;
    switch (tab) {
    case ListsPage::sinflar:
        if (j.joriysinf >= 1 && j.joriysinf < static_cast<int>(sinflar.size()))
            j.chooseClass(sinflar[static_cast<std::size_t>(j.joriysinf)].nomi);
        loadPage_->resetFilter(Guruhlash::sinf);
        if (j.joriyustoz >= 1 && j.joriyustoz < static_cast<int>(ustozlar.size()))
            j.chooseTeacher(ustozlar[static_cast<std::size_t>(j.joriyustoz)].familiya);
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

void MainWindow::showListTab(int newTab) {
    if (!isTab(newTab)) return;
    showBusyCursor();
    sortList(listsPage_->shownTab());
    listsPage_->showTab(newTab);
    if (newTab != ListsPage::uquvchilar) showCount(listRecordCount(school_, newTab));
    // The lists share the context menu with the other pages; the teachers tab keeps the
    // entries the tab or page before it left.
    if (newTab != ListsPage::ustozlar) loadPage_->showListMenuEntries(newTab == ListsPage::fanlar);
    followPageKeys();
    restoreCursor();
    // Before any document has filled the pick lists the filter is empty: there is no pupil
    // to show and nothing to warn about.
    if (newTab == ListsPage::uquvchilar && listsPage_->hasClassFilterEntries()) fillPupilList();
    else if (newTab == ListsPage::uquvchilar) showCount(listsPage_->rowCount(ListsPage::uquvchilar));
}

void MainWindow::addListEntry() {
    const int tab = listsPage_->currentTab();
    if (!windows_) return;
    if (tab == ListsPage::fanlar) {
        windows_->subjectEditor->openToAdd();
    } else if (tab == ListsPage::sinflar) {
        windows_->classEditor->openToAdd();
    } else if (tab == ListsPage::ustozlar) {
        windows_->teacherEditor->openToAdd();
    } else if (tab == ListsPage::xonalar) {
        windows_->roomEditor->openToAdd();
    } else if (tab == ListsPage::uquvchilar) {
        windows_->pupilEditor->openToAdd();
    }
}

void MainWindow::changeListEntry() {
    const int tab = listsPage_->currentTab();
    if (!isTab(tab) || !windows_) return;
    const Texts& t = tx();
    const ListsPage& page = *listsPage_;
    const std::vector<int> rows = page.selectedRows(tab);
    if (tab == ListsPage::uquvchilar && rows.size() > 1) {
        platform().sounds.beep();
        platform().messages.show(t.lists.bittaQatorTanlang, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        return;
    }
    // A pupil row has no table of its own to lie beyond.
    if (rows.empty() || (tab != ListsPage::uquvchilar && rows.front() + 1 > listRecordCount(school_, tab))) {
        platform().sounds.beep();
        platform().messages.show(t.lists.taxrirTanlanmadi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        return;
    }
    if (tab == ListsPage::uquvchilar) {
        const int row = rows.front();
        windows_->pupilEditor->openToChange(sinfTopish(school_, s(page.cell(tab, row, 2))), page.cell(tab, row, 7).toInt());
        return;
    }
    std::vector<int> records;
    for (int r : rows)
        if (int k = recordNamed(school_, tab, page.cell(tab, r, 1))) records.push_back(k);
    const int currentRow = page.selectedCurrentRow(tab);
    const int current = recordNamed(school_, tab, page.cell(tab, currentRow >= 0 ? currentRow : rows.front(), 1));
    if (records.empty() || current == 0) return;
    if (tab == ListsPage::fanlar) {
        windows_->subjectEditor->openToChange(records, current);
    } else if (tab == ListsPage::sinflar || tab == ListsPage::ustozlar) {
        const QString currentName = page.cell(tab, currentRow >= 0 ? currentRow : rows.back(), 1);
        if (tab == ListsPage::sinflar) {
            QStringList names;
            for (int r : rows) names << page.cell(tab, r, 1);
            windows_->classEditor->openToChange(names, recordNamed(school_, tab, currentName));
        } else if (rows.size() > 1) {
            platform().sounds.beep();
            platform().messages.show(t.teacherEditor.faqatBitta, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        } else {
            windows_->teacherEditor->openToChange(recordNamed(school_, tab, currentName));
        }
    } else if (tab == ListsPage::xonalar) {
        windows_->roomEditor->openToChange(records, current);
    }
}

// The names of the rows to delete as the question shows them: a whole list would stand
// on one line wider than the screen, its buttons beyond reach while Enter says yes. As
// many names as fit in lines half the screen's width and height, then how many more.
QString MainWindow::deletionNames(const QStringList& names) const {
    const QRect area = screen()->availableGeometry();
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const int width = std::clamp(area.width() / 2, 200, 640);
    const int lines = std::clamp(area.height() / 2 / std::max(metrics.lineSpacing(), 1), 1, 12);
    const QString more = q(tx().lists.uchirishYana);
    return fittedNameList(names, metrics, width, lines,
                          [&](int left) { return more.arg(left).arg(names.size()); });
}

void MainWindow::deleteListEntries() {
    const int tab = listsPage_->currentTab();
    if (!isTab(tab)) return;
    const Texts& t = tx();
    ListsPage& page = *listsPage_;
    const std::vector<int> rows = page.selectedRows(tab);
    const bool chosen = !rows.empty() && (tab == ListsPage::uquvchilar || rows.front() + 1 <= listRecordCount(school_, tab));
    platform().sounds.beep();
    if (!chosen) {
        platform().messages.show(t.lists.uchirishTanlanmadi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        return;
    }
    QStringList names;
    for (int r : rows) names << page.cell(tab, r, 1);
    const bool confirmed = platform().messages.show(s(deletionNames(names)) + "\n\r" + t.lists.uchirishSavol,
                                                    DialogKind::confirmation, mbOK | mbCancel,
                                                    {t.shell.tugmaHa, t.shell.tugmaYuq}) == mrOk;
    if (tab == ListsPage::uquvchilar) {
        if (confirmed) {
            std::vector<std::pair<std::string, int>> uquvchilar;
            for (int r : rows) uquvchilar.push_back({s(page.cell(tab, r, 2)), page.cell(tab, r, 7).toInt()});
            uquvchilarniUchirish(school_, uquvchilar);
        }
        fillPupilList();
        platform().sounds.play(Sound::udalit);
        return;
    }
    if (!confirmed) return;
    showBusyCursor();
    std::vector<std::string> n;
    for (const QString& x : names) n.push_back(s(x));
    const auto tur = static_cast<RuyxatTuri>(tab);
    const UchirishNatija natija = ruyxatdanUchirish(school_, tur, n, [&](const std::string& matn, bool savol) {
        platform().sounds.beep();
        if (!savol) return platform().messages.show(matn, DialogKind::warning, mbOK, {t.shell.tugmaOk}), true;
        return platform().messages.show(matn + "\n\r \n\r" + t.lists.qolganlariSavol, DialogKind::confirmation, mbOK | mbCancel,
                            {t.shell.tugmaHa, t.shell.tugmaYuq}) == mrOk;
    });
    // The records' lessons went with them and the rest were numbered anew.
    timetablePage_->forgetPick();
    refillList(tab);
    // Ascending by name through the header sort, which resets the shared direction.
    if (tab == ListsPage::sinflar) page.sortByName(ListsPage::sinflar);
    // The last visited selected row stays current, or the last row when it is gone.
    int last = rows.front();
    for (std::size_t i = 0; i < natija.qadamlar.size() && i < rows.size(); ++i) last = rows[i];
    if (page.rowCount(tab) > 0) page.setCurrentRow(tab, std::min(last, page.rowCount(tab) - 1));
    restoreCursor();
    // Selections that named a deleted record start again; the others follow the moves.
    if (tab == ListsPage::sinflar) {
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
    showCount(listRecordCount(school_, tab));
    platform().sounds.play(Sound::udalit);
}

void MainWindow::addStandardSubjects() {
    if (listsPage_->currentTab() != ListsPage::fanlar) return;
    const Texts& t = tx();
    if (school_.fansoni > 0) {
        platform().sounds.beep();
        if (platform().messages.show(t.lists.katalogSavol, DialogKind::confirmation, mbOK | mbCancel, {t.shell.tugmaHa, t.shell.tugmaYuq}) !=
            mrOk)
            return;
    }
    const int oldin = school_.fansoni;
    const KatalogNatija n = katalogdanQushish(school_);
    for (int f = oldin + 1; f <= school_.fansoni; ++f) appendListRow(ListsPage::fanlar, f);
    refillSubjectLists();
    platform().sounds.play(Sound::tushdi);
    showCount(school_.fansoni);
    if (n.sigmadi) platform().messages.show(katalogSigmadiMatni(school_, n), DialogKind::information, mbOK, {t.shell.tugmaOk});
}

void MainWindow::addVacancyTeacher() {
    const Texts& t = tx();
    const NomNatijasi n = vakantQushish(school_);
    if (n.holat == NomHolati::qushildi) {
        appendListRow(ListsPage::ustozlar, n.indeks);
        // The count is of the list shown: the loads page adds the vacancy under its own list.
        if (currentPage() == ruyxatlar && listsPage_->currentTab() == ListsPage::ustozlar) showCount(school_.ustozsoni);
    } else if (n.holat == NomHolati::takror) {
        platform().sounds.beep();
        platform().messages.show(t.lists.ustozTakrorOldi + n.nomi + t.lists.ustozTakrorKeyin, DialogKind::warning, mbOK, {t.shell.tugmaOk});
    } else {
        platform().sounds.beep();
        platform().messages.show(t.lists.ustozlarTuldi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
    }
    refillTeacherLists();
}

void MainWindow::fillPupilList() {
    const Texts& t = tx();
    const QString filtr = listsPage_->classFilter();
    const int c = sinfTopish(school_, s(filtr));
    const bool hammasi = filtr == q(t.shell.barchasi);
    if (c == 0 && !hammasi) {
        platform().sounds.beep();
        platform().messages.show(t.lists.sinfTanlanmadi, DialogKind::warning, mbOK, {t.shell.tugmaOk});
        showCount(listsPage_->rowCount(ListsPage::uquvchilar));
        return;
    }
    // Add puts its pupils into the class the editor shows: the one the list shows.
    if (auto* pupilEditor = windows_ ? windows_->pupilEditor : nullptr) pupilEditor->sinfniTanla(hammasi ? QString() : filtr);
    const SanaFormati sana = shownDateFormat();
    int n = 0;
    QList<QStringList> rows;
    for (int k = hammasi ? 1 : c; k <= (hammasi ? school_.sinfsoni : c); ++k)
        for (int slot = 1; slot <= std::min<int>(school_.sinfbaza[k].kiritilgansoni, maxUquvchi); ++slot)
            rows << QStringList{QString::number(++n)} + texts(uquvchiQatori(school_, k, slot, sana));
    listsPage_->setRows(ListsPage::uquvchilar, rows);
    showCount(listsPage_->rowCount(ListsPage::uquvchilar));
}

}  // namespace zenkora
