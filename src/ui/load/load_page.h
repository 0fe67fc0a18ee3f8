#pragma once
#include <QWidget>
#include <vector>

#include "engine/load/lesson_list.h"
#include "engine/school/school.h"
#include "texts/texts.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedLayout;
class QTabBar;
class QTableWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace zenkora {

struct Platform;

// The loads page of the main window: its toolbar with the lesson-list filter strip and
// the load-statement teacher strip, the three views (curriculum grid, lesson list, load
// statement; one shown at a time) and the tab set that chooses among them. The views are
// rebuilt from the school at every refill and keep nothing of their own.
class LoadPage : public QWidget {
    Q_OBJECT
public:
    enum Kurinish { reja_ = 0, darslar = 1, tarifikatsiya = 2 };

    LoadPage(const Texts& tx, QWidget* parent = nullptr);

    // The school the views show, the services for sounds and the busy cursor, and the
    // class and teacher last chosen, which the page shares with the timetable pages.
    void attach(School& school, Platform* platform, int& sinftanlov, int& ustoztanlov);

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
    QToolButton* UpDown4 = nullptr;  // the filter's previous entry
    QToolButton* UpDown3 = nullptr;  // its next entry
    QLabel* Label3 = nullptr;        // "Yuk.-"
    QLabel* Label4 = nullptr;        // the hours of the lessons listed
    QWidget* Panel16 = nullptr;      // load-statement teacher strip
    QComboBox* ComboBox9 = nullptr;
    QToolButton* UpDown14 = nullptr;  // previous teacher
    QToolButton* UpDown13 = nullptr;  // next teacher
    QTableWidget* reja = nullptr;
    QComboBox* ComboBox2 = nullptr;  // in-place hours editor of the curriculum grid, hidden
    QTreeWidget* syuk = nullptr;
    QTreeWidget* Tarifikatsiya = nullptr;
    QTabBar* TabSet2 = nullptr;
    QTabBar* TabControl2 = nullptr;  // the same views at the top, when the settings say so
    QTimer* Timer2 = nullptr;  // blinks the grouping switch's frame

    // The list context menu of the three views; entries 0..7 in the order of `menyuBandlari`,
    // then the separator, print and the hidden select-all.
    QMenu* PopupMenu1 = nullptr;
    QAction *Qoshish1 = nullptr, *Malumotnitaxrirlash1 = nullptr, *Yaratish2 = nullptr, *Ochirish1 = nullptr,
            *Nusxalash1 = nullptr, *Sozlash3 = nullptr, *ekshirish1 = nullptr, *Otkazish1 = nullptr,
            *Ajratgich1 = nullptr, *Chopetish3 = nullptr, *ozalash1 = nullptr;

    int kurinish() const;
    Guruhlash guruhlash() const;

    // Shows a view and lays its toolbar out (nothing is refilled).
    void showView(int view);
    void arrangeToolbar();

    // The view switch: shows the view, sets the toolbar, its hints and the context menu,
    // and fills the view (the lesson list starts grouped by class on the first class).
    void TabSet2Change(int view);
    // The grouping switch: "Sinf" -> "Ustoz" -> "Fan" -> "Sinf", with the matching filter.
    void Panel10Click();
    // Refills the lesson list for the visible filter's choice; returns the lessons listed.
    int darslarniTuldirish();
    // Rebuilds the load statement of the teacher ComboBox9 shows.
    void ComboBox9Change();
    // The curriculum grid's hour cells from the records, then its totals from the cells.
    void Button1Click();
    void rejanitoldirish();
    void rejajami();
    // The in-place hours editor: placed over a data cell when it is chosen; its value goes
    // to the cell, the record and the totals when it is chosen in the list or the editor
    // loses the focus.
    void rejaSelectCell(int row, int column);
    void ComboBox2Exit();
    // The filters' and the teacher list's step arrows.
    void UpDown4Click();
    void UpDown3Click();
    void UpDown14Click();
    void UpDown13Click();

    // Refills every view from the school: the curriculum cells and totals, the lesson list
    // and the load statement. For the windows that change lessons or the curriculum.
    void tuldirish();

    // True while the main window shows this page (the context menu's entries act only then).
    bool shown() const;

    // The distinct lesson numbers of the selected rows of the lesson list, top to bottom.
    std::vector<int> tanlanganDarslar() const;

    // Set to false by a command whose refill should play no sound; a refill sets it again.
    bool ovozli = true;

signals:
    // The count for status panel 1 ("Hammasi: N ta"), and a hint for panel 0.
    void sanoq(int count);
    void izoh(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void menyuniQurish();
    void menyuniKursat(int view);
    void tugmalarMatni(int view);
    void filtrniKursat(Guruhlash g);
    QComboBox* filtr() const;
    int rejaFani(int row) const;
    int rejaSinfi(int column) const;
    void rejaKataginiYozish();
    void rejaUslubi();
    QString izohMatni(QObject* control) const;

    std::vector<std::pair<QAction*, QToolButton*>> tugmasi_;  // the context menu's entries and their buttons
    QStackedLayout* stack_ = nullptr;
    const Texts& tx_;
    School* school_ = nullptr;
    Platform* platform_ = nullptr;
    int* sinftanlov_ = nullptr;
    int* ustoztanlov_ = nullptr;
    int fantanlov_ = 0;
    int tahrirQator_ = -1, tahrirUstun_ = -1;  // the cell the hours editor stands on
    int tuldirishlar_ = 0;                       // refills so far
    bool shapeYoniq_ = false;
};

}  // namespace zenkora
