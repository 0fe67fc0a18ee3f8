#pragma once
// The subject editor: adds subjects from a comma-separated list of names, changes one
// subject, or gives several subjects one difficulty and field.
#include <QDialog>

#include "ui/lists/editor_frame.h"
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

class StoredNumberBox;
class School;
class UserEdits;
struct Platform;
class WordListBox;

class SubjectEditor final : public QDialog {  // objectName "Form5"
    Q_OBJECT
public:
    // Owned by `owner`, the window it opens over; its sounds and messages are the platform's.
    SubjectEditor(School& school, Platform& platform, QWidget* owner);

    // Opened to add subjects: an empty name box.
    void openToAdd();
    // Opened to change the subjects of the selected rows (table indices, row order);
    // `shown` is the subject whose values the boxes show. One subject: its name may change.
    void openToChange(const std::vector<int>& fanlar, int shown);
    EditorMode mode() const { return mode_; }
    // The lines of the list entry dialog joined onto the name box; the first line taken
    // also gives the short name.
    void ruyxatniOlish(const QStringList& qatorlar);

signals:
    void qatorQushildi(int fan);                    // a subject was added
    void qatorUzgardi(int fan, const QString& eski);  // the row named `eski` shows subject `fan` now
    void sanoqUzgardi();                            // the subject count to the status bar
    void ruyxatSurandi();                           // the list button: open the list entry dialog
    void ruyxatniBushat();                          // the list entry dialog's text is done with

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK: adds the subjects named, or stores the one or several being changed.
    void saveSubjects();
    // Leaves without storing.
    void leave();
    // Back to add mode with an empty name box, and hidden.
    void closeAndReset();
    int message(const std::string& text, int kind, unsigned buttons, const std::vector<std::string>& captions);
    // Refuses, with a warning naming it, a name the document would store cut.
    bool nameFits();

    School& school_;
    Platform& platform_;
    EditorMode mode_ = EditorMode::adding;
    std::vector<int> fanlar_;
    // The fields the user edited in this opening: only these reach several subjects, and
    // only a field picked replaces one the list does not hold.
    UserEdits* edits_ = nullptr;

    QLabel* captionLabel = nullptr;
    QLineEdit* namesEdit = nullptr;
    QLineEdit* shortNameEdit = nullptr;
    StoredNumberBox* difficultySpin = nullptr;
    WordListBox* fieldCombo = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* leaveButton = nullptr;
    QToolButton* stripCloseButton = nullptr;
    QToolButton* listEntryButton = nullptr;
};

}  // namespace zenkora
