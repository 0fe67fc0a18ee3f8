#pragma once
// The lesson editor's class picker: grades 1..9 as rows and the 15 letters as columns;
// a cell names a class that exists ("5-A"). Adding, any number of classes are chosen
// (a grade or letter header toggles its row or column); changing, exactly one.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "engine/load/class_picker.h"

class QTableWidget;

namespace zenkora {

class School;
struct Platform;

class LessonClassPicker : public QDialog {  // objectName "Form11"
    Q_OBJECT
public:
    LessonClassPicker(School& school, Platform& platform, QWidget* owner);

    // The cells from the class table; a choice whose class is gone is dropped.
    void refresh();
    // Opens over the editor; `single`: one class only (the editor changes a lesson).
    void openToPick(bool single);
    // Chooses the class named, when a cell has it.
    bool choose(const std::string& nomi);
    void clearChoice();
    // The chosen classes, grade by grade and letter by letter.
    std::vector<std::string> chosen() const { return tanlagich_.tanlanganlar(); }
    QString fieldText() const;
    // Every cell of grades 1..9 is emptied, then names its class ("5-A", from the headings'
    // first characters) where `exists(grade, letter)` says the class editor marks one.
    void nameClasses(const std::function<bool(int grade, int letter)>& exists);
    // Grades 1..9 name no class.
    void clearClassNames();

signals:
    // The class field's new text: by "Ok" (`ok`), and at once by a click while changing.
    void fieldChosen(const QString& matn, bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressCell(int row, int column);
    void confirm();
    void cancel();
    void buyash();

    School& school_;
    Platform& platform_;
    SinfTanlagich tanlagich_;
    bool yakka_ = false;
    QTableWidget* classGrid = nullptr;
};

}  // namespace zenkora
