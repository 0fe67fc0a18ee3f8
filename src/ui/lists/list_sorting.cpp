/*
 * Sorts the five trees of the lists page by a clicked column, then renumbers their first column.
 * Each sort flips one ascending flag that every tab and column shares. Number and date columns go
 * to helpers that read the direction from the column's sign, and text columns are stable-sorted
 * here with matnlarniSolishtir. sortByName and nameOrder give the name order, for subjects by
 * column 3 after column 1; nameOrder only computes that order and leaves the tree as it is.
 */
#include "ui/lists/list_sorting.h"

#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/lists/list_order.h"
#include "engine/school/school.h"
#include "ui/lists/lists_page.h"
#include "ui/widgets/list_appearance_sort.h"

namespace zenkora {

namespace {

enum class ColumnKind { text, number, date };

// How each column of the five lists compares; the columns not named are text.
ColumnKind columnKind(int tab, int column) {
    switch (tab) {
        // Class columns 2 to 6 hold numbers; subjects and rooms share column 2 as their number
        // column.
        case ListsPage::sinflar: return column >= 2 && column <= 6 ? ColumnKind::number : ColumnKind::text;
        case ListsPage::fanlar:
        case ListsPage::xonalar: return column == 2 ? ColumnKind::number : ColumnKind::text;  // "Bino" sorts as text
        case ListsPage::uquvchilar: return column == 6 ? ColumnKind::date : ColumnKind::text;
        default: return ColumnKind::text;
    }
}

// Puts `rows` (row numbers of `list`) in the letter order of their texts in `column`,
// keeping the order of rows whose texts are equal.
void orderByText(std::vector<int>& rows, const QTreeWidget* list, int column, bool ascending) {
    // The vector is indexed by row number, so it spans the whole list even when `rows` holds only
    // some of the rows; rows not in `rows` stay empty.
    std::vector<std::string> texts(static_cast<std::size_t>(list->topLevelItemCount()));
    for (int r : rows) texts[static_cast<std::size_t>(r)] = list->topLevelItem(r)->text(column).toStdString();
    // A stable sort lets a later sort keep an earlier one's order among equal texts, which the
    // subject name order depends on.
    std::stable_sort(rows.begin(), rows.end(), [&texts, ascending](int a, int b) {
        const std::string& x = texts[static_cast<std::size_t>(a)];
        const std::string& y = texts[static_cast<std::size_t>(b)];
        // Descending order swaps the arguments instead of negating the result, so equal texts
        // still compare false both ways and keep their order.
        return ascending ? matnlarniSolishtir(x, y) < 0 : matnlarniSolishtir(y, x) < 0;
    });
}

std::vector<int> shownOrder(const QTreeWidget* list) {
    std::vector<int> rows(static_cast<std::size_t>(list->topLevelItemCount()));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    return rows;
}

void sortByText(QTreeWidget* list, int column, bool ascending) {
    // Taking the children out loses the current item and the selection, so both are saved here and
    // restored afterwards.
    QTreeWidgetItem* current = list->currentItem();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    std::vector<int> rows = shownOrder(list);
    orderByText(rows, list, column, ascending);
    // All rows out and back in at once: moved one at a time, every move made the view
    // lay out and measure all its rows again (seconds for the 255 teachers).
    const QList<QTreeWidgetItem*> taken = list->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(static_cast<qsizetype>(rows.size()));
    for (int r : rows) ordered << taken[r];
    list->addTopLevelItems(ordered);
    // NoUpdate restores the current row without touching the selection, which the loop below puts
    // back.
    if (current) list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* it : selected) it->setSelected(true);
}

}  // namespace

ListSorting::ListSorting(const std::array<QTreeWidget*, 5>& lists, const School& school, QObject* parent)
    : QObject(parent), lists_(lists), school_(school) {}

void ListSorting::sortByColumn(int tab, int column) {
    if (tab < 0 || tab >= static_cast<int>(lists_.size())) return;
    QTreeWidget* list = lists_[static_cast<std::size_t>(tab)];
    if (column > 0) {
        // The flag flips before every sort. After sortByName sets it to false, the flip makes the
        // sort ascending.
        ascending = !ascending;
        sortColumn = column;
        // For example, column 3 passes 3 when ascending and -3 when descending.
        const int data = ascending ? column : -column;
        switch (columnKind(tab, column)) {
            case ColumnKind::number: sonbilansaralash(list, data); break;
            case ColumnKind::date: sanabilansaralash(list, data); break;
            case ColumnKind::text: sortByText(list, column, ascending); break;
        }
    }
    // A column of 0 or less sorts nothing but still renumbers the list.
    renumber(tab);
}

void ListSorting::sortByName(int tab) {
    // The flag is cleared before each call, so the flip in sortByColumn makes that sort ascending.
    // For subjects, sorting by column 1 and then stably by column 3 orders them by column 3, with
    // column 1 breaking ties.
    ascending = false;
    sortByColumn(tab, 1);
    if (tab == ListsPage::fanlar) {
        ascending = false;
        sortByColumn(tab, 3);
    }
}

std::vector<int> ListSorting::nameOrder(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(lists_.size())) return {};
    const QTreeWidget* list = lists_[static_cast<std::size_t>(tab)];
    std::vector<int> rows = shownOrder(list);
    orderByText(rows, list, 1, true);
    if (tab == ListsPage::fanlar) orderByText(rows, list, 3, true);
    return rows;
}

void ListSorting::renumber(int tab) {
    QTreeWidget* list = lists_[static_cast<std::size_t>(tab)];
    // Only as many rows as the school counts get numbers, and rows beyond that keep their text.
    // Pupils and any other tab have no cap.
    int n = list->topLevelItemCount();
    switch (tab) {
        case ListsPage::sinflar: n = std::min(n, school_.sinfsoni); break;
        case ListsPage::fanlar: n = std::min(n, school_.fansoni); break;
        case ListsPage::xonalar: n = std::min(n, school_.xonasoni); break;
        case ListsPage::ustozlar: n = std::min(n, school_.ustozsoni); break;
        default: break;
    }
    // The numbers follow the shown order, so after a sort the first row is numbered 1.
    for (int r = 0; r < n; ++r) list->topLevelItem(r)->setText(0, QString::number(r + 1));
}

}  // namespace zenkora
