#pragma once
// The teacher editor: adds a teacher for every name of its comma-separated name box, or
// changes the one teacher chosen in the teacher list, asking through the
// change-confirmation window before an edit takes placed lessons out of the timetable.
#include <QDialog>
#include <QStringList>
#include <array>

#include "ui/lists/editor_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace zenkora {

class StoredNumberBox;
class ChangeConfirmationWindow;
class DateBox;
class IshVaqtiAsboblari;
class School;
class WordListBox;
struct Platform;
struct UstozMalumot;

class TeacherEditor : public QDialog {  // objectName "Form4"
    Q_OBJECT
public:
    // Owned by `owner`, the window it opens over; its sounds, cursors and messages are the platform's.
    TeacherEditor(School& school, Platform& platform, QWidget* owner = nullptr);

    // The window that confirms removals.
    void setConfirmation(ChangeConfirmationWindow* confirmation) { tasdiq_ = confirmation; }

    // Opened by the Add command: every working day fully working, the pick lists on their
    // first item, "Toq=Juft" ticked.
    void openToAdd();
    // Opened for teacher `t` (the current row of the teacher list).
    void openToChange(int t);
    // The list entry dialog's lines joined onto the name box.
    void ruyxatniOlish(const QStringList& qatorlar);
    EditorMode mode() const { return mode_; }

    // The settings window's working days as shown: which methodical days can be chosen.
    void ishKunlariKursatildi(int kunlar);

    // The working-time grids' pencils and copies; the wiring gives them their colours.
    IshVaqtiAsboblari* ishVaqti = nullptr;

    // The subject and room pick lists refilled: "-" first, then the names as given; no
    // subject is chosen, the room list shows "-".
    void setSubjects(const QStringList& names);
    void setRooms(const QStringList& names);
    // The main-subject list back on "-".
    void clearSubject();

signals:
    void qatorQushildi(int ustoz);
    void qatorUzgardi(int ustoz, const QString& eski);  // the row named `eski` shows teacher `ustoz` now
    void sanoqUzgardi();  // the teacher count to the status bar
    void yopildi();       // the teacher pick lists are refilled
    void ruyxatKiritish();  // the list entry dialog is asked for
    void ruyxatniBushat();  // the list entry dialog's text is done with

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK: adds the teachers named, or stores the one being changed.
    void saveTeachers();
    // Leaves without storing: the name boxes emptied, the window closed.
    void leave();
    bool addTeachers();
    bool changeTeacher();
    // A change of a methodical-day box, ticked or not, makes the whole day working again.
    void makeDayWorking(int kun);
    void clearPersonalPage();
    UstozMalumot enteredData() const;
    int message(const std::string& text, int kind, unsigned buttons, const std::vector<std::string>& captions);

    QLabel* captionLabel = nullptr;
    QToolButton* stripCloseButton = nullptr;
    QTabWidget* pageTabs = nullptr;  // main data, personal data
    QLineEdit* namesEdit = nullptr;
    QToolButton* listEntryButton = nullptr;
    QLineEdit* positionEdit = nullptr;
    QComboBox* subjectCombo = nullptr;  // main subject
    QComboBox* roomCombo = nullptr;     // own room
    QCheckBox* gapsAllowedCheckBox = nullptr;
    std::array<QCheckBox*, 7> methodicalDayCheckBoxes{};  // 1..6: Monday..Saturday; element 0 unused
    QTableWidget* oddWeekGrid = nullptr;
    QTableWidget* evenWeekGrid = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* houseNumberEdit = nullptr;
    WordListBox* genderCombo = nullptr;
    DateBox* birthDatePicker = nullptr;
    QLineEdit* nationalityEdit = nullptr;
    WordListBox* educationCombo = nullptr;
    QLineEdit* schoolFinishedEdit = nullptr;
    QLineEdit* yearFinishedEdit = nullptr;
    StoredNumberBox* yearsOfWorkSpin = nullptr;
    QLineEdit* homePhoneEdit = nullptr;
    QLineEdit* mobilePhoneEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QPlainTextEdit* descriptionEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* leaveButton = nullptr;

    School& school_;
    Platform& platform_;
    ChangeConfirmationWindow* tasdiq_ = nullptr;
    EditorMode mode_ = EditorMode::adding;
    int changed_ = 0;  // the teacher being changed
    // The main subject and room as stored, and the pick-list items that showed them: kept
    // while those items stay chosen, even where a name would resolve to another record.
    struct KeptChoice {
        int item = -1;
        int stored = 0;
    };
    KeptChoice keptSubject_, keptRoom_;
};

}  // namespace zenkora
