/*
 * Maps a viewport point to the grid cell under it and the point's offset inside that cell; ichida
 * stays false when no row or column is there.
 */
#include "ui/grid/grid_drag.h"

#include <QTableWidget>

namespace zenkora {

GridHit gridHit(const QTableWidget* grid, QPoint pos) {
    GridHit h;
    if (!grid) return h;
    const int row = grid->rowAt(pos.y()), column = grid->columnAt(pos.x());
    if (row < 0 || column < 0) return h;
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    h.ichida = true;
    h.kun = column;
    h.soat = row;
    h.x = pos.x() - cell.left();
    h.y = pos.y() - cell.top();
    return h;
}

}  // namespace zenkora
