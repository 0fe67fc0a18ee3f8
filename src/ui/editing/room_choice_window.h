#pragma once
// The room-choice window: the rooms in a grid of six columns, "none" first. The room
// refill sizes the grid and this window to the number of rooms; the rest of the window
// (choosing a free room for a placed lesson) grows around it.
#include <QDialog>

class QTableWidget;

namespace zenkora {

class RoomChoiceWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ustunlar = 6;

    explicit RoomChoiceWindow(QWidget* parent = nullptr);

    QTableWidget* StringGrid1 = nullptr;
};

}  // namespace zenkora
