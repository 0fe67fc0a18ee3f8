#pragma once
// The pupil editor: adds pupils to a class from a comma-separated list of names, all
// with the same profile, description, gender and birth date, or changes one pupil.
#include <QDialog>
#include <string>

#include "ui/lists/editor_frame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

class DateBox;
class School;
class WordListBox;
struct Platform;

class PupilEditor : public QDialog {  // objectName "Form13"
    Q_OBJECT
public:
    // Writes the pupils of `school`; owned by `owner`, the window it opens over; its
    // sounds and messages are the platform's.
    PupilEditor(School& school, Platform& platform, QWidget* owner = nullptr);

    // Opened to add pupils: the class box keeps the class chosen last.
    void openToAdd();
    // Opened to change pupil `slot` of class `c`; false, with nothing shown, when there is none.
    bool openToChange(int c, int slot);
    EditorMode mode() const { return mode_; }
    // The class box shows class `sinf`, or its first class for an empty name.
    void sinfniTanla(const QString& sinf);
    // The lines of the list entry dialog joined onto the name box.
    void ruyxatniOlish(const QStringList& qatorlar);
    // The class box's entries, in the order given; none of them chosen.
    void setClassNames(const QStringList& names);

signals:
    // The pupil list is to show this class.
    void sinfniKursat(const QString& sinf);
    void ruyxatSurandi();   // the list button: open the list entry dialog
    void ruyxatniBushat();  // the list entry dialog's text is done with

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void storePupils();
    void leave();
    void clearAndClose();
    // The name the changed pupil holds now; empty when there is none.
    std::string changedPupilName() const;

    School& school_;
    Platform& platform_;
    EditorMode mode_ = EditorMode::adding;
    int changedClass_ = 0;  // the changed pupil: its class
    int changedSlot_ = 0;   // and its number in the class
    QComboBox* classCombo = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* windowCloseButton = nullptr;
    QToolButton* nameListButton = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    WordListBox* profileCombo = nullptr;
    WordListBox* genderCombo = nullptr;
    DateBox* birthDatePicker = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* leaveButton = nullptr;
    QLabel* rowLabels_[6] = {};
};

}  // namespace zenkora
