#include "ui/load/room_picker.h"

#include <QTableWidget>

#include "ui/mainwindow/pick_lists.h"

namespace zenkora {

RoomPicker::RoomPicker(QWidget* parent) : QDialog(parent) {
    setObjectName("Form12");
    StringGrid1 = tanlashJadvali(this, "StringGrid1", 1, ustunlar);
    StringGrid1->setGeometry(8, 40, ustunlar * 90 + 2, 27);
    resize(StringGrid1->width() + 16, 154);
}

}  // namespace zenkora
