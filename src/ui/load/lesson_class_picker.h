#pragma once
// The lesson editor's class picker: grades 1..9 as rows and the 15 letters as columns;
// a cell names a class that exists ("5-A"). The rest of the window (choosing classes for
// a lesson) grows around it.
#include <QDialog>

class QTableWidget;

namespace zenkora {

struct Texts;

class LessonClassPicker : public QDialog {
    Q_OBJECT
public:
    explicit LessonClassPicker(const Texts& tx, QWidget* parent = nullptr);

    QTableWidget* StringGrid1 = nullptr;
};

}  // namespace zenkora
