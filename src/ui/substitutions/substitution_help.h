#pragma once
// Where new substitutions come from: the add command of the substitutions page shows this
// note, since a substitution is entered on a lesson of the timetable.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace zenkora {

struct Platform;
class School;

class SubstitutionHelp : public QDialog {  // objectName "Form29"
    Q_OBJECT
public:
    SubstitutionHelp(const School& school, Platform* platform, QWidget* owner);
    void openOverOwner();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Platform* platform_;
    QPlainTextEdit* textView = nullptr;
    QPushButton* okButton = nullptr;
};

}  // namespace zenkora
