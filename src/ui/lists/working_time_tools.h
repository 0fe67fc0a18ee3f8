#pragma once
// The tools of a pair of working-time grids (odd and even week) that the class and the
// teacher editor share: two pencils, painting by click or drag, whole days and periods
// from the headers, the copy buttons and the box that keeps both weeks equal, and the
// cell colours of working, non-working and methodical time.
#include <QObject>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <utility>

#include "engine/lists/working_time.h"

class QCheckBox;
class QColor;
class QGroupBox;
class QTableWidget;
class QToolButton;

namespace zenkora {

class CursorSlots;
struct ChangeConfirmationTexts;
struct Texts;

class IshVaqtiAsboblari : public QObject {
    Q_OBJECT
public:
    // The buttons and the box get the object names the editor's form gives them.
    IshVaqtiAsboblari(QTableWidget* toq, QTableWidget* juft, QWidget* parent, const Texts& tx,
                      const char* toqJuftNomi, const char* toqdanJuftgaNomi, const char* juftdanToqqaNomi);

    // What painting may reach: the working days, and the rows a class may mark (its
    // shift band; 1..14 when not set). A methodical day of a teacher stays working.
    std::function<int()> ishkuni;
    std::function<std::pair<int, int>()> band;
    std::function<bool(int kun)> metodKun;
    // The colour of a colours-window swatch (6 working, 7 not working, 8 methodical),
    // read at paint time; unset, the standard colours.
    std::function<QColor(int shape)> rang;
    void setCursors(const CursorSlots* cursors) { cursors_ = cursors; }

    // Every period of a ticked methodical day working again, in both grids.
    void metodKunlarniTiklash();
    // Ticks or clears "Toq=Juft"; ticking copies the odd week over the even one.
    void setWeeksEqual(bool equal);
    // Both grids painted again, as after a change of the colours.
    void repaintGrids();

    // The group box "working hours": both grids under their captions, the copy buttons
    // between them, the pencils and "Toq=Juft" below.
    QGroupBox* guruh(QWidget* parent, const ChangeConfirmationTexts& c) const;

    IshVaqti ishVaqti() const;
    void setIshVaqti(const IshVaqti& v);
    bool isPainting() const { return painting_; }

signals:
    // A stroke of the user's (a pencil, a header, a copy button, ticking "Toq=Juft"), as
    // made on the grids; a drag tells it again on every move within a cell. Each record
    // edited takes it on its own time.
    void strokeMade(const IshChizigi& c);
    // Enter in a grid: the editor's OK.
    void enterBosildi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One stroke of the pencil at grid cell (column, row), headers included.
    void paintStroke(QTableWidget* g, int ustun, int qator);
    // Copies one week's grid over the other's; a stroke of the user's unless the program
    // ticked "Toq=Juft".
    void copyWeek(Xafta dan);
    // Stroke `c` made on the grids, and told when the user made it.
    void draw(const IshChizigi& c, bool byUser);
    // Both grids written from `v`, cell by cell.
    void showCells(const IshVaqti& v);
    QTableWidget* grid(QObject* viewport) const;

    QTableWidget* oddWeekGrid;
    QTableWidget* evenWeekGrid;
    QToolButton* workingPencilButton = nullptr;
    QToolButton* notWorkingPencilButton = nullptr;  // down at first
    QToolButton* oddToEvenButton = nullptr;
    QToolButton* evenToOddButton = nullptr;
    QCheckBox* weeksEqualCheckBox = nullptr;  // "Toq=Juft"
    // The editor destroys its grids before these tools, which still watch the grid that
    // goes last: whether each grid lives is asked of a guard that needs nothing of the
    // grid, and its viewport is known by address alone.
    QPointer<QObject> toqTirik_;
    QPointer<QObject> juftTirik_;
    const QObject* toqViewport_ = nullptr;
    const QObject* juftViewport_ = nullptr;
    const CursorSlots* cursors_ = nullptr;
    bool painting_ = false;  // a mouse button that started painting is held
    bool programTicks_ = false;  // "Toq=Juft" ticked by the program, not the user
};

// Draws a working-time cell in its colour; headers the default way.
class IshVaqtiDelegati : public QStyledItemDelegate {
public:
    IshVaqtiDelegati(IshVaqtiAsboblari& asboblar, QObject* parent) : QStyledItemDelegate(parent), a_(asboblar) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // What the painting needs: the text one pixel in, without the style's margins.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    IshVaqtiAsboblari& a_;
};

}  // namespace zenkora
