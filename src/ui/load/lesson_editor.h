#pragma once
// The lesson editor: creates lessons (one for every class chosen in the class picker) and
// changes one lesson of the loads page. A lesson has a pairing rule and weekly hours, and
// one to three groups, each with its subject, teacher, rooms, forbidden neighbouring
// subject, position in the day and notebook flag. The engine checks and stores it.
#include <QDialog>
#include <QStringList>
#include <array>

#include "engine/load/lesson_editor.h"
#include "engine/load/room_choice.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zenkora {

class School;
class MainWindow;
class LessonClassPicker;
class ChangeConfirmationWindow;
class RoomPicker;
struct Platform;

class LessonEditor : public QDialog {  // objectName "Form7"
    Q_OBJECT
public:
    enum Ustun { raqam = 0, fan = 1, ustoz = 2, xonalar = 3, taqiq = 4, urin = 5, daftar = 6, ustunlar = 7 };

    LessonEditor(School& school, Platform& platform, MainWindow& owner);
    // The pickers it opens; they are its own windows.
    void setPickers(LessonClassPicker* sinflar, RoomPicker* xonalar);
    // Asks before a change takes the lesson's placed half-hours out of the timetable.
    void setConfirmation(ChangeConfirmationWindow* w) { tasdiq_ = w; }

    // Opens for adding; `sinf` (the loads page's class filter) is chosen when it names a class.
    void openToAdd(const QString& sinf);
    // Opens for changing lesson `dars`.
    void openToChange(int dars);
    int currentLesson() const { return joriydars_; }

    // The subject and forbidden-neighbour choosers offer "-" and these subjects, the
    // teacher chooser "-" and these teachers; nothing is chosen until the editor opens.
    void setSubjects(const QStringList& names);
    void setTeachers(const QStringList& names);
    // The forbidden-neighbour chooser shows "-" again, without acting on it.
    void resetForbiddenNeighbour();

signals:
    // Lessons were added or rewritten: the lesson list shows them again.
    void lessonsChanged();
    // No teacher bears either edition's vacancy name: the lists page adds the vacancy teacher now.
    void vacancyTeacherNeeded();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Columns as wide as their choosers' longest names.
    void fitColumnsToNames();
    void subjectChosen();
    void teacherChosen();
    void positionChosen();
    void forbiddenNeighbourChosen();
    void simultaneousToggled();
    void notebookToggled();
    void changeGroupCount(bool more);
    void showCurrentGroup();
    void saveAndCopy();
    void saveAndClose();
    void closeWithoutSaving();
    bool save();  // false when refused or not confirmed
    void openClassPicker();
    void classesPicked(const QString& matn, bool ok);
    void prepareToOpen();
    void openRoomPicker();

    void enableSaving();
    void addGroupRow(const QStringList& kataklar);
    void sizeGroupGrid();
    void paintGroupRows();
    int currentGroup() const;
    QString cell(int row, int column) const;
    void writeCell(int row, int column, const QString& text);
    void showRooms(const QString& text);
    void fitRoomsColumn();
    void rememberTeacherOrder();
    void restoreTeacherOrder();
    void clearForm();
    DarsLoyihasi draft() const;

    School& school_;
    Platform& platform_;
    MainWindow& main_;
    LessonClassPicker* sinfTanlagich_ = nullptr;
    RoomPicker* xonaTanlagich_ = nullptr;
    ChangeConfirmationWindow* tasdiq_ = nullptr;
    int taxrir_ = 0;
    int joriydars_ = 0;
    std::array<xone, 5> xonatanlov_{};  // rooms of group rows 0..2
    QStringList ustozTartibi_;          // the teachers as the lists page shows them
    bool ustozlarQurildi_ = false;      // the teacher list was rebuilt for a subject
    bool xonaKutilmoqda_ = false;       // the room picker serves this window
    int xonaUstuniAsosi_ = 0;           // the rooms column's width for "by hand"

    QLabel* titleLabel = nullptr;
    QLineEdit* classesEdit = nullptr;
    QComboBox* pairingCombo = nullptr;
    QLineEdit* groupCountEdit = nullptr;
    QCheckBox* simultaneousCheck = nullptr;  // the groups have their lessons at one time
    QGroupBox* groupsBox = nullptr;
    QTableWidget* groupGrid = nullptr;
    QLineEdit* roomsEdit = nullptr;
    QToolButton* pickRoomsButton = nullptr;
    QComboBox* subjectCombo = nullptr;
    QComboBox* teacherCombo = nullptr;
    QComboBox* forbiddenNeighbourCombo = nullptr;  // the subject that may not stand beside it
    QComboBox* positionCombo = nullptr;            // first or last in the day
    QCheckBox* notebookCheck = nullptr;
    QComboBox* hoursCombo = nullptr;  // the hours item of the week
    QPushButton* saveAndCopyButton = nullptr;
    QPushButton* saveAndCloseButton = nullptr;
    QPushButton* exitButton = nullptr;
};

}  // namespace zenkora
