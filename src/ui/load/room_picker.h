#pragma once
// The lesson editor's room picker: the rooms in a grid of five columns, "none" first.
// The room refill sizes the grid and this window to the number of rooms.
#include <QDialog>

class QTableWidget;

namespace zenkora {

class RoomPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int ustunlar = 5;

    explicit RoomPicker(QWidget* parent = nullptr);

    QTableWidget* StringGrid1 = nullptr;
};

}  // namespace zenkora
