#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/load/lesson_list.h"
#include "engine/reports/report_request.h"
#include "engine/school/school.h"
#include "texts/texts.h"
#include "ui/load/curriculum_cells.h"
#include "ui/widgets/page_options.h"

class QAbstractItemView;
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

struct ListColours;
struct ListFont;
struct RejaJadvali;
class CursorSlots;
class FixedCellsTable;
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

    // The view shown, and how the lesson list is grouped (the grouping switch's caption).
    int currentView() const;
    Guruhlash grouping() const;

    // The view the tab set has chosen; choosing one there works as a click on its tab does
    // (the main window hears `viewChosen`), or silently.
    int chosenView() const;
    void chooseView(int view);
    void chooseViewSilently(int view);

    // Shows a view and lays its toolbar out (nothing is refilled).
    void showView(int view);
    void arrangeToolbar();

    // The view switch: shows the view, sets the toolbar, its hints and the context menu,
    // and fills the view (the lesson list starts grouped by class on the first class).
    void openView(int view);
    // The grouping switch: "Sinf" -> "Ustoz" -> "Fan" -> "Sinf", with the matching filter.
    void switchGrouping();
    // Readies the lesson list to follow the timetable page: the grouping switch stands one
    // step before grouping by `g` (class or teacher) with g's filter shown, on the entry
    // named `name` among entries 1..`last`; a teacher found there is also the load
    // statement's teacher.
    void followTimetable(Guruhlash g, const std::optional<QString>& name, int last);
    // Refills the lesson list for the visible filter's choice; returns the lessons listed.
    int fillLessonList();
    // Rebuilds the load statement of the teacher its list shows.
    void showTeacherLoad();
    // The curriculum grid's hour cells from the records, then its totals.
    void fillCurriculum();
    void rejanitoldirish();
    void rejajami();
    // Lays the curriculum grid out anew: a row per subject (its number, field and name),
    // a column per class, and the captions.
    void layCurriculumFrame(const QStringList& fields, const QStringList& subjects, const QStringList& classes);
    // The in-place hours editor: opened inside a data cell when it is chosen; a value chosen
    // in it goes to the cell, the record and the totals, and Escape puts back the value of
    // the opening. Ending the edit (leaving the cell, the view or the page, scrolling, a
    // refill) writes nothing else.
    void editCurriculumCell(int row, int column);
    void endHoursEdit();
    // The filters' and the teacher list's step arrows.
    void previousFilterEntry();
    void nextFilterEntry();
    void previousTeacher();
    void nextTeacher();

    // Refills every view from the school: the curriculum cells and totals, the lesson list
    // and the load statement. For the windows that change lessons or the curriculum.
    void refill();

    // The pick lists: a filter's entries after `first`, sorted, on the first entry; the
    // load statement's teachers as given.
    void fillFilter(Guruhlash g, const QString& first, const QStringList& names);
    void fillStatementTeachers(const QStringList& names);
    // A filter back on its first entry without a refill; every filter on its first entry,
    // the shown one refilling the list.
    void resetFilter(Guruhlash g);
    void rewindFilters();
    // The class the class filter shows, whether it shows every class (its first entry, or
    // none), and choosing the class of that name there without a refill.
    QString classFilterText() const;
    bool classFilterOnAll() const;
    void chooseFilterClass(const QString& name);
    // The teacher the teacher filter shows, empty while the list is not grouped by teacher;
    // and whether it is grouped by subject.
    QString shownTeacherFilter() const;
    bool groupedBySubject() const;
    // The class of the curriculum grid's current column, empty when it stands on none.
    QString currentCurriculumClass() const;
    // The teacher the load statement shows.
    QString statementTeacher() const;

    // Every selected row of the lesson list, top to bottom, as its lesson number (0 for a
    // row without one); whether the list has a current row or none at all; emptying it.
    std::vector<int> selectedRowLessons() const;
    bool lessonListHasCurrentRow() const;
    bool lessonListEmpty() const;
    void clearLessonList();
    // Every row of the lesson list selected, the focus in it.
    void selectAllLessons();
    // What the print wizard prints: the curriculum grid's cells and the lesson list's
    // rows with their first `columns` columns, as shown.
    KuringanQatorlar curriculumCells() const;
    KuringanQatorlar lessonListRows(int columns) const;

    // The filter strip's and its frame's widths the window's width gives them.
    void fitFilterStrip(int stripWidth, int frameWidth);
    // The teacher strip back at its designed left edge.
    void placeTeacherStrip();

    // The list context menu of the three views, which the other pages' lists share: its
    // entries in menu order (print and the hidden select-all after the separator).
    enum class MenuEntry { add, change, create, remove, copy, settings, check, transfer, print, selectAll };
    // Gives a list of another page this menu and the keys its entries show.
    void shareMenu(QAbstractItemView* list);
    // Runs `act` when the entry is chosen, for as long as `context` lives.
    void onMenuEntry(MenuEntry entry, QObject* context, std::function<void()> act);
    // The menu as the lists page shows it: add, change and delete, create where `withCreate`.
    void showListMenuEntries(bool withCreate);
    // The entries the substitutions list uses: add, change, delete, then print.
    void showSubstitutionMenuEntries();
    // Whether the menu shows the entry now.
    bool offers(MenuEntry entry) const;

    // True while the main window shows this page (the context menu's entries act only then).
    bool shown() const;

    // The distinct lesson numbers of the selected rows of the lesson list, top to bottom.
    std::vector<int> selectedLessons() const;

    // Set to false by a command whose refill should play no sound; a refill sets it again.
    bool withSound = true;

    // The settings in force on this page's own controls; the start-up cursors of its
    // buttons, tab sets and lists; the status hints of its controls.
    void setPageOptions(const PageOptions& o);
    void useStartupCursors(const CursorSlots& cursors);
    void installStatusHints(const LoadPageHints& hints, const std::function<void(const QString&)>& show);
    // The list font and colours the user chose, for this page's own lists.
    void setListFont(const ListFont& font);
    void setListColours(const ListColours& colours);

signals:
    // The count for status panel 1 ("Hammasi: N ta"), and a hint for panel 0.
    void countChanged(int count);
    void hintChanged(const QString& text);
    // The tab set chose a view; the grouping switch was pressed.
    void viewChosen(int view);
    void groupingPressed();
    // The toolbar's buttons (the context menu's entries and keys press them too).
    void addRequested();
    void changeRequested();
    void clearRequested();
    void copyRequested();
    void checkRequested();
    void printRequested();
    void createRequested();
    void transferRequested();
    // A row of the lesson list was opened with a double click or Enter.
    void lessonChangeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The statement's hours column at its own width, or wider where a row's hours (the
    // bold total above all) need more. Its own width is that of the list's font.
    void fitStatementHours();
    static constexpr int statementHoursColumn = 3;
    int statementHoursWidth_ = 80;
    QWidget* toolbarPanel = nullptr;
    QToolButton* addLessonButton = nullptr;
    QToolButton* changeLessonButton = nullptr;
    QToolButton* clearButton = nullptr;  // clears the curriculum, deletes lessons
    QToolButton* copyButton = nullptr;
    QToolButton* checkButton = nullptr;
    QToolButton* printButton = nullptr;
    QToolButton* createButton = nullptr;
    QToolButton* transferButton = nullptr;
    QWidget* filterPanel = nullptr;
    QWidget* filterRowPanel = nullptr;
    QFrame* filterFrame = nullptr;
    QPushButton* groupingButton = nullptr;  // "Sinf", "Ustoz" or "Fan"
    QFrame* groupingFrame = nullptr;
    QComboBox* classFilterCombo = nullptr;
    QComboBox* teacherFilterCombo = nullptr;
    QComboBox* subjectFilterCombo = nullptr;
    QToolButton* previousFilterButton = nullptr;
    QToolButton* nextFilterButton = nullptr;
    QLabel* loadCaptionLabel = nullptr;  // "Yuk.-"
    QLabel* hoursLabel = nullptr;        // the hours of the lessons listed
    QWidget* teacherPanel = nullptr;     // the load statement's teacher
    QComboBox* statementTeacherCombo = nullptr;
    QToolButton* previousTeacherButton = nullptr;
    QToolButton* nextTeacherButton = nullptr;
    FixedCellsTable* curriculumGrid = nullptr;
    CurriculumCells* curriculumCells_ = nullptr;  // paints the grid's cells and edits one in place
    QTreeWidget* lessonList = nullptr;
    QTreeWidget* statementList = nullptr;
    QTabBar* viewTabs = nullptr;
    QTabBar* topViewTabs = nullptr;  // the same views at the top, when the settings say so
    QTimer* blinkTimer = nullptr;    // blinks the grouping switch's frame

    QMenu* listMenu = nullptr;
    QAction *addLessonAction = nullptr, *changeLessonAction = nullptr, *createAction = nullptr, *deleteAction = nullptr,
            *copyAction = nullptr, *settingsAction = nullptr, *checkAction = nullptr, *transferAction = nullptr,
            *menuSeparator = nullptr, *printAction = nullptr, *selectAllAction = nullptr;
    QAction* menuAction(MenuEntry entry) const;

    void menyuniQurish();
    void menyuniKursat(int view);
    void tugmalarMatni(int view);
    void filtrniKursat(Guruhlash g);
    QComboBox* filtr() const;
    QComboBox* filterOf(Guruhlash g) const;
    int rejaFani(int row) const;
    int rejaSinfi(int column) const;
    // The records the grid's rows and columns name (0: none), and their hours and totals.
    std::vector<int> rejaFanlari() const;
    std::vector<int> rejaSinflari() const;
    RejaJadvali rejaHolati() const;
    // The record of a curriculum cell, and the one writer of a cell's hours.
    CurriculumCells::Yozuv rejaYozuvi(const QModelIndex& cell) const;
    void rejaKataginiYozish(const QModelIndex& cell, const CurriculumCells::Yozuv& yozuv, bool qaytarish);
    void rejaUslubi();
    void fitFixedColumn(int column);
    QString izohMatni(QObject* control) const;

    std::vector<std::pair<QAction*, QToolButton*>> tugmasi_;  // the context menu's entries and their buttons
    QStackedLayout* stack_ = nullptr;
    const Texts& tx_;
    School* school_ = nullptr;
    Platform* platform_ = nullptr;
    int* sinftanlov_ = nullptr;
    int* ustoztanlov_ = nullptr;
    int fantanlov_ = 0;
    bool joylanmoqda_ = false;  // the grid is being laid out or filled: its moves open no edit
    int tuldirishlar_ = 0;                       // refills so far
    bool shapeYoniq_ = false;
};

}  // namespace zenkora
