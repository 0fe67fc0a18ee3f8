#pragma once
// The pupil editor's class pick list. The rest of the editor (the pupil's fields,
// storing pupils) grows around it.
#include <QDialog>

class QComboBox;

namespace zenkora {

class PupilEditor : public QDialog {
    Q_OBJECT
public:
    explicit PupilEditor(QWidget* parent = nullptr);

    QComboBox* ComboBox3 = nullptr;  // the pupil's class
};

}  // namespace zenkora
