#include "ui/lists/list_sorting.h"

#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/lists/list_order.h"
#include "engine/school/school.h"
#include "ui/lists/lists_page.h"
#include "ui/settings/list_appearance_sort.h"

namespace zenkora {

namespace {

enum class Turi { matn, son, sana };

// How each column of the five lists compares; the columns not named are text.
Turi ustunTuri(int tab, int ustun) {
    switch (tab) {
        case ListsPage::sinflar: return ustun >= 2 && ustun <= 6 ? Turi::son : Turi::matn;
        case ListsPage::fanlar:
        case ListsPage::xonalar: return ustun == 2 ? Turi::son : Turi::matn;  // "Bino" sorts as text
        case ListsPage::uquvchilar: return ustun == 6 ? Turi::sana : Turi::matn;
        default: return Turi::matn;
    }
}

void matnBilanSaralash(QTreeWidget* list, int ustun, bool usuvchi) {
    QTreeWidgetItem* joriy = list->currentItem();
    const QList<QTreeWidgetItem*> tanlangan = list->selectedItems();
    // All rows out and back in at once: moved one at a time, every move made the view
    // lay out and measure all its rows again (seconds for the 255 teachers).
    std::vector<std::pair<std::string, QTreeWidgetItem*>> qatorlar;
    for (QTreeWidgetItem* it : list->invisibleRootItem()->takeChildren())
        qatorlar.emplace_back(it->text(ustun).toStdString(), it);
    std::stable_sort(qatorlar.begin(), qatorlar.end(), [usuvchi](const auto& a, const auto& b) {
        return usuvchi ? matnlarniSolishtir(a.first, b.first) < 0 : matnlarniSolishtir(b.first, a.first) < 0;
    });
    QList<QTreeWidgetItem*> tartibda;
    tartibda.reserve(static_cast<qsizetype>(qatorlar.size()));
    for (auto& q : qatorlar) tartibda << q.second;
    list->addTopLevelItems(tartibda);
    if (joriy) list->setCurrentItem(joriy, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* it : tanlangan) it->setSelected(true);
}

}  // namespace

ListSorting::ListSorting(ListsPage& page, const School& school, QObject* parent)
    : QObject(parent), page_(page), school_(school) {}

void ListSorting::sortByColumn(int tab, int ustun) {
    QTreeWidget* list = page_.list(tab);
    if (!list) return;
    if (ustun > 0) {
        ascending = !ascending;
        sortColumn = ustun;
        const int data = ascending ? ustun : -ustun;
        switch (ustunTuri(tab, ustun)) {
            case Turi::son: sonbilansaralash(list, data); break;
            case Turi::sana: sanabilansaralash(list, data); break;
            case Turi::matn: matnBilanSaralash(list, ustun, ascending); break;
        }
    }
    renumber(tab);
}

void ListSorting::sortByName(int tab) {
    ascending = false;
    sortByColumn(tab, 1);
    if (tab == ListsPage::fanlar) {
        ascending = false;
        sortByColumn(tab, 3);
    }
}

void ListSorting::renumber(int tab) {
    QTreeWidget* list = page_.list(tab);
    int n = list->topLevelItemCount();
    switch (tab) {
        case ListsPage::sinflar: n = std::min(n, school_.sinfsoni); break;
        case ListsPage::fanlar: n = std::min(n, school_.fansoni); break;
        case ListsPage::xonalar: n = std::min(n, school_.xonasoni); break;
        case ListsPage::ustozlar: n = std::min(n, school_.ustozsoni); break;
        default: break;
    }
    for (int r = 0; r < n; ++r) list->topLevelItem(r)->setText(0, QString::number(r + 1));
}

}  // namespace zenkora
