/*
 * Draws the timetable choosers: a tab strip that paints each tab itself, and delegates that colour
 * the combo box's list and the lesson lists. The strip paints each tab on the colour that its
 * EntryColour callback returns for the tab's index, or on yellow when it is the current tab. It
 * measures each text once and keeps that width until the font changes. setTexts and
 * varaqlarniTuldirish rebuild the tabs from a combo box's items, so a tab's index matches the
 * item's index.
 */
#include "ui/grid/chooser_colours.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

namespace zenkora {

namespace {
// The current tab's fill, which replaces its entry colour.
const QColor tanlangan(255, 255, 0);
}

ChooserTabBar::ChooserTabBar(QString prefix, QWidget* parent) : QTabBar(parent), prefix_(std::move(prefix)) {}

void ChooserTabBar::setTexts(const QStringList& texts) {
    // While this is set, tabSizeHint gives every tab a width of 1 without measuring text, so the
    // layout that each removal and insertion triggers costs nothing per tab.
    refilling_ = true;
    while (count() > 0) removeTab(count() - 1);
    for (const QString& text : texts) addTab(text);
    refilling_ = false;
    // Marks the layout out of date without changing anything: the next look at the tabs
    // lays them out with their real widths.
    setIconSize(iconSize());
}

QSize ChooserTabBar::tabSizeHint(int index) const {
    // The height is the font's height plus 8, the same floor that sizeHint keeps, so the strip
    // does not change height across a refill.
    if (refilling_) return {1, fontMetrics().height() + 8};
    const QString text = tabText(index);
    auto width = widths_.constFind(text);
    // The width is measured with the prefix because paintEvent draws the prefix too; the 14 pixels
    // leave room for the 4 and 2 pixel text insets and the border.
    if (width == widths_.cend()) width = widths_.insert(text, fontMetrics().horizontalAdvance(prefix_ + text) + 14);
    return {*width, fontMetrics().height() + 8};
}

void ChooserTabBar::changeEvent(QEvent* e) {
    // Widths measured in the old font would be wrong after a font change.
    if (e->type() == QEvent::FontChange) widths_.clear();
    QTabBar::changeEvent(e);
}

QSize ChooserTabBar::sizeHint() const {
    QSize s = QTabBar::sizeHint();
    s.setHeight(std::max(s.height(), QFontMetrics(font()).height() + 8));
    return s;
}

QSize ChooserTabBar::minimumSizeHint() const {
    QSize s = QTabBar::minimumSizeHint();
    s.setHeight(std::max(s.height(), QFontMetrics(font()).height() + 8));
    return s;
}

void ChooserTabBar::tabInserted(int index) {
    QTabBar::tabInserted(index);
    updateGeometry();
}

void ChooserTabBar::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    if (count() == 0) widths_.clear();  // a refill empties the strip first: keep only names shown
    updateGeometry();
}

void ChooserTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        // Tabs that are scrolled out of the strip's rectangle are not drawn.
        if (!r.isValid() || !rect().intersects(r)) continue;
        QColor fill = i == currentIndex() ? tanlangan : (colour_ ? colour_(i) : QColor());
        // With no callback, or with an invalid colour from it, the tab falls back to the palette's
        // button colour.
        if (!fill.isValid()) fill = palette().color(QPalette::Button);
        // Shrinking by one pixel keeps the 1-pixel frame that drawRect adds on the right and
        // bottom inside tabRect.
        p.fillRect(r.adjusted(0, 0, -1, -1), fill);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(4, 1, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, prefix_ + tabText(i));
    }
}

ChooserItemDelegate::ChooserItemDelegate(EntryColour c, QObject* parent) : QStyledItemDelegate(parent), colour_(std::move(c)) {}

void ChooserItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QColor fill = colour_ ? colour_(index.row()) : QColor();
    // Entries without a colour get the style's normal painting, including its selection highlight.
    if (!fill.isValid()) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    p->fillRect(option.rect, fill);
    // The fill covers the style's highlight, so a selected item is marked with a black frame
    // instead.
    if (option.state & QStyle::State_Selected) {
        p->setPen(Qt::black);
        p->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    p->setPen(Qt::black);
    p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}

RowColourDelegate::RowColourDelegate(RowColour c, QObject* parent) : QStyledItemDelegate(parent), colour_(std::move(c)) {}

void RowColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor c = colour_ ? colour_(index) : QColor();
    if (c.isValid()) option->backgroundBrush = c;
}

void varaqlarniTuldirish(QTabBar* tabs, const QComboBox* combo, const QString& around) {
    if (!tabs || !combo) return;
    // Removing and adding tabs moves the current index; the blocker keeps those currentChanged
    // signals from reaching handlers.
    const QSignalBlocker quiet(tabs);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << around + combo->itemText(i) + around;
    // A ChooserTabBar takes the batched refill; any other QTabBar is rebuilt tab by tab below.
    if (auto* chooser = dynamic_cast<ChooserTabBar*>(tabs)) return chooser->setTexts(texts);
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
    for (const QString& text : texts) tabs->addTab(text);
}

}  // namespace zenkora
