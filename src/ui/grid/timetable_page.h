#pragma once
#include <QWidget>

#include "texts/texts.h"

class QComboBox;
class QHeaderView;
class QLabel;
class QSplitter;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace zenkora {

// The timetable page of the main window: the notebook of four sub-pages (classes,
// teachers, rooms, the whole school). Each sub-page has its toolbar strip with a chooser,
// its week grid and, for classes and teachers, the list of lessons below the grid.
class TimetablePage : public QWidget {
    Q_OBJECT
public:
    enum Sahifa { sinflar = 0, ustozlar = 1, xonalar = 2, maktab = 3 };

    TimetablePage(const Texts& tx, QWidget* parent = nullptr);

    QTabWidget* TabbedNotebook2 = nullptr;

    // Classes.
    QWidget* Panel6 = nullptr;
    QToolButton *SpeedButton19 = nullptr, *SpeedButton16 = nullptr, *SpeedButton26 = nullptr,
                *SpeedButton27 = nullptr, *SpeedButton20 = nullptr, *SpeedButton36 = nullptr,
                *SpeedButton37 = nullptr, *SpeedButton28 = nullptr, *SpeedButton17 = nullptr;
    QToolButton *UpDown6 = nullptr, *UpDown5 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QTableWidget* sinfr = nullptr;
    QTreeWidget* sinfj = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTabBar* TabControl4 = nullptr;

    // Teachers.
    QWidget* Panel3 = nullptr;
    QToolButton *SpeedButton29 = nullptr, *SpeedButton31 = nullptr, *SpeedButton32 = nullptr,
                *SpeedButton30 = nullptr, *SpeedButton38 = nullptr, *SpeedButton39 = nullptr,
                *SpeedButton33 = nullptr, *SpeedButton18 = nullptr;
    QToolButton *UpDown8 = nullptr, *UpDown7 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QTableWidget* ustozr = nullptr;
    QTreeWidget* ustozj = nullptr;
    QSplitter* Splitter2 = nullptr;
    QTabBar* TabControl5 = nullptr;

    // Rooms.
    QToolButton *SpeedButton50 = nullptr, *SpeedButton51 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QTableWidget* xonar = nullptr;
    QTabBar* TabSet5 = nullptr;

    // The whole school.
    QToolButton *SpeedButton25 = nullptr, *SpeedButton40 = nullptr, *SpeedButton41 = nullptr,
                *SpeedButton42 = nullptr, *SpeedButton45 = nullptr;
    QComboBox* ComboBox6 = nullptr;  // rows: teachers or classes
    QComboBox* ComboBox3 = nullptr;  // shift
    QHeaderView* HeaderControl1 = nullptr;
    QTableWidget* umumiyr = nullptr;

    // Writes the day and period headers of the three week grids.
    void writeGridHeaders(const Texts& tx);

private:
    QWidget* classOrTeacherPage(const Texts& tx, bool teachers);
    QWidget* roomPage(const Texts& tx);
    QWidget* schoolPage(const Texts& tx);
};

}  // namespace zenkora
