#pragma once
// The room-choice window: the rooms in a grid of six columns, "none" first, coloured by
// whether each room is free at the picked slot. OK moves the picked lesson group into the
// room chosen, or refuses with the reason and stays open. The room refill sizes the grid
// and this window to the number of rooms.
#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zenkora {

class School;
struct Platform;

class RoomChoiceWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ustunlar = 6;

    RoomChoiceWindow(School& school, Platform& platform, QWidget* owner);

    // The user's swatch colours, read at every colouring; the standard colours
    // until they are given.
    void setSwatches(std::function<QColor(int shape)> swatch) { swatch_ = std::move(swatch); }

    // Opens the window over its owner for group `guruh` of lesson `dars` placed at
    // (kun, soat), halves `xaftaturi` (1 odd, 2 even, 3 both). The slot is kept as it is
    // now, whatever the grids show while the window is open.
    void chooseRoom(int dars, int guruh, int kun, int soat, int xaftaturi);

    // The rooms of the school after "none" (`none`), six to a row; the grid and the window
    // take the height of the rows.
    void setRooms(const QString& none, const QStringList& rooms);
    // Colours every room cell for the picked slot.
    void kataklarniBuyash();
    // The status line for the cell at (column, row): the state of the room there.
    void showRoomState(int column, int row);

signals:
    // The window closed, in any way: a room may have changed under the grids behind it.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The room columns as wide as the longest room name, and the window with them.
    void ustunlarniMoslash();
    // Moves the group into the room picked, or says why it cannot go there. With no room
    // picked since the window opened it only closes.
    void acceptRoom();
    // The cell of the room the group stands in now ("-" for none) becomes the current one.
    void showOwnRoom();

    QLineEdit *classField = nullptr, *pupilsField = nullptr, *teacherField = nullptr, *weekField = nullptr,
              *slotField = nullptr, *subjectField = nullptr;
    QLabel* roomStateLabel = nullptr;  // on up to two lines
    QTableWidget* roomGrid = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* exitButton = nullptr;

    School& school_;
    Platform& platform_;
    std::function<QColor(int shape)> swatch_;
    int dars_ = 0, guruh_ = 0, kun_ = 0, soat_ = 0, xaftaturi_ = 0;
    bool roomPicked_ = false;  // a cell was clicked or moved to since the window opened
};

}  // namespace zenkora
