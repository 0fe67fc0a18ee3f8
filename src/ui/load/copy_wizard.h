#pragma once
// The copy wizard's two class lists: the class copied from and the classes copied to.
// The rest of the wizard (what is copied, the copying itself) grows around them.
#include <QDialog>

class QListWidget;

namespace zenkora {

class CopyWizard : public QDialog {
    Q_OBJECT
public:
    explicit CopyWizard(QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;       // the class copied from
    QListWidget* CheckListBox1 = nullptr;  // the classes copied to, each with a check box
};

}  // namespace zenkora
