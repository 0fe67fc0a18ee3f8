#pragma once
// The state of a lesson being dragged onto the class or teacher grid, and the hit-test
// that turns a pointer position into a grid cell. Kept apart from the painters so that
// painting never changes it: the drop, the popup menu and the search window read it too.
#include <QPoint>

class QTableWidget;

namespace zenkora {

// A grid cell under the pointer: day (column), period (row) and the pointer's offset
// from the cell's top-left corner. Day or period 0 is the header column or row.
struct GridHit {
    bool ichida = false;  // the point lies over a cell of the grid
    int kun = 0;
    int soat = 0;
    int x = 0;  // offset from the cell's left edge (bosishx)
    int y = 0;  // offset from the cell's top edge (bosishy); below 15 is the odd half
};

// The cell of `grid` under `pos`, given in the coordinates of the grid's viewport.
GridHit gridHit(const QTableWidget* grid, QPoint pos);

// The week half a pointer offset stands for, as the hit-tests, the popup menu and the
// lock commands split a cell: 1 (odd, upper part) or 2 (even, lower part).
inline int yarimOf(int y) { return y < 15 ? 1 : 2; }

struct GridDrag {
    enum class Turi { yuq, ruyxatdan, sinfda, ustozda };
    Turi turi = Turi::yuq;  // a drag from a side list, or a move inside a grid
    int dars = 0;           // joriydars: the lesson being dragged
    int guruh = 0;          // joriyguruh: its group, 1..3
    // The overlay: where the picked lesson may go, shown on the class or teacher grid.
    const QTableWidget* overlayGrid = nullptr;
    int overlayDars = 0;
    int overlayGuruh = 0;
    // Where a button was last pressed on a grid (bosishx, bosishy).
    int bosishx = 0, bosishy = 0;
    // The last verdict's half kind (1, 2, 3) or 0 for refused, shown while moving; the
    // release asks the verdict again for the cell it lands on.
    int xaftaturi = 0;
    // The source of a move inside a grid: what the press picked, and where.
    int eskiKun = 0, eskiSoat = 0;
    int eskiXafta = 0;    // 1 odd, 2 even, 3 both
    int sudrashturi = 0;  // 1: one half moves; 2: both halves move

    bool davomEtmoqda() const { return turi != Turi::yuq; }
    bool overlayOn(const QTableWidget* grid) const { return overlayGrid == grid && overlayDars != 0; }
    void overlayniUchir() { overlayGrid = nullptr, overlayDars = overlayGuruh = 0; }
    void tugat() { turi = Turi::yuq, xaftaturi = 0, sudrashturi = 0; }
};

}  // namespace zenkora
