#pragma once
#include <QFont>
#include <QLocale>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

class QTableWidget;
class QToolButton;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QWidget;
class QFrame;
class QComboBox;
class QDateEdit;
class QLabel;

namespace zenkora {

enum class ToolIcon { add, change, remove, print, create, vacancy, clear, copy, check, transfer, lock, unlock, search, enlarge, help };

// Sets a grid column to a width plus the grid's line width.
void ustunkengligi(QTableWidget* grid, int column, int width);

// A toolbar button: picture above caption, with its hint as tooltip. The buttons keep their
// fixed width, so where a caption is wider than its button every toolbar caption of the
// window is drawn in the smaller font it fits, never one cut or one smaller than the rest.
QToolButton* speedButton(QWidget* parent, const char* name, const std::string& caption, ToolIcon icon);

// `font`, made smaller in half points until `text` fits in `width` pixels (down to 6 points).
QFont fittingFont(QFont font, const QString& text, int width);

// A list view whose columns are (caption, width): width -1 sizes a column to its longest text,
// width 0 hides a column that carries a record number or a marker.
QTreeWidget* listView(QWidget* parent, const char* name, const std::vector<std::string>& captions,
                      std::initializer_list<int> widths);

// A bare strip or frame with a name (panels and shapes of the toolbars).
QWidget* strip(QWidget* parent, const char* name);

// A dialog's closing buttons, side by side at the right.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);
// A picker's OK and cancel buttons in such a row: OK answers Enter, cancel does not. Each
// keeps the objectName its form gave it.
struct OkCancelRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
OkCancelRow okCancelRow(QWidget* window, const QString& okText, const QString& cancelText);
// The title row of a window drawn without the system's frame: an icon and the title, by
// either of which the window is dragged, then its close button.
struct TitleRow {
    QHBoxLayout* layout = nullptr;
    QToolButton* close = nullptr;
};
TitleRow titleRow(QWidget* window, const QString& title, const char* titleName, const char* closeName,
                  const QString& closeHint);
// A drop-down whose list shows at most 15 entries and scrolls the rest, in every style (the
// styles that would open a full-height list over the box are told not to).
QComboBox* comboBox(QWidget* parent, const char* name, int width = 0);
void limitPopupRows(QComboBox* box);

// A date picker in the edition's form whatever the system's locale: dd.MM.yyyy, with the
// edition's month and day names in its popup calendar, weeks starting on Monday.
void editionDatePicker(QDateEdit* picker, bool russian);
QLabel* captionLabel(QWidget* parent, const char* name, const QString& text);

// A frame disabled only so that nothing in it takes the focus, whose texts the user still
// reads: its disabled colours are its active ones, not the style's faint grey (which gives
// about 1.6:1 against the near-white ground). Call before its children are made.
void readableWhenDisabled(QWidget* frame);

}  // namespace zenkora
