#pragma once
// Sorting the five reference lists by a click on a column header: text columns in the
// document's letter order, number and date columns by value. One direction flag serves
// every list and flips with each sorting click; a command that wants the rows ascending
// resets it first.
#include <QObject>
#include <array>
#include <vector>

class QTreeWidget;

namespace zenkora {

class School;

class ListSorting : public QObject {
    Q_OBJECT
public:
    // The lists of the lists page's five tabs, in tab order.
    ListSorting(const std::array<QTreeWidget*, 5>& lists, const School& school, QObject* parent);

    // The direction of the last sort (true: ascending) and the column it used.
    bool ascending = false;
    int sortColumn = 0;

    // A click on column `column` of the list of tab `tab`. Column 0 ("№") only renumbers.
    void sortByColumn(int tab, int column);
    // Ascending by name; the subjects end ordered by their field of education.
    void sortByName(int tab);
    // The rows of the tab's list in the order sortByName leaves them, whatever order the
    // list stands in now; the list does not move.
    std::vector<int> nameOrder(int tab) const;

private:
    void renumber(int tab);

    std::array<QTreeWidget*, 5> lists_;
    const School& school_;
};

}  // namespace zenkora
