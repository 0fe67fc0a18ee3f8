#include "ui/widgets/list_appearance_sort.h"

#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/settings/list_sort.h"

namespace zenkora {

namespace {

// Takes the rows out, orders them stably (equal rows keep their order) and puts them back.
void saralash(QTreeWidget* list, int data,
              const std::function<int(const std::string&, const std::string&)>& solishtir) {
    if (!list || data == 0) return;
    const int ustun = saralashUstuni(data) + 1;
    // Switching the view's own sorting off also stops its header taking clicks; the
    // header-click sorts that call this need it to take the next one.
    const bool bosiladi = list->header()->sectionsClickable();
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(bosiladi);
    QTreeWidgetItem* joriy = list->currentItem();
    // All rows out and back in at once, so the view lays them out once rather than per row.
    const QList<QTreeWidgetItem*> qatorlar = list->invisibleRootItem()->takeChildren();
    std::vector<std::pair<std::string, QTreeWidgetItem*>> kalitlar;
    kalitlar.reserve(static_cast<std::size_t>(qatorlar.size()));
    for (QTreeWidgetItem* it : qatorlar) kalitlar.emplace_back(it->text(ustun).toStdString(), it);
    std::stable_sort(kalitlar.begin(), kalitlar.end(),
                     [&](const auto& a, const auto& b) { return solishtir(a.first, b.first) < 0; });
    QList<QTreeWidgetItem*> tartibda;
    tartibda.reserve(qatorlar.size());
    for (auto& [kalit, it] : kalitlar) tartibda << it;
    list->addTopLevelItems(tartibda);
    if (joriy) list->setCurrentItem(joriy);
}

}  // namespace

SanaFormati mintaqaSanaFormati() {
    return SanaFormati{QLocale::system().dateFormat(QLocale::ShortFormat).toStdString()};
}

void sonbilansaralash(QTreeWidget* list, int data) {
    saralash(list, data, [data](const std::string& a, const std::string& b) { return sonbilanSolishtir(a, b, data); });
}

void sanabilansaralash(QTreeWidget* list, int data, const SanaFormati& format) {
    saralash(list, data, [data, &format](const std::string& a, const std::string& b) {
        return sanabilanSolishtir(a, b, format, data);
    });
}

}  // namespace zenkora
