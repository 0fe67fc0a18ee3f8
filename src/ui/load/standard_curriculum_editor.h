#pragma once
// The state-standard curriculum editor: every subject's weekly hours for grades 1 to 9 as
// a grid with totals; a click on a cell opens the hours keypad beside it.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zenkora {

class HoursPopup;
class WindowSet;

class StandardCurriculumEditor : public QDialog {
    Q_OBJECT
public:
    StandardCurriculumEditor(WindowSet& windows, QWidget* owner);

    // The keypad that sets the cells.
    void setKeypad(HoursPopup* keypad);

    // The cell the keypad sets, and whether the grid changed since it was saved.
    int dtsustun = 0, dtsqator = 0;
    uint8_t dtsuzgardi = 0;

    void dtsnitoldirish();  // the hour texts of every data cell from the subjects
    void dtsjami();         // every total
    void dtsnisaqlash();    // the grid back into the subjects
    void StringGrid1MouseUp(int row, int column);

    QLabel* Panel3 = nullptr;  // caption strip
    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button2 = nullptr;  // "Saqlash"
    QPushButton* Button1 = nullptr;  // "Chiqish"

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The subject a grid row is bound to by its name, 0 for none.
    int qatorFani(int row) const;
    int oxirgiQator() const;
    void katak(int column, int row, const QString& text);
    void qatorlarniQur();
    void keypadYopildi();
    void sinfUstunlariniMoslash();

    WindowSet& windows_;
    HoursPopup* keypad_ = nullptr;
};

}  // namespace zenkora
