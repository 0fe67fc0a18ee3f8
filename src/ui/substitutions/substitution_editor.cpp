#include "ui/substitutions/substitution_editor.h"

#include <QComboBox>

#include "ui/widgets/frame_controls.h"

namespace zenkora {

SubstitutionEditor::SubstitutionEditor(QWidget* parent) : QDialog(parent) {
    setObjectName("Form28");
    ComboBox2 = comboBox(this, "ComboBox2", 160);
    ComboBox3 = comboBox(this, "ComboBox3", 160);
    ComboBox2->move(8, 8);
    ComboBox3->move(8, 40);
}

}  // namespace zenkora
