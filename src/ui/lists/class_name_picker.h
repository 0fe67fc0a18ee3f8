#pragma once
// The class editor's grid of class names: grades 1..9 as rows, the 15 letters as
// columns. " " marks a name picked for adding, "  " a class that exists, "   " a class
// being edited. The marks are the cells' texts and are drawn as pictures.
#include <QDialog>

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

    QTableWidget* StringGrid1 = nullptr;

    // The picked names, grade by grade, letter by letter, as the class editor's memo shows them.
    QString memoMatni() const;
    // Whether marks change on a press: only while classes are added.
    void setQushish(bool qushish) { qushish_ = qushish; }

signals:
    void belgilarUzgardi(const QString& memo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StringGrid1MouseDown(int row, int column);
    void StringGrid1MouseMove(int row, int column);
    void Button1Click();
    void Button2Click();
    QString belgi(int row, int column) const;
    void belgila(int row, int column, const QString& text);
    void click();

    Platform* platform_ = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    bool qushish_ = true;
};

}  // namespace zenkora
