#include "ui/load/lesson_editor.h"

#include <QComboBox>

#include "ui/widgets/frame_controls.h"

namespace zenkora {

LessonEditor::LessonEditor(QWidget* parent) : QDialog(parent) {
    setObjectName("Form7");
    ComboBox3 = comboBox(this, "ComboBox3", 160);
    ComboBox4 = comboBox(this, "ComboBox4", 160);
    ComboBox6 = comboBox(this, "ComboBox6", 160);
    ComboBox3->move(8, 8);
    ComboBox4->move(8, 40);
    ComboBox6->move(8, 72);
}

}  // namespace zenkora
