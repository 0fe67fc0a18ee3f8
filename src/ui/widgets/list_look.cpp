/*
 * Applies the user's list font and colours to a list view and widens its fixed columns when the
 * font grows. applyListFont records the list's font before its first change. On the first
 * widening, the sample's width in that font and each column's width are recorded. Every later call
 * scales those recorded widths by how much wider the sample is in the current font.
 */
#include "ui/widgets/list_look.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace zenkora {

namespace {

// Fixed column widths are set for the lists' first font; a larger font widens them in
// the same measure, so that "№", the counts and the captions keep showing whole. The
// widths first set are kept on the list and are never narrowed below.
void widenColumnsForFont(QAbstractItemView* list) {
    auto* tree = qobject_cast<QTreeView*>(list);
    if (!tree || !tree->header()) return;
    QHeaderView* h = tree->header();
    const QString sample = QStringLiteral("Hammasi 0123456789");
    // Entry 0 holds the sample's width in the first font; entry c + 1 holds column c's first
    // width.
    QVariantList first = tree->property("firstColumnWidths").toList();
    if (first.isEmpty()) {
        first << QFontMetrics(tree->property("firstFont").value<QFont>()).horizontalAdvance(sample);
        for (int c = 0; c < h->count(); ++c) first << tree->columnWidth(c);
        tree->setProperty("firstColumnWidths", first);
    }
    // The scale never drops below 1, so a smaller font leaves columns at their first widths. For
    // example, a sample of 120 px at first and 150 px now gives 1.25, so a 40 px column becomes
    // 50. The max(1, …) keeps a zero first width from dividing by zero.
    const double scale =
        std::max(1.0, double(QFontMetrics(tree->font()).horizontalAdvance(sample)) / std::max(1, first[0].toInt()));
    // Columns added after the widths were recorded have no first width and are left as they are.
    for (int c = 0; c < h->count() && c + 1 < first.size(); ++c) {
        // Hidden columns, columns the header sizes itself, and a stretched last column keep their
        // widths.
        if (tree->isColumnHidden(c) || h->sectionResizeMode(c) != QHeaderView::Interactive) continue;
        if (h->stretchLastSection() && c == h->count() - 1) continue;
        tree->setColumnWidth(c, int(std::lround(first[c + 1].toInt() * scale)));
    }
}

}  // namespace

void applyListFont(QAbstractItemView* list, const ListFont& font, ListFontParts parts) {
    if (!list) return;
    if (parts.colour) {
        QPalette p = list->palette();
        // An invalid text colour takes the palette's window-text colour.
        p.setColor(QPalette::Text, font.textColour.isValid() ? font.textColour : p.color(QPalette::WindowText));
        list->setPalette(p);
    }
    QFont f = list->font();
    if (parts.size) f.setPointSize(font.font.pointSize());
    if (parts.style) {
        f.setBold(font.font.bold());
        f.setItalic(font.font.italic());
        f.setUnderline(font.font.underline());
        f.setStrikeOut(font.font.strikeOut());
    }
    if (parts.family) f.setFamily(font.font.family());
    // Recorded before setFont, so the property holds the list's own font from before any user
    // font.
    if (!list->property("firstFont").isValid()) list->setProperty("firstFont", list->font());
    list->setFont(f);
    widenColumnsForFont(list);
}

void applyListColours(QAbstractItemView* list, const ListColours& colours) {
    if (!list) return;
    QPalette p = list->palette();
    if (colours.background) p.setColor(QPalette::Base, *colours.background);
    // Striping is switched only together with a stripe colour; a change without one leaves
    // striping as it is.
    if (colours.stripe) {
        list->setAlternatingRowColors(colours.striped);
        p.setColor(QPalette::AlternateBase, *colours.stripe);
    }
    list->setPalette(p);
}

}  // namespace zenkora
