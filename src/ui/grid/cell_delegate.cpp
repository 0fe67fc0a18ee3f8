#include "ui/grid/cell_delegate.h"

#include "ui/widgets/frame_controls.h"

#include <QPainter>
#include <QBrush>

namespace zenkora {

CellDelegate::CellDelegate(int fixedRows, int fixedColumns, Tuzuvchi tuzuvchi, std::function<HolatRanglari()> ranglar,
                           QObject* parent)
    : QStyledItemDelegate(parent),
      fixedRows_(fixedRows),
      fixedColumns_(fixedColumns),
      tuzuvchi_(std::move(tuzuvchi)),
      ranglar_(std::move(ranglar)) {}

void CellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.row() < fixedRows_ || index.column() < fixedColumns_) {
        // Header cells: the period numbers must show whole in their narrow column.
        const QVariant background = index.data(Qt::BackgroundRole);
        p->fillRect(option.rect, background.isValid() ? background.value<QBrush>() : option.palette.base());
        if (option.state & QStyle::State_Selected && index.column() >= fixedColumns_)
            p->fillRect(option.rect, option.palette.highlight());
        // A day heading with its hours ("Понедельник - 95/120") wider than the day's column
        // is drawn smaller rather than cut at both ends.
        p->setFont(index.column() > 0 ? fittingFont(option.font, index.data().toString(), option.rect.width() - 4) : option.font);
        p->setPen(option.palette.color(QPalette::Text));
        const int align = index.column() < fixedColumns_ && index.column() > 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        // Only the narrow period-number column may run past its edge.
        const int clip = index.column() == 0 ? int(Qt::TextDontClip) : 0;
        p->save();
        if (!clip) p->setClipRect(option.rect);
        p->drawText(option.rect.adjusted(index.column() > 0 ? 2 : 0, 0, 0, 0), align | clip, index.data().toString());
        p->restore();
        return;
    }
    if (!tuzuvchi_(index.row(), index.column(), rasm_)) return;
    // The cell's own width is katakeni: the column adds one grid line to it.
    painter_.paint(*p, option.rect.topLeft() - QPoint(1, 1), option.rect.size(), rasm_, ranglar_());
}

std::vector<CellLine> CellDelegate::cellLines(const QModelIndex& index, const QRect& cell) const {
    if (index.row() < fixedRows_ || index.column() < fixedColumns_) return {};
    if (!tuzuvchi_(index.row(), index.column(), rasm_)) return {};
    std::vector<CellLine> out;
    const QPoint origin = cell.topLeft() - QPoint(1, 1);
    for (const Bulak& b : rasm_)
        for (CellLine& l : painter_.lines(b, cell.size())) {
            l.at += origin;
            l.room.translate(origin);
            out.push_back(std::move(l));
        }
    return out;
}

int CellDelegate::neededWidth(int row, int column, QSize cell) const {
    if (row < fixedRows_ || column < fixedColumns_ || !tuzuvchi_(row, column, rasm_)) return cell.width();
    return painter_.neededWidth(rasm_, cell);
}

}  // namespace zenkora
