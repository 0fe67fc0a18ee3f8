#pragma once
// The lesson-transfer wizard's pick list of the new teacher. The rest of the wizard
// grows around it.
#include <QDialog>

class QComboBox;

namespace zenkora {

class TransferWizard : public QDialog {
    Q_OBJECT
public:
    explicit TransferWizard(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;  // the new teacher
};

}  // namespace zenkora
