// The drop of a dragged lesson and the move of a placed one on the class and teacher
// grids. Every release decides from where it happens: the cell under the pointer and a
// fresh verdict for it, never what an earlier pointer move left behind.
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include "engine/grid/cells.h"
#include "engine/grid/drop_verdict.h"
#include "engine/grid/lesson_pick.h"
#include "engine/grid/placement.h"
#include "ui/grid/timetable_page.h"
#include "ui/platform/cursor_slots.h"

namespace zenkora {

void TimetablePage::tashlashniUlash() {
    for (QTableWidget* grid : {classGrid, teacherGrid}) {
        grid->viewport()->installEventFilter(this);
        grid->installEventFilter(this);
        grid->setMouseTracking(true);
    }
}

void TimetablePage::sahifaniYangilash(const QTableWidget* grid) {
    overlayniUchirish();
    if (cursors_) cursors_->setScreenSlot(CursorSlots::standart);
    if (grid == classGrid) showChosenClass();
    else showChosenTeacher();
}

void TimetablePage::quyilgandanKeyin(const QTableWidget* grid) {
    sahifaniYangilash(grid);
    // A lesson may land on a day past the working week: every release over the class grid
    // heads all six days with their sums.
    if (grid == classGrid && !classCombo->currentText().isEmpty()) kunSarlavhalari(ishKunlari);
}

bool TimetablePage::gridHodisasi(QTableWidget* grid, QEvent* event) {
    const GridDrag::Turi kuchish = grid == classGrid ? GridDrag::Turi::sinfda : GridDrag::Turi::ustozda;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        gridBosildi(grid, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        // Every move over a grid starts the first status panel afresh: a verdict written
        // there belongs to the cell it was given for.
        if (drag.turi == kuchish) darsniquyishmumkinmi(grid, static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (drag.turi == GridDrag::Turi::yuq) emit statusText(0, QString());
        return drag.turi == kuchish;
    case QEvent::MouseButtonRelease:
        if (drag.turi != kuchish) return false;
        gridQuyildi(grid, static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    default: return false;
    }
}

void TimetablePage::gridBosildi(QTableWidget* grid, QMouseEvent* e) {
    const GridHit hit = gridHit(grid, e->position().toPoint());
    tanlangan = {};
    drag.bosishx = hit.x, drag.bosishy = hit.y;
    if (hit.kun != 0 && hit.soat != 0) grid->setCurrentCell(hit.soat, hit.kun);
    grid->setFocus();
    DarsTanlov t;
    if (hit.ichida && darsKatagi(hit.kun, hit.soat)) {
        if (grid == classGrid) {
            const int eni = grid->visualRect(grid->model()->index(hit.soat, hit.kun)).width();
            t = sinfdarsinitopish(*school_, joriysinf, hit.kun, hit.soat, hit.x, hit.y, eni);
        } else {
            t = ustozdarsinitopish(*school_, joriyustoz, hit.kun, hit.soat, hit.y);
        }
    }
    tanlangan = {grid, t.dars, t.guruh, t.xafta, hit.kun, hit.soat, hit.y};
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) {
        tanlangan = {};  // another button only makes the pressed cell current
        return;
    }
    if (e->button() == Qt::RightButton) {
        popupniTayyorlash(grid);
        lessonMenu->popup(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    drag.turi = grid == classGrid ? GridDrag::Turi::sinfda : GridDrag::Turi::ustozda;
    drag.dars = t.dars, drag.guruh = t.guruh;
    drag.eskiKun = hit.kun, drag.eskiSoat = hit.soat;
    drag.eskiXafta = t.xafta, drag.sudrashturi = t.sudrashturi;
    drag.xaftaturi = 0;
    if (t.dars != 0 && t.guruh != 0) imkoniyatlarnichizish(grid, t.dars, t.guruh);
    else repaintGrid(grid);
    // The side list shows, while the button is held, which of its lessons could go into
    // the pressed cell; no row stays selected over those colours.
    QTreeWidget* list = grid == classGrid ? classLessonList : teacherLessonList;
    {
        const QSignalBlocker quiet(list);
        list->clearSelection();
    }
    list->viewport()->update();
}

// A drag let go where nothing is placed leaves no " Ok" behind: that verdict was for a
// cell the lesson did not go to. A refusal stays, saying why the last cell was refused.
void TimetablePage::okniUchirish(int quyilganXafta) {
    if (quyilganXafta == 0 && drag.xaftaturi != 0) emit statusText(0, QString());
}

void TimetablePage::gridQuyildi(QTableWidget* grid, QPoint pos) {
    const GridHit hit = gridHit(grid, pos);
    int xaftaturi = 0;
    if (hit.ichida && darsKatagi(hit.kun, hit.soat) && drag.dars != 0 && drag.sudrashturi != 0)
        xaftaturi = zenkora::darsniquyishmumkinmi(*school_, drag.dars, drag.guruh, hit.kun, hit.soat, hit.y, drag.sudrashturi)
                        .xaftaturi;
    if (xaftaturi != 0) {
        // Exactly what the press picked leaves its place: the whole slot when the lesson
        // was taken whole, else the one half, so no half-hour is lost on the way.
        const bool olindi =
            drag.sudrashturi == 2 || drag.eskiXafta == ikkalaYarmi
                ? darsniuchirish(*school_, drag.dars, drag.guruh, drag.eskiKun, drag.eskiSoat)
                : darsniuchirish(*school_, drag.dars, drag.guruh, drag.eskiKun, drag.eskiSoat, static_cast<Xafta>(drag.eskiXafta));
        if (olindi) darsniquyish(*school_, drag.dars, drag.guruh, hit.kun, hit.soat, xaftaturi);
    }
    okniUchirish(xaftaturi);
    drag.tugat();
    // A click that moved nothing leaves the lesson picked, as the popup's press does: the
    // Delete key then takes it. A lesson moved elsewhere, or let go over another cell, is
    // picked no more.
    if (xaftaturi != 0 || hit.kun != tanlangan.kun || hit.soat != tanlangan.soat) tanlangan = {};
    quyilgandanKeyin(grid);
}

void TimetablePage::ruyxatdanTashlash(QTreeWidget* list, QPoint globalPos) {
    QTableWidget* grid = list == classLessonList ? classGrid : teacherGrid;
    const QPoint at = grid->viewport()->mapFromGlobal(globalPos);
    const GridHit hit = gridHit(grid, at);
    int xaftaturi = 0;
    if (grid->viewport()->rect().contains(at) && hit.ichida && darsKatagi(hit.kun, hit.soat))
        xaftaturi = darsniquyishmumkinmi(grid, at);
    if (xaftaturi != 0) darsniquyish(*school_, drag.dars, drag.guruh, hit.kun, hit.soat, xaftaturi);
    okniUchirish(xaftaturi);
    drag.tugat();
    list->viewport()->unsetCursor();
    quyilgandanKeyin(grid);
}

}  // namespace zenkora
