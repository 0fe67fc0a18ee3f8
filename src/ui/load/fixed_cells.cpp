#include "ui/load/fixed_cells.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace zenkora {

FixedCells::FixedCells(FixedCellsTable* grid, int rows, int columns)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), rows_(rows), columns_(columns) {
    burchak_ = overlay("rejaBurchak");
    qatorlar_ = overlay("rejaQatorlar");
    ustunlar_ = overlay("rejaUstunlar");
    // Scrolling along: the fixed rows move sideways with the grid, the fixed columns up and
    // down, and none of them moves otherwise. A view whose range is not yet the grid's
    // takes the grid's place again once its range has grown.
    for (QScrollBar* bar : {grid_->horizontalScrollBar(), grid_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { follow(); });
    for (QTableView* v : {burchak_, qatorlar_, ustunlar_})
        for (QScrollBar* bar : {v->horizontalScrollBar(), v->verticalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, [this] { follow(); });
            connect(bar, &QScrollBar::rangeChanged, this, [this] { follow(); });
        }
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        for (QTableView* v : {burchak_, qatorlar_, ustunlar_}) v->setColumnWidth(column, size);
        if (column < columns_) place();
    });
    connect(grid_->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (QTableView* v : {burchak_, qatorlar_, ustunlar_}) v->setRowHeight(row, size);
        if (row < rows_) place();
    });
    // A new model shape (the frame rebuilt) lays the overlays out again.
    connect(grid_->model(), &QAbstractItemModel::rowsInserted, this, [this] { layOut(); });
    connect(grid_->model(), &QAbstractItemModel::rowsRemoved, this, [this] { layOut(); });
    connect(grid_->model(), &QAbstractItemModel::columnsInserted, this, [this] { layOut(); });
    connect(grid_->model(), &QAbstractItemModel::columnsRemoved, this, [this] { layOut(); });
    viewport_->installEventFilter(this);
    layOut();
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
    // A press on a fixed cell half out of sight must not scroll the view to it.
    v->setAutoScroll(false);
    v->viewport()->installEventFilter(this);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setMinimumSectionSize(1);
    return v;
}

void FixedCells::layOut() {
    for (QTableView* v : {burchak_, qatorlar_, ustunlar_}) {
        for (int c = 0; c < grid_->model()->columnCount(); ++c) v->setColumnWidth(c, grid_->columnWidth(c));
        for (int r = 0; r < grid_->model()->rowCount(); ++r) v->setRowHeight(r, grid_->rowHeight(r));
        v->setShowGrid(grid_->showGrid());
    }
    place();
}

void FixedCells::place() {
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
    follow();
    for (QTableView* v : {ustunlar_, qatorlar_, burchak_}) {
        v->setVisible(rows > 0 && columns > 0);
        v->raise();
    }
}

void FixedCells::follow() {
    const int across = grid_->horizontalScrollBar()->value(), down = grid_->verticalScrollBar()->value();
    const std::pair<QTableView*, QPoint> places[] = {{burchak_, {0, 0}}, {qatorlar_, {across, 0}}, {ustunlar_, {0, down}}};
    for (const auto& [v, at] : places) {
        v->horizontalScrollBar()->setValue(at.x());
        v->verticalScrollBar()->setValue(at.y());
    }
}

bool FixedCells::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == viewport_) place();
    if (event->type() == QEvent::MouseButtonPress && watched != viewport_) {
        for (QTableView* v : {burchak_, qatorlar_, ustunlar_})
            if (watched == v->viewport()) grid_->startFrom(v->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return false;
    }
    // The wheel over a fixed part turns the grid, so that all of it scrolls together.
    if (event->type() != QEvent::Wheel || watched == viewport_) return false;
    auto* from = static_cast<QWidget*>(watched);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QWheelEvent turn(viewport_->mapFromGlobal(from->mapToGlobal(wheel->position())), wheel->globalPosition(), wheel->pixelDelta(),
                     wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                     wheel->source());
    QCoreApplication::sendEvent(viewport_, &turn);
    event->setAccepted(turn.isAccepted());
    return true;
}

FixedCellsTable::FixedCellsTable(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(rows, columns, parent), fixedRows_(fixedRows), fixedColumns_(fixedColumns) {}

void FixedCellsTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const QPersistentModelIndex before = std::exchange(shown_, QPersistentModelIndex(index));
    scrollIntoSight(index, hint);
    shown_ = before;
}

QModelIndex FixedCellsTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The focus coming in makes no cell current (a cell made current opens its edit): the
    // first key does.
    if (focusing_ || rowCount() <= fixedRows_ || columnCount() <= fixedColumns_) return {};
    const QModelIndex from = currentIndex();
    const QPersistentModelIndex start = std::exchange(start_, QPersistentModelIndex());
    if (!from.isValid() || start.isValid()) {
        const QModelIndex first = firstCellInSight();
        if (!start.isValid()) return first;
        return model()->index(start.row() >= fixedRows_ ? start.row() : first.row(),
                              start.column() >= fixedColumns_ ? start.column() : first.column());
    }
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid()) return to;
    QModelIndex target = model()->index(std::max(to.row(), fixedRows_), std::max(to.column(), fixedColumns_));
    // Back from the first cell of a row goes on to the last of the row above, as the table
    // does from its own first column.
    if (action == MovePrevious && to.column() < fixedColumns_ && to.row() == from.row())
        target = from.row() > fixedRows_ ? model()->index(from.row() - 1, columnCount() - 1) : from;
    // A key that cannot move the current cell still shows where it stands.
    if (target == from) scrollTo(from);
    return target;
}

void FixedCellsTable::startFrom(const QModelIndex& fixedCell) { start_ = fixedCell; }

void FixedCellsTable::mousePressEvent(QMouseEvent* event) {
    // A press on a cell of the table: the keys go on from there.
    start_ = QPersistentModelIndex();
    QTableWidget::mousePressEvent(event);
}

void FixedCellsTable::focusInEvent(QFocusEvent* event) {
    const bool before = std::exchange(focusing_, true);
    QTableWidget::focusInEvent(event);
    focusing_ = before;
}

QModelIndex FixedCellsTable::firstCellInSight() const {
    int height = 0, width = 0;
    for (int r = 0; r < fixedRows_; ++r) height += rowHeight(r);
    for (int c = 0; c < fixedColumns_; ++c) width += columnWidth(c);
    // The first cell wholly beside the fixed ones: one they half cover would be scrolled to.
    int row = rowAt(height), column = columnAt(width);
    if (row >= 0 && rowViewportPosition(row) < height) ++row;
    if (column >= 0 && columnViewportPosition(column) < width) ++column;
    row = row < fixedRows_ || row >= rowCount() ? fixedRows_ : row;
    column = column < fixedColumns_ || column >= columnCount() ? fixedColumns_ : column;
    return model()->index(row, column);
}

void FixedCellsTable::scrollIntoSight(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid()) return;
    // The table scrolls its fixed rows and columns away like any other; a cell that lies
    // in sight of it but under them is brought down or right, step by step.
    int height = 0, width = 0;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) height += rowHeight(r);
    for (int c = 0; c < std::min(fixedColumns_, columnCount()); ++c) width += columnWidth(c);
    QScrollBar *down = verticalScrollBar(), *across = horizontalScrollBar();
    if (index.row() >= fixedRows_)
        while (rowViewportPosition(index.row()) < height && down->value() > down->minimum()) down->setValue(down->value() - 1);
    if (index.column() >= fixedColumns_)
        while (columnViewportPosition(index.column()) < width && across->value() > across->minimum())
            across->setValue(across->value() - 1);
}

}  // namespace zenkora
