#pragma once
// The pupil editor: adds pupils to a class from a comma-separated list of names, all
// with the same profile, description, gender and birth date.
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace zenkora {

class MainWindow;
class School;

class PupilEditor : public QDialog {  // objectName "Form13"
    Q_OBJECT
public:
    explicit PupilEditor(QWidget* parent = nullptr);
    // The school it writes and the window that shows its messages.
    void setSchool(School* school, MainWindow* main);

    QComboBox* ComboBox3 = nullptr;  // the pupil's class

signals:
    // The pupil list is to show this class.
    void sinfniKursat(const QString& sinf);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();

    School* school_ = nullptr;
    MainWindow* main_ = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

}  // namespace zenkora
