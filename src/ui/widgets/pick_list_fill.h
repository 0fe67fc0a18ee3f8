#pragma once
// Filling the program's pick lists and picker grids: a list of names put in without
// running its change handler, the alphabetical order of the sorted lists, the room grids
// of the room pickers, and the class-picker grids.
#include <QString>
#include <QStringList>

class QComboBox;
class QTableWidget;
class QWidget;

namespace zenkora {

// Names in the platform's alphabetical order: letter case ignored, in the user's locale.
QStringList alifboTartibida(QStringList names);

// Empties the combo box and fills it with `first` (when not empty) and the names, sorted
// alphabetically when asked, then selects item `selected` (-1: nothing). No change
// handler runs.
void ruyxatniTuldirish(QComboBox* combo, const QString& first, const QStringList& names, bool sorted,
                       int selected);

// A string grid without headers or scroll bars, of the given size, as the pickers have.
QTableWidget* tanlashJadvali(QWidget* parent, const char* name, int rows, int columns);

// Text of a grid cell, and writing one (outside the grid: nothing).
QString katakMatni(const QTableWidget* grid, int column, int row);
void katakniYoz(QTableWidget* grid, int column, int row, const QString& text);

// The room-grid rule: "none" in cell (0, 0), the rooms after it row by row, the rest of
// the last row empty; the grid is rows x 18 + gridExtra pixels high and its window
// rows x 18 + windowExtra.
void xonaJadvaliniTuldirish(QTableWidget* grid, QWidget* window, int columns, int gridExtra, int windowExtra,
                            const QString& none, const QStringList& rooms);

// Empties rows 1..9 of the grid in every column after the headers.
void sinfKataklariniBushatish(QTableWidget* grid);

}  // namespace zenkora
