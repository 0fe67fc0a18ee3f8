#include "ui/lists/pupil_editor.h"

#include <QComboBox>

#include "ui/widgets/frame_controls.h"

namespace zenkora {

PupilEditor::PupilEditor(QWidget* parent) : QDialog(parent) {
    setObjectName("Form13");
    ComboBox3 = comboBox(this, "ComboBox3", 120);
    ComboBox3->move(8, 8);
}

}  // namespace zenkora
