#pragma once
// The class editor's controls that the settings drive: the daily-lesson bounds,
// the shift box and the two working-time grids they fill. The rest of the
// editor (picking names, storing classes) grows around them.
#include <QDialog>

class QSpinBox;
class QTableWidget;

namespace zenkora {

class School;
class WindowSet;

class ClassEditor : public QDialog {
    Q_OBJECT
public:
    explicit ClassEditor(School& school, QWidget* parent = nullptr);
    // As one of the program's window set.
    explicit ClassEditor(WindowSet& w);

    QSpinBox* SpinEdit1 = nullptr;  // fewest lessons a day
    QSpinBox* SpinEdit2 = nullptr;  // most lessons a day, also the height of the shift band
    QSpinBox* SpinEdit4 = nullptr;  // shift
    QTableWidget* StringGrid2 = nullptr;  // odd-week working time
    QTableWidget* StringGrid3 = nullptr;  // even-week working time

    // Both grids get the default working time of the chosen shift: a single
    // space is a working period, an empty cell is not.
    void ishvaqtinitoldirish();

public slots:
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit4Change();

private:
    School& school_;
};

}  // namespace zenkora
