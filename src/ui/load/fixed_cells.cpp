#include "ui/load/fixed_cells.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace zenkora {

FixedCells::FixedCells(QTableView* grid, int rows, int columns)
    : QObject(grid), grid_(grid), rows_(rows), columns_(columns) {
    burchak_ = overlay("rejaBurchak");
    qatorlar_ = overlay("rejaQatorlar");
    ustunlar_ = overlay("rejaUstunlar");
    // Scrolling along: the fixed rows move sideways with the grid, the fixed columns up and down.
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, qatorlar_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, ustunlar_->verticalScrollBar(), &QScrollBar::setValue);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        for (QTableView* v : {burchak_, qatorlar_, ustunlar_}) v->setColumnWidth(column, size);
        if (column < columns_) sigdir();
    });
    connect(grid_->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (QTableView* v : {burchak_, qatorlar_, ustunlar_}) v->setRowHeight(row, size);
        if (row < rows_) sigdir();
    });
    // A new model shape (the frame rebuilt) lays the overlays out again.
    connect(grid_->model(), &QAbstractItemModel::rowsInserted, this, [this] { joyla(); });
    connect(grid_->model(), &QAbstractItemModel::rowsRemoved, this, [this] { joyla(); });
    connect(grid_->model(), &QAbstractItemModel::columnsInserted, this, [this] { joyla(); });
    connect(grid_->model(), &QAbstractItemModel::columnsRemoved, this, [this] { joyla(); });
    grid_->viewport()->installEventFilter(this);
    joyla();
}

QTableView* FixedCells::overlay(const char* name) {
    auto* v = new QTableView(grid_);
    v->setObjectName(name);
    v->setModel(grid_->model());
    // The overlays paint with the grid's delegate but edit nothing: what it says of the
    // grid's editors is the grid's alone.
    v->setItemDelegate(grid_->itemDelegate());
    if (QAbstractItemDelegate* d = grid_->itemDelegate()) disconnect(d, nullptr, v, nullptr);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(grid_->horizontalScrollMode());
    v->setVerticalScrollMode(grid_->verticalScrollMode());
    v->setFrameShape(QFrame::NoFrame);
    v->setWordWrap(false);
    v->setContextMenuPolicy(Qt::NoContextMenu);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setMinimumSectionSize(1);
    return v;
}

void FixedCells::joyla() {
    for (QTableView* v : {burchak_, qatorlar_, ustunlar_}) {
        for (int c = 0; c < grid_->model()->columnCount(); ++c) v->setColumnWidth(c, grid_->columnWidth(c));
        for (int r = 0; r < grid_->model()->rowCount(); ++r) v->setRowHeight(r, grid_->rowHeight(r));
        v->setShowGrid(grid_->showGrid());
    }
    sigdir();
}

void FixedCells::sigdir() {
    const QRect area = grid_->viewport()->geometry();
    const int rows = std::min(rows_, grid_->model()->rowCount());
    const int columns = std::min(columns_, grid_->model()->columnCount());
    int h = 0, w = 0;
    for (int r = 0; r < rows; ++r) h += grid_->rowHeight(r);
    for (int c = 0; c < columns; ++c) w += grid_->columnWidth(c);
    // The fixed columns run the grid's height and the fixed rows its width, scrolled along
    // with it in the one direction each follows; the corner lies on top of both.
    ustunlar_->setGeometry(area.x(), area.y(), w, area.height());
    qatorlar_->setGeometry(area.x(), area.y(), area.width(), h);
    burchak_->setGeometry(area.x(), area.y(), w, h);
    qatorlar_->horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
    ustunlar_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
    for (QTableView* v : {ustunlar_, qatorlar_, burchak_}) {
        v->setVisible(rows > 0 && columns > 0);
        v->raise();
    }
}

bool FixedCells::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) sigdir();
    return false;
}

}  // namespace zenkora
