#pragma once
// The curriculum grid's cells: how they are painted, and the hours list that edits one
// of them in place. The list stands inside its cell. A value is chosen only by typing it
// or by picking it from the opened list (a click, Alt+Down or F4 opens it); the keys that
// move (arrows, Home, End, PageUp, PageDown, Tab) move the grid's current cell and never
// step the list. What is chosen is written at once, through the writer given here, the one
// place where an hours cell and its record change; Escape writes back the value the cell
// had when the list opened.
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QComboBox;
class QTableView;

namespace zenkora {

class HoursBox;

class CurriculumCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The record of a cell: the subject and class its row and column name (0 when they
    // name none) and the half-hours the record holds.
    struct Yozuv {
        int fan = 0;
        int sinf = 0;
        int qiymat = 0;
    };
    using Topish = std::function<Yozuv(const QModelIndex& cell)>;
    // Writes `yozuv.qiymat` half-hours into record (fan, sinf) and shows them in `cell`;
    // `qaytarish`: it is the value of the opening put back, which may be one the list lacks.
    using Yozish = std::function<void(const QModelIndex& cell, const Yozuv& yozuv, bool qaytarish)>;

    CurriculumCells(QTableView* grid, Topish topish, Yozish yozish);

    // The hours list open on a cell, or null.
    QComboBox* openEditor() const;
    // Closes the open hours list; what was chosen in it was written as it was chosen.
    void closeOpenEditor();
    // How wide a class column must be for the list to show every value whole inside it,
    // and how high a row is: as high as the list.
    int classColumnWidth() const;
    int rowHeight() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* grid_;
    Topish topish_;
    Yozish yozish_;
    mutable QPointer<HoursBox> open_;
};

}  // namespace zenkora
