// The class and teacher timetable pages: choosing by combo box, arrows and tabs, the
// day headers with their difficulty sums and the lesson lists beside the grids.
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

#include "engine/grid/cell_picture.h"
#include "engine/grid/cells.h"
#include "engine/grid/page_facts.h"
#include "ui/grid/timetable_page.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// Moves a tab strip to `index` without running its change handler.
void quietTab(QTabBar* tabs, int index) {
    // Returning early when the index is already current spares the strip a repaint.
    if (tabs->currentIndex() == index) return;
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(index);
    tabs->update();
}

void quietCombo(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

// The subject, teacher, room and forbidden-subject columns fit their texts.
void ustunlarniMoslash(QTreeWidget* list) {
    // Only columns 6 to 9 are fitted, and only those that the list actually has.
    for (int c = 6; c <= 9 && c < list->columnCount(); ++c) list->resizeColumnToContents(c);
}

}  // namespace

int TimetablePage::sinfByName(const QString& name) const {
    // The search covers at most maxSinf classes and keeps the last match, so if two classes are
    // both named "5A" at 3 and 7, the answer is 7. It returns 0 when nothing matches, and callers
    // treat 0 as no class.
    int found = 0;
    for (int c = 1; c <= std::min<int>(school_->sinfsoni, maxSinf); ++c)
        if (q(school_->sinfbaza[static_cast<std::size_t>(c)].nomi) == name) found = c;
    return found;
}

int TimetablePage::ustozByName(const QString& name) const {
    int found = 0;
    // Teachers are matched by familiya with the same rules: the last match wins, and 0 means none.
    for (int t = 1; t <= std::min<int>(school_->ustozsoni, maxUstoz); ++t)
        if (q(school_->ustozbaza[static_cast<std::size_t>(t)].familiya) == name) found = t;
    return found;
}

// Cells are painted on demand from the school data, so marking the viewport out of date is enough
// to show a change.
void TimetablePage::repaintGrid(QTableWidget* grid) { grid->viewport()->update(); }

void TimetablePage::showChosenClass() {
    if (!school_) return;
    // The tabs are built from the combo box's items, so the combo box's index also selects the
    // matching tab.
    quietTab(classTabs, classCombo->currentIndex());
    sinfSahifasi(false);
}

void TimetablePage::showClassTab(int index) {
    // A click on the tab that is already shown does nothing.
    if (!school_ || classCombo->currentIndex() == index) return;
    quietCombo(classCombo, index);
    sinfSahifasi(true);
}

void TimetablePage::nextClass() {
    // At the last class the combo box stays where it is, but the page is still refreshed.
    if (classCombo->currentIndex() < classCombo->count() - 1) quietCombo(classCombo, classCombo->currentIndex() + 1);
    showChosenClass();
}

void TimetablePage::previousClass() {
    if (classCombo->currentIndex() > 0) quietCombo(classCombo, classCombo->currentIndex() - 1);
    showChosenClass();
}

void TimetablePage::kunSarlavhalari(int oxirgiKun) {
    // Each day's difficulty is stored in kunmurakkablik and written into that day's header cell in
    // row 0. The day count is capped at ishKunlari.
    for (int d = 1; d <= std::min(oxirgiKun, ishKunlari); ++d) {
        kunmurakkablik[static_cast<std::size_t>(d)] = kunMurakkabligi(*school_, joriysinf, d);
        QTableWidgetItem* item = classGrid->item(0, d);
        // Creates the header item the first time that column is headed.
        if (!item) classGrid->setItem(0, d, item = new QTableWidgetItem);
        item->setText(q(kunSarlavhasi(*school_, d, kunmurakkablik[static_cast<std::size_t>(d)])));
    }
}

// The tab path repaints and re-heads all six days; the combo path the working days only.
void TimetablePage::sinfSahifasi(bool barchaKunlar) {
    const QString name = classCombo->currentText();
    overlayniUchirish();
    if (!name.isEmpty()) {
        // A name that matches no class leaves joriysinf on the previous class.
        if (int c = sinfByName(name); c && c != joriysinf) {
            joriysinf = c;
            // A lesson picked on another class is not the one Delete would seem to take.
            if (tanlangan.grid == classGrid) tanlangan = {};
        }
        sinftanlov = joriysinf;
        emit sinfTanlandi(sinftanlov);
        kunSarlavhalari(barchaKunlar ? ishKunlari : school_->sozlamalar.ishkuni);
        repaintGrid(classGrid);
    }
    // The list is rebuilt even when the box is empty; sinfRuyxati then only clears it.
    sinfRuyxati();
}

void TimetablePage::sinfRuyxati() {
    classLessonList->clear();
    const QString name = classCombo->currentText();
    if (name.isEmpty()) return;
    int raqam = 0;
    // Lessons are matched by their class's name, not its index, so a lesson whose class shares the
    // chosen name is listed too. raqam counts 1, 2, … over the matching lessons.
    for (int L = 1; L <= std::min<int>(school_->darssoni, maxDars); ++L) {
        const int c = school_->darsbaza[static_cast<std::size_t>(L)].sinf;
        // The range check keeps the index into sinfbaza within the known classes.
        if (c >= 1 && c <= school_->sinfsoni && q(school_->sinfbaza[static_cast<std::size_t>(c)].nomi) == name)
            qatorlarniQush(classLessonList, L, ++raqam);
    }
    ustunlarniMoslash(classLessonList);
}

void TimetablePage::qatorlarniQush(QTreeWidget* list, int dars, int raqam) {
    // One lesson may give several rows, and they all carry the same raqam.
    for (const DarsQatori& row : darsQatorlari(*school_, dars, raqam)) {
        auto* item = new QTreeWidgetItem(list);
        for (int k = 0; k < qatorUstunlari && k < list->columnCount(); ++k)
            item->setText(k, q(row[static_cast<std::size_t>(k)]));
    }
}

void TimetablePage::showChosenTeacher() {
    if (!school_) return;
    quietTab(teacherTabs, teacherCombo->currentIndex());
    ustozSahifasi(false);
}

void TimetablePage::showTeacherTab(int index) {
    if (!school_ || teacherCombo->currentIndex() == index) return;
    quietCombo(teacherCombo, index);
    ustozSahifasi(true);
}

void TimetablePage::nextTeacher() {
    if (teacherCombo->currentIndex() < teacherCombo->count() - 1) quietCombo(teacherCombo, teacherCombo->currentIndex() + 1);
    showChosenTeacher();
}

void TimetablePage::previousTeacher() {
    if (teacherCombo->currentIndex() > 0) quietCombo(teacherCombo, teacherCombo->currentIndex() - 1);
    showChosenTeacher();
}

// The combo path lists the teacher's lessons by the lesson-index list (also with an empty
// box, then for the teacher chosen before); the tab path scans every lesson by name.
void TimetablePage::ustozSahifasi(bool tabdan) {
    const QString name = teacherCombo->currentText();
    overlayniUchirish();
    if (!name.isEmpty()) {
        if (int t = ustozByName(name); t && t != joriyustoz) {
            joriyustoz = t;
            if (tanlangan.grid == teacherGrid) tanlangan = {};
        }
        ustoztanlov = joriyustoz;
        emit ustozTanlandi(ustoztanlov);
        repaintGrid(teacherGrid);
    }
    // The tab path collects lessons by surname, and the combo path by teacher index.
    ustozRuyxati(tabdan ? familiyaDarslari(*school_, name.toStdString()) : ustozDarslari(*school_, ustoztanlov));
}

void TimetablePage::ustozRuyxati(const std::vector<int>& darslar) {
    teacherLessonList->clear();
    int raqam = 0;
    for (int L : darslar) qatorlarniQush(teacherLessonList, L, ++raqam);
    ustunlarniMoslash(teacherLessonList);
}

bool TimetablePage::sinfKatak(int row, int column, KatakRasmi& r) {
    // Returning false means the cell gets no picture.
    if (!school_ || column > ishKunlari || row > soatlar) return false;
    // The overlay is drawn even while the combo box is empty.
    if (drag.overlayOn(classGrid)) {
        const darstype* d = darsi(*school_, drag.overlayDars);
        // When darsi finds no lesson, the overlay falls back to the shown class.
        imkoniyatKatagi(*school_, drag.overlayDars, drag.overlayGuruh, column, row, d ? d->sinf : joriysinf, r);
        return true;
    }
    if (classCombo->currentText().isEmpty()) return false;
    sinfKatagi(*school_, joriysinf, column, row, true, r);
    return true;
}

bool TimetablePage::ustozKatak(int row, int column, KatakRasmi& r) {
    if (!school_ || column > ishKunlari || row > soatlar) return false;
    if (drag.overlayOn(teacherGrid)) {
        // The overlay fills the cells without a verdict with the lesson's class timetable.
        const darstype* d = darsi(*school_, drag.overlayDars);
        // When darsi finds no lesson, class 0 is passed.
        imkoniyatKatagi(*school_, drag.overlayDars, drag.overlayGuruh, column, row, d ? d->sinf : 0, r);
        return true;
    }
    if (teacherCombo->currentText().isEmpty()) return false;
    ustozKatagi(*school_, joriyustoz, column, row, r);
    return true;
}

}  // namespace zenkora
