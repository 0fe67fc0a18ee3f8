#pragma once
// The lesson-transfer wizard's pick list of the new teacher. The rest of the wizard
// grows around it.
#include <QDialog>

class QComboBox;

namespace zenkora {

class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;  // the new teacher
};

}  // namespace zenkora
