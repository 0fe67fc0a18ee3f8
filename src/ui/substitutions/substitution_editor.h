#pragma once
// The substitution editor's pick lists of the new subject and the new room. The rest of
// the editor grows around them.
#include <QDialog>

class QComboBox;

namespace zenkora {

class SubstitutionEditor : public QDialog {
    Q_OBJECT
public:
    explicit SubstitutionEditor(QWidget* parent = nullptr);

    QComboBox* ComboBox2 = nullptr;  // the new subject
    QComboBox* ComboBox3 = nullptr;  // the new room
};

}  // namespace zenkora
