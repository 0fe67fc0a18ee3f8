// The room timetable page: choosing a room by combo box, arrows and tabs.
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>

#include "engine/grid/cell_picture.h"
#include "ui/grid/timetable_page.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

// The room page keeps three choosers in step: the combo box, the bottom tabs and the arrow buttons
// each set the others to the same index under a QSignalBlocker, so no change echoes back.
// xonaSahifasi then matches the combo's text against the school's room names to set joriyxona and
// repaints the grid. xonaKatak is the grid's cell painter: it draws joriyxona for a day column and
// period row, and nothing when the combo is empty or the cell lies past the days or periods.
void TimetablePage::showChosenRoom() {
    if (!school_) return;
    if (roomTabs->currentIndex() != roomCombo->currentIndex()) {
        const QSignalBlocker quiet(roomTabs);
        roomTabs->setCurrentIndex(roomCombo->currentIndex());
    }
    xonaSahifasi();
}

void TimetablePage::showRoomTab(int index) {
    if (!school_ || roomCombo->currentIndex() == index) return;
    {
        const QSignalBlocker quiet(roomCombo);
        roomCombo->setCurrentIndex(index);
    }
    xonaSahifasi();
}

void TimetablePage::nextRoom() {
    if (roomCombo->currentIndex() < roomCombo->count() - 1) {
        const QSignalBlocker quiet(roomCombo);
        roomCombo->setCurrentIndex(roomCombo->currentIndex() + 1);
    }
    showChosenRoom();
}

void TimetablePage::previousRoom() {
    if (roomCombo->currentIndex() > 0) {
        const QSignalBlocker quiet(roomCombo);
        roomCombo->setCurrentIndex(roomCombo->currentIndex() - 1);
    }
    showChosenRoom();
}

void TimetablePage::xonaSahifasi() {
    const QString name = roomCombo->currentText();
    if (name.isEmpty()) return;
    // The last room with a matching name wins; a name matching none leaves joriyxona at the room
    // shown before.
    for (int r = 1; r <= std::min<int>(school_->xonasoni, maxXona); ++r)
        if (q(school_->xonabaza[static_cast<std::size_t>(r)].nomi) == name) joriyxona = r;
    repaintGrid(roomGrid);
}

bool TimetablePage::xonaKatak(int row, int column, KatakRasmi& r) {
    if (!school_ || roomCombo->currentText().isEmpty() || column > ishKunlari || row > soatlar) return false;
    xonaKatagi(*school_, joriyxona, column, row, r);
    return true;
}

}  // namespace zenkora
