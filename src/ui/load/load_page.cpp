/*
 * Builds the loads page and keeps its widgets in step with the chosen view and grouping. A stacked
 * layout holds three views: the curriculum grid, the lesson list and the statement list. The
 * bottom tab bar and openView switch between them. The toolbar's speed buttons are placed and
 * hidden by arrangeToolbar, and the shared context menu's entries are set by menyuniKursat, both
 * by view and by grouping. The grouping (class, teacher or subject) lives only in the grouping
 * button's caption, and only the matching filter chooser is shown. Until attach gives the page its
 * school, refill and the other school-dependent steps do nothing.
 */
#include "ui/load/load_page.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMetaMethod>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "ui/load/fixed_cells.h"
#include "ui/load/view_painting.h"
#include "ui/widgets/pick_lists.h"
#include "ui/platform/cursor_slots.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/page_indicator.h"
#include "ui/widgets/menu_keys.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// A narrow auto-raised arrow button, 14 by 22 pixels, used to step a chooser to its previous or
// next entry.
QToolButton* qadam(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setAutoRaise(true);
    b->setFixedSize(14, 22);
    return b;
}

}  // namespace

LoadPage::LoadPage(const Texts& tx, QWidget* parent) : QWidget(parent), tx_(tx) {
    setObjectName("LoadPage");
    const ShellTexts& t = tx.shell;
    const LoadPageTexts& p = tx.loadPage;

    toolbarPanel = strip(this, "Panel5");
    toolbarPanel->setFixedHeight(66);
    addLessonButton = speedButton(toolbarPanel, "SpeedButton4", t.tugmaQushish, ToolIcon::add);
    changeLessonButton = speedButton(toolbarPanel, "SpeedButton5", t.tugmaUzgartirish, ToolIcon::change);
    clearButton = speedButton(toolbarPanel, "SpeedButton6", t.tugmaTozalash, ToolIcon::remove);
    copyButton = speedButton(toolbarPanel, "SpeedButton7", t.tugmaNusxalash, ToolIcon::copy);
    createButton = speedButton(toolbarPanel, "SpeedButton13", t.tugmaYaratish, ToolIcon::create);
    checkButton = speedButton(toolbarPanel, "SpeedButton8", t.tugmaTekshirish, ToolIcon::check);
    transferButton = speedButton(toolbarPanel, "SpeedButton44", t.tugmaUtkazish, ToolIcon::transfer);
    printButton = speedButton(toolbarPanel, "SpeedButton10", t.tugmaChopEtish, ToolIcon::print);
    // The clear and create buttons are left out here because their hints depend on the view;
    // tugmalarMatni sets those.
    const std::pair<QToolButton*, const std::string*> fixedHints[] = {
        {addLessonButton, &p.maslahat4}, {changeLessonButton, &p.maslahat5},   {copyButton, &p.maslahat7},
        {checkButton, &p.maslahat8}, {transferButton, &p.maslahat44}, {printButton, &p.maslahat10}};
    for (const auto& [button, hint] : fixedHints) button->setToolTip(q(*hint));

    filterPanel = strip(toolbarPanel, "Panel1");
    filterRowPanel = strip(filterPanel, "Panel11");
    filterFrame = new QFrame(filterPanel);
    filterFrame->setObjectName("Shape2");
    filterFrame->setFrameShape(QFrame::Box);
    // The selector names the frame's object, so the border does not spread to its child widgets.
    filterFrame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid rgb(127,157,185); }").arg(filterFrame->objectName()));
    groupingFrame = new QFrame(filterRowPanel);
    groupingFrame->setObjectName("Shape3");
    groupingButton = new QPushButton(q(t.guruhSinf), groupingFrame);
    groupingButton->setObjectName("Panel10");
    groupingButton->setFlat(true);
    QFont bold = groupingButton->font();
    bold.setBold(true);
    groupingButton->setFont(bold);
    groupingButton->setCursor(Qt::PointingHandCursor);
    // Wide enough for the longest caption of either edition.
    int switchWidth = 40;
    for (const std::string* c : {&t.guruhSinf, &t.guruhUstoz, &t.guruhFan})
        switchWidth = std::max(switchWidth, QFontMetrics(bold).horizontalAdvance(q(*c)) + 16);
    groupingButton->setFixedWidth(switchWidth);
    // The frame gets this page's event filter, so a press on the frame's border works the switch
    // as well.
    groupingFrame->installEventFilter(this);
    groupingFrame->setCursor(Qt::PointingHandCursor);
    auto* shapeLayout = new QHBoxLayout(groupingFrame);
    shapeLayout->setContentsMargins(2, 2, 2, 2);
    shapeLayout->addWidget(groupingButton);
    // The strip ends at the window's right edge; on a narrow window the filter gives way.
    classFilterCombo = comboBox(filterRowPanel, "Comsinf", 70);
    teacherFilterCombo = comboBox(filterRowPanel, "Comustoz", 70);
    subjectFilterCombo = comboBox(filterRowPanel, "Comfan", 70);
    for (QComboBox* c : {classFilterCombo, teacherFilterCombo, subjectFilterCombo}) c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Entry 0 of every filter is the "all" entry; the name searches below start at index 1 to pass
    // over it.
    for (QComboBox* c : {classFilterCombo, teacherFilterCombo, subjectFilterCombo}) c->addItem(q(t.barchasi));
    // Only the class filter is shown at the start, which matches the button's first caption,
    // guruhSinf.
    teacherFilterCombo->hide();
    subjectFilterCombo->hide();
    previousFilterButton = qadam(filterRowPanel, "UpDown4", Qt::LeftArrow);
    nextFilterButton = qadam(filterRowPanel, "UpDown3", Qt::RightArrow);
    loadCaptionLabel = captionLabel(filterRowPanel, "Label3", q(tx.load.yukYorligi));
    hoursLabel = captionLabel(filterRowPanel, "Label4", QString());
    hoursLabel->setStyleSheet(QStringLiteral("#%1 { color: navy; font-weight: bold; }").arg(hoursLabel->objectName()));
    auto* filter = new QHBoxLayout(filterRowPanel);
    filter->setContentsMargins(3, 2, 3, 2);
    filter->setSpacing(1);
    filter->addWidget(groupingFrame);
    filter->addWidget(previousFilterButton);
    filter->addWidget(classFilterCombo, 1);
    filter->addWidget(teacherFilterCombo, 1);
    filter->addWidget(subjectFilterCombo, 1);
    filter->addWidget(nextFilterButton);
    filter->addSpacing(4);
    // The load's caption stands over its hours: side by side they left a teacher's or a
    // subject's name in the filter too little room on a window of the starting width.
    auto* load = new QVBoxLayout;
    load->setContentsMargins(0, 0, 0, 0);
    load->setSpacing(0);
    load->addWidget(loadCaptionLabel);
    load->addWidget(hoursLabel);
    filter->addLayout(load);
    // The frame shares the strip's one cell with the filter, so it always holds it.
    auto* panel1Layout = new QGridLayout(filterPanel);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    // The settings may make the strip as tall as the toolbar: the frame and the filter
    // keep their height in its middle.
    filterFrame->setFixedHeight(36);
    filterRowPanel->setFixedHeight(36);
    // The frame and the filter row share cell (0,0); lower() keeps the frame behind, so it appears
    // as a border around the row.
    panel1Layout->addWidget(filterFrame, 0, 0, Qt::AlignVCenter);
    panel1Layout->addWidget(filterRowPanel, 0, 0, Qt::AlignVCenter);
    filterFrame->lower();
    // 7 * 72 + 5 = 509 puts the strip's left edge past seven 72-pixel button widths;
    // arrangeToolbar later changes only its y.
    filterPanel->setGeometry(7 * 72 + 5, 15, 325, 36);

    teacherPanel = strip(toolbarPanel, "Panel16");
    statementTeacherCombo = comboBox(teacherPanel, "ComboBox9", 200);
    previousTeacherButton = qadam(teacherPanel, "UpDown14", Qt::LeftArrow);
    nextTeacherButton = qadam(teacherPanel, "UpDown13", Qt::RightArrow);
    auto* teacher = new QHBoxLayout(teacherPanel);
    teacher->setContentsMargins(6, 4, 6, 4);
    teacher->setSpacing(2);
    teacher->addWidget(captionLabel(teacherPanel, "Label16", q(t.ustozYorligi)));
    teacher->addSpacing(4);
    teacher->addWidget(previousTeacherButton);
    teacher->addWidget(statementTeacherCombo, 1);
    teacher->addWidget(nextTeacherButton);
    // Starts one button width in; arrangeToolbar moves it just right of the last visible button.
    teacherPanel->move(72, 14);
    teacherPanel->resize(340, 36);

    // Until a school's frame is built the grid holds only its headers and blank totals.
    constexpr int fixedRows = 2, fixedColumns = 4;
    curriculumGrid = new FixedCellsTable(fixedRows, fixedColumns, fixedRows, fixedColumns, this);
    curriculumGrid->setObjectName("reja");
    curriculumGrid->horizontalHeader()->hide();
    curriculumGrid->verticalHeader()->hide();
    curriculumGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    curriculumGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    curriculumGrid->setWordWrap(false);
    // Before the fixed cells, which paint with it too.
    curriculumCells_ = new CurriculumCells(
        curriculumGrid, [this](const QModelIndex& cell) { return rejaYozuvi(cell); },
        [this](const QModelIndex& cell, const CurriculumCells::Yozuv& y, bool qaytarish) { rejaKataginiYozish(cell, y, qaytarish); });
    curriculumGrid->setItemDelegate(curriculumCells_);
    curriculumGrid->verticalHeader()->setDefaultSectionSize(curriculumCells_->rowHeight());
    curriculumGrid->verticalHeader()->setMinimumSectionSize(1);
    const std::array<int, 4> rejaWidths = {20, 102, 103, 42};
    for (int c = 0; c < 4; ++c) ustunkengligi(curriculumGrid, c, rejaWidths[static_cast<std::size_t>(c)]);
    new FixedCells(curriculumGrid, fixedRows, fixedColumns);
    // The number, area and subject headings go in row 1, and the totals heading goes in row 0 of
    // column 3, above the class columns.
    const std::pair<std::pair<int, int>, const std::string*> headers[] = {
        {{1, 0}, &p.rejaRaqam}, {{1, 1}, &p.rejaSoxa}, {{1, 2}, &p.rejaFan}, {{0, 3}, &p.rejaJami}};
    for (const auto& [at, text] : headers) curriculumGrid->setItem(at.first, at.second, new QTableWidgetItem(q(*text)));
    rejajami();
    rejaUslubi();
    connect(curriculumGrid, &QTableWidget::currentCellChanged, this, [this](int row, int column) { editCurriculumCell(row, column); });
    // A press on the current cell after its edit ended opens it again.
    connect(curriculumGrid, &QTableWidget::cellPressed, this, [this](int row, int column) { editCurriculumCell(row, column); });
    // The editor stands over one cell: scrolling the grid ends the edit, but for the scroll
    // that brings that very cell into sight, as the grid does some time after a click on a
    // cell partly out of sight; the editor moves along with its cell.
    for (QScrollBar* bar : {curriculumGrid->horizontalScrollBar(), curriculumGrid->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            const QModelIndex shown = curriculumGrid->cellBeingShown();
            QComboBox* open = curriculumCells_->openEditor();
            // The edit ends when no editor is open, when no cell is being scrolled into sight, or
            // when the cell being shown is not the one holding the open editor.
            if (!open || !shown.isValid() || curriculumGrid->indexWidget(shown) != open) endHoursEdit();
        });

    lessonList = listView(this, "syuk", tx.load.syukUstunlari, {35, 40, 45, 55, 25, 25, -1, -1, -1, -1, 60, 30, 0, 0});
    lessonList->setAllColumnsShowFocus(true);
    {  // The position column holds the edition's longest position word whole ("Последний").
        const QFontMetrics fm(lessonList->font());
        const StoredWords& w = tx.words;
        // Each word's width plus 14 pixels of padding, and never narrower than the width listView
        // already gave the column.
        lessonList->setColumnWidth(10, std::max({lessonList->columnWidth(10), fm.horizontalAdvance(q(w.birinchi)) + 14,
                                           fm.horizontalAdvance(q(w.oxirgi)) + 14}));
    }
    syukQatorlariniChizish(lessonList);
    statementList = new QTreeWidget(this);
    statementList->setObjectName("Tarifikatsiya");
    statementList->setRootIsDecorated(false);
    statementList->setUniformRowHeights(true);
    statementList->setSelectionBehavior(QAbstractItemView::SelectRows);
    statementList->setSelectionMode(QAbstractItemView::SingleSelection);
    statementList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        QStringList headers;
        for (const std::string& h : tx.load.tarifUstunlari) headers << q(h);
        statementList->setHeaderLabels(headers);
        QHeaderView* header = statementList->header();
        header->setStretchLastSection(false);
        // The explanations are read whole: their column is as wide as the longest.
        header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        statementList->setColumnWidth(0, 30);
        statementList->setColumnWidth(2, 150);
        // The hours column's width comes from statementHoursWidth_, not from a literal.
        statementList->setColumnWidth(statementHoursColumn, statementHoursWidth_);
    }

    viewTabs = new QTabBar(this);
    viewTabs->setObjectName("TabSet2");
    viewTabs->setShape(QTabBar::RoundedSouth);
    viewTabs->setExpanding(false);
    viewTabs->setDrawBase(false);
    viewTabs->setCursor(Qt::PointingHandCursor);
    viewTabs->setStyleSheet(QStringLiteral("#%1::tab { background: white; }"
                                          "#%1::tab:selected { background: rgb(166,202,240); }")
                                .arg(viewTabs->objectName()));
    for (const std::string& caption : t.yuklamaVaraqlari) viewTabs->addTab(q(caption));

    // The order in which views are added here fixes the indexes that showView, currentView and the
    // view constants compare against.
    stack_ = new QStackedLayout;
    stack_->addWidget(curriculumGrid);
    stack_->addWidget(lessonList);
    stack_->addWidget(statementList);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QStringList yuqori;
    for (const std::string& caption : t.yuklamaVaraqlariYuqori) yuqori << q(caption);
    topViewTabs = topIndicator(this, QStringLiteral("TabControl2"), yuqori, viewTabs);
    column->addWidget(toolbarPanel);
    column->addWidget(topViewTabs);
    column->addLayout(stack_, 1);
    column->addWidget(viewTabs);

    // The filters refill the list only when the user (or a step arrow) picks in the one
    // shown; the pick-list refills and the switches set them without a signal.
    for (QComboBox* c : {classFilterCombo, teacherFilterCombo, subjectFilterCombo})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
            if (c == filtr()) fillLessonList();
        });
    connect(statementTeacherCombo, &QComboBox::currentIndexChanged, this, [this] { showTeacherLoad(); });
    connect(viewTabs, &QTabBar::currentChanged, this, &LoadPage::viewChosen);
    connect(groupingButton, &QPushButton::clicked, this, &LoadPage::groupingPressed);
    // The buttons only emit the page's request signals; whoever connects to those signals does the
    // work.
    const std::pair<QToolButton*, void (LoadPage::*)()> requests[] = {
        {addLessonButton, &LoadPage::addRequested},   {changeLessonButton, &LoadPage::changeRequested},
        {clearButton, &LoadPage::clearRequested},     {copyButton, &LoadPage::copyRequested},
        {checkButton, &LoadPage::checkRequested},     {printButton, &LoadPage::printRequested},
        {createButton, &LoadPage::createRequested},   {transferButton, &LoadPage::transferRequested}};
    for (const auto& [button, request] : requests) connect(button, &QToolButton::clicked, this, request);
    connect(lessonList, &QTreeWidget::itemDoubleClicked, this, &LoadPage::lessonChangeRequested);
    // Watches the list for Enter, which eventFilter turns into lessonChangeRequested.
    lessonList->installEventFilter(this);
    connect(previousFilterButton, &QToolButton::clicked, this, &LoadPage::previousFilterEntry);
    connect(nextFilterButton, &QToolButton::clicked, this, &LoadPage::nextFilterEntry);
    connect(previousTeacherButton, &QToolButton::clicked, this, &LoadPage::previousTeacher);
    connect(nextTeacherButton, &QToolButton::clicked, this, &LoadPage::nextTeacher);

    blinkTimer = new QTimer(this);
    blinkTimer->setObjectName("Timer2");
    blinkTimer->setInterval(750);
    // Every 750 ms the frame's border switches between navy and light blue, so the grouping switch
    // blinks for as long as the page exists.
    connect(blinkTimer, &QTimer::timeout, this, [this] {
        shapeYoniq_ = !shapeYoniq_;
        groupingFrame->setStyleSheet(shapeYoniq_ ? QStringLiteral("#%1 { border: 1px solid rgb(0,0,128); }").arg(groupingFrame->objectName())
                                          : QStringLiteral("#%1 { border: 1px solid rgb(166,202,240); }").arg(groupingFrame->objectName()));
    });
    blinkTimer->start();

    menyuniQurish();
    // Mouse tracking lets MouseMove reach eventFilter without a button held, so hints follow the
    // pointer over the buttons and the views.
    for (QWidget* w : {static_cast<QWidget*>(addLessonButton), static_cast<QWidget*>(changeLessonButton),
                       static_cast<QWidget*>(clearButton), static_cast<QWidget*>(copyButton),
                       static_cast<QWidget*>(checkButton), static_cast<QWidget*>(printButton),
                       static_cast<QWidget*>(createButton), toolbarPanel, lessonList->viewport(), curriculumGrid->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The page starts on view 0 with its toolbar, captions and menu set to match.
    showView(0);
    tugmalarMatni(0);
    menyuniKursat(0);
}

// Only stores the pointers. The two choice counters are read later by switchGrouping, so they must
// outlive the page.
void LoadPage::attach(School& school, Platform* platform, int& sinftanlov, int& ustoztanlov) {
    school_ = &school;
    platform_ = platform;
    sinftanlov_ = &sinftanlov;
    ustoztanlov_ = &ustoztanlov;
}

int LoadPage::currentView() const { return stack_->currentIndex(); }

// Any caption other than the teacher or subject one counts as grouping by class.
Guruhlash LoadPage::grouping() const {
    const QString g = groupingButton->text();
    if (g == q(tx_.shell.guruhUstoz)) return Guruhlash::ustoz;
    if (g == q(tx_.shell.guruhFan)) return Guruhlash::fan;
    return Guruhlash::sinf;
}

QComboBox* LoadPage::filtr() const {
    switch (grouping()) {
    case Guruhlash::ustoz: return teacherFilterCombo;
    case Guruhlash::fan: return subjectFilterCombo;
    default: return classFilterCombo;
    }
}

void LoadPage::filtrniKursat(Guruhlash g) {
    classFilterCombo->setVisible(g == Guruhlash::sinf);
    teacherFilterCombo->setVisible(g == Guruhlash::ustoz);
    subjectFilterCombo->setVisible(g == Guruhlash::fan);
}

void LoadPage::showView(int view) {
    // An out-of-range view is ignored. Leaving the curriculum view ends any open hours edit.
    if (view < 0 || view > 2) return;
    if (view != reja_) endHoursEdit();
    stack_->setCurrentIndex(view);
    arrangeToolbar();
}

// With W = 72 and the lesson list grouped by class, print sits at 6 * 72 = 432 and right becomes
// 504, so the teacher strip goes to 512. On the statement view, print sits at 0 and the strip goes
// to 80.
void LoadPage::arrangeToolbar() {
    // Positions in button widths per situation; -1 hides the button.
    struct Row {
        std::array<int, 8> at;  // add, change, clear, copy, create, check, transfer, print
    };
    static constexpr Row curriculum{{-1, -1, 0, 1, 2, -1, -1, 3}};
    static constexpr Row byClass{{0, 1, 2, 3, 4, 5, -1, 6}};
    static constexpr Row byOther{{0, 1, 2, -1, -1, -1, 3, 4}};
    static constexpr Row statement{{-1, -1, -1, -1, -1, -1, -1, 0}};
    const int view = stack_->currentIndex();
    const Row& row = view == reja_ ? curriculum
                     : view == tarifikatsiya ? statement
                     : grouping() == Guruhlash::sinf ? byClass
                                                      : byOther;
    const std::array<QToolButton*, 8> buttons = {addLessonButton,  changeLessonButton, clearButton,  copyButton,
                                                 createButton, checkButton, transferButton, printButton};
    // W is the width the settings give the buttons (72, 57 or 30 pixels by the toolbar style).
    const int W = std::max(1, clearButton->width());
    int right = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(row.at[i] >= 0);
        if (row.at[i] >= 0) {
            buttons[i]->move(row.at[i] * W, buttons[i]->y());
            right = std::max(right, (row.at[i] + 1) * W);
        }
    }
    // The filter strip keeps the left edge the settings and the width the window's size
    // give it; the teacher strip follows the one button of the statement view.
    filterPanel->setVisible(view == darslar);
    teacherPanel->setVisible(view == tarifikatsiya);
    // This centres the strip vertically: a 66-pixel toolbar and a 36-pixel strip give y = 15.
    filterPanel->move(filterPanel->x(), std::max(0, (toolbarPanel->height() - filterPanel->height()) / 2));
    teacherPanel->move(right + 8, std::max(0, (toolbarPanel->height() - teacherPanel->height()) / 2));
}

void LoadPage::tugmalarMatni(int view) {
    const LoadPageTexts& p = tx_.loadPage;
    // Index 0 of each two-entry text array is for the curriculum view; index 1 is for both list
    // views.
    const std::size_t k = view == reja_ ? 0 : 1;
    // Captions show only in the toolbar style that has them; the others carry the hints.
    if (!clearButton->text().isEmpty())
        clearButton->setText(q(view == reja_ ? tx_.shell.tugmaTozalash : tx_.shell.tugmaUchirish));
    const std::pair<QToolButton*, const std::string*> hints[] = {{clearButton, &p.maslahat6[k]},
                                                                 {createButton, &p.maslahat13[k]}};
    for (const auto& [button, hint] : hints) changeToolbarHint(button, q(*hint));
}

// Builds the context menu. Entries 0 to 7 take p.menyu[0..7] in the order of bandlar, print takes
// [8] and select all takes [9]. tugmasi_ pairs each entry with its toolbar button, which the key
// predicate below uses.
void LoadPage::menyuniQurish() {
    const LoadPageTexts& p = tx_.loadPage;
    listMenu = new QMenu(this);
    listMenu->setObjectName("PopupMenu1");
    struct Band {
        QAction** action;
        const char* name;
        QKeySequence keys;
        QToolButton* button;
    };
    const Band bandlar[] = {
        {&addLessonAction, "Qoshish1", QKeySequence(Qt::Key_Insert), addLessonButton},
        {&changeLessonAction, "Malumotnitaxrirlash1", QKeySequence("Ctrl+F4"), changeLessonButton},
        {&createAction, "Yaratish2", QKeySequence("F7"), createButton},
        {&deleteAction, "Ochirish1", QKeySequence(Qt::Key_Delete), clearButton},
        {&copyAction, "Nusxalash1", QKeySequence("F5"), copyButton},
        {&settingsAction, "Sozlash3", QKeySequence(), nullptr},
        {&checkAction, "ekshirish1", QKeySequence("Ctrl+T"), checkButton},
        {&transferAction, "Otkazish1", QKeySequence("Ctrl+X"), transferButton},
    };
    std::size_t i = 0;
    for (const Band& b : bandlar) {
        *b.action = listMenu->addAction(q(p.menyu[i++]));
        (*b.action)->setObjectName(b.name);
        (*b.action)->setShortcut(b.keys);
        // The menu shows the keys; they act from the lists that carry the menu (below).
        (*b.action)->setShortcutContext(Qt::WidgetShortcut);
        // The lists of other pages share this menu: its entries do this page's work only
        // while this page is shown.
        if (b.button) tugmasi_.emplace_back(*b.action, b.button);
        if (QToolButton* button = b.button)
            connect(*b.action, &QAction::triggered, button, [this, button] {
                if (shown()) button->click();
            });
    }
    // Installed before the separator and the last two entries are added.
    menuKeysWhileOpen(listMenu);
    menuSeparator = listMenu->addSeparator();
    printAction = listMenu->addAction(q(p.menyu[8]));
    printAction->setObjectName("Chopetish3");
    printAction->setShortcut(QKeySequence("Ctrl+P"));
    printAction->setShortcutContext(Qt::WidgetShortcut);
    // Print is paired with its button too, so its key works whenever that button is visible.
    tugmasi_.emplace_back(printAction, printButton);
    connect(printAction, &QAction::triggered, printButton, [this] {
        if (shown()) printButton->click();
    });
    selectAllAction = listMenu->addAction(q(p.menyu[9]));
    selectAllAction->setObjectName("ozalash1");
    // Hidden here; its handler acts only on the lesson list view.
    selectAllAction->setVisible(false);
    connect(selectAllAction, &QAction::triggered, this, [this] {
        if (shown() && currentView() == darslar) selectAllLessons();
    });
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(curriculumGrid), static_cast<QAbstractItemView*>(lessonList),
                                    static_cast<QAbstractItemView*>(statementList)}) {
        // The keys the menu shows act in the views too. Insert, Delete, Ctrl+T and Ctrl+P
        // stay with the window's own items: bound twice, Qt would run neither.
        for (QAction* a : {changeLessonAction, createAction, copyAction, transferAction}) view->addAction(a);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { listMenu->popup(view->viewport()->mapToGlobal(at)); });
        // A key also works where its entry is hidden but the toolbar shows its button, whose
        // hint names the key (F7 creates lessons on the lesson list).
        menuKeysFirst(view, listMenu, [this](const QAction* entry) {
            if (entry->isVisible()) return true;
            for (const auto& [a, button] : tugmasi_)
                if (a == entry) return button->isVisibleTo(this);
            return false;
        });
    }
}

// Indexes are add, change, create, delete, copy, settings, check, transfer and separator. By class
// this shows add, change, delete, copy, check and the separator, so create stays a key-and-button
// command there.
void LoadPage::menyuniKursat(int view) {
    // Entries 0..8 by situation.
    static constexpr std::array<bool, 9> curriculum{false, false, true, true, true, false, false, false, true};
    static constexpr std::array<bool, 9> byClass{true, true, false, true, true, false, true, false, true};
    static constexpr std::array<bool, 9> byOther{true, true, false, true, false, false, false, true, true};
    static constexpr std::array<bool, 9> statement{false, false, false, false, false, false, false, false, true};
    const std::array<bool, 9>& shown = view == reja_ ? curriculum
                                       : view == tarifikatsiya ? statement
                                       : grouping() == Guruhlash::sinf ? byClass
                                                                        : byOther;
    const std::array<QAction*, 9> entries = {addLessonAction,  changeLessonAction, createAction, deleteAction, copyAction,
                                             settingsAction, checkAction,           transferAction, menuSeparator};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->setVisible(shown[i]);
}

void LoadPage::openView(int view) {
    if (view < 0 || view > 2) return;
    // The tab bar's own signal is blocked, so setting the tab does not run viewChosen as well.
    std::optional<QSignalBlocker> quiet;
    if (viewTabs->currentIndex() != view) {
        quiet.emplace(viewTabs);
        viewTabs->setCurrentIndex(view);
    }
    endHoursEdit();
    // Opening the lesson list always returns the grouping to class and picks the first real class,
    // or "all" when the filter has no classes; the blocker keeps this from refilling before
    // fillLessonList below.
    if (view == darslar) {
        groupingButton->setText(q(tx_.shell.guruhSinf));
        filtrniKursat(Guruhlash::sinf);
        const QSignalBlocker b(classFilterCombo);
        classFilterCombo->setCurrentIndex(classFilterCombo->count() >= 2 ? 1 : 0);
    }
    showView(view);
    menyuniKursat(view);
    // Reports the class count of the curriculum being shown.
    if (view == reja_ && school_) emit countChanged(school_->sinfsoni);
    if (view == darslar) fillLessonList();
    if (view == tarifikatsiya) showTeacherLoad();
    tugmalarMatni(view);
}

// The captions cycle class → teacher → subject → class. A caption matching none of them leaves
// everything as it was.
void LoadPage::switchGrouping() {
    const ShellTexts& t = tx_.shell;
    const QString g = groupingButton->text();
    Guruhlash yangi;
    if (g == q(t.guruhSinf)) yangi = Guruhlash::ustoz;
    else if (g == q(t.guruhUstoz)) yangi = Guruhlash::fan;
    else if (g == q(t.guruhFan)) yangi = Guruhlash::sinf;
    else return;
    groupingButton->setText(q(yangi == Guruhlash::ustoz ? t.guruhUstoz : yangi == Guruhlash::fan ? t.guruhFan : t.guruhSinf));
    filtrniKursat(yangi);
    endHoursEdit();
    stack_->setCurrentIndex(darslar);
    menyuniKursat(darslar);
    // The filter takes the class or teacher last chosen, found by name among all of them.
    auto tanla = [](QComboBox* c, const std::string& nomi) {
        const QSignalBlocker b(c);
        for (int i = 1; i < c->count(); ++i)
            if (c->itemText(i) == q(nomi)) {
                c->setCurrentIndex(i);
                return;
            }
    };
    // The counters are 1-based indexes into the school's tables and are used only when they fall
    // inside 1..count; school_ being set means attach has also set the counters.
    if (school_ && yangi == Guruhlash::ustoz && *ustoztanlov_ >= 1 && *ustoztanlov_ <= school_->ustozsoni)
        tanla(teacherFilterCombo, school_->ustozbaza[static_cast<std::size_t>(*ustoztanlov_)].familiya);
    if (school_ && yangi == Guruhlash::sinf && *sinftanlov_ >= 1 && *sinftanlov_ <= school_->sinfsoni)
        tanla(classFilterCombo, school_->sinfbaza[static_cast<std::size_t>(*sinftanlov_)].nomi);
    fillLessonList();
    arrangeToolbar();
}

bool LoadPage::shown() const { return isVisibleTo(window()); }

// The lesson list is refilled silently, and withSound is restored afterwards, whatever it was
// before.
void LoadPage::refill() {
    if (!school_) return;
    const bool sound = withSound;
    fillCurriculum();
    withSound = false;
    fillLessonList();
    withSound = sound;
    showTeacherLoad();
}

void LoadPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The other pages set the shared menu's entries for their lists; here they follow the view.
    menyuniKursat(currentView());
    // Lessons may have changed while the page was hidden (deleting a teacher or a subject
    // deletes its lessons): a list showing old lesson numbers would let the delete command
    // act on the wrong lessons. The page switch may refill the view itself; if it has not
    // once it is done, the view shown is refilled here.
    const int before = tuldirishlar_;
    // The queued call runs after the page switch has finished. tuldirishlar_ counts fills, so any
    // fill made in between makes it skip.
    QMetaObject::invokeMethod(
        this,
        [this, before] {
            if (!school_ || !isVisible() || tuldirishlar_ != before) return;
            if (currentView() == darslar) {
                withSound = false;
                fillLessonList();
            } else if (currentView() == tarifikatsiya) {
                showTeacherLoad();
            } else {
                fillCurriculum();
            }
        },
        Qt::QueuedConnection);
}

QString LoadPage::izohMatni(QObject* control) const {
    const LoadPageTexts& p = tx_.loadPage;
    // currentView() is 0..2 and picks one of each control's three view-specific texts.
    const std::size_t v = static_cast<std::size_t>(currentView());
    const std::pair<QObject*, const std::array<std::string, 3>*> hints[] = {
        {addLessonButton, &p.izoh4}, {changeLessonButton, &p.izoh5},   {clearButton, &p.izoh6},  {copyButton, &p.izoh7},
        {checkButton, &p.izoh8}, {printButton, &p.izoh10}, {createButton, &p.izoh13}};
    for (const auto& [c, texts] : hints)
        if (c == control) return q((*texts)[v]);
    return QString();
}

bool LoadPage::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens the lesson list's row for a change, as a double click does.
    if (watched == lessonList) {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // When nobody listens, the key is passed back to the list instead of being swallowed.
        if (!isSignalConnected(QMetaMethod::fromSignal(&LoadPage::lessonChangeRequested))) return false;
        emit lessonChangeRequested();
        return true;
    }
    // A press on the blinking frame works the grouping switch as a click on it does.
    if (watched == groupingFrame && event->type() == QEvent::MouseButtonPress) {
        groupingButton->click();
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const QString text = izohMatni(watched);
        // Entering the toolbar's empty area or either view clears the hint with empty text; any
        // other control without a text leaves the last hint in place.
        const bool empties = watched == toolbarPanel || watched == lessonList->viewport() || watched == curriculumGrid->viewport();
        // The check button on the curriculum and statement views writes nothing.
        if (!text.isEmpty() || empties) emit hintChanged(text);
    }
    return false;
}

int LoadPage::chosenView() const { return viewTabs->currentIndex(); }

void LoadPage::chooseView(int view) { viewTabs->setCurrentIndex(view); }

void LoadPage::chooseViewSilently(int view) {
    const QSignalBlocker quiet(viewTabs);
    viewTabs->setCurrentIndex(view);
}

void LoadPage::followTimetable(Guruhlash g, const std::optional<QString>& name, int last) {
    // The search covers indexes 1..last, skipping the "all" entry, and returns the match's index
    // or −1.
    auto choose = [&name, last](QComboBox* combo) {
        for (int i = 1; i <= last && i < combo->count(); ++i)
            if (combo->itemText(i) == *name) {
                combo->setCurrentIndex(i);
                return i;
            }
        return -1;
    };
    if (g == Guruhlash::sinf) {
        groupingButton->setText(q(tx_.shell.guruhFan));
        classFilterCombo->show();
        teacherFilterCombo->hide();
        subjectFilterCombo->hide();
        if (name) choose(classFilterCombo);
    } else if (g == Guruhlash::ustoz) {
        groupingButton->setText(q(tx_.shell.guruhSinf));
        teacherFilterCombo->show();
        classFilterCombo->hide();
        subjectFilterCombo->hide();
        if (name) {
            const int k = choose(teacherFilterCombo);
            // The filter's match k is mapped to the statement chooser's index k − 1, which counts
            // the filter's leading "all" entry.
            if (k >= 1 && k - 1 < statementTeacherCombo->count()) statementTeacherCombo->setCurrentIndex(k - 1);
        }
    }
}

QComboBox* LoadPage::filterOf(Guruhlash g) const {
    switch (g) {
    case Guruhlash::ustoz: return teacherFilterCombo;
    case Guruhlash::fan: return subjectFilterCombo;
    default: return classFilterCombo;
    }
}

void LoadPage::fillFilter(Guruhlash g, const QString& first, const QStringList& names) {
    // Fills the chooser of the given grouping with first followed by names.
    ruyxatniTuldirish(filterOf(g), first, names, true, 0);
}

void LoadPage::fillStatementTeachers(const QStringList& names) {
    ruyxatniTuldirish(statementTeacherCombo, {}, names, true, 0);
}

void LoadPage::resetFilter(Guruhlash g) {
    QComboBox* c = filterOf(g);
    // Quietly goes back to entry 0, so the list is not refilled. An empty chooser is left alone.
    const QSignalBlocker quiet(c);
    if (0 < c->count()) c->setCurrentIndex(0);
}

void LoadPage::rewindFilters() {
    // Not blocked: if the shown filter's index changes, the handler above refills the list.
    for (QComboBox* c : {subjectFilterCombo, teacherFilterCombo, classFilterCombo})
        if (c->count() > 0) c->setCurrentIndex(0);
}

QString LoadPage::classFilterText() const { return classFilterCombo->currentText(); }

// Also true for an empty chooser, whose index is −1.
bool LoadPage::classFilterOnAll() const { return classFilterCombo->currentIndex() <= 0; }

void LoadPage::chooseFilterClass(const QString& name) {
    // Exact text match. Selected without a signal, and an unknown name changes nothing.
    const int i = classFilterCombo->findText(name, Qt::MatchExactly);
    const QSignalBlocker quiet(classFilterCombo);
    if (i >= 0) classFilterCombo->setCurrentIndex(i);
}

QString LoadPage::shownTeacherFilter() const {
    return teacherFilterCombo->isHidden() ? QString() : teacherFilterCombo->currentText();
}

bool LoadPage::groupedBySubject() const { return !subjectFilterCombo->isHidden(); }

QString LoadPage::statementTeacher() const { return statementTeacherCombo->currentText(); }

void LoadPage::fitFilterStrip(int stripWidth, int frameWidth) {
    // Negative widths are clamped to 0; heights keep their fixed values.
    for (QWidget* w : {filterPanel, filterRowPanel}) w->resize(std::max(0, stripWidth), w->height());
    filterFrame->resize(std::max(0, frameWidth), filterFrame->height());
}

void LoadPage::placeTeacherStrip() { teacherPanel->move(72, teacherPanel->y()); }

QAction* LoadPage::menuAction(MenuEntry entry) const {
    switch (entry) {
    case MenuEntry::add: return addLessonAction;
    case MenuEntry::change: return changeLessonAction;
    case MenuEntry::create: return createAction;
    case MenuEntry::remove: return deleteAction;
    case MenuEntry::copy: return copyAction;
    case MenuEntry::settings: return settingsAction;
    case MenuEntry::check: return checkAction;
    case MenuEntry::transfer: return transferAction;
    case MenuEntry::print: return printAction;
    case MenuEntry::selectAll: return selectAllAction;
    }
    return nullptr;
}

// Every MenuEntry value maps to an action, so this reports whether that entry is currently shown.
bool LoadPage::offers(MenuEntry entry) const { return menuAction(entry)->isVisible(); }

// Lets a list on another page pop up this menu and use its keys; the connection goes away with the
// menu.
void LoadPage::shareMenu(QAbstractItemView* list) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* menu = listMenu;
    connect(list, &QWidget::customContextMenuRequested, menu,
            [menu, list](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
    menuKeysFirst(list, menu);
}

void LoadPage::onMenuEntry(MenuEntry entry, QObject* context, std::function<void()> act) {
    // The action runs on every trigger whatever page is shown, and stops when context is
    // destroyed.
    connect(menuAction(entry), &QAction::triggered, context, [act = std::move(act)] { act(); });
}

void LoadPage::showListMenuEntries(bool withCreate) {
    const std::array<QAction*, 8> entries = {addLessonAction, changeLessonAction, createAction, deleteAction,
                                             copyAction,      settingsAction,     checkAction,  transferAction};
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->setVisible(i == 0 || i == 1 || i == 3 || (i == 2 && withCreate));
}

void LoadPage::showSubstitutionMenuEntries() {
    showListMenuEntries(false);
    menuSeparator->setVisible(true);
}

}  // namespace zenkora
