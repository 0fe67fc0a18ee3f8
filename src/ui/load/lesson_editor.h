#pragma once
// The lesson editor's pick lists: the subject, the teacher and the forbidden neighbouring
// subject. The rest of the editor (groups, hours, rooms, storing lessons) grows around them.
#include <QDialog>

class QComboBox;

namespace zenkora {

class LessonEditor : public QDialog {
    Q_OBJECT
public:
    explicit LessonEditor(QWidget* parent = nullptr);

    QComboBox* ComboBox3 = nullptr;  // subject
    QComboBox* ComboBox4 = nullptr;  // teacher
    QComboBox* ComboBox6 = nullptr;  // forbidden neighbouring subject
};

}  // namespace zenkora
