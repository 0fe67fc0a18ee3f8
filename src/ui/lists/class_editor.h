#pragma once
// The class editor: adds a class for every name picked in the class-name picker, or
// gives the classes selected in the class list new settings, asking through the
// change-confirmation window before an edit takes placed lessons out of the timetable.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace zenkora {

class ChangeConfirmationWindow;
class ClassNamePicker;
class IshVaqtiAsboblari;
class MainWindow;
class School;
class WindowSet;
struct SinfMalumot;

class ClassEditor : public QDialog {  // objectName "Form3"
    Q_OBJECT
public:
    explicit ClassEditor(School& school, QWidget* parent = nullptr);
    // As one of the program's window set.
    explicit ClassEditor(WindowSet& w);

    QLabel* Panel2 = nullptr;       // caption strip
    QToolButton* SpeedButton7 = nullptr;  // close button on the strip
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
    IshVaqtiAsboblari* ishVaqti = nullptr;  // pencils, copies, "Toq=Juft" (CheckBox1)

    // Both grids get the default working time of the chosen shift: a single
    // space is a working period, an empty cell is not.
    void ishvaqtinitoldirish();

    // The picker of class names this editor opens, and the window that shows its messages.
    void setPicker(ClassNamePicker* picker, MainWindow* main);
    void setConfirmation(ChangeConfirmationWindow* w) { tasdiq_ = w; }
    // Whether a row of the class list is selected: after OK the grids then go back to the default.
    std::function<bool()> qatorTanlangan;

    // Opened by the Add command.
    void qushish();
    // Opened for the classes named (in the list's row order); `joriy` is the class whose
    // settings the controls show.
    void sinfniozgartirish(const QStringList& nomlar, int joriy);
    int taxrir() const { return taxrir_; }

signals:
    void sinfQushildi(int sinf);
    void sinfUzgardi(int sinf, const QString& nomi);  // the row of this name shows class `sinf` now
    void sanoqUzgardi();
    void yopildi();  // the class pick lists are refilled

public slots:
    // The settings window's shifts and lessons a day, as put in force or as shown.
    void navbatlarTasdiqlandi(int navbatsoni);
    void navbatlarKursatildi(int navbatsoni);
    void kupDarslarKursatildi(int darslar);
    void kupDarslarChegarasi(int darslar);
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit4Change();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SpeedButton5Click();
    void Button1Click();
    void Button2Click();
    void qushishQadami();
    void uzgartirishQadami();
    SinfMalumot malumot() const;
    void belgilarniQaytarish();
    School& school_;
    ClassNamePicker* picker_ = nullptr;
    MainWindow* main_ = nullptr;
    ChangeConfirmationWindow* tasdiq_ = nullptr;
    int taxrir_ = 0;
    QStringList nomlar_;  // the classes being edited
};

}  // namespace zenkora
