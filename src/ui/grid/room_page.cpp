// The room timetable page: choosing a room by combo box, arrows and tabs.
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>

#include "engine/grid/cell_picture.h"
#include "ui/grid/timetable_page.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

void TimetablePage::ComboBox8Change() {
    if (!school_) return;
    if (TabSet5->currentIndex() != ComboBox8->currentIndex()) {
        const QSignalBlocker quiet(TabSet5);
        TabSet5->setCurrentIndex(ComboBox8->currentIndex());
    }
    xonaSahifasi();
}

void TimetablePage::TabSet5Change(int index) {
    if (!school_ || ComboBox8->currentIndex() == index) return;
    {
        const QSignalBlocker quiet(ComboBox8);
        ComboBox8->setCurrentIndex(index);
    }
    xonaSahifasi();
}

void TimetablePage::UpDown9Click() {
    if (ComboBox8->currentIndex() < ComboBox8->count() - 1) {
        const QSignalBlocker quiet(ComboBox8);
        ComboBox8->setCurrentIndex(ComboBox8->currentIndex() + 1);
    }
    ComboBox8Change();
}

void TimetablePage::UpDown10Click() {
    if (ComboBox8->currentIndex() > 0) {
        const QSignalBlocker quiet(ComboBox8);
        ComboBox8->setCurrentIndex(ComboBox8->currentIndex() - 1);
    }
    ComboBox8Change();
}

void TimetablePage::xonaSahifasi() {
    const QString name = ComboBox8->currentText();
    if (name.isEmpty()) return;
    for (int r = 1; r <= std::min<int>(school_->xonasoni, maxXona); ++r)
        if (q(school_->xonabaza[static_cast<std::size_t>(r)].nomi) == name) joriyxona = r;
    repaintGrid(xonar);
}

bool TimetablePage::xonaKatak(int row, int column, KatakRasmi& r) {
    if (!school_ || ComboBox8->currentText().isEmpty() || column > ishKunlari || row > soatlar) return false;
    xonaKatagi(*school_, joriyxona, column, row, r);
    return true;
}

}  // namespace zenkora
