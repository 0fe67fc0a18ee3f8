#pragma once
#include <QImage>
#include <QMainWindow>
#include <string>
#include <vector>

#include "engine/school/school.h"
#include "ui/widgets/message_dialog.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;

namespace zenkora {

class WindowSet;
struct Platform;
class ListsPage;
class LoadPage;
class TimetablePage;
class SubstitutionsPage;

// The main working window: the frame of the four pages (lists, loads, timetable,
// substitutions), the menus and window-wide shortcuts, and the status bar.
//
// The command handlers keep their historical names. Those whose work belongs to another
// part of the program are virtual and start empty (main_window_commands.cpp); each is
// meant to get its body in that part's own file.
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

    // Caption: the document's name followed by the program's caption suffix.
    void sarlavhaniYangilash();

    // The program-wide message dialog; the result is that of the pressed button
    // (dialogResult). Captions relabel the buttons in their order; see message_dialog.h.
    int mymessagedlg(const std::string& msg, DialogKind kind, Buttons buttons,
                     const std::vector<std::string>& captions);

    // Status bar: panel 0 hints and notices, panel 1 the row count of the current list.
    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;
    QLabel* statusPanel(int panel) const;
    // "Hammasi: N ta" into panel 1.
    void hammasiniYoz(int count);

    // The pages.
    QTabWidget* TabbedNotebook1 = nullptr;
    ListsPage* listsPage = nullptr;
    LoadPage* loadPage = nullptr;
    TimetablePage* timetablePage = nullptr;
    SubstitutionsPage* substitutionsPage = nullptr;

    // Main menu items.
    QAction* Yaratish1 = nullptr;
    QAction* Ochish1 = nullptr;
    QAction* Saqlash1 = nullptr;
    QAction* Qandaysaqlash1 = nullptr;
    QAction* Darsjadvalinitozalash1 = nullptr;
    QAction* Eksport1 = nullptr;
    QAction* Chiqish1 = nullptr;
    QAction* Sozlash2 = nullptr;
    QAction* Vaqt1 = nullptr;
    QAction* Shrift1 = nullptr;
    QAction* Fonrangi1 = nullptr;
    QAction* Yoriqnoma1 = nullptr;
    QAction* Dasturhaqida1 = nullptr;
    // The window's hidden context menu: its items only carry window-wide shortcuts.
    QMenu* PopupMenu3 = nullptr;
    QAction* tozalash1 = nullptr;
    QAction* qushish1 = nullptr;
    QAction* chopetish2 = nullptr;
    QAction* uchirish1 = nullptr;
    QAction* faylochish1 = nullptr;
    QAction* yaratish3 = nullptr;
    QAction* saqlash2 = nullptr;
    QAction* qandaysaqlash2 = nullptr;
    QAction* chiqish2 = nullptr;

    // Frame state.
    int katakeni = 0;  // width of a timetable cell picture, in pixels (full int: wide screens)
    QImage katak;      // the hidden image each timetable cell is composed in
    int sinfrbalandlik = 0, sinfjbalandlik = 0, ustozrbalandlik = 0, ustozjbalandlik = 0;
    uint8_t sinftopildi = 0;
    // Toolbar button style of the settings window: 1 large, 2 medium, 3 small.
    int tugmaUslubi = 1;
    // The resize rule, for a proposed outer width and height.
    void FormCanResize(int W, int H);
    // The grids' remembered share of the class and teacher pages, for an outer height.
    void jadvalUlushi(int H);

    // The class and teacher last chosen (shared by the timetable pages, the lesson-list
    // filters and the load statement).
    int sinftanlov = 0;
    int ustoztanlov = 0;

    // Start-up work that the splash window's ticks hand to this window.
    void boshlanishQadami2();

    // Pick-list refills (pick_lists.cpp): rebuild every class, subject, room or teacher
    // pick list of every window from the school, running no change handler.
    void sinflarnitarqatish();
    void fanlarnitarqatish();
    void xonalarnitarqatish();
    void ustozlarnitarqatish();

    // The first showing (opens the document named on the command line) and the close
    // request (false keeps the window open, as the unsaved-changes prompt does).
    virtual void FormShow();
    virtual bool FormCloseQuery();

public slots:
    // Document commands.
    virtual void Yaratish1Click();
    virtual void Ochish1Click();
    virtual void Saqlash1Click();
    virtual void Qandaysaqlash1Click();
    virtual void Chiqish1Click();
    virtual void Darsjadvalinitozalash1Click();
    // Printing: Eksport1Click runs Chopetish1Click, which runs the current page's launcher.
    virtual void Eksport1Click();
    virtual void Chopetish1Click();
    // Connects the print buttons of the pages to their launchers (print_commands.cpp).
    void printTugmalariniUlash();
    // Settings menu.
    virtual void Sozlash2Click();
    virtual void Vaqt1Click();
    virtual void Shrift1Click();
    virtual void Fonrangi1Click();
    // Information menu.
    virtual void Yoriqnoma1Click();
    virtual void Dasturhaqida1Click();
    // Hidden shortcut items.
    virtual void tozalash1Click();
    virtual void qushish1Click();
    virtual void uchirish1Click();
    virtual void chopetish2Click();
    virtual void faylochish1Click();
    virtual void yaratish3Click();
    virtual void saqlash2Click();
    virtual void qandaysaqlash2Click();
    virtual void chiqish2Click();

    // Page commands that the shortcuts and the page switch run.
    virtual void SpeedButton1Click();  // lists: add
    virtual void SpeedButton2Click();  // lists: delete
    virtual void SpeedButton3Click();  // lists: change
    virtual void SpeedButton12Click();  // lists: the standard subjects
    virtual void SpeedButton43Click();  // lists: the vacancy teacher
    virtual void ComboBox1Change();    // lists: the pupil filter fills the pupil list
    // Rows of the lists page written from the tables (lists_commands.cpp): record k of a
    // tab appended; the rows named `eski` rewritten from record k; a list refilled in
    // table order.
    void ruyxatQatoriQush(int tab, int k);
    void ruyxatQatoriniYangila(int tab, int k, const QString& eski);
    void ruyxatniQaytaTuldir(int tab);
    // The lists page's tidying of the list a tab switch leaves (lists_commands.cpp).
    void ruyxatniTartibla(int tab);
    virtual void SpeedButton4Click();  // loads: add a lesson
    virtual void SpeedButton6Click();  // loads: clear / delete
    virtual void SpeedButton10Click();  // loads: print
    virtual void SpeedButton11Click();  // lists: print
    virtual void SpeedButton19Click();  // class timetable: print
    virtual void SpeedButton29Click();  // teacher timetable: print
    virtual void SpeedButton50Click();  // room timetable: print
    virtual void SpeedButton25Click();  // school overview: print
    virtual void SpeedButton49Click();  // substitutions: print
    virtual void TabSet1Change(int newTab, uint8_t& allowed);
    virtual void TabSet2Change(int newTab, uint8_t& allowed);
    virtual void Panel10Click();
    virtual void ComboBox9Change();
    virtual void Button1Click();
    virtual void TabbedNotebook2Change(int newPage);
    virtual void ComboBox7Change();
    virtual void ComboBox6Change();  // school overview: repaints for its rows and shift
    // Locks of the whole school (class page 36/37, teacher page 38/39) and the lock
    // wizard's openers on the school page (40 lock, 41 unlock, 42 erase).
    virtual void SpeedButton36Click();
    virtual void SpeedButton37Click();
    virtual void SpeedButton38Click();
    virtual void SpeedButton39Click();
    virtual void SpeedButton40Click();
    virtual void SpeedButton41Click();
    virtual void SpeedButton42Click();

    // The page switch, run as the user enters page p.
    void TabbedNotebook1Change(int p);
    void TabbedNotebook1Click();
    // The page showing is built again (after the settings changed its layout).
    void sahifaniQaytaQurish();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void sahifalarniQurish();
    void menyularniQurish();
    void holatSatriniQurish();
    void yuklamaRuyxatiJadvalgaErgashadi();
    void rejaniQaytaQurish();
    void ruyxatlarniTanlash();
    void izohlarniUlash();
    void tahrirlashniUlash();
    // A busy command that calls another busy one hands the saved cursor back around it.
    void bandKursor();
    void kursorniQaytarish();

    School& school_;
    WindowSet* windows_;
    std::unique_ptr<Platform> ownPlatform_;
    QLabel* panel0_ = nullptr;
    QLabel* panel1_ = nullptr;
    bool shown_ = false;
    // A timetable page's splitter shown: the grid gets its remembered share of it.
    void panellarKurindi(int view);
};

}  // namespace zenkora
