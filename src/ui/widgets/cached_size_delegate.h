#pragma once
// A list's item delegate that remembers the size of each plain text it has measured.
// A column sized to its contents is measured again, every row of it, whenever rows are
// added or removed, the font changes or the view lays itself out; a school's lists hold
// hundreds of rows whose texts repeat from one refill to the next, and laying out each
// text anew made every refill of the lists cost tens of milliseconds.
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

namespace zenkora {

class CachedSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The size QStyledItemDelegate gives; for a cell holding only text (no icon, check
    // box, font or size of its own, not wrapped) taken from the sizes already measured in the same font
    // and style.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Measured {
        QFont font;
        const QStyle* style = nullptr;
        QHash<QString, QSize> sizes;
    };
    // The sizes of a few fonts: the lists change font at most now and then, and going
    // back to an earlier one finds its sizes still there.
    mutable QList<Measured> measured_;
};

}  // namespace zenkora
