#pragma once
// Paints the lesson cells of a timetable grid: asks its owner what the cell shows and
// hands that to the cell painter. Header rows and columns are painted as usual.
#include <QStyledItemDelegate>
#include <functional>

#include "ui/grid/cell_painter.h"

namespace zenkora {

class CellDelegate : public QStyledItemDelegate {
public:
    // Fills the picture of the cell at (row, column); false paints nothing there.
    using Tuzuvchi = std::function<bool(int row, int column, KatakRasmi& r)>;

    CellDelegate(int fixedRows, int fixedColumns, Tuzuvchi tuzuvchi, std::function<HolatRanglari()> ranglar,
                 QObject* parent);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The lines of text the lesson cell at `index` writes into `cell` (its rectangle on the
    // view), in view coordinates; none for a header or an empty cell.
    std::vector<CellLine> cellLines(const QModelIndex& index, const QRect& cell) const;
    // The least width of the lesson cell at (row, column) that shows its labels whole when
    // it is `cell` in size now.
    int neededWidth(int row, int column, QSize cell) const;

private:
    int fixedRows_, fixedColumns_;
    Tuzuvchi tuzuvchi_;
    std::function<HolatRanglari()> ranglar_;
    CellPainter painter_;
    mutable KatakRasmi rasm_;  // reused for every cell: no allocation but the labels
};

}  // namespace zenkora
