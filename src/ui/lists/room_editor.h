#pragma once
// The room editor: adds rooms from a comma-separated list of names, and gives one room or
// several the same seats and building (one room may also be renamed). Fewer seats take
// the room away from the lesson groups it no longer holds.
#include <QDialog>

#include "ui/lists/editor_frame.h"
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zenkora {

class StoredNumberBox;
class UserEdits;
class School;
struct Platform;

class RoomEditor final : public QDialog {  // objectName "Form6"
    Q_OBJECT
public:
    // Owned by `owner`, the window it opens over; its sounds and messages are the platform's.
    RoomEditor(School& school, Platform& platform, QWidget* owner);

    // Opened to add rooms: an empty name box; the seats and building boxes keep their last values.
    void openToAdd();
    // Opened to change the rooms of the selected rows (table indices, row order); `shown`
    // is the room whose seats and building the boxes show. One room: its name may change.
    void openToChange(const std::vector<int>& xonalar, int shown);
    EditorMode mode() const { return mode_; }
    // The lines of the list entry dialog joined onto the name box.
    void ruyxatniOlish(const QStringList& qatorlar);

signals:
    void qatorQushildi(int xona);                      // a room was added
    void qatorUzgardi(int xona, const QString& eski);  // the row named `eski` shows room `xona` now
    void sanoqUzgardi();                               // the room count to the status bar
    void ruyxatSurandi();                              // the list button: open the list entry dialog
    void ruyxatniBushat();                             // the list entry dialog's text is done with
    void yopildi();                                    // closed: the room pick lists are refilled

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK: adds the rooms named, or stores the one or several being changed.
    void saveRooms();
    // Leaves without storing: the name box emptied.
    void leave();
    // Back to add mode, closed.
    void closeAndReset();

    School& school_;
    Platform& platform_;
    EditorMode mode_ = EditorMode::adding;
    std::vector<int> xonalar_;
    // The seats and building reach the rooms only when the user edited them in this opening.
    UserEdits* edits_ = nullptr;

    QLabel* captionLabel = nullptr;
    QToolButton* stripCloseButton = nullptr;
    QLineEdit* namesEdit = nullptr;
    QToolButton* listEntryButton = nullptr;
    StoredNumberBox* seatsSpin = nullptr;
    StoredNumberBox* buildingSpin = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* leaveButton = nullptr;
};

}  // namespace zenkora
