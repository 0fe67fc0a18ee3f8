#pragma once
#include <QWidget>
#include <array>

#include "texts/texts.h"

class QComboBox;
class QFrame;
class QLabel;
class QStackedLayout;
class QTabBar;
class QToolButton;
class QTreeWidget;

namespace zenkora {

// The lists page of the main window: the toolbar, the pupil filter strip, the five
// reference lists (one shown at a time) and the tab set that chooses among them.
class ListsPage : public QWidget {
    Q_OBJECT
public:
    enum Varaq { sinflar = 0, fanlar = 1, xonalar = 2, ustozlar = 3, uquvchilar = 4 };

    ListsPage(const Texts& tx, QWidget* parent = nullptr);

    QWidget* Panel4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;   // add
    QToolButton* SpeedButton3 = nullptr;   // change
    QToolButton* SpeedButton2 = nullptr;   // delete
    QToolButton* SpeedButton11 = nullptr;  // print
    QToolButton* SpeedButton12 = nullptr;  // standard subjects
    QToolButton* SpeedButton43 = nullptr;  // the vacancy teacher
    QWidget* Panel2 = nullptr;             // the pupils' class filter strip
    QWidget* Panel13 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* previousClassButton = nullptr;  // objectName "UpDown2": the filter's previous entry
    QToolButton* nextClassButton = nullptr;      // objectName "UpDown1": its next entry
    QTreeWidget* sinflist = nullptr;
    QTreeWidget* fanlist = nullptr;
    QTreeWidget* xonalist = nullptr;
    QTreeWidget* ustozlist = nullptr;
    QTreeWidget* uquvchilist = nullptr;
    QTabBar* TabSet1 = nullptr;
    QTabBar* Tabcontrol1 = nullptr;  // the same tabs at the top, when the settings say so

    // The list of a tab.
    QTreeWidget* list(int tab) const;
    QTreeWidget* currentList() const;
    // Shows the list of a tab and arranges the toolbar for it.
    void showTab(int tab);
    // The tab whose list is shown: until a switch has shown the new one, the tab being left.
    int shownTab() const;

signals:
    // An arrow moved the pupil filter: the pupil list is to show its new choice.
    void filterStepped();

private:
    void stepFilter(int step);

    std::array<QTreeWidget*, 5> lists_{};
    QStackedLayout* stack_ = nullptr;
};

}  // namespace zenkora
