/*
 * Builds the fixed-size, read-only working-time grid that the class and teacher editors share, and
 * reads and writes its cells by (column, row), while QTableWidget itself takes (row, column). Row
 * 0 carries the short day names and column 0 the period numbers. A cell gets its item on its first
 * write, so a cell never written reads as empty.
 */
#include "ui/lists/class_editor_grid.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

#include "engine/school/school.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

QTableWidget* ishVaqtiJadvali(QWidget* parent, const char* name, const Texts& tx, const QString& sunday) {
    // One extra row and one extra column hold the headings, so there are soatlar + 1 rows and
    // kunlar + 1 columns.
    auto* g = new QTableWidget(soatlar + 1, kunlar + 1, parent);
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Cells of 26 by 16 pixels, the whole week in view without scrolling.
    QFont f = g->font();
    f.setPixelSize(11);
    g->setFont(f);
    // Without a least section size of 1, the headers could keep sections wider than the 26 and 16
    // pixels set below, and the fixed size computed from those numbers would no longer fit the
    // cells.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->horizontalHeader()->setDefaultSectionSize(26);
    g->verticalHeader()->setDefaultSectionSize(16);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For seven days and fourteen periods this comes to 26 * 8 = 208 by 16 * 15 = 240 pixels, plus
    // the frame on both sides.
    g->setFixedSize(26 * (kunlar + 1) + 2 * g->frameWidth(), 16 * (soatlar + 1) + 2 * g->frameWidth());
    katakniYozish(g, 0, 0, QStringLiteral("  #"));
    for (int soat = 1; soat <= soatlar; ++soat)
        katakniYozish(g, 0, soat, QString::number(soat).rightJustified(3, ' '));
    for (int kun = 1; kun <= kunlar; ++kun) katakniYozish(g, kun, 0, " " + q(tx.qisqakunnomlari[kun]));
    // Column kunlar, the last day column, is Sunday's; each of its period cells starts out holding
    // `sunday`.
    for (int soat = 1; soat <= soatlar; ++soat) katakniYozish(g, kunlar, soat, sunday);
    g->viewport()->setCursor(Qt::PointingHandCursor);
    return g;
}

// A cell that was never written has no item and reads as an empty string.
QString katak(const QTableWidget* g, int ustun, int qator) {
    const QTableWidgetItem* it = g->item(qator, ustun);
    return it ? it->text() : QString();
}

// The item is made on the first write and handed to the table; every later write reuses it.
void katakniYozish(QTableWidget* g, int ustun, int qator, const QString& matn) {
    QTableWidgetItem* it = g->item(qator, ustun);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(qator, ustun, it);
    }
    it->setText(matn);
}

}  // namespace zenkora
