#pragma once
// The class editor's grid of class names: grades 1..9 as rows, the 15 letters as
// columns. A cell that is not empty is a class that exists. The rest of the window
// (choosing a name for the class being edited) grows around it.
#include <QDialog>

class QTableWidget;

namespace zenkora {

struct Texts;

class ClassNamePicker : public QDialog {
    Q_OBJECT
public:
    explicit ClassNamePicker(const Texts& tx, QWidget* parent = nullptr);

    QTableWidget* StringGrid1 = nullptr;
};

}  // namespace zenkora
