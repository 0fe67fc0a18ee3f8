#include "ui/widgets/pick_list_fill.h"

#include <QCollator>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace zenkora {

QStringList alifboTartibida(QStringList names) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

void ruyxatniTuldirish(QComboBox* combo, const QString& first, const QStringList& names, bool sorted,
                       int selected) {
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    // " [Hammasi]" opens its list: its leading blank puts it before every name.
    if (!first.isEmpty()) combo->addItem(first);
    combo->addItems(sorted ? alifboTartibida(names) : names);
    combo->setCurrentIndex(selected < combo->count() ? selected : -1);
}

QTableWidget* tanlashJadvali(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(17);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

QString katakMatni(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = grid ? grid->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

void katakniYoz(QTableWidget* grid, int column, int row, const QString& text) {
    if (!grid || row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount()) return;
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
    item->setText(text);
}

void xonaJadvaliniTuldirish(QTableWidget* grid, QWidget* window, int columns, int gridExtra, int windowExtra,
                            const QString& none, const QStringList& rooms) {
    if (!grid) return;
    const int count = static_cast<int>(rooms.size());
    const int rows = (count + columns) / columns;
    grid->clearContents();
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->resize(grid->width(), rows * 18 + gridExtra);
    if (window) window->resize(window->width(), rows * 18 + windowExtra);
    for (int i = 0; i <= count; ++i)
        katakniYoz(grid, i % columns, i / columns, i == 0 ? none : rooms[i - 1]);
}

void sinfKataklariniBushatish(QTableWidget* grid) {
    if (!grid) return;
    // The grids have one column per letter; whatever their width, only existing cells are cleared.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < grid->columnCount(); ++c) katakniYoz(grid, c, r, QString());
}

}  // namespace zenkora
