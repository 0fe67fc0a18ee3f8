#pragma once
// The room picker: the rooms in a grid of five columns, "none" first. A plain click
// chooses one room and closes; a click with Ctrl adds or drops a room, up to five.
// The room refill sizes the grid and this window to the number of rooms.
//
// It serves whichever window opened it: that window keeps the rooms and the text field,
// and follows the signals below while it waits.
#include <QDialog>
#include <QStringList>

#include "engine/load/room_choice.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace zenkora {

class School;
struct Platform;

class RoomPicker : public QDialog {  // objectName "Form12"
    Q_OBJECT
public:
    static constexpr int ustunlar = 5;

    RoomPicker(School& school, Platform& platform, QWidget* owner);

    // Opens with the rooms already chosen over the window it serves: its owner, or the
    // window named (the transfer wizard borrows it while its owner is hidden).
    void openToPick(const std::vector<std::string>& tanlangan, QWidget* xizmat = nullptr);
    const std::vector<std::string>& chosen() const { return tanlov_.nomlar; }
    // The grid offers "none" and these rooms, and takes their number of rows.
    void setRooms(const QStringList& rooms);

signals:
    void roomsChanged(const QStringList& nomlar);  // after every click on a cell
    void textChosen(const QString& matn);          // the served text field's new text
    void closed();                                 // closed in any way

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressCell(int row, int column, bool ctrl);
    void confirm();
    void cancel();
    void buyash();
    void ulchash();

    School& school_;
    Platform& platform_;
    xone tanlov_;
    QPlainTextEdit* hintText = nullptr;
    QTableWidget* roomGrid = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

}  // namespace zenkora
