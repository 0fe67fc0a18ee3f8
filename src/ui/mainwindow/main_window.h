#pragma once
#include <QMainWindow>
#include <string>
#include <vector>

#include "engine/school/school.h"
#include "ui/platform/message_dialog.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;

namespace zenkora {

class WindowSet;
class DocumentCommands;
struct Platform;
struct PageOptions;
class ListsPage;
class LoadPage;
class TimetablePage;
class SubstitutionsPage;
class ListAppearance;
struct ListFont;
struct ListColours;

// The main working window: the frame of the four pages (lists, loads, timetable,
// substitutions), the menus and window-wide shortcuts, and the status bar.
//
// Other windows act on it through its commands; its tab widget, menus and pages are its
// own. The command handlers of each part of the program are defined beside it in a file
// named for that part (load_commands.cpp, editing_commands.cpp, ...).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Main pages and the tabs the commands dispatch on.
    enum Sahifa { ruyxatlar = 0, yuklamalar = 1, darsJadvali = 2, almashtirishlar = 3 };

    explicit MainWindow(School& school, WindowSet* windows = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    School& school() { return school_; }
    const Texts& tx() const { return school_.tx(); }
    WindowSet* windows() { return windows_; }
    // The platform services; a window made without the window set has its own.
    Platform& platform();
    // New, Open, Save and the rest of the document's commands, made on first use.
    DocumentCommands& documentCommands();

    // The four pages.
    ListsPage* listsPage() const { return listsPage_; }
    LoadPage* loadPage() const { return loadPage_; }
    TimetablePage* timetablePage() const { return timetablePage_; }
    SubstitutionsPage* substitutionsPage() const { return substitutionsPage_; }

    // The lists' font and colours: once given the list appearance (the window set makes
    // it), its changes reach every page, and each page applies them to its own lists.
    ListAppearance* listAppearance() const { return listAppearance_; }
    void useListAppearance(ListAppearance* lists);
    void setListFont(const ListFont& font);
    void setListColours(const ListColours& colours);
    // The main page shown (a Sahifa); showing one runs the page switch.
    int currentPage() const;
    void showPage(int page);
    // Shows the page without running the page switch.
    void showPageQuietly(int page);

    // Caption: the document's name followed by the program's caption suffix.
    void updateCaption();

    // Status bar: panel 0 hints and notices, panel 1 the row count of the current list.
    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;
    // "Hammasi: N ta" into panel 1.
    void showCount(int count);

    // Frame state.
    int katakeni = 0;  // width of a timetable cell picture, in pixels (full int: wide screens)
    // Toolbar button style of the settings window: 1 large, 2 medium, 3 small.
    int toolbarStyle = 1;
    // The resize rule, for a proposed outer width and height.
    void applyResizeRule(int width, int height);
    // The settings in force on the pages and the window's own page tabs.
    void setPageOptions(const PageOptions& o);

    // The class and teacher last chosen (shared by the timetable pages, the lesson-list
    // filters and the load statement).
    int sinftanlov = 0;
    int ustoztanlov = 0;

    // Start-up work that the splash window's ticks hand to this window.
    void finishStartup();

    // Pick-list refills (pick_lists.cpp): rebuild every class, subject, room or teacher
    // pick list of every window from the school, running no change handler.
    void refillClassLists();
    void refillSubjectLists();
    void refillRoomLists();
    void refillTeacherLists();

public slots:
    // Connects the print buttons of the pages to their launchers (print_commands.cpp).
    void connectPrintButtons();

    // Lists page (lists_commands.cpp).
    virtual void addListEntry();
    virtual void deleteListEntries();
    virtual void changeListEntry();
    virtual void addStandardSubjects();
    virtual void addVacancyTeacher();
    // The pupil filter fills the pupil list.
    virtual void fillPupilList();
    // Rows of the lists page written from the tables: record k of a tab appended; the rows
    // named `oldName` rewritten from record k; a list refilled in table order.
    void appendListRow(int tab, int k);
    void rewriteListRow(int tab, int k, const QString& oldName);
    void refillList(int tab);
    // The lists page shows tab `tab`, with its count.
    virtual void showListTab(int tab);
    virtual void printList();

    // Loads page (load_commands.cpp, lesson_editor_wiring.cpp).
    virtual void addLesson();
    // Clears the curriculum or deletes the chosen lessons, by the view shown.
    virtual void clearOrDeleteLoads();
    virtual void showLoadView(int view);
    virtual void refreshCurriculum();

    // Timetable pages: the school overview repaints for its rows and shift.
    virtual void repaintOverview();
    // Substitutions page: the list refilled for its filter, with its count.
    virtual void showSubstitutions();

    // The page showing is built again where it stands (after the settings changed its
    // layout): unlike entering it, this does not turn it to follow the other pages.
    void rebuildShownPage();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The first showing (opens the document named on the command line) and the close
    // request (false keeps the window open, as the unsaved-changes prompt does).
    virtual void firstShow();
    virtual bool mayClose();

    // The names of the rows to delete, as many as the question has room for (lists_commands.cpp).
    QString deletionNames(const QStringList& names) const;

    // Document commands.
    virtual void newDocument();
    virtual void openDocument();
    virtual void saveDocument();
    virtual void saveDocumentAs();
    virtual void exitProgram();
    virtual void clearTimetable();
    // Printing runs the launcher of the page shown.
    virtual void printShownPage();
    // Settings menu.
    virtual void openSettings();
    virtual void openLessonTimes();
    virtual void chooseListFont();
    virtual void openColours();
    // Information menu.
    virtual void openHelp();
    virtual void showAbout();
    // Hidden shortcut items that act on the page shown.
    virtual void selectAllInList();
    virtual void insertOnPage();
    virtual void deleteOnPage();

    // Print launchers of the pages (print_commands.cpp).
    virtual void printLoads();
    virtual void printClassTimetable();
    virtual void printTeacherTimetable();
    virtual void printRoomTimetable();
    virtual void printSchoolOverview();
    virtual void printSubstitutions();
    // Loads page: the lesson list's grouping switched; the teacher of the load statement.
    virtual void switchGrouping();
    virtual void showLoadStatement();
    // Timetable pages: view `view` entered.
    virtual void showTimetableView(int view);
    // Locks of the whole school from the class and teacher pages, and the lock wizard's
    // openers on the school page (editing_commands.cpp).
    virtual void lockSchoolFromClasses();
    virtual void unlockSchoolFromClasses();
    virtual void lockSchoolFromTeachers();
    virtual void unlockSchoolFromTeachers();
    virtual void openLockWizard();
    virtual void openUnlockWizard();
    virtual void openEraseWizard();

    // The page switch, run as the user enters page p; a click on the page tabs.
    void enterPage(int p);
    // The window's keys that the page shown gives to an entry of its own.
    void followPageKeys();
    // Builds page p; entering it first turns the timetable's view and the lesson list's
    // grouping to follow each other.
    void buildPage(int p, bool followOtherPages);
    void clearHint();
    // The grids' remembered share of the class and teacher pages, for an outer height.
    void shareGridHeights(int height);
    // The timetable's expand buttons: the menus, the chooser tabs and the status bar
    // hidden and the window maximised, or shown again.
    void toggleExpanded();
    // The lists page's tidying of the list a tab switch leaves (lists_commands.cpp).
    void sortList(int tab);

    void buildPages();
    void buildMenus();
    void buildStatusBar();
    void followTimetableInLessonList();
    void rebuildCurriculum();
    void connectHints();
    void connectEditing();
    // A busy command that calls another busy one hands the saved cursor back around it.
    void showBusyCursor();
    void restoreCursor();
    QLabel* statusPanel(int panel) const;
    void fitHintPanel();

    School& school_;
    WindowSet* windows_;
    std::unique_ptr<Platform> ownPlatform_;

    QTabWidget* pageTabs_ = nullptr;
    ListsPage* listsPage_ = nullptr;
    LoadPage* loadPage_ = nullptr;
    TimetablePage* timetablePage_ = nullptr;
    SubstitutionsPage* substitutionsPage_ = nullptr;
    ListAppearance* listAppearance_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* clearTimetableAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* lessonTimesAction_ = nullptr;
    QAction* fontAction_ = nullptr;
    QAction* coloursAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    // The window's hidden context menu: its items only carry window-wide shortcuts.
    QMenu* shortcutMenu_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* insertAction_ = nullptr;
    QAction* hiddenPrintAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* hiddenOpenAction_ = nullptr;
    QAction* hiddenNewAction_ = nullptr;
    QAction* hiddenSaveAction_ = nullptr;
    QAction* hiddenSaveAsAction_ = nullptr;
    QAction* hiddenExitAction_ = nullptr;

    QLabel* hintPanel_ = nullptr;
    QLabel* countPanel_ = nullptr;

    // Remembered heights of the grid and the lesson list on the class and teacher pages.
    int classGridHeight_ = 0, classListHeight_ = 0, teacherGridHeight_ = 0, teacherListHeight_ = 0;
    bool shown_ = false;
    // A timetable page's splitter shown: the grid gets its remembered share of it.
    void splitterShown(int view);
};

}  // namespace zenkora
