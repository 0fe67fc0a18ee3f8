/*
 * Builds the lists page: a toolbar of command buttons, a class filter strip used only on the
 * pupils tab, and five tree lists held in one stacked layout that the bottom tab bar and a top
 * indicator switch between. The page holds no school data itself: its buttons, Enter and double
 * clicks only emit request signals, and the row accessors below read and write the lists by tab
 * index. The position of each list in lists_ is its tab number and its index in the stack. Header
 * sorting exists only after enableSorting has created the ListSorting, and status hints are
 * emitted through statusHint once installHints has run.
 */
#include "ui/lists/lists_page.h"

#include <QGridLayout>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/lists/list_sorting.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/page_indicator.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

ListsPage::ListsPage(const Texts& tx, QWidget* parent) : QWidget(parent) {
    setObjectName("ListsPage");
    const ShellTexts& t = tx.shell;
    const ListsTexts& l = tx.lists;

    // The toolbar has a fixed height and its buttons are placed at absolute x positions, 72 apart;
    // the positions of print and the two extra buttons depend on the tab and are set by showTab.
    toolbarPanel = strip(this, "Panel4");
    toolbarPanel->setFixedHeight(66);
    addButton = speedButton(toolbarPanel, "SpeedButton1", t.tugmaQushish, ToolIcon::add);
    changeButton = speedButton(toolbarPanel, "SpeedButton3", t.tugmaUzgartirish, ToolIcon::change);
    deleteButton = speedButton(toolbarPanel, "SpeedButton2", t.tugmaUchirish, ToolIcon::remove);
    printButton = speedButton(toolbarPanel, "SpeedButton11", t.tugmaChopEtish, ToolIcon::print);
    standardSubjectsButton = speedButton(toolbarPanel, "SpeedButton12", t.tugmaYaratish, ToolIcon::create);
    vacancyTeacherButton = speedButton(toolbarPanel, "SpeedButton43", t.tugmaVakant, ToolIcon::vacancy);
    addButton->move(0, 2);
    changeButton->move(72, 2);
    deleteButton->move(144, 2);

    // The filter strip is a child of the toolbar with its own absolute geometry, hidden until the
    // pupils tab is shown.
    classFilterPanel = strip(toolbarPanel, "Panel2");
    classFilterInnerPanel = strip(classFilterPanel, "Panel13");
    classFilterFrame = new QFrame(classFilterInnerPanel);
    classFilterFrame->setObjectName("Shape1");
    classFilterFrame->setFrameShape(QFrame::Box);
    classFilterLabel = captionLabel(classFilterInnerPanel, "Label1", q(t.sinfYorligi));
    classFilterCombo = comboBox(classFilterInnerPanel, "ComboBox1", 120);
    auto arrow = [this](const char* name, Qt::ArrowType type) {
        auto* b = new QToolButton(classFilterInnerPanel);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setAutoRaise(true);
        b->setFixedSize(14, 22);
        return b;
    };
    previousClassButton = arrow("UpDown2", Qt::LeftArrow);
    nextClassButton = arrow("UpDown1", Qt::RightArrow);
    // The frame shares the strip's one cell with the label and box, so it always holds them.
    auto* framed = new QGridLayout(classFilterInnerPanel);
    framed->setContentsMargins(0, 0, 0, 0);
    auto* filter = new QHBoxLayout;
    filter->setContentsMargins(8, 4, 8, 4);
    filter->setSpacing(2);
    filter->addWidget(classFilterLabel);
    filter->addWidget(previousClassButton);
    filter->addWidget(classFilterCombo, 1);
    filter->addWidget(nextClassButton);
    framed->addWidget(classFilterFrame, 0, 0);
    // Adding the layout to the cell the frame already fills overlays the label, arrows and box on
    // the frame.
    framed->addLayout(filter, 0, 0);
    auto* outer = new QHBoxLayout(classFilterPanel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(classFilterInnerPanel);
    // The x given here is replaced by showTab, which places the strip after the print button.
    classFilterPanel->setGeometry(300, 14, 280, 36);
    classFilterPanel->hide();
    connect(previousClassButton, &QToolButton::clicked, this, [this] { stepFilter(-1); });
    connect(nextClassButton, &QToolButton::clicked, this, [this] { stepFilter(+1); });

    classList = listView(this, "sinflist", l.sinflistUstunlari, {30, 60, -1, -1, -1, -1, 0});
    subjectList = listView(this, "fanlist", l.fanlistUstunlari, {30, -1, -1, -1});
    roomList = listView(this, "xonalist", l.xonalistUstunlari, {30, -1, -1, -1});
    teacherList = listView(this, "ustozlist", l.ustozlistUstunlari, {30, -1, -1, -1, -1, -1, -1, -1, -1});
    pupilList = listView(this, "uquvchilist", l.uquvchilistUstunlari, {30, -1, -1, -1, -1, -1, -1, 0});
    // The order here is the tab order used by list(tab) and by the tab constants, and it is also
    // the order the lists enter the stack, so a stack index is a tab index.
    lists_ = {classList, subjectList, roomList, teacherList, pupilList};

    listTabs = new QTabBar(this);
    listTabs->setObjectName("TabSet1");
    listTabs->setShape(QTabBar::RoundedSouth);
    listTabs->setExpanding(false);
    listTabs->setDrawBase(false);
    // The same captions are used twice, for the bottom bar here and for the top indicator below.
    for (const std::string& caption : t.ruyxatVaraqlari) listTabs->addTab(q(caption));

    stack_ = new QStackedLayout;
    for (QTreeWidget* list : lists_) stack_->addWidget(list);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QStringList yuqori;
    for (const std::string& caption : t.ruyxatVaraqlari) yuqori << q(caption);
    topListTabs = topIndicator(this, QStringLiteral("Tabcontrol1"), yuqori, listTabs);
    column->addWidget(toolbarPanel);
    column->addWidget(topListTabs);
    column->addLayout(stack_, 1);
    column->addWidget(listTabs);
    // The first list is shown before any signal is connected, so building the tabs emits nothing
    // to tabChosen.
    showTab(0);

    connect(listTabs, &QTabBar::currentChanged, this, &ListsPage::tabChosen);
    connect(addButton, &QToolButton::clicked, this, &ListsPage::addRequested);
    connect(changeButton, &QToolButton::clicked, this, &ListsPage::changeRequested);
    connect(deleteButton, &QToolButton::clicked, this, &ListsPage::deleteRequested);
    connect(printButton, &QToolButton::clicked, this, &ListsPage::printRequested);
    connect(standardSubjectsButton, &QToolButton::clicked, this, &ListsPage::standardSubjectsRequested);
    connect(vacancyTeacherButton, &QToolButton::clicked, this, &ListsPage::vacancyTeacherRequested);
    // activated fires only on a user's choice, so setting the box from code sends no
    // classFilterChanged; stepFilter therefore emits it itself.
    connect(classFilterCombo, &QComboBox::activated, this, &ListsPage::classFilterChanged);
    for (QTreeWidget* list : lists_) {
        // The clicked item is dropped: a double click runs the same change request as the button,
        // which works from the selection.
        connect(list, &QTreeWidget::itemDoubleClicked, this, &ListsPage::changeRequested);
        list->installEventFilter(this);
    }
}

// Enter in a list changes the selected record, as the change button does.
bool ListsPage::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the five lists are handled; every other event goes on to the base
    // filter.
    if (event->type() == QEvent::KeyPress && std::find(lists_.begin(), lists_.end(), watched) != lists_.end()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit changeRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The arrows walk the filter's entries, " [Hammasi]" first; past either end nothing
// moves and the list is not refilled. With nothing chosen the next entry is the first.
void ListsPage::stepFilter(int step) {
    // With nothing chosen the index is -1, so +1 selects entry 0 and -1 stops. With 4 entries and
    // index 3, +1 gives 4 and the call returns without refilling.
    const int i = classFilterCombo->currentIndex();
    const int next = i + step;
    if (next < 0 || next >= classFilterCombo->count()) return;
    classFilterCombo->setCurrentIndex(next);
    emit classFilterChanged();
}

QTreeWidget* ListsPage::list(int tab) const {
    // Out-of-range tabs give nullptr, and the accessors below treat that as an empty list.
    if (tab < 0 || tab >= static_cast<int>(lists_.size())) return nullptr;
    return lists_[static_cast<std::size_t>(tab)];
}

// Handed to the list at once: added one at a time to a shown list, each row made the
// view lay out all the rows before it again.
void ListsPage::setRows(int tab, const QList<QStringList>& rows) {
    // The rows replace the list's contents; each texts list fills the columns from column 0.
    QTreeWidget* view = list(tab);
    if (!view) return;
    view->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& texts : rows) items << new QTreeWidgetItem(texts);
    view->addTopLevelItems(items);
}

void ListsPage::clearRows() {
    for (QTreeWidget* list : lists_) list->clear();
}

void ListsPage::appendRow(int tab, const QStringList& texts) {
    if (QTreeWidget* view = list(tab)) view->addTopLevelItem(new QTreeWidgetItem(texts));
}

// Every row whose column 1 equals name is rewritten from column 1 onwards; column 0 is left as it
// is.
void ListsPage::rewriteRows(int tab, const QString& name, const QStringList& texts) {
    QTreeWidget* view = list(tab);
    if (!view) return;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = view->topLevelItem(i);
        if (row->text(1) != name) continue;
        for (int c = 0; c < texts.size(); ++c) row->setText(c + 1, texts[c]);
    }
}

// A row or tab out of range finds no item, so nothing is written.
void ListsPage::setCell(int tab, int row, int column, const QString& text) {
    QTreeWidget* view = list(tab);
    if (QTreeWidgetItem* item = view ? view->topLevelItem(row) : nullptr) item->setText(column, text);
}

int ListsPage::rowCount(int tab) const {
    const QTreeWidget* view = list(tab);
    return view ? view->topLevelItemCount() : 0;
}

QString ListsPage::cell(int tab, int row, int column) const {
    const QTreeWidget* view = list(tab);
    const QTreeWidgetItem* item = view ? view->topLevelItem(row) : nullptr;
    return item ? item->text(column) : QString();
}

// Names are read from column 1 of the first count rows in display order; a count of zero or less
// gives an empty list.
QStringList ListsPage::names(int tab, int count) const {
    QStringList out;
    const int rows = std::min(count, rowCount(tab));
    for (int r = 0; r < rows; ++r) out << cell(tab, r, 1);
    return out;
}

// Rows come in display order, columns 0 to columns - 1, with the texts converted to UTF-8.
KuringanQatorlar ListsPage::shownRows(int tab, int columns) const {
    KuringanQatorlar out;
    for (int r = 0; r < rowCount(tab); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c) row.push_back(cell(tab, r, c).toStdString());
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<int> ListsPage::selectedRows(int tab) const {
    std::vector<int> out;
    for (int r = 0; r < rowCount(tab); ++r)
        if (list(tab)->topLevelItem(r)->isSelected()) out.push_back(r);
    return out;
}

// The result is -1 when there is no current item or when it is not selected.
int ListsPage::selectedCurrentRow(int tab) const {
    const QTreeWidget* view = list(tab);
    QTreeWidgetItem* current = view ? view->currentItem() : nullptr;
    return current && current->isSelected() ? view->indexOfTopLevelItem(current) : -1;
}

void ListsPage::setCurrentRow(int tab, int row) {
    QTreeWidget* view = list(tab);
    if (QTreeWidgetItem* item = view ? view->topLevelItem(row) : nullptr) view->setCurrentItem(item);
}

void ListsPage::selectAllRows() {
    // The list of the chosen tab is used, which can differ from the one the stack still shows.
    QTreeWidget* view = list(listTabs->currentIndex());
    if (!view) return;
    view->setFocus();
    view->selectAll();
}

void ListsPage::enableSorting(const School& school) {
    // Sorting is created once; later calls change nothing, and before the first call the sort
    // methods below do nothing.
    if (sorting_) return;
    sorting_ = new ListSorting(lists_, school, this);
    for (int tab = 0; tab < static_cast<int>(lists_.size()); ++tab) {
        QHeaderView* header = lists_[static_cast<std::size_t>(tab)]->header();
        header->setSectionsClickable(true);
        // Each header captures its own tab number, so a click sorts that list only.
        connect(header, &QHeaderView::sectionClicked, this, [this, tab](int column) { sortByColumn(tab, column); });
    }
}

void ListsPage::sortByColumn(int tab, int column) {
    if (sorting_) sorting_->sortByColumn(tab, column);
}

void ListsPage::sortByName(int tab) {
    if (sorting_) sorting_->sortByName(tab);
}

std::vector<int> ListsPage::rowsInNameOrder(int tab) const {
    // Without sorting the rows are given in their display order, 0 to n - 1.
    if (sorting_) return sorting_->nameOrder(tab);
    std::vector<int> rows(static_cast<std::size_t>(rowCount(tab)));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    return rows;
}

void ListsPage::useListMenu(const std::function<void(QAbstractItemView*)>& share) {
    for (QTreeWidget* list : lists_) share(list);
}

// The stack switches only in showTab, so during a tab change this still names the tab being left
// while currentTab names the new one.
int ListsPage::shownTab() const { return stack_->currentIndex(); }

int ListsPage::currentTab() const { return listTabs->currentIndex(); }

void ListsPage::chooseTab(int tab) { listTabs->setCurrentIndex(tab); }

// Blocking the bar's signals moves the tab without tabChosen, so the stack keeps showing the old
// list until showTab is called.
void ListsPage::chooseTabSilently(int tab) {
    const QSignalBlocker quiet(listTabs);
    listTabs->setCurrentIndex(tab);
}

QString ListsPage::classFilter() const { return classFilterCombo->currentText(); }

bool ListsPage::hasClassFilterEntries() const { return classFilterCombo->count() > 0; }

// Signals are blocked while the entries are replaced; the first entry is chosen, or none (-1) when
// the list is empty.
void ListsPage::setClassFilterEntries(const QStringList& entries) {
    const QSignalBlocker quiet(classFilterCombo);
    classFilterCombo->clear();
    classFilterCombo->addItems(entries);
    classFilterCombo->setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

// The chosen entry changes without emitting activated, so the pupils list is not refilled by this.
void ListsPage::showInClassFilter(const QString& entry) { classFilterCombo->setCurrentText(entry); }

// Negative widths are clamped to 0, and the heights are kept.
void ListsPage::setClassFilterWidths(int strip, int frame) {
    for (QWidget* w : {classFilterPanel, classFilterInnerPanel}) w->resize(std::max(0, strip), w->height());
    classFilterFrame->resize(std::max(0, frame), classFilterFrame->height());
}

namespace {

// A filter holds either the five per-tab texts of one button or one fixed text; an empty fixed
// text is also sent as a hint.
class HintFilter : public QObject {
public:
    HintFilter(ListsPage& page, const QTabBar& tabs, const std::array<std::string, 5>* texts, QObject* parent)
        : QObject(parent), page_(page), tabs_(tabs), texts_(texts) {}
    HintFilter(ListsPage& page, const QTabBar& tabs, std::string text, QObject* parent)
        : QObject(parent), page_(page), tabs_(tabs), text_(std::move(text)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The hint is sent on entering the widget and on each move, and returning false lets the
        // widget still receive the event.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
            const int tab = tabs_.currentIndex();
            // The per-tab text is used when texts are held and the chosen tab is 0 to 4; in any
            // other case the fixed text is sent, which is empty for the per-tab form.
            emit page_.statusHint(texts_ && tab >= 0 && tab < 5 ? q((*texts_)[static_cast<std::size_t>(tab)]) : q(text_));
        }
        return false;
    }

private:
    ListsPage& page_;
    const QTabBar& tabs_;
    const std::array<std::string, 5>* texts_ = nullptr;
    std::string text_;
};

void watch(QWidget* w, HintFilter* filter) {
    // Mouse tracking makes MouseMove arrive without a button pressed, which the hint filter relies
    // on.
    w->setMouseTracking(true);
    w->installEventFilter(filter);
}

}  // namespace

// The per-tab filters keep pointers into t, so the texts must outlive the buttons. Each filter is
// parented to the widget it watches, or to the list, and is destroyed with it; calling this twice
// installs a second set.
void ListsPage::installHints(const ListsTexts& t) {
    const std::pair<QToolButton*, const std::array<std::string, 5>*> buttons[] = {
        {addButton, &t.qushishIzohi},
        {changeButton, &t.uzgartirishIzohi},
        {deleteButton, &t.uchirishIzohi},
        {printButton, &t.chopetishIzohi},
    };
    for (const auto& [button, texts] : buttons) watch(button, new HintFilter(*this, *listTabs, texts, button));
    watch(standardSubjectsButton, new HintFilter(*this, *listTabs, t.yaratishIzohi, standardSubjectsButton));
    watch(toolbarPanel, new HintFilter(*this, *listTabs, std::string(), toolbarPanel));
    // The lists' mouse events reach their viewports, so the filters watch those; the list toolbar
    // panel and the lists send an empty hint.
    for (QTreeWidget* list : lists_) watch(list->viewport(), new HintFilter(*this, *listTabs, std::string(), list));
}

void ListsPage::showTab(int tab) {
    QTreeWidget* shown = list(tab);
    if (!shown) return;
    stack_->setCurrentWidget(shown);
    // The print button follows the extra button of the subjects and teachers tabs.
    standardSubjectsButton->setVisible(tab == fanlar);
    vacancyTeacherButton->setVisible(tab == ustozlar);
    // Both extra buttons take the same place, since at most one of them is visible.
    standardSubjectsButton->move(218, 2);
    vacancyTeacherButton->move(218, 2);
    printButton->move(tab == fanlar || tab == ustozlar ? 290 : 218, 2);
    classFilterPanel->setVisible(tab == uquvchilar);
    // The filter strip follows the print button, for example at 218 + 80 = 298 on the pupils tab.
    classFilterPanel->move(printButton->x() + 80, 14);
}

}  // namespace zenkora
