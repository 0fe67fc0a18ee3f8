#pragma once
// The choosers of the timetable pages colour their entries by whether every lesson of
// the class or teacher is placed: the tab strip below the grid and the combo box's list.
#include <QHash>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <functional>

class QComboBox;

namespace zenkora {

// Background of entry i; an invalid colour keeps the style's own.
using EntryColour = std::function<QColor(int index)>;

class ChooserTabBar : public QTabBar {
public:
    // `prefix` goes before every name as the tab is drawn.
    ChooserTabBar(QString prefix, QWidget* parent);
    void setEntryColour(EntryColour c) { colour_ = std::move(c); }
    // Replaces every tab by one per text, in order. The strip lays out every tab again
    // at each insertion and removal: a refill of 255 names measured the square of that
    // many tabs, so the tabs are laid out with a stand-in width while the strip is
    // refilled, and measured once at the end.
    void setTexts(const QStringList& texts);

protected:
    void paintEvent(QPaintEvent*) override;
    QSize tabSizeHint(int index) const override;
    // The strip keeps one tab's height, with or without tabs: it is filled while its page
    // is hidden, and an empty strip's height would stay in the page's layout.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Tabs are filled while the page is hidden: tell the layout at once, or it keeps the
    // empty strip's height.
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void changeEvent(QEvent* e) override;

private:
    QString prefix_;
    EntryColour colour_;
    // A refill inserts the tabs one at a time and every insertion lays out every tab
    // again: measured each time, a strip of 255 names took the square of that in text
    // measurements. The widths are kept per text until the font changes.
    mutable QHash<QString, int> widths_;
    bool refilling_ = false;
};

// Makes the tab strip hold one tab per item of the combo box, in its order, each tab's
// text being the item's between `around` on both sides. No change handler runs.
void varaqlarniTuldirish(QTabBar* tabs, const QComboBox* combo, const QString& around = {});

// The combo box's dropped-down list: each item on its entry colour, the name in black.
class ChooserItemDelegate : public QStyledItemDelegate {
public:
    ChooserItemDelegate(EntryColour c, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    EntryColour colour_;
};

// A lesson list's rows on the colour of their lesson group's state, read at paint time.
class RowColourDelegate : public QStyledItemDelegate {
public:
    using RowColour = std::function<QColor(const QModelIndex& index)>;
    RowColourDelegate(RowColour c, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    RowColour colour_;
};

}  // namespace zenkora
