#pragma once
// The lesson editor: creates lessons (one for every class chosen in the class picker) and
// changes one lesson of the loads page. A lesson has a pairing rule and weekly hours, and
// one to three groups, each with its subject, teacher, rooms, forbidden neighbouring
// subject, position in the day and notebook flag. The engine checks and stores it.
#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/load/lesson_editor.h"
#include "engine/load/room_choice.h"
#include "ui/widgets/editor_mode.h"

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
class LessonClassPicker;
class RoomPicker;
struct Platform;

class LessonEditor : public QDialog {  // objectName "Form7"
    Q_OBJECT
public:
    enum Ustun { raqam = 0, fan = 1, ustoz = 2, xonalar = 3, taqiq = 4, urin = 5, daftar = 6, ustunlar = 7 };
    // Making new lessons (one per class chosen) or changing one lesson.

    LessonEditor(School& school, Platform& platform, QWidget* owner);
    // The pickers it opens; they are its own windows.
    void setPickers(LessonClassPicker* sinflar, RoomPicker* xonalar);
    // Asks before a change takes the lesson's placed half-hours out of the timetable: shows
    // the lesson's heading and the lines of what goes, and tells whether the user let it go.
    using ChangeConfirmation = std::function<bool(const QString& heading, const std::vector<std::string>& lines)>;
    void setConfirmation(ChangeConfirmation confirm) { confirmation_ = std::move(confirm); }

    // Opens for adding; `className` (the loads page's class filter) is chosen when it names a class.
    void openToAdd(const QString& className);
    // Opens for changing lesson `lesson`.
    void openToChange(int lesson);
    EditorMode mode() const { return mode_; }
    int currentLesson() const { return lesson_; }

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
    // The vacancy teacher added for this opening was taken back: the lists show it gone.
    void vacancyTeacherTakenBack();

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
    void takeBackUnusedVacancy();
    DarsLoyihasi draft() const;

    School& school_;
    Platform& platform_;
    LessonClassPicker* classPicker_ = nullptr;
    RoomPicker* roomPicker_ = nullptr;
    ChangeConfirmation confirmation_;
    EditorMode mode_ = EditorMode::adding;
    int lesson_ = 0;                    // the lesson being changed
    std::array<xone, 5> groupRooms_{};  // rooms of group rows 0..2
    QStringList teacherOrder_;          // the teachers as the lists page shows them
    bool teachersRebuilt_ = false;      // the teacher list was rebuilt for a subject
    bool roomPickerWaits_ = false;      // the room picker serves this window
    int roomsColumnBase_ = 0;           // the rooms column's width for "by hand"
    // The vacancy teacher this opening added so that it could be chosen, and the
    // document's changed flag from before: a closing that leaves it to no lesson takes it
    // back and leaves the document as it found it.
    struct AddedVacancy {
        int teacher = 0;
        uint8_t changedBefore = 0;
        bool lessonSaved = false;
    } addedVacancy_;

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
