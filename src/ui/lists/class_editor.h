#pragma once
// The class editor's controls that the settings drive: the daily-lesson bounds,
// the shift box and the two working-time grids they fill. The rest of the
// editor (picking names, storing classes) grows around them.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace zenkora {

class ClassNamePicker;
class MainWindow;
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
    QSpinBox* SpinEdit3 = nullptr;  // planned pupils
    QLineEdit* Memo1 = nullptr;     // the names picked or edited
    QToolButton* SpeedButton5 = nullptr;  // opens the picker
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // leave
    QTableWidget* StringGrid2 = nullptr;  // odd-week working time
    QTableWidget* StringGrid3 = nullptr;  // even-week working time

    // Both grids get the default working time of the chosen shift: a single
    // space is a working period, an empty cell is not.
    void ishvaqtinitoldirish();

    // The picker of class names this editor opens, and the window that shows its messages.
    void setPicker(ClassNamePicker* picker, MainWindow* main);

signals:
    void sinfQushildi(int sinf);
    void sanoqUzgardi();

public slots:
    // The settings window's shifts and lessons a day, as put in force or as shown.
    void navbatlarTasdiqlandi(int navbatsoni);
    void navbatlarKursatildi(int navbatsoni);
    void kupDarslarKursatildi(int darslar);
    void kupDarslarChegarasi(int darslar);
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit4Change();

private:
    void SpeedButton5Click();
    void Button1Click();
    School& school_;
    ClassNamePicker* picker_ = nullptr;
    MainWindow* main_ = nullptr;
};

}  // namespace zenkora
