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
    for (int c = 6; c <= 9 && c < list->columnCount(); ++c) list->resizeColumnToContents(c);
}

}  // namespace

int TimetablePage::sinfByName(const QString& name) const {
    int found = 0;
    for (int c = 1; c <= std::min<int>(school_->sinfsoni, maxSinf); ++c)
        if (q(school_->sinfbaza[static_cast<std::size_t>(c)].nomi) == name) found = c;
    return found;
}

int TimetablePage::ustozByName(const QString& name) const {
    int found = 0;
    for (int t = 1; t <= std::min<int>(school_->ustozsoni, maxUstoz); ++t)
        if (q(school_->ustozbaza[static_cast<std::size_t>(t)].familiya) == name) found = t;
    return found;
}

void TimetablePage::repaintGrid(QTableWidget* grid) { grid->viewport()->update(); }

void TimetablePage::ComboBox4Change() {
    if (!school_) return;
    quietTab(TabControl4, ComboBox4->currentIndex());
    sinfSahifasi(false);
}

void TimetablePage::TabControl4Change(int index) {
    if (!school_ || ComboBox4->currentIndex() == index) return;
    quietCombo(ComboBox4, index);
    sinfSahifasi(true);
}

void TimetablePage::UpDown5Click() {
    if (ComboBox4->currentIndex() < ComboBox4->count() - 1) quietCombo(ComboBox4, ComboBox4->currentIndex() + 1);
    ComboBox4Change();
}

void TimetablePage::UpDown6Click() {
    if (ComboBox4->currentIndex() > 0) quietCombo(ComboBox4, ComboBox4->currentIndex() - 1);
    ComboBox4Change();
}

void TimetablePage::kunSarlavhalari(int oxirgiKun) {
    for (int d = 1; d <= std::min(oxirgiKun, ishKunlari); ++d) {
        kunmurakkablik[static_cast<std::size_t>(d)] = kunMurakkabligi(*school_, joriysinf, d);
        QTableWidgetItem* item = sinfr->item(0, d);
        if (!item) sinfr->setItem(0, d, item = new QTableWidgetItem);
        item->setText(q(kunSarlavhasi(*school_, d, kunmurakkablik[static_cast<std::size_t>(d)])));
    }
}

// The tab path repaints and re-heads all six days; the combo path the working days only.
void TimetablePage::sinfSahifasi(bool barchaKunlar) {
    const QString name = ComboBox4->currentText();
    overlayniUchirish();
    if (!name.isEmpty()) {
        if (int c = sinfByName(name)) joriysinf = c;
        sinftanlov = joriysinf;
        emit sinfTanlandi(sinftanlov);
        kunSarlavhalari(barchaKunlar ? ishKunlari : school_->sozlamalar.ishkuni);
        repaintGrid(sinfr);
    }
    sinfRuyxati();
}

void TimetablePage::sinfRuyxati() {
    sinfj->clear();
    const QString name = ComboBox4->currentText();
    if (name.isEmpty()) return;
    int raqam = 0;
    for (int L = 1; L <= std::min<int>(school_->darssoni, maxDars); ++L) {
        const int c = school_->darsbaza[static_cast<std::size_t>(L)].sinf;
        if (c >= 1 && c <= school_->sinfsoni && q(school_->sinfbaza[static_cast<std::size_t>(c)].nomi) == name)
            qatorlarniQush(sinfj, L, ++raqam);
    }
    ustunlarniMoslash(sinfj);
}

void TimetablePage::qatorlarniQush(QTreeWidget* list, int dars, int raqam) {
    for (const DarsQatori& row : darsQatorlari(*school_, dars, raqam)) {
        auto* item = new QTreeWidgetItem(list);
        for (int k = 0; k < qatorUstunlari && k < list->columnCount(); ++k)
            item->setText(k, q(row[static_cast<std::size_t>(k)]));
    }
}

void TimetablePage::ComboBox5Change() {
    if (!school_) return;
    quietTab(TabControl5, ComboBox5->currentIndex());
    ustozSahifasi(false);
}

void TimetablePage::TabControl5Change(int index) {
    if (!school_ || ComboBox5->currentIndex() == index) return;
    quietCombo(ComboBox5, index);
    ustozSahifasi(true);
}

void TimetablePage::UpDown7Click() {
    if (ComboBox5->currentIndex() < ComboBox5->count() - 1) quietCombo(ComboBox5, ComboBox5->currentIndex() + 1);
    ComboBox5Change();
}

void TimetablePage::UpDown8Click() {
    if (ComboBox5->currentIndex() > 0) quietCombo(ComboBox5, ComboBox5->currentIndex() - 1);
    ComboBox5Change();
}

// The combo path lists the teacher's lessons by the lesson-index list (also with an empty
// box, then for the teacher chosen before); the tab path scans every lesson by name.
void TimetablePage::ustozSahifasi(bool tabdan) {
    const QString name = ComboBox5->currentText();
    overlayniUchirish();
    if (!name.isEmpty()) {
        if (int t = ustozByName(name)) joriyustoz = t;
        ustoztanlov = joriyustoz;
        emit ustozTanlandi(ustoztanlov);
        repaintGrid(ustozr);
    }
    ustozRuyxati(tabdan ? familiyaDarslari(*school_, name.toStdString()) : ustozDarslari(*school_, ustoztanlov));
}

void TimetablePage::ustozRuyxati(const std::vector<int>& darslar) {
    ustozj->clear();
    int raqam = 0;
    for (int L : darslar) qatorlarniQush(ustozj, L, ++raqam);
    ustunlarniMoslash(ustozj);
}

void TimetablePage::sinfjtanlash() {
    for (int i = 0; i < sinfj->topLevelItemCount(); ++i) sinfj->setCurrentItem(sinfj->topLevelItem(i));
}

void TimetablePage::ustozjtanlash() {
    for (int i = 0; i < ustozj->topLevelItemCount(); ++i) ustozj->setCurrentItem(ustozj->topLevelItem(i));
}

bool TimetablePage::sinfKatak(int row, int column, KatakRasmi& r) {
    if (!school_ || column > ishKunlari || row > soatlar) return false;
    if (drag.overlayOn(sinfr)) {
        const darstype* d = darsi(*school_, drag.overlayDars);
        imkoniyatKatagi(*school_, drag.overlayDars, drag.overlayGuruh, column, row, d ? d->sinf : joriysinf, r);
        return true;
    }
    if (ComboBox4->currentText().isEmpty()) return false;
    sinfKatagi(*school_, joriysinf, column, row, true, r);
    return true;
}

bool TimetablePage::ustozKatak(int row, int column, KatakRasmi& r) {
    if (!school_ || column > ishKunlari || row > soatlar) return false;
    if (drag.overlayOn(ustozr)) {
        // The overlay fills the cells without a verdict with the lesson's class timetable.
        const darstype* d = darsi(*school_, drag.overlayDars);
        imkoniyatKatagi(*school_, drag.overlayDars, drag.overlayGuruh, column, row, d ? d->sinf : 0, r);
        return true;
    }
    if (ComboBox5->currentText().isEmpty()) return false;
    ustozKatagi(*school_, joriyustoz, column, row, r);
    return true;
}

}  // namespace zenkora
