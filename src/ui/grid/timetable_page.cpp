/*
 * Builds the timetable page's widgets: a tab widget holding a class page and a teacher page (a
 * toolbar strip, a week grid over a lesson list in a splitter, and bottom tabs), a room page, and
 * a school overview page whose day names sit in a separate header above a period grid. Each
 * builder stores the widgets it creates in the page's fields, and every other method reads them
 * from there. The constructor also connects the print, lock, wizard, search and check buttons to
 * request signals that the owner handles. The remaining methods let the owner read and set
 * choices, fill the choosers, divide the splitters, and fit each week grid's day columns before it
 * paints.
 */
#include <algorithm>
#include "ui/grid/timetable_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>

#include "ui/grid/cell_delegate.h"
#include "ui/grid/chooser_colours.h"
#include "ui/widgets/pick_lists.h"
#include "ui/widgets/frame_controls.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

constexpr int gridColumns = 7;  // period numbers and six days
constexpr int gridRows = 15;    // day names and fourteen periods
// Background of the heading cells written by writeGridHeaders.
const QColor fixedCell(236, 239, 245);

// Toolbar button, auto-raised so its frame shows only under the pointer; 30 pixels square with a
// 22-pixel icon, which leaves 4 pixels on each side.
QToolButton* smallButton(QWidget* parent, const char* name, ToolIcon icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(toolIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setFixedSize(30, 30);
    return b;
}

// Previous/next button for a chooser: it draws a Qt arrow instead of an icon and is 22 by 26
// pixels, so it fits the 31 pixels that the 33-pixel strip leaves inside its margins.
QToolButton* arrow(QWidget* parent, const char* name, Qt::ArrowType direction) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(direction);
    b->setAutoRaise(true);
    b->setFixedSize(22, 26);
    return b;
}

// A 15 by 7 week grid with both Qt headers hidden: row 0 and column 0 are ordinary items written
// by writeGridHeaders. Cells cannot be edited and only one is selected at a time; a minimum
// section size of 10 lets rows and columns be set below Qt's default minimum.
QTableWidget* weekGrid(QWidget* parent, const char* name) {
    auto* grid = new QTableWidget(gridRows, gridColumns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setMinimumSectionSize(10);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setMinimumSectionSize(10);
    return grid;
}

// Tabs along the bottom edge, each as wide as its text rather than stretched across, with no base
// line and with scroll arrows when they overflow.
QTabBar* bottomTabs(QWidget* parent, const char* name, const QString& prefix) {
    auto* tabs = new ChooserTabBar(prefix, parent);
    tabs->setObjectName(name);
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->setUsesScrollButtons(true);
    return tabs;
}

// Fixes the strip at 33 pixels and lays it out as a row with 1-pixel top and bottom margins,
// leaving 31 pixels for the 30-pixel buttons.
QHBoxLayout* toolbarRow(QWidget* strip) {
    strip->setFixedHeight(33);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    return row;
}

}  // namespace

// Each page's tab index doubles as its view number in showView, currentView and the request
// signals, so the order of addTab fixes which number names which page.
TimetablePage::TimetablePage(const Texts& tx, QWidget* parent) : QWidget(parent) {
    setObjectName("TimetablePage");
    viewTabs = new QTabWidget(this);
    viewTabs->setObjectName("TabbedNotebook2");
    viewTabs->addTab(classOrTeacherPage(tx, false), q(tx.shell.jadvalSahifalari[0]));
    viewTabs->addTab(classOrTeacherPage(tx, true), q(tx.shell.jadvalSahifalari[1]));
    viewTabs->addTab(roomPage(tx), q(tx.shell.jadvalSahifalari[2]));
    viewTabs->addTab(schoolPage(tx), q(tx.shell.jadvalSahifalari[3]));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewTabs);
    connect(viewTabs, &QTabWidget::currentChanged, this, &TimetablePage::viewChanged);
    // The splitters only exist once classOrTeacherPage has run, so the filter is installed after
    // the pages; the filter reports their Show events through splitShown.
    for (QSplitter* splitter : {classSplitter, teacherSplitter}) splitter->installEventFilter(this);
    // Runs after all four pages are built, so every button it connects has already been created.
    wireToolbarRequests();

    // Period column and row heights of the three week grids. The column holds a
    // two-digit period number with the cell's margins in the grid's own font.
    for (QTableWidget* grid : {classGrid, roomGrid, teacherGrid}) {
        // For a font in which "14" is 12 pixels wide this gives 22; the floor of 18 applies only
        // to very small fonts.
        ustunkengligi(grid, 0, std::max(18, grid->fontMetrics().horizontalAdvance(QStringLiteral("14")) + 10));
        // Rows 1 to 14 are the periods and get 29 pixels; row 0, with the day names, keeps the
        // default of 20 set in weekGrid.
        for (int r = 1; r < gridRows; ++r) grid->setRowHeight(r, 29);
    }
    // The overview's row 0 holds only "#", the row heading and the period numbers written by
    // showChosenShift, so it is kept low.
    overviewGrid->setRowHeight(0, 16);
}

// One builder serves both the class and the teacher page: widgets are created as locals and stored
// in the class or teacher fields only at the end.
QWidget* TimetablePage::classOrTeacherPage(const Texts& tx, bool teachers) {
    auto* page = new QWidget;
    page->setObjectName(teachers ? "TabPage2" : "TabPage1");
    QWidget* bar = strip(page, teachers ? "Panel3" : "Panel6");
    QHBoxLayout* row = toolbarRow(bar);
    // One toolbar button: its object name, its icon and the field that receives it.
    struct Item {
        const char* name;
        ToolIcon icon;
        QToolButton** slot;
    };
    // Buttons appear left to right in this order. The class list has a check button that the
    // teacher list lacks, so it holds nine entries against eight.
    const std::vector<Item> items =
        teachers ? std::vector<Item>{{"SpeedButton29", ToolIcon::print, &teacherPrintButton},
                                     {"SpeedButton31", ToolIcon::lock, &teacherLockButton},
                                     {"SpeedButton32", ToolIcon::unlock, &teacherUnlockButton},
                                     {"SpeedButton30", ToolIcon::clear, &teacherClearButton},
                                     {"SpeedButton38", ToolIcon::lock, &schoolLockOnTeachersButton},
                                     {"SpeedButton39", ToolIcon::unlock, &schoolUnlockOnTeachersButton},
                                     {"SpeedButton33", ToolIcon::search, &teacherSearchButton},
                                     {"SpeedButton18", ToolIcon::enlarge, &teacherExpandButton}}
                 : std::vector<Item>{{"SpeedButton19", ToolIcon::print, &classPrintButton},
                                     {"SpeedButton16", ToolIcon::check, &classCheckButton},
                                     {"SpeedButton26", ToolIcon::lock, &classLockButton},
                                     {"SpeedButton27", ToolIcon::unlock, &classUnlockButton},
                                     {"SpeedButton20", ToolIcon::clear, &classClearButton},
                                     {"SpeedButton36", ToolIcon::lock, &schoolLockOnClassesButton},
                                     {"SpeedButton37", ToolIcon::unlock, &schoolUnlockOnClassesButton},
                                     {"SpeedButton28", ToolIcon::search, &classSearchButton},
                                     {"SpeedButton17", ToolIcon::enlarge, &classExpandButton}};
    for (const Item& item : items) {
        *item.slot = smallButton(bar, item.name, item.icon);
        row->addWidget(*item.slot);
    }
    // The stretch pushes the caption, the arrows and the chooser to the right end of the strip.
    row->addStretch();
    row->addWidget(captionLabel(bar, teachers ? "Label3" : "Label2",
                                q(teachers ? tx.shell.ustozYorligi : tx.shell.sinfYorligi)));
    QToolButton* previous = arrow(bar, teachers ? "UpDown8" : "UpDown6", Qt::LeftArrow);
    QComboBox* chooser = comboBox(bar, teachers ? "ComboBox5" : "ComboBox4", teachers ? 200 : 120);
    QToolButton* next = arrow(bar, teachers ? "UpDown7" : "UpDown5", Qt::RightArrow);
    row->addWidget(previous);
    row->addWidget(chooser);
    row->addWidget(next);

    auto* splitter = new QSplitter(Qt::Vertical, page);
    splitter->setObjectName(teachers ? "Splitter2" : "Splitter1");
    QTableWidget* grid = weekGrid(splitter, teachers ? "ustozr" : "sinfr");
    // The lesson list beside a grid has the loads page's columns but the last.
    const std::vector<std::string>& captions = tx.load.syukUstunlari;
    // At most the first 13 captions are copied, and fewer when the loads page has fewer; the 13
    // widths line up with them by position.
    QTreeWidget* lessons =
        listView(splitter, teachers ? "ustozj" : "sinfj",
                 std::vector<std::string>(captions.begin(), captions.begin() + std::min<std::size_t>(13, captions.size())),
                 {30, 40, 50, 55, 25, 25, -1, -1, -1, -1, 60, 0, 0});
    splitter->addWidget(grid);
    splitter->addWidget(lessons);
    // Neither pane can be collapsed by dragging the handle, so each keeps at least its 80-pixel
    // minimum.
    splitter->setChildrenCollapsible(false);
    grid->setMinimumHeight(80);
    lessons->setMinimumHeight(80);
    // Stretch factors only share out height gained or lost when the page is resized, three parts
    // to the grid for every one to the list.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // A splitter divides its height in the ratio of its panes' sizes, not of the stretch
    // factors: without these the grid would start with half the page.
    splitter->setSizes({330, 110});
    QTabBar* tabs = bottomTabs(page, teachers ? "TabControl5" : "TabControl4", teachers ? " " : "    ");

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(splitter, 1);
    column->addWidget(tabs);

    // Only here do the widgets reach the fields the rest of the page reads, among them the ones
    // wire() connects and paints.
    if (teachers) {
        previousTeacherButton = previous, teacherCombo = chooser, nextTeacherButton = next;
        teacherGrid = grid, teacherLessonList = lessons, teacherSplitter = splitter, teacherTabs = tabs;
    } else {
        previousClassButton = previous, classCombo = chooser, nextClassButton = next;
        classGrid = grid, classLessonList = lessons, classSplitter = splitter, classTabs = tabs;
    }
    return page;
}

// Like the class page, but with only print and expand buttons and no lesson list or splitter: the
// room grid fills the space between the strip and the tabs.
QWidget* TimetablePage::roomPage(const Texts& tx) {
    auto* page = new QWidget;
    page->setObjectName("TabPage3");
    QWidget* bar = strip(page, "Panel7");
    QHBoxLayout* row = toolbarRow(bar);
    roomPrintButton = smallButton(bar, "SpeedButton50", ToolIcon::print);
    roomExpandButton = smallButton(bar, "SpeedButton51", ToolIcon::enlarge);
    row->addWidget(roomPrintButton);
    row->addWidget(roomExpandButton);
    row->addStretch();
    row->addWidget(captionLabel(bar, "Label4", q(tx.shell.xonaYorligi)));
    previousRoomButton = arrow(bar, "UpDown10", Qt::LeftArrow);
    roomCombo = comboBox(bar, "ComboBox8", 140);
    nextRoomButton = arrow(bar, "UpDown9", Qt::RightArrow);
    row->addWidget(previousRoomButton);
    row->addWidget(roomCombo);
    row->addWidget(nextRoomButton);
    roomGrid = weekGrid(page, "xonar");
    roomTabs = bottomTabs(page, "TabSet5", QString());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(roomGrid, 1);
    column->addWidget(roomTabs);
    return page;
}

// Header section 0 spans the grid's number and name columns, and each of sections 1 to 6 spans one
// day's period columns. The overview code keeps the grid's column widths matched to these
// sections, because the grid's own headers are hidden.
QWidget* TimetablePage::schoolPage(const Texts& tx) {
    auto* page = new QWidget;
    page->setObjectName("TabPage4");
    QWidget* bar = strip(page, "Panel8");
    QHBoxLayout* row = toolbarRow(bar);
    overviewPrintButton = smallButton(bar, "SpeedButton25", ToolIcon::print);
    lockWizardButton = smallButton(bar, "SpeedButton40", ToolIcon::lock);
    unlockWizardButton = smallButton(bar, "SpeedButton41", ToolIcon::unlock);
    clearWizardButton = smallButton(bar, "SpeedButton42", ToolIcon::clear);
    overviewExpandButton = smallButton(bar, "SpeedButton45", ToolIcon::enlarge);
    for (QToolButton* b : {overviewPrintButton, lockWizardButton, unlockWizardButton, clearWizardButton, overviewExpandButton})
        row->addWidget(b);
    row->addStretch();
    overviewRowsCombo = comboBox(bar, "ComboBox6", 120);
    // Index 0 means teacher rows and index 1 class rows; the overview code tests currentIndex() ==
    // 1 for classes.
    overviewRowsCombo->addItems({q(tx.shell.ustozlarQatori), q(tx.shell.sinflarQatori)});
    shiftCombo = comboBox(bar, "ComboBox3", 100);
    // The text is a digit followed by the shift word, which is the form showChosenShift matches
    // for shifts 1 to 3; refreshOverview reads its first character as the shift number.
    shiftCombo->addItem("1" + q(tx.shell.navbat));
    // Only the items have an effect, so the boxes take no typed text.
    overviewRowsCombo->setEditable(false);
    shiftCombo->setEditable(false);
    row->addWidget(captionLabel(bar, "Label20", q(tx.grid.navbatYorligi)));
    row->addWidget(shiftCombo);
    row->addWidget(captionLabel(bar, "Label21", q(tx.grid.turiYorligi)));
    row->addWidget(overviewRowsCombo);

    // A model with no rows exists only to give the header its titles: an empty one over the number
    // and name columns, then the six day names.
    auto* model = new QStandardItemModel(0, 7, page);
    model->setHorizontalHeaderItem(0, new QStandardItem(QString()));
    for (int d = 1; d <= 6; ++d)
        model->setHorizontalHeaderItem(d, new QStandardItem(q(tx.kunnomlari[static_cast<std::size_t>(d)])));
    overviewHeader = new QHeaderView(Qt::Horizontal, page);
    overviewHeader->setObjectName("HeaderControl1");
    overviewHeader->setModel(model);
    // The header only labels and sizes the columns: clicking and selection highlighting are off.
    overviewHeader->setSectionsClickable(false);
    overviewHeader->setHighlightSections(false);
    overviewHeader->setMinimumSectionSize(50);
    // Once wire() calls overviewSectionResized(0), the name column becomes 94 - 29 = 65 pixels,
    // beside the 28-pixel number column.
    overviewHeader->resizeSection(0, 94);
    // Every day starts at the width umumiyKunSorovi_ holds at this point; umumiyKunlari may later
    // widen it so that labels fit.
    for (int d = 1; d <= 6; ++d) overviewHeader->resizeSection(d, umumiyKunSorovi_);
    // Fixing the header at its preferred height lets the layout give all spare height to the grid.
    overviewHeader->setFixedHeight(overviewHeader->sizeHint().height());

    // Starts with 2 rows and 2 + 36 = 38 columns (number, name, and six periods for each of six
    // days); showChosenShift resets the column count to the shift's periods.
    overviewGrid = new QTableWidget(2, 2 + 6 * 6, page);
    overviewGrid->setObjectName("umumiyr");
    overviewGrid->horizontalHeader()->hide();
    overviewGrid->verticalHeader()->hide();
    overviewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    overviewGrid->verticalHeader()->setMinimumSectionSize(10);
    // The default row height of 29 matches the period rows of the week grids.
    overviewGrid->verticalHeader()->setDefaultSectionSize(29);
    // Period columns may shrink to 4 pixels, since all of a day's periods share one header
    // section.
    overviewGrid->horizontalHeader()->setMinimumSectionSize(4);
    // Whole rows are selected; a change of current row picks that teacher or class through
    // pickOverviewRow.
    overviewGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    overviewGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Right clicks then emit customContextMenuRequested, which wire() connects to popping up
    // overviewMenu.
    overviewGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    overviewMenu = new QMenu(overviewGrid);
    overviewMenu->setObjectName("PopupMenu4");
    hideRoomsAction = overviewMenu->addAction(q(tx.grid.xonalarniBerkitish));
    hideRoomsAction->setObjectName("Xonalarniberkitish1");
    // The hide and show actions take turns: each handler makes only the other one visible, and at
    // the start only the show action is visible.
    hideRoomsAction->setVisible(false);
    showRoomsAction = overviewMenu->addAction(q(tx.grid.xonalarniKorsatish));
    showRoomsAction->setObjectName("Xonalarnikorsatish1");
    overviewMenu->addSeparator();
    editRowAction = overviewMenu->addAction(q(tx.grid.taxrirlash));
    editRowAction->setObjectName("axrirlash1");

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(overviewHeader);
    column->addWidget(overviewGrid, 1);
    return page;
}

// A width below 1 becomes 1. All three week grids are refitted at once, except that a grid showing
// a picked-lesson overlay keeps its columns.
void TimetablePage::setDayWidth(int katakeni) {
    kunKengligi_ = std::max(1, katakeni);
    for (QTableWidget* grid : {classGrid, teacherGrid, roomGrid}) fitDayColumns(grid);
}

// Each day column gets the largest of kunKengligi_, its heading plus 4 pixels, and what the cell
// painter asks for in each period row; a shown grid line adds one pixel. Example: kunKengligi_ is
// 60 and the heading is 72 wide, so need becomes 76, and the column is set unless it is already
// 77.
void TimetablePage::fitDayColumns(QTableWidget* grid) {
    // The cells stay where they are while a lesson is picked: a drop aims at them.
    if (drag.overlayOn(grid)) return;
    const auto* cells = dynamic_cast<const CellDelegate*>(grid->itemDelegate());
    // A visible grid line takes one pixel of each row and column, so the height offered to the
    // painter and the width compared below both count it.
    const int line = grid->showGrid() ? 1 : 0;
    const QFontMetrics fm(grid->font());
    for (int d = 1; d < gridColumns && d < grid->columnCount(); ++d) {
        int need = kunKengligi_;
        // The day's heading in the grid's font, with the margins it is drawn in: a heading
        // with its hours ("Понедельник - 110/140") is not drawn smaller than the others.
        if (const QTableWidgetItem* heading = grid->item(0, d)) need = std::max(need, fm.horizontalAdvance(heading->text()) + 4);
        // Each row is asked with the width found so far as its starting size.
        if (cells)
            for (int r = 1; r < grid->rowCount(); ++r)
                need = cells->neededWidth(r, d, QSize(need, grid->rowHeight(r) - line));
        // This runs on every paint of the grid through the event filter, so a width that has not
        // changed is left alone.
        if (grid->columnWidth(d) != need + line) ustunkengligi(grid, d, need);
    }
}

// Row 0 gets the day names and column 0 the periods 1 to 14, right-justified to two characters ("
// 1" to "14") so single digits line up. These cells are enabled but cannot be selected, unlike the
// overview's heading cells.
void TimetablePage::writeGridHeaders(const Texts& tx) {
    auto put = [](QTableWidget* grid, int column, int row, const QString& text) {
        QTableWidgetItem* item = grid->item(row, column);
        if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
        item->setText(text);
        item->setBackground(fixedCell);
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
    };
    for (QTableWidget* grid : {roomGrid, teacherGrid, classGrid}) {
        put(grid, 0, 0, QString());
        for (int d = 1; d <= 6; ++d) put(grid, d, 0, q(tx.kunnomlari[static_cast<std::size_t>(d)]));
        for (int p = 1; p <= 14; ++p) put(grid, 0, p, QString::number(p).rightJustified(2, ' '));
    }
    // Only the overview's corner is written here; its other headings come from refreshOverview and
    // showChosenShift.
    put(overviewGrid, 0, 0, QStringLiteral("#"));
}

// Each button only emits a request carrying its view number, lock direction or wizard mode; the
// owner carries it out.
void TimetablePage::wireToolbarRequests() {
    const std::pair<QToolButton*, int> prints[] = {
        {classPrintButton, sinflar}, {teacherPrintButton, ustozlar}, {roomPrintButton, xonalar}, {overviewPrintButton, maktab}};
    for (const auto& [button, view] : prints)
        connect(button, &QToolButton::clicked, this, [this, view = view] { emit printRequested(view); });
    const std::tuple<QToolButton*, int, bool> locks[] = {{schoolLockOnClassesButton, sinflar, true},
                                                         {schoolUnlockOnClassesButton, sinflar, false},
                                                         {schoolLockOnTeachersButton, ustozlar, true},
                                                         {schoolUnlockOnTeachersButton, ustozlar, false}};
    for (const auto& [button, view, lock] : locks)
        connect(button, &QToolButton::clicked, this, [this, view = view, lock = lock] { emit schoolLockRequested(view, lock); });
    const std::pair<QToolButton*, UstaRejimi> wizards[] = {
        {lockWizardButton, UstaRejimi::qulflash}, {unlockWizardButton, UstaRejimi::ochish}, {clearWizardButton, UstaRejimi::tozalash}};
    for (const auto& [button, mode] : wizards)
        connect(button, &QToolButton::clicked, this, [this, mode = mode] { emit lockWizardRequested(mode); });
    for (QToolButton* search : {classSearchButton, teacherSearchButton})
        connect(search, &QToolButton::clicked, this, &TimetablePage::searchRequested);
    // joriysinf is read when the button is clicked, so the request names the class shown at that
    // moment.
    connect(classCheckButton, &QToolButton::clicked, this, [this] { emit classCheckRequested(joriysinf); });
}

void TimetablePage::setSearchHint(const QString& hint) {
    for (QToolButton* search : {classSearchButton, teacherSearchButton}) search->setToolTip(hint);
}

int TimetablePage::currentView() const { return viewTabs->currentIndex(); }

void TimetablePage::showView(int view) { viewTabs->setCurrentIndex(view); }

void TimetablePage::setViewsVisible(bool visible) { viewTabs->setVisible(visible); }

// Only the three week pages have a week grid; the overview and any other number give null, which
// repaintView checks for.
QTableWidget* TimetablePage::weekGridOf(int view) const {
    switch (view) {
    case sinflar: return classGrid;
    case ustozlar: return teacherGrid;
    case xonalar: return roomGrid;
    default: return nullptr;
    }
}

// Any view other than sinflar gets the teacher splitter.
QSplitter* TimetablePage::splitterOf(int view) const { return view == sinflar ? classSplitter : teacherSplitter; }

void TimetablePage::repaintView(int view) {
    if (QTableWidget* grid = weekGridOf(view)) grid->viewport()->update();
}

// The pick is cleared even when no school is attached.
void TimetablePage::showPlacements() {
    forgetPick();
    if (!school_) return;
    showChosenClass();
    showChosenTeacher();
    // The choosers' colours are read as they paint, and nothing else repaints a strip
    // whose choice stays.
    for (QTabBar* tabs : {classTabs, teacherTabs}) tabs->update();
    for (QComboBox* chooser : {classCombo, teacherCombo}) chooser->view()->viewport()->update();
    // The room and overview grids are only repainted here, since their cell painters read the
    // school on every paint.
    for (QTableWidget* grid : {classGrid, teacherGrid, roomGrid, overviewGrid}) grid->viewport()->update();
}

void TimetablePage::forgetPick() { tanlangan = {}; }

void TimetablePage::setClasses(const QStringList& names) {
    ruyxatniTuldirish(classCombo, {}, names, true, 0);
    varaqlarniTuldirish(classTabs, classCombo);
}

void TimetablePage::setTeachers(const QStringList& names) {
    ruyxatniTuldirish(teacherCombo, {}, names, true, 0);
    varaqlarniTuldirish(teacherTabs, teacherCombo);
}

// The room page syncs its tabs and combo by index, so both are refilled together.
void TimetablePage::setRooms(const QStringList& names) {
    ruyxatniTuldirish(roomCombo, {}, names, true, 0);
    varaqlarniTuldirish(roomTabs, roomCombo, QStringLiteral(" "));
}

namespace {

// Selects the exact name with signals blocked, so the page is not redrawn; a name that is not
// found leaves the choice unchanged.
void chooseByName(QComboBox* chooser, const std::string& name) {
    const QSignalBlocker quiet(chooser);
    const int i = chooser->findText(q(name), Qt::MatchExactly);
    if (i >= 0) chooser->setCurrentIndex(i);
}

}  // namespace

void TimetablePage::chooseClass(const std::string& nomi) { chooseByName(classCombo, nomi); }

void TimetablePage::chooseTeacher(const std::string& familiya) { chooseByName(teacherCombo, familiya); }

void TimetablePage::chooseTeacherAt(int index) {
    // Signals are blocked, so this change does not redraw the teacher page.
    const QSignalBlocker quiet(teacherCombo);
    if (index < teacherCombo->count()) teacherCombo->setCurrentIndex(index);
}

QString TimetablePage::chosenName(int view) const {
    // Any view other than sinflar and ustozlar reads the room combo.
    const QComboBox* chooser = view == sinflar ? classCombo : view == ustozlar ? teacherCombo : roomCombo;
    return chooser->currentText();
}

std::pair<int, int> TimetablePage::paneHeights(int view) const {
    // Any view other than sinflar gets the teacher page's pane heights.
    return view == sinflar ? std::pair{classGrid->height(), classLessonList->height()}
                           : std::pair{teacherGrid->height(), teacherLessonList->height()};
}

std::optional<int> TimetablePage::shownSplitHeight(int view) const {
    const QSplitter* splitter = splitterOf(view);
    // Empty while the splitter is hidden; otherwise the height its two panes share, which is the
    // splitter's height minus its handle.
    if (!splitter->isVisible()) return std::nullopt;
    return splitter->height() - splitter->handleWidth();
}

void TimetablePage::divideSplit(int view, int height, int grid, int list) {
    // A total of zero or less leaves the splitter unchanged; this check also keeps the division
    // below from dividing by zero.
    if (grid + list <= 0) return;
    // The grid gets its rounded share of height and the list the rest. Example: height 440 with
    // grid 3 and list 1 gives 330 to the grid and 110 to the list.
    const int gridHeight = roundHalfEven(static_cast<double>(height) * grid / (grid + list));
    splitterOf(view)->setSizes({gridHeight, std::max(0, height - gridHeight)});
}

// 0 means teacher rows and 1 class rows.
int TimetablePage::overviewRows() const { return overviewRowsCombo->currentIndex(); }

// setCurrentIndex emits currentIndexChanged but not activated, so the handlers wire() connects do
// not run and the overview is not rebuilt by this call.
void TimetablePage::resetOverviewChoices() {
    overviewRowsCombo->setCurrentIndex(0);
    shiftCombo->setCurrentIndex(0);
}

}  // namespace zenkora
