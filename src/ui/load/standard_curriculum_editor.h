#pragma once
// The state-standard curriculum editor: every subject's weekly hours for grades 1 to 9 as
// a grid with totals; a click on a cell opens the hours keypad beside it.
#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zenkora {

class HoursPopup;
class School;
struct Platform;

class StandardCurriculumEditor : public QDialog {
    Q_OBJECT
public:
    StandardCurriculumEditor(School& school, Platform& platform, QWidget* owner);

    // The keypad that sets the cells.
    void setKeypad(HoursPopup* keypad);

    // The cell the keypad sets, and whether the grid changed since it was saved.
    int dtsustun = 0, dtsqator = 0;
    uint8_t dtsuzgardi = 0;

    void dtsnitoldirish();  // the hour texts of every data cell from the subjects
    void dtsjami();         // every total
    void dtsnisaqlash();    // the grid back into the subjects
    // A click on a cell: the keypad sets that cell, and opens beside it on an hour cell.
    void openKeypadAt(int row, int column);
    // The subject rows in the given order, numbered from 1, as the subjects list shows them.
    void setSubjectRows(const QStringList& subjects);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* captionLabel = nullptr;
    QLabel* pictureLabel = nullptr;
    QToolButton* closeButton = nullptr;
    QGroupBox* hoursGroupBox = nullptr;
    QTableWidget* hoursGrid = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* exitButton = nullptr;

    // The subject a grid row is bound to by its name, 0 for none.
    int qatorFani(int row) const;
    int oxirgiQator() const;
    void katak(int column, int row, const QString& text);
    void qatorlarniQur();
    void keypadYopildi();
    void sinfUstunlariniMoslash();

    School& school_;
    Platform& platform_;
    HoursPopup* keypad_ = nullptr;
};

}  // namespace zenkora
