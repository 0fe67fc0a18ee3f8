#include "ui/load/transfer_wizard.h"

#include <QComboBox>

#include "ui/widgets/frame_controls.h"

namespace zenkora {

TransferWizard::TransferWizard(QWidget* parent) : QDialog(parent) {
    setObjectName("Form24");
    ComboBox1 = comboBox(this, "ComboBox1", 160);
    ComboBox1->move(8, 8);
}

}  // namespace zenkora
