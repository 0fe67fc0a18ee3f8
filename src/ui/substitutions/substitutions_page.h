#pragma once
#include <QWidget>

#include "engine/school/school.h"

class QComboBox;
class QFrame;
class QToolButton;
class QTreeWidget;

namespace zenkora {

class MainWindow;

// The substitutions page of the main window: a tab control framing the toolbar, the
// teacher filter strip and the substitution list, with the page's commands.
class SubstitutionsPage : public QWidget {
    Q_OBJECT
public:
    SubstitutionsPage(School& school, MainWindow* owner);

    // Refills the list from the table under the teacher filter; returns the rows shown.
    int ComboBox7Change();

    void SpeedButton46Click();  // add: where substitutions are entered
    void SpeedButton47Click();  // change the selected record
    void SpeedButton48Click();  // delete the selected records
    void UpDown12Click();       // previous teacher
    void UpDown11Click();       // next teacher

    QWidget* TabControl3 = nullptr;
    QWidget* Panel12 = nullptr;
    QToolButton* SpeedButton46 = nullptr;  // add
    QToolButton* SpeedButton47 = nullptr;  // change
    QToolButton* SpeedButton48 = nullptr;  // delete
    QToolButton* SpeedButton49 = nullptr;  // print
    QWidget* Panel14 = nullptr;  // teacher filter strip
    QWidget* Panel15 = nullptr;
    QFrame* Shape7 = nullptr;
    QToolButton* UpDown12 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QToolButton* UpDown11 = nullptr;
    QTreeWidget* zamenlist = nullptr;

    // The hidden column holding the record number of a row.
    static constexpr int sekret = 8;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zamenlistColumnClick(int ustun);
    void qatorlarniRaqamlash();
    void ogohlantirish(const std::string& matn);

    School& school_;
    MainWindow* owner_;
    int saralashUstuni_ = -1;
    bool teskari_ = false;
};

}  // namespace zenkora
