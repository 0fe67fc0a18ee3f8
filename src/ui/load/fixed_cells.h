#pragma once
#include <QObject>
#include <QPersistentModelIndex>
#include <QTableWidget>

namespace zenkora {

class FixedCellsTable;

// Keeps the first rows and columns of a grid in place while the rest scrolls, as a grid
// with fixed rows and columns does: three views of the same model lie over the grid's
// viewport (the corner, the fixed rows, the fixed columns), follow its column widths, row
// heights and scrolling, and take no focus. The grid's scroll bars alone say where it
// stands: a wheel turned over a fixed part scrolls the grid, and a fixed part that moved
// by itself is put back beside its cells. A press on a fixed cell tells the grid where the
// keys are to begin. They paint with the grid's delegate, which the grid must have before
// they are made.
class FixedCells : public QObject {
public:
    FixedCells(FixedCellsTable* grid, int rows, int columns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* overlay(const char* name);
    void layOut();  // every section size, then the places
    void place();   // the places of the three views over the grid
    void follow();  // the three views scrolled as the grid is, each in its own direction

    FixedCellsTable* grid_;
    QWidget* viewport_;  // the grid's, kept: events still come while the grid is destroyed
    int rows_, columns_;
    QTableView *burchak_ = nullptr, *qatorlar_ = nullptr, *ustunlar_ = nullptr;
};

// The table FixedCells keeps the first rows and columns of: a cell it scrolls to, the
// current cell the keys or a click moved to, comes to lie beside them, never under them.
// Only the cells beside them can be current: the keys stop at the first of them (and show
// the current cell there), and the first key pressed with no current cell begins at the
// first one wholly in sight, so that the table is never scrolled back to a fixed cell that
// was in sight all along; after a press on a fixed cell it begins in that cell's row or
// column.
class FixedCellsTable : public QTableWidget {
public:
    FixedCellsTable(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // A fixed cell was pressed (a row's name, a column's heading, the corner): the current
    // cell stays, and the first key begins in that row or column instead, at its first cell
    // in sight (the corner: the first cell in sight).
    void startFrom(const QModelIndex& fixedCell);
    // The cell the table is scrolling into sight now, or none while it scrolls for any
    // other reason (the wheel, the scroll bars).
    QModelIndex cellBeingShown() const { return shown_; }
    // Qt's type-ahead searches the current cell's column, or the first when none is current,
    // where it could only find a fixed cell (the curriculum's hour texts begin with a
    // space). A key typed picks no cell here.
    void keyboardSearch(const QString&) override {}

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void scrollIntoSight(const QModelIndex& index, ScrollHint hint);
    QModelIndex firstCellInSight() const;

    int fixedRows_, fixedColumns_;
    QPersistentModelIndex shown_;
    QPersistentModelIndex start_;  // the fixed cell pressed since the last key or press on a cell
    bool focusing_ = false;
};

}  // namespace zenkora
