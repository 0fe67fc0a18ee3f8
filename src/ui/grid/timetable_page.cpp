#include <algorithm>
#include "ui/grid/timetable_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/grid/cell_delegate.h"
#include "ui/grid/chooser_colours.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

constexpr int gridColumns = 7;  // period numbers and six days
constexpr int gridRows = 15;    // day names and fourteen periods
const QColor fixedCell(236, 239, 245);

QToolButton* smallButton(QWidget* parent, const char* name, ToolIcon icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(toolIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setFixedSize(30, 30);
    return b;
}

QToolButton* arrow(QWidget* parent, const char* name, Qt::ArrowType direction) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(direction);
    b->setAutoRaise(true);
    b->setFixedSize(22, 26);
    return b;
}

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

QTabBar* bottomTabs(QWidget* parent, const char* name, const QString& prefix) {
    auto* tabs = new ChooserTabBar(prefix, parent);
    tabs->setObjectName(name);
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->setUsesScrollButtons(true);
    return tabs;
}

QHBoxLayout* toolbarRow(QWidget* strip) {
    strip->setFixedHeight(33);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    return row;
}

}  // namespace

TimetablePage::TimetablePage(const Texts& tx, QWidget* parent) : QWidget(parent) {
    setObjectName("TimetablePage");
    TabbedNotebook2 = new QTabWidget(this);
    TabbedNotebook2->setObjectName("TabbedNotebook2");
    TabbedNotebook2->addTab(classOrTeacherPage(tx, false), q(tx.shell.jadvalSahifalari[0]));
    TabbedNotebook2->addTab(classOrTeacherPage(tx, true), q(tx.shell.jadvalSahifalari[1]));
    TabbedNotebook2->addTab(roomPage(tx), q(tx.shell.jadvalSahifalari[2]));
    TabbedNotebook2->addTab(schoolPage(tx), q(tx.shell.jadvalSahifalari[3]));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabbedNotebook2);

    // Period column and row heights of the three week grids. The column holds a
    // two-digit period number with the cell's margins in the grid's own font.
    for (QTableWidget* grid : {sinfr, xonar, ustozr}) {
        ustunkengligi(grid, 0, std::max(18, grid->fontMetrics().horizontalAdvance(QStringLiteral("14")) + 10));
        for (int r = 1; r < gridRows; ++r) grid->setRowHeight(r, 29);
    }
    umumiyr->setRowHeight(0, 16);
}

QWidget* TimetablePage::classOrTeacherPage(const Texts& tx, bool teachers) {
    auto* page = new QWidget;
    page->setObjectName(teachers ? "TabPage2" : "TabPage1");
    QWidget* bar = strip(page, teachers ? "Panel3" : "Panel6");
    QHBoxLayout* row = toolbarRow(bar);
    struct Item {
        const char* name;
        ToolIcon icon;
        QToolButton** slot;
    };
    const std::vector<Item> items =
        teachers ? std::vector<Item>{{"SpeedButton29", ToolIcon::print, &SpeedButton29},
                                     {"SpeedButton31", ToolIcon::lock, &SpeedButton31},
                                     {"SpeedButton32", ToolIcon::unlock, &SpeedButton32},
                                     {"SpeedButton30", ToolIcon::clear, &SpeedButton30},
                                     {"SpeedButton38", ToolIcon::lock, &SpeedButton38},
                                     {"SpeedButton39", ToolIcon::unlock, &SpeedButton39},
                                     {"SpeedButton33", ToolIcon::search, &SpeedButton33},
                                     {"SpeedButton18", ToolIcon::enlarge, &SpeedButton18}}
                 : std::vector<Item>{{"SpeedButton19", ToolIcon::print, &SpeedButton19},
                                     {"SpeedButton16", ToolIcon::check, &SpeedButton16},
                                     {"SpeedButton26", ToolIcon::lock, &SpeedButton26},
                                     {"SpeedButton27", ToolIcon::unlock, &SpeedButton27},
                                     {"SpeedButton20", ToolIcon::clear, &SpeedButton20},
                                     {"SpeedButton36", ToolIcon::lock, &SpeedButton36},
                                     {"SpeedButton37", ToolIcon::unlock, &SpeedButton37},
                                     {"SpeedButton28", ToolIcon::search, &SpeedButton28},
                                     {"SpeedButton17", ToolIcon::enlarge, &SpeedButton17}};
    for (const Item& item : items) {
        *item.slot = smallButton(bar, item.name, item.icon);
        row->addWidget(*item.slot);
    }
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
    QTreeWidget* lessons =
        listView(splitter, teachers ? "ustozj" : "sinfj",
                 std::vector<std::string>(captions.begin(), captions.begin() + std::min<std::size_t>(13, captions.size())),
                 {30, 40, 50, 55, 25, 25, -1, -1, -1, -1, 60, 0, 0});
    splitter->addWidget(grid);
    splitter->addWidget(lessons);
    splitter->setChildrenCollapsible(false);
    grid->setMinimumHeight(80);
    lessons->setMinimumHeight(80);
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

    if (teachers) {
        Panel3 = bar, UpDown8 = previous, ComboBox5 = chooser, UpDown7 = next;
        ustozr = grid, ustozj = lessons, Splitter2 = splitter, TabControl5 = tabs;
    } else {
        Panel6 = bar, UpDown6 = previous, ComboBox4 = chooser, UpDown5 = next;
        sinfr = grid, sinfj = lessons, Splitter1 = splitter, TabControl4 = tabs;
    }
    return page;
}

QWidget* TimetablePage::roomPage(const Texts& tx) {
    auto* page = new QWidget;
    page->setObjectName("TabPage3");
    QWidget* bar = strip(page, "Panel7");
    QHBoxLayout* row = toolbarRow(bar);
    SpeedButton50 = smallButton(bar, "SpeedButton50", ToolIcon::print);
    SpeedButton51 = smallButton(bar, "SpeedButton51", ToolIcon::enlarge);
    row->addWidget(SpeedButton50);
    row->addWidget(SpeedButton51);
    row->addStretch();
    row->addWidget(captionLabel(bar, "Label4", q(tx.shell.xonaYorligi)));
    UpDown10 = arrow(bar, "UpDown10", Qt::LeftArrow);
    ComboBox8 = comboBox(bar, "ComboBox8", 140);
    UpDown9 = arrow(bar, "UpDown9", Qt::RightArrow);
    row->addWidget(UpDown10);
    row->addWidget(ComboBox8);
    row->addWidget(UpDown9);
    xonar = weekGrid(page, "xonar");
    TabSet5 = bottomTabs(page, "TabSet5", QString());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(xonar, 1);
    column->addWidget(TabSet5);
    return page;
}

QWidget* TimetablePage::schoolPage(const Texts& tx) {
    auto* page = new QWidget;
    page->setObjectName("TabPage4");
    QWidget* bar = strip(page, "Panel8");
    QHBoxLayout* row = toolbarRow(bar);
    SpeedButton25 = smallButton(bar, "SpeedButton25", ToolIcon::print);
    SpeedButton40 = smallButton(bar, "SpeedButton40", ToolIcon::lock);
    SpeedButton41 = smallButton(bar, "SpeedButton41", ToolIcon::unlock);
    SpeedButton42 = smallButton(bar, "SpeedButton42", ToolIcon::clear);
    SpeedButton45 = smallButton(bar, "SpeedButton45", ToolIcon::enlarge);
    for (QToolButton* b : {SpeedButton25, SpeedButton40, SpeedButton41, SpeedButton42, SpeedButton45})
        row->addWidget(b);
    row->addStretch();
    ComboBox6 = comboBox(bar, "ComboBox6", 120);
    ComboBox6->addItems({q(tx.shell.ustozlarQatori), q(tx.shell.sinflarQatori)});
    ComboBox3 = comboBox(bar, "ComboBox3", 100);
    ComboBox3->addItem("1" + q(tx.shell.navbat));
    // Only the items have an effect, so the boxes take no typed text.
    ComboBox6->setEditable(false);
    ComboBox3->setEditable(false);
    row->addWidget(captionLabel(bar, "Label20", q(tx.grid.navbatYorligi)));
    row->addWidget(ComboBox3);
    row->addWidget(captionLabel(bar, "Label21", q(tx.grid.turiYorligi)));
    row->addWidget(ComboBox6);

    auto* model = new QStandardItemModel(0, 7, page);
    model->setHorizontalHeaderItem(0, new QStandardItem(QString()));
    for (int d = 1; d <= 6; ++d)
        model->setHorizontalHeaderItem(d, new QStandardItem(q(tx.kunnomlari[static_cast<std::size_t>(d)])));
    HeaderControl1 = new QHeaderView(Qt::Horizontal, page);
    HeaderControl1->setObjectName("HeaderControl1");
    HeaderControl1->setModel(model);
    HeaderControl1->setSectionsClickable(false);
    HeaderControl1->setHighlightSections(false);
    HeaderControl1->setMinimumSectionSize(50);
    HeaderControl1->resizeSection(0, 94);
    for (int d = 1; d <= 6; ++d) HeaderControl1->resizeSection(d, umumiyKunSorovi_);
    HeaderControl1->setFixedHeight(HeaderControl1->sizeHint().height());

    umumiyr = new QTableWidget(2, 2 + 6 * 6, page);
    umumiyr->setObjectName("umumiyr");
    umumiyr->horizontalHeader()->hide();
    umumiyr->verticalHeader()->hide();
    umumiyr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    umumiyr->verticalHeader()->setMinimumSectionSize(10);
    umumiyr->verticalHeader()->setDefaultSectionSize(29);
    umumiyr->horizontalHeader()->setMinimumSectionSize(4);
    umumiyr->setSelectionBehavior(QAbstractItemView::SelectRows);
    umumiyr->setSelectionMode(QAbstractItemView::SingleSelection);
    umumiyr->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu4 = new QMenu(umumiyr);
    PopupMenu4->setObjectName("PopupMenu4");
    Xonalarniberkitish1 = PopupMenu4->addAction(q(tx.grid.xonalarniBerkitish));
    Xonalarniberkitish1->setObjectName("Xonalarniberkitish1");
    Xonalarniberkitish1->setVisible(false);
    Xonalarnikorsatish1 = PopupMenu4->addAction(q(tx.grid.xonalarniKorsatish));
    Xonalarnikorsatish1->setObjectName("Xonalarnikorsatish1");
    PopupMenu4->addSeparator();
    axrirlash1 = PopupMenu4->addAction(q(tx.grid.taxrirlash));
    axrirlash1->setObjectName("axrirlash1");

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(HeaderControl1);
    column->addWidget(umumiyr, 1);
    return page;
}

void TimetablePage::setDayWidth(int katakeni) {
    kunKengligi_ = std::max(1, katakeni);
    for (QTableWidget* grid : {sinfr, ustozr, xonar}) fitDayColumns(grid);
}

void TimetablePage::fitDayColumns(QTableWidget* grid) {
    // The cells stay where they are while a lesson is picked: a drop aims at them.
    if (drag.overlayOn(grid)) return;
    const auto* cells = dynamic_cast<const CellDelegate*>(grid->itemDelegate());
    const int line = grid->showGrid() ? 1 : 0;
    for (int d = 1; d < gridColumns && d < grid->columnCount(); ++d) {
        int need = kunKengligi_;
        if (cells)
            for (int r = 1; r < grid->rowCount(); ++r)
                need = cells->neededWidth(r, d, QSize(need, grid->rowHeight(r) - line));
        if (grid->columnWidth(d) != need + line) ustunkengligi(grid, d, need);
    }
}

void TimetablePage::writeGridHeaders(const Texts& tx) {
    auto put = [](QTableWidget* grid, int column, int row, const QString& text) {
        QTableWidgetItem* item = grid->item(row, column);
        if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
        item->setText(text);
        item->setBackground(fixedCell);
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
    };
    for (QTableWidget* grid : {xonar, ustozr, sinfr}) {
        put(grid, 0, 0, QString());
        for (int d = 1; d <= 6; ++d) put(grid, d, 0, q(tx.kunnomlari[static_cast<std::size_t>(d)]));
        for (int p = 1; p <= 14; ++p) put(grid, 0, p, QString::number(p).rightJustified(2, ' '));
    }
    put(umumiyr, 0, 0, QStringLiteral("#"));
}

}  // namespace zenkora
