#pragma once
// The class editor: adds a class for every name picked in the class-name picker, or
// gives the classes selected in the class list new settings, asking through the
// change-confirmation window before an edit takes placed lessons out of the timetable.
#include <QDialog>

#include "engine/lists/classes.h"
#include "ui/lists/editor_frame.h"
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zenkora {

class ChangeConfirmationWindow;
class ClassNamePicker;
class IshVaqtiAsboblari;
class School;
class StoredNumberBox;
class UserEdits;
struct Platform;

class ClassEditor : public QDialog {  // objectName "Form3"
    Q_OBJECT
public:
    // Owned by `owner`, the window it opens over; its sounds, cursors and messages are the platform's.
    ClassEditor(School& school, Platform& platform, QWidget* owner = nullptr);

    // The working-time tools of the two grids: pencils, copy buttons, the odd-equals-even box.
    IshVaqtiAsboblari* ishVaqti = nullptr;

    // The picker of class names this editor opens.
    void setPicker(ClassNamePicker* picker);
    void setConfirmation(ChangeConfirmationWindow* w) { tasdiq_ = w; }
    // Whether a row of the class list is selected: after OK the grids then go back to the default.
    std::function<bool()> qatorTanlangan;

    // Opened by the Add command.
    void openToAdd();
    // Opened for the classes named (in the list's row order); `shown` is the class whose
    // settings the controls show.
    void openToChange(const QStringList& nomlar, int shown);
    EditorMode mode() const { return mode_; }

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

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Both grids get the working time of the chosen shift and most lessons: the shown
    // class's own while both are its own, else the standard time. A single space is a
    // working period, an empty cell is not.
    void fillDefaultWorkingTime();
    void fewestLessonsChanged();
    void mostLessonsChanged();
    void shiftChanged();
    void openNamePicker();
    void storeClasses();
    void leave();
    void addPickedClasses();
    void changeEditedClasses();
    SinfMalumot enteredSettings() const;
    // What the user edited in this opening, to lay over each class being changed.
    SinfUzgarishi userChange() const;
    // A stroke or a number given to the shift or a bound, kept in the order made.
    void recordStep(const ClassEditStep& step);
    void recordNumber(const StoredNumberBox* box, std::optional<int> number);
    void restorePickerMarks();

    School& school_;
    Platform& platform_;
    ClassNamePicker* picker_ = nullptr;
    ChangeConfirmationWindow* tasdiq_ = nullptr;
    EditorMode mode_ = EditorMode::adding;
    QStringList nomlar_;  // the classes being edited
    // The settings of the class shown, while the editor is open to change classes: its
    // grids come back when the shift and the bound are put back to its own.
    std::optional<SinfMalumot> ochilgan_;
    // What the user did to the grids, the shift and the bounds in this opening, in order:
    // each class takes it from its own settings, as the same keys would act on it alone.
    std::vector<ClassEditStep> steps_;
    UserEdits* edits_ = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* windowCloseButton = nullptr;
    StoredNumberBox* fewestLessonsSpin = nullptr;  // a day
    StoredNumberBox* mostLessonsSpin = nullptr;    // a day, also the height of the shift band
    StoredNumberBox* shiftSpin = nullptr;
    StoredNumberBox* plannedPupilsSpin = nullptr;
    bool shiftsChoosable_ = false;  // the school has more than one shift
    QLineEdit* namesEdit = nullptr;  // the names picked or edited
    QToolButton* pickNamesButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* leaveButton = nullptr;
    QTableWidget* oddWeekGrid = nullptr;   // working time
    QTableWidget* evenWeekGrid = nullptr;
};

}  // namespace zenkora
