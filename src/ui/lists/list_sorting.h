#pragma once
// Sorting the five reference lists by a click on a column header: text columns in the
// document's letter order, number and date columns by value. One direction flag serves
// every list and flips with each sorting click; a command that wants the rows ascending
// resets it first.
#include <QObject>

namespace zenkora {

class ListsPage;
class School;

class ListSorting : public QObject {
    Q_OBJECT
public:
    ListSorting(ListsPage& page, const School& school, QObject* parent);

    // The direction of the last sort (true: ascending) and the column it used.
    bool ascending = false;
    int sortColumn = 0;

    // A click on column `ustun` of the list of tab `tab`. Column 0 ("№") only renumbers.
    void sortByColumn(int tab, int ustun);
    // Ascending by name; the subjects end ordered by their field of education.
    void sortByName(int tab);

private:
    void renumber(int tab);

    ListsPage& page_;
    const School& school_;
};

}  // namespace zenkora
