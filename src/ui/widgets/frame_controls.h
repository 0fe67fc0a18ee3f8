#pragma once
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

class QTableWidget;
class QToolButton;
class QTreeWidget;
class QWidget;
class QFrame;
class QComboBox;
class QLabel;

namespace zenkora {

enum class ToolIcon { add, change, remove, print, create, vacancy, clear, copy, check, transfer, lock, unlock, search, enlarge, help };

// Sets a grid column to a width plus the grid's line width.
void ustunkengligi(QTableWidget* grid, int column, int width);

// A toolbar button: picture above caption, with its hint as tooltip.
QToolButton* speedButton(QWidget* parent, const char* name, const std::string& caption, ToolIcon icon);

// A list view whose columns are (caption, width): width -1 sizes itself to the view,
// width 0 hides a column that carries a record number or a marker.
QTreeWidget* listView(QWidget* parent, const char* name, const std::vector<std::string>& captions,
                      std::initializer_list<int> widths);

// A bare strip or frame with a name (panels and shapes of the toolbars).
QWidget* strip(QWidget* parent, const char* name);
QComboBox* comboBox(QWidget* parent, const char* name, int width = 0);
QLabel* captionLabel(QWidget* parent, const char* name, const QString& text);

}  // namespace zenkora
