#include "ui/widgets/cached_size_delegate.h"

#include <QAbstractItemView>
#include <QApplication>

namespace zenkora {

namespace {

constexpr qsizetype fontsKept = 4;
// A list of a few thousand texts at most; past this the cache starts again rather than grow.
constexpr qsizetype textsKept = 20000;

bool plainText(const QModelIndex& index) {
    for (int role : {Qt::DecorationRole, Qt::CheckStateRole, Qt::FontRole, Qt::SizeHintRole})
        if (index.data(role).isValid()) return false;
    return index.data(Qt::DisplayRole).userType() == QMetaType::QString;
}

}  // namespace

QSize CachedSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Wrapped text takes its height from the width at hand.
    if (!index.isValid() || (option.features & QStyleOptionViewItem::WrapText) || !plainText(index))
        return QStyledItemDelegate::sizeHint(option, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    qsizetype at = 0;
    while (at < measured_.size() && !(measured_[at].style == style && measured_[at].font == option.font)) ++at;
    if (at == measured_.size()) {
        if (measured_.size() == fontsKept) measured_.removeFirst(), --at;
        measured_.append({option.font, style, {}});
    }
    QHash<QString, QSize>& sizes = measured_[at].sizes;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto found = sizes.constFind(text); found != sizes.cend()) return *found;
    if (sizes.size() >= textsKept) sizes.clear();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes.insert(text, size);
    return size;
}

}  // namespace zenkora
