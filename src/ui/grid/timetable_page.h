#pragma once
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "engine/editing/lock_wizard.h"
#include "engine/editing/move_row_state.h"
#include "engine/school/school.h"
#include "texts/texts.h"
#include "ui/widgets/page_options.h"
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

struct ListColours;
struct ListFont;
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
    // The user's swatch colours, read at every paint; the standard colours until they
    // are given.
    void setSwatches(std::function<QColor(int)> swatch) { swatch_ = std::move(swatch); }
    // Asks a yes/no question of the user; true for the first button.
    void setConfirm(std::function<bool(const std::string&)> confirm) { confirm_ = std::move(confirm); }
    // The hint of the class and teacher pages' search buttons.
    void setSearchHint(const QString& hint);

    // The four views (Sahifa): the one shown, showing another (which emits viewChanged),
    // and hiding them all while the school has no lessons.
    int currentView() const;
    void showView(int view);
    void setViewsVisible(bool visible);
    // Brings the view just switched to up to date, with the class and teacher last chosen.
    void refreshView(int view, int sinf, int ustoz);
    // Paints the week grid of the class, teacher or room view again.
    void repaintView(int view);
    // The timetable changed under the pages (cleared, searched, erased, lessons changed on
    // the loads page): grids, lesson lists and the choosers' colours show it at once, and
    // no lesson stays picked.
    void showPlacements();
    // The timetable under the grids was replaced (changed elsewhere, another document read):
    // a lesson picked on the old one is not the one Delete would seem to take now.
    void forgetPick();

    // The choosers of the class, teacher and room views take these names, sorted, the
    // first one chosen; their tabs follow. No view is refreshed.
    void setClasses(const QStringList& names);
    void setTeachers(const QStringList& names);
    void setRooms(const QStringList& names);
    // Chooses an entry of the class or teacher chooser quietly: by its name where there is
    // one, or by its place where there are that many.
    void chooseClass(const std::string& nomi);
    void chooseTeacher(const std::string& familiya);
    void chooseTeacherAt(int index);
    // The name the chooser of the class, teacher or room view holds.
    QString chosenName(int view) const;
    // Shows the class or teacher the chooser holds: day headings, grid and lesson list.
    void showChosenClass();
    void showChosenTeacher();
    // Shows or hides the tab strips under the class and teacher views' grids.
    void showChooserTabs(bool shown);

    // Writes the day and period headers of the three week grids.
    void writeGridHeaders(const Texts& tx);
    // The day columns of the three week grids are `katakeni` wide, or as much wider as a
    // day's heading and labels need to show whole.
    void setDayWidth(int katakeni);

    // The class and teacher views share their height between the week grid and the lesson
    // list below it: their heights now, the height they share while shown, and dividing
    // `height` between them in the ratio grid : list.
    std::pair<int, int> paneHeights(int view) const;
    std::optional<int> shownSplitHeight(int view) const;
    void divideSplit(int view, int height, int grid, int list);

    // The school overview: its rows are teachers (0) or classes (1); the choice of rows
    // and shift back to their first; the shift chosen shown; the rows built again.
    int overviewRows() const;
    void resetOverviewChoices();
    void showChosenShift();
    void refreshOverview();

    // Window state of the pages.
    int joriysinf = 0, joriyustoz = 0, joriyxona = 0;
    int sinftanlov = 0, ustoztanlov = 0;
    std::array<std::pair<int, int>, 7> kunmurakkablik{};  // days 1..6, odd and even sums
    int umumiydarslar = 0;    // periods a day on the overview
    int umumiyBoshi = 1;      // the overview's first period
    bool xonalarKurinadi = false;  // the overview's room switch
    // The lesson picked by the last press on the class or teacher grid, and where.
    struct Tanlangan {
        const QTableWidget* grid = nullptr;
        int dars = 0, guruh = 0, xafta = 0, kun = 0, soat = 0, bosishy = 0;
        bool bor() const { return grid && dars != 0 && guruh != 0; }
    };
    const Tanlangan& picked() const { return tanlangan; }
    // Where a drag stands: which lesson, from where, and the grid showing its free cells.
    const GridDrag& dragState() const { return drag; }

    // The six state colours as the user's swatches hold them now.
    HolatRanglari holatRanglari() const;
    QColor swatch(int shape) const;

    // The settings in force on this page's own controls; the start-up cursors of its
    // buttons, tab sets and lists; the status hints of its controls.
    void setPageOptions(const PageOptions& o);
    void useStartupCursors(const CursorSlots& cursors);
    void installStatusHints(const TimetablePageHints& hints, const std::function<void(const QString&)>& show);
    // The list font and colours the user chose, for this page's own lists.
    void setListFont(const ListFont& font);
    void setListColours(const ListColours& colours);

signals:
    void statusText(int panel, const QString& text);
    void sinfTanlandi(int sinf);
    void ustozTanlandi(int ustoz);
    // Another view was switched to.
    void viewChanged(int view);
    // The class or teacher view's grid and list were shown: their heights are laid out.
    void splitShown(int view);
    // The popup commands that open windows of their own, on the picked lesson; `xafta` is
    // the week half the press picked (1 odd, 2 even, 3 both when the lesson fills the slot).
    void roomChoiceRequested(int dars, int guruh, int kun, int soat, int xafta);
    void substitutionRequested(int dars, int guruh, int kun, int soat, int xafta);
    // The toolbar buttons whose work lies outside the page: printing the timetable of a
    // view, locking or unlocking the whole school from the class or teacher view, the lock
    // wizard in a mode, the search for a timetable, and the check of class `sinf`.
    void printRequested(int view);
    void schoolLockRequested(int view, bool lock);
    void lockWizardRequested(UstaRejimi mode);
    void searchRequested();
    void classCheckRequested(int sinf);
    // An expand button of one of the four views was pressed.
    void expandRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tanlangan tanlangan;

    GridDrag drag;

    QWidget* classOrTeacherPage(const Texts& tx, bool teachers);
    QWidget* roomPage(const Texts& tx);
    QWidget* schoolPage(const Texts& tx);
    void wire();
    void wireToolbarRequests();

    // Widens each day column of `grid` from the day width to what its heading and labels need.
    void fitDayColumns(QTableWidget* grid);

    // The class and teacher pages.
    void showClassTab(int index);
    void showTeacherTab(int index);
    void nextClass();
    void previousClass();
    void nextTeacher();
    void previousTeacher();
    // Shows on `grid` (the class or teacher grid) where group `guruh` of lesson `dars` may
    // go, until the overlay is switched off; on any other grid nothing is shown.
    void imkoniyatlarnichizish(QTableWidget* grid, int dars, int guruh);
    void overlayniUchirish();
    // The drag-over verdict for the cell of `grid` under `pos` (viewport coordinates):
    // sets the cursor slot and the status text. Returns the half kind or 0.
    int darsniquyishmumkinmi(QTableWidget* grid, QPoint pos);
    // The popup commands on the picked lesson.
    void deletePickedLesson();
    void lockPickedLesson(bool qulf);
    // The lock and clear buttons of the class and teacher pages.
    void lockClass(bool qulf);
    void lockTeacher(bool qulf);
    void clearClass();
    void clearTeacher();
    // The room page.
    void showChosenRoom();
    void showRoomTab(int index);
    void nextRoom();
    void previousRoom();
    // The school overview.
    void overviewSectionResized(int section);
    void pickOverviewRow(int row);
    void openOverviewRow();
    void hideOverviewRooms();
    void showOverviewRooms();
    void sinfSahifasi(bool barchaKunlar);
    void ustozSahifasi(bool ruyxatdan);
    void sinfRuyxati();
    void ustozRuyxati(const std::vector<int>& darslar);
    void qatorlarniQush(QTreeWidget* list, int dars, int raqam);
    void xonaSahifasi();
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
    // The week grid of the class, teacher or room view; none for the overview.
    QTableWidget* weekGridOf(int view) const;
    QSplitter* splitterOf(int view) const;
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
    void umumiyKunlari();

    QTabWidget* viewTabs = nullptr;

    // Classes.
    QToolButton *classPrintButton = nullptr, *classCheckButton = nullptr, *classLockButton = nullptr,
                *classUnlockButton = nullptr, *classClearButton = nullptr, *schoolLockOnClassesButton = nullptr,
                *schoolUnlockOnClassesButton = nullptr, *classSearchButton = nullptr, *classExpandButton = nullptr;
    QToolButton *previousClassButton = nullptr, *nextClassButton = nullptr;
    QComboBox* classCombo = nullptr;
    QTableWidget* classGrid = nullptr;
    QTreeWidget* classLessonList = nullptr;
    QSplitter* classSplitter = nullptr;
    QTabBar* classTabs = nullptr;

    // Teachers.
    QToolButton *teacherPrintButton = nullptr, *teacherLockButton = nullptr, *teacherUnlockButton = nullptr,
                *teacherClearButton = nullptr, *schoolLockOnTeachersButton = nullptr,
                *schoolUnlockOnTeachersButton = nullptr, *teacherSearchButton = nullptr, *teacherExpandButton = nullptr;
    QToolButton *previousTeacherButton = nullptr, *nextTeacherButton = nullptr;
    QComboBox* teacherCombo = nullptr;
    QTableWidget* teacherGrid = nullptr;
    QTreeWidget* teacherLessonList = nullptr;
    QSplitter* teacherSplitter = nullptr;
    QTabBar* teacherTabs = nullptr;

    // Rooms.
    QToolButton *roomPrintButton = nullptr, *roomExpandButton = nullptr;
    QToolButton *previousRoomButton = nullptr, *nextRoomButton = nullptr;
    QComboBox* roomCombo = nullptr;
    QTableWidget* roomGrid = nullptr;
    QTabBar* roomTabs = nullptr;

    // The whole school.
    QToolButton *overviewPrintButton = nullptr, *lockWizardButton = nullptr, *unlockWizardButton = nullptr,
                *clearWizardButton = nullptr, *overviewExpandButton = nullptr;
    QComboBox* overviewRowsCombo = nullptr;
    QComboBox* shiftCombo = nullptr;
    QHeaderView* overviewHeader = nullptr;
    QTableWidget* overviewGrid = nullptr;
    QMenu* overviewMenu = nullptr;
    QAction *hideRoomsAction = nullptr, *showRoomsAction = nullptr, *editRowAction = nullptr;

    // The lesson popup menu of the class and teacher grids.
    QMenu* lessonMenu = nullptr;
    QAction *deleteLessonAction = nullptr, *chooseRoomAction = nullptr, *lockLessonAction = nullptr,
            *unlockLessonAction = nullptr, *substituteAction = nullptr;

    School* school_ = nullptr;
    CursorSlots* cursors_ = nullptr;
    std::function<QColor(int)> swatch_;
    std::function<bool(const std::string&)> confirm_;
    int umumiyP_ = 0;            // the overview's period picture width
    int kunKengligi_ = 99;       // the week grids' day width before their labels widen it
    int umumiyKunSorovi_ = 180;  // the overview's day width as laid out or last resized
    int umumiyMatnKengligi_ = 0; // the least period cell width its labels show whole in
    bool resizing_ = false;      // the header is being resized by the rule itself
    QTreeWidget* dragList_ = nullptr;
    QPoint dragStart_;
};

}  // namespace zenkora
