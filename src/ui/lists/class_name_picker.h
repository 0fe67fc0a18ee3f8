#pragma once
// The class editor's grid of class names: grades 1..9 as rows, the 15 letters as
// columns. " " marks a name picked for adding, "  " a class that exists, "   " a class
// being edited. The marks are the cells' texts and are drawn as pictures.
#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;

namespace zenkora {

class Platform;
struct Texts;

class ClassNamePicker : public QDialog {  // objectName "Form14"
    Q_OBJECT
public:
    // `platform` plays the picker's sounds; without one it is silent.
    explicit ClassNamePicker(const Texts& tx, Platform* platform = nullptr, QWidget* parent = nullptr);

    // The picked names, grade by grade, letter by letter, as the class editor's memo shows them.
    QString pickedText() const;
    // Whether marks change on a press: only while classes are added.
    void setAdding(bool adding) { adding_ = adding; }

    // The class of this grade (row) and letter (column) exists, or is open in the class
    // editor; a cell outside the grid is left alone.
    void markExisting(int grade, int letter);
    void markEditing(int grade, int letter);
    // The classes open in the class editor show as existing again.
    void endEditing();
    // Offers the name ("5-A") of every picked cell, grade by grade and letter by letter, to
    // `add`; a cell whose name it takes shows as an existing class from then on.
    void addPicked(const std::function<bool(const QString& name)>& add);
    // Whether the cell carries any mark: picked, existing or being edited.
    bool isMarked(int grade, int letter) const;
    // No cell carries a mark.
    void clearMarks();

signals:
    void marksChanged(const QString& memo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pressCell(int row, int column);
    void followMouse(int row, int column);
    void confirm();
    void dropPicksAndClose();
    QString belgi(int row, int column) const;
    void belgila(int row, int column, const QString& text);
    void click();

    Platform* platform_ = nullptr;
    QTableWidget* nameGrid = nullptr;
    QPushButton* okButton = nullptr;
    bool adding_ = true;
};

}  // namespace zenkora
