#pragma once
#include <QWidget>

#include "texts/texts.h"

class QComboBox;
class QFrame;
class QPushButton;
class QStackedLayout;
class QTabBar;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace zenkora {

// The loads page of the main window: its toolbar with the lesson-list filter strip and
// the load-statement teacher strip, the three views (curriculum grid, lesson list, load
// statement; one shown at a time) and the tab set that chooses among them.
class LoadPage : public QWidget {
    Q_OBJECT
public:
    enum Kurinish { reja_ = 0, darslar = 1, tarifikatsiya = 2 };

    LoadPage(const Texts& tx, QWidget* parent = nullptr);

    QWidget* Panel5 = nullptr;
    QToolButton* SpeedButton4 = nullptr;   // add a lesson
    QToolButton* SpeedButton5 = nullptr;   // change a lesson
    QToolButton* SpeedButton6 = nullptr;   // clear / delete
    QToolButton* SpeedButton7 = nullptr;   // copy
    QToolButton* SpeedButton8 = nullptr;   // check
    QToolButton* SpeedButton10 = nullptr;  // print
    QToolButton* SpeedButton13 = nullptr;  // create
    QToolButton* SpeedButton44 = nullptr;  // transfer
    QWidget* Panel1 = nullptr;             // lesson-list filter strip
    QWidget* Panel11 = nullptr;
    QFrame* Shape2 = nullptr;
    QPushButton* Panel10 = nullptr;  // grouping switch: "Sinf", "Ustoz" or "Fan"
    QFrame* Shape3 = nullptr;
    QComboBox* Comsinf = nullptr;
    QComboBox* Comustoz = nullptr;
    QComboBox* Comfan = nullptr;
    QWidget* Panel16 = nullptr;  // load-statement teacher strip
    QComboBox* ComboBox9 = nullptr;
    QTableWidget* reja = nullptr;
    QComboBox* ComboBox2 = nullptr;  // in-place hours editor of the curriculum grid, hidden
    QTreeWidget* syuk = nullptr;
    QTreeWidget* Tarifikatsiya = nullptr;
    QTabBar* TabSet2 = nullptr;

    // Shows a view and lays its toolbar out.
    void showView(int view);
    void arrangeToolbar();

private:
    QStackedLayout* stack_ = nullptr;
    const Texts& tx_;
};

}  // namespace zenkora
