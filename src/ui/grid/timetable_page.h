#pragma once
#include <QColor>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "engine/editing/move_row_state.h"
#include "engine/school/school.h"
#include "texts/texts.h"
#include "ui/grid/cell_painter.h"
#include "ui/grid/grid_drag.h"

class QComboBox;
class QHeaderView;
class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QEvent;
class QSplitter;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace zenkora {

class CursorSlots;

// The timetable page of the main window: the notebook of four sub-pages (classes,
// teachers, rooms, the whole school). Each sub-page has its toolbar strip with a chooser,
// its week grid and, for classes and teachers, the list of lessons below the grid.
class TimetablePage : public QWidget {
    Q_OBJECT
public:
    enum Sahifa { sinflar = 0, ustozlar = 1, xonalar = 2, maktab = 3 };

    TimetablePage(const Texts& tx, QWidget* parent = nullptr);

    // Gives the pages the school they show and the cursor slots the drag verdict sets.
    void attach(School& school, CursorSlots* cursors);
    // The colours window's swatch colours (Shape2..Shape11), read at every paint; the
    // standard colours until it is given.
    void setSwatches(std::function<QColor(int)> swatch) { swatch_ = std::move(swatch); }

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
    QToolButton *UpDown10 = nullptr, *UpDown9 = nullptr;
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
    QMenu* PopupMenu4 = nullptr;
    QAction *Xonalarniberkitish1 = nullptr, *Xonalarnikorsatish1 = nullptr, *axrirlash1 = nullptr;

    // The lesson popup menu of the class and teacher grids.
    QMenu* PopupMenu2 = nullptr;
    QAction *Ochirish2 = nullptr, *Xonanialmashtirish1 = nullptr, *Darsniqotirish1 = nullptr,
            *Darsniboshatirsh1 = nullptr, *Almashtirish1 = nullptr;

    // Writes the day and period headers of the three week grids.
    void writeGridHeaders(const Texts& tx);
    // The day columns of the three week grids are `katakeni` wide, or as much wider as a
    // day's labels need to show whole.
    void setDayWidth(int katakeni);
    // Widens each day column of `grid` from the day width to what its labels need.
    void fitDayColumns(QTableWidget* grid);

    // The class and teacher pages.
    void ComboBox4Change();
    void ComboBox5Change();
    void TabControl4Change(int index);
    void TabControl5Change(int index);
    void UpDown5Click();
    void UpDown6Click();
    void UpDown7Click();
    void UpDown8Click();
    // Selects every row of the side list in turn, each selection running its handler.
    void sinfjtanlash();
    void ustozjtanlash();
    // Shows on `grid` (sinfr or ustozr) where group `guruh` of lesson `dars` may go, until
    // the overlay is switched off; on any other grid nothing is shown.
    void imkoniyatlarnichizish(QTableWidget* grid, int dars, int guruh);
    void overlayniUchirish();
    // The drag-over verdict for the cell of `grid` under `pos` (viewport coordinates):
    // sets the cursor slot and the status text. Returns the half kind or 0.
    int darsniquyishmumkinmi(QTableWidget* grid, QPoint pos);
    // The lesson picked by the last press on the class or teacher grid, and where.
    struct Tanlangan {
        const QTableWidget* grid = nullptr;
        int dars = 0, guruh = 0, xafta = 0, kun = 0, soat = 0, bosishy = 0;
        bool bor() const { return grid && dars != 0 && guruh != 0; }
    };
    Tanlangan tanlangan;
    // The popup commands on the picked lesson.
    void Ochirish2Click();
    void darsniQulflashClick(bool qulf);
    // The lock and clear buttons of the class and teacher pages.
    void sinfniQulflashClick(bool qulf);
    void ustozniQulflashClick(bool qulf);
    void SpeedButton20Click();
    void SpeedButton30Click();
    // Asks a yes/no question (the main window's message dialog); true for the first button.
    void setSavol(std::function<bool(const std::string&)> savol) { savol_ = std::move(savol); }
    // The room page.
    void ComboBox8Change();
    void TabSet5Change(int index);
    void UpDown9Click();
    void UpDown10Click();
    // The school overview.
    void ComboBox3Change();
    void ComboBox6Change();
    void HeaderControl1SectionResize(int section);
    void umumiyrSelectCell(int row);
    void umumiyrDblClick();
    void Xonalarniberkitish1Click();
    void Xonalarnikorsatish1Click();
    // The expand buttons of all four pages.
    void SpeedButton17Click();
    // The timetable notebook's page switch, with the class and teacher last chosen.
    void TabbedNotebook2Change(int page, int sinftanlov, int ustoztanlov);

    // Window state of the pages.
    int joriysinf = 0, joriyustoz = 0, joriyxona = 0;
    int sinftanlov = 0, ustoztanlov = 0;
    std::array<std::pair<int, int>, 7> kunmurakkablik{};  // days 1..6, odd and even sums
    int umumiydarslar = 0;    // periods a day on the overview
    int umumiyBoshi = 1;      // the overview's first period
    bool xonalarKurinadi = false;  // the overview's room switch
    GridDrag drag;

    // The six state colours as the colours window holds them now.
    HolatRanglari holatRanglari() const;
    QColor swatch(int shape) const;

signals:
    void statusText(int panel, const QString& text);
    void sinfTanlandi(int sinf);
    void ustozTanlandi(int ustoz);
    // The popup commands that open windows of their own, on the picked lesson; `xafta` is
    // the week half the press picked (1 odd, 2 even, 3 both when the lesson fills the slot).
    void roomChoiceRequested(int dars, int guruh, int kun, int soat, int xafta);
    void substitutionRequested(int dars, int guruh, int kun, int soat, int xafta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void sinfSahifasi(bool barchaKunlar);
    void ustozSahifasi(bool ruyxatdan);
    void sinfRuyxati();
    void ustozRuyxati(const std::vector<int>& darslar);
    void qatorlarniQush(QTreeWidget* list, int dars, int raqam);
    void xonaSahifasi();
    void umumiyQatorlari();
    void umumiyUstunKengliklari(int P);
    bool sinfKatak(int row, int column, KatakRasmi& r);
    bool ustozKatak(int row, int column, KatakRasmi& r);
    bool xonaKatak(int row, int column, KatakRasmi& r);
    bool umumiyKatak(int row, int column, KatakRasmi& r);
    void ruyxatTanlandi(QTreeWidget* list);
    void ruyxatdanSudrashBoshlandi(QTreeWidget* list, QPoint pos);
    void ruyxatdanSudrash(QPoint globalPos);
    // A side list lost the keyboard to another control: its row is no longer picked.
    void ruyxatdanChiqildi(QTreeWidget* list);
    void kunSarlavhalari(int oxirgiKun);
    int ustozByName(const QString& name) const;
    int sinfByName(const QString& name) const;
    void repaintGrid(QTableWidget* grid);
    // The cell pressed on the grid above `list` while the button is held there, else none.
    std::optional<BosilganJoy> bosilganJoy(const QTreeWidget* list) const;
    // Drag and drop on the grids, and the popup menu.
    void tashlashniUlash();
    void popupniQurish();
    bool gridHodisasi(QTableWidget* grid, QEvent* event);
    void gridBosildi(QTableWidget* grid, QMouseEvent* e);
    void okniUchirish(int quyilganXafta);
    void gridQuyildi(QTableWidget* grid, QPoint pos);
    void ruyxatdanTashlash(QTreeWidget* list, QPoint globalPos);
    void popupniTayyorlash(QTableWidget* grid);
    void sahifaniYangilash(const QTableWidget* grid);
    void quyilgandanKeyin(const QTableWidget* grid);

    School* school_ = nullptr;
    CursorSlots* cursors_ = nullptr;
    std::function<QColor(int)> swatch_;
    std::function<bool(const std::string&)> savol_;
    int umumiyP_ = 0;            // the overview's period picture width
    int kunKengligi_ = 99;       // the week grids' day width before their labels widen it
    int umumiyKunSorovi_ = 180;  // the overview's day width as laid out or last resized
    int umumiyMatnKengligi_ = 0; // the least period cell width its labels show whole in
    void umumiyKunlari();
    bool resizing_ = false;      // the header is being resized by the rule itself
    QTreeWidget* dragList_ = nullptr;
    QPoint dragStart_;

private:
    QWidget* classOrTeacherPage(const Texts& tx, bool teachers);
    QWidget* roomPage(const Texts& tx);
    QWidget* schoolPage(const Texts& tx);
};

}  // namespace zenkora
