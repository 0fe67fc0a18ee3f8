#include "ui/editing/room_choice_window.h"

#include <QTableWidget>

#include "ui/mainwindow/pick_lists.h"

namespace zenkora {

RoomChoiceWindow::RoomChoiceWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("Form22");
    StringGrid1 = tanlashJadvali(this, "StringGrid1", 1, ustunlar);
    StringGrid1->setGeometry(8, 96, ustunlar * 80 + 2, 23);
    resize(StringGrid1->width() + 16, 229);
}

}  // namespace zenkora
