#include "ui/load/copy_wizard.h"

#include <QListWidget>

namespace zenkora {

CopyWizard::CopyWizard(QWidget* parent) : QDialog(parent) {
    setObjectName("Form10");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(8, 8, 120, 240);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(136, 8, 120, 240);
    resize(264, 256);
}

}  // namespace zenkora
