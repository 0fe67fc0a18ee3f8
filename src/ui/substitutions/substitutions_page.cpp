/*
 * Builds the substitutions page and runs its commands: a framed toolbar of four buttons and a
 * teacher filter sit above a list of substitution rows. The list's last, hidden column keeps each
 * row's record number. refillList takes the rows under the filter from zamenQatorlari and numbers
 * them, and sorting renumbers them. Adding, changing, refilling and printing are only reported as
 * signals for the owner to act on. Deleting asks for confirmation, removes the records through
 * zamenlarniUchirish and then asks for a refill.
 */
#include "ui/substitutions/substitutions_page.h"

#include <QGridLayout>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "engine/substitutions/substitution_records.h"
#include "ui/load/load_page.h"
#include "ui/widgets/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/list_appearance_sort.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/menu_keys.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

SubstitutionsPage::SubstitutionsPage(School& school, Platform& platform, QWidget* parent)
    : QWidget(parent), school_(school), platform_(platform) {
    setObjectName("SubstitutionsPage");
    const Texts& tx = school.tx();
    const ShellTexts& t = tx.shell;

    pageFrame = new QFrame(this);
    pageFrame->setObjectName("TabControl3");
    pageFrame->setFrameShape(QFrame::StyledPanel);

    toolbarPanel = strip(pageFrame, "Panel12");
    toolbarPanel->setFixedHeight(66);
    addButton = speedButton(toolbarPanel, "SpeedButton46", t.tugmaQushish, ToolIcon::add);
    changeButton = speedButton(toolbarPanel, "SpeedButton47", t.tugmaUzgartirish, ToolIcon::change);
    deleteButton = speedButton(toolbarPanel, "SpeedButton48", t.tugmaUchirish, ToolIcon::remove);
    printButton = speedButton(toolbarPanel, "SpeedButton49", t.tugmaChopEtish, ToolIcon::print);
    // The buttons sit 72 px apart, at x 0, 72, 144 and 216, so x ends at 288 and the filter strip
    // is placed from it.
    int x = 0;
    for (QToolButton* b : {addButton, changeButton, deleteButton, printButton}) {
        b->move(x, 2);
        x += 72;
    }

    teacherFilterStrip = strip(toolbarPanel, "Panel14");
    teacherFilterPanel = strip(teacherFilterStrip, "Panel15");
    teacherFilterFrame = new QFrame(teacherFilterStrip);
    teacherFilterFrame->setObjectName("Shape7");
    teacherFilterFrame->setFrameShape(QFrame::Box);
    teacherFilterFrame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid rgb(127,157,185); }").arg(teacherFilterFrame->objectName()));
    previousTeacherButton = new QToolButton(teacherFilterPanel);
    previousTeacherButton->setObjectName("UpDown12");
    previousTeacherButton->setArrowType(Qt::LeftArrow);
    previousTeacherButton->setAutoRaise(true);
    teacherFilterCombo = comboBox(teacherFilterPanel, "ComboBox7", 200);
    // The "all" entry is index 0, which refillList reads as no teacher filter.
    teacherFilterCombo->addItem(q(t.barchasi));
    nextTeacherButton = new QToolButton(teacherFilterPanel);
    nextTeacherButton->setObjectName("UpDown11");
    nextTeacherButton->setArrowType(Qt::RightArrow);
    nextTeacherButton->setAutoRaise(true);
    auto* filter = new QHBoxLayout(teacherFilterPanel);
    filter->setContentsMargins(6, 4, 6, 4);
    filter->addWidget(captionLabel(teacherFilterPanel, "Label5", q(t.ustozYorligi)));
    filter->addWidget(previousTeacherButton);
    filter->addWidget(teacherFilterCombo, 1);
    filter->addWidget(nextTeacherButton);
    // The frame shares the strip's one cell with the filter, so it always holds it.
    auto* filterCell = new QGridLayout(teacherFilterStrip);
    filterCell->setContentsMargins(0, 0, 0, 0);
    filterCell->addWidget(teacherFilterFrame, 0, 0);
    filterCell->addWidget(teacherFilterPanel, 0, 0);
    // The frame is lowered so its box is drawn behind the filter controls rather than over them.
    teacherFilterFrame->lower();
    // With x at 288 the strip starts at 296, 8 px past the print button's slot; setPageOptions may
    // place it elsewhere later.
    teacherFilterStrip->setGeometry(x + 8, 14, 360, 38);

    // There are nine widths for the nine columns; the last, at recordColumn, is 0 wide and holds
    // the record number.
    substitutionList = listView(pageFrame, "zamenlist", tx.substitutions.zamenlistUstunlari,
                                {30, 80, 50, 40, 40, 50, -1, -1, 0});

    auto* inner = new QVBoxLayout(pageFrame);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->setSpacing(0);
    inner->addWidget(toolbarPanel);
    inner->addWidget(substitutionList, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pageFrame);

    substitutionList->header()->setSectionsClickable(true);
    // The filter lets Enter in the list open the change, as a double click does.
    substitutionList->installEventFilter(this);
    connect(substitutionList->header(), &QHeaderView::sectionClicked, this, &SubstitutionsPage::sortByColumn);
    connect(substitutionList, &QTreeWidget::itemDoubleClicked, this, [this] { changeSelected(); });
    connect(addButton, &QToolButton::clicked, this, &SubstitutionsPage::addSubstitution);
    connect(changeButton, &QToolButton::clicked, this, &SubstitutionsPage::changeSelected);
    connect(deleteButton, &QToolButton::clicked, this, &SubstitutionsPage::deleteSelected);
    connect(previousTeacherButton, &QToolButton::clicked, this, &SubstitutionsPage::previousTeacher);
    connect(nextTeacherButton, &QToolButton::clicked, this, &SubstitutionsPage::nextTeacher);
    connect(printButton, &QToolButton::clicked, this, &SubstitutionsPage::printRequested);
    connect(teacherFilterCombo, &QComboBox::currentIndexChanged, this, &SubstitutionsPage::teacherFilterChanged);
}

// This is the same wiring as wireSubstitutionsMenu, except that the caller supplies the visibility
// test instead of a tab index; `pageShown` is copied into every entry's lambda.
void SubstitutionsPage::useListMenu(LoadPage& menuOwner, std::function<bool()> pageShown) {
    menuOwner.shareMenu(substitutionList);
    const std::pair<LoadPage::MenuEntry, QToolButton*> entries[] = {
        {LoadPage::MenuEntry::add, addButton},
        {LoadPage::MenuEntry::change, changeButton},
        {LoadPage::MenuEntry::remove, deleteButton},
        {LoadPage::MenuEntry::print, printButton},
    };
    for (const auto& [entry, button] : entries)
        menuOwner.onMenuEntry(entry, button, [pageShown, button = button] {
            if (pageShown()) button->click();
        });
}

void SubstitutionsPage::setTeachers(const QStringList& names) {
    // The "all" caption goes first, keeping refillList's rule that index 0 means every teacher.
    ruyxatniTuldirish(teacherFilterCombo, q(school_.tx().shell.barchasi), names, true, 0);
}

void SubstitutionsPage::resizeTeacherFilter(int stripWidth, int filterWidth, int frameWidth) {
    const std::pair<QWidget*, int> widths[] = {
        {teacherFilterStrip, stripWidth}, {teacherFilterPanel, filterWidth}, {teacherFilterFrame, frameWidth}};
    // A negative width is clamped to 0, and each widget keeps its height.
    for (const auto& [w, width] : widths) w->resize(std::max(0, width), w->height());
}

void SubstitutionsPage::clearList() { substitutionList->clear(); }

void SubstitutionsPage::selectAllRows() {
    substitutionList->setFocus();
    substitutionList->selectAll();
}

KuringanQatorlar SubstitutionsPage::shownRows() const {
    KuringanQatorlar out;
    for (int i = 0; i < substitutionList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = substitutionList->topLevelItem(i);
        std::vector<std::string> row;
        // The loop stops before recordColumn, so only columns 0 to 7 are copied and the record
        // number stays out of the rows.
        for (int c = 0; c < recordColumn; ++c) row.push_back(item->text(c).toStdString());
        out.push_back(std::move(row));
    }
    return out;
}

int SubstitutionsPage::refillList() {
    substitutionList->clear();
    const std::string ustoz = s(teacherFilterCombo->currentText());
    // Index 0 ("all"), or -1 for an empty combo, passes nullptr and shows every teacher; any other
    // index filters by the shown name.
    const bool hammasi = teacherFilterCombo->currentIndex() <= 0;
    int rows = 0;
    for (const ZamenQatori& r : zamenQatorlari(school_, hammasi ? nullptr : &ustoz, shownDateFormat())) {
        ++rows;
        auto* it = new QTreeWidgetItem(substitutionList);
        // The nine texts are in column order: the running count first and the record number last,
        // at index recordColumn, so the loop's `<=` fills all nine.
        const std::string texts[] = {std::to_string(rows), r.sanaMatni, r.xafta, r.kun,
                                     r.soat, r.sinf, r.boredi, r.uzgardi, std::to_string(r.zamen)};
        for (int c = 0; c <= recordColumn; ++c) it->setText(c, q(texts[c]));
    }
    return rows;
}

void SubstitutionsPage::warn(const std::string& text) {
    // A beep, then a warning with a single OK button.
    platform_.sounds.beep();
    platform_.messages.show(text, DialogKind::warning, mbOK, {school_.tx().shell.tugmaOk});
}

void SubstitutionsPage::addSubstitution() { emit helpRequested(); }

void SubstitutionsPage::changeSelected() {
    const QList<QTreeWidgetItem*> selected = substitutionList->selectedItems();
    // Exactly one row must be selected; none or several rows give the warning and nothing is
    // emitted.
    if (selected.size() != 1) return warn(school_.tx().substitutions.taxrirQatorYuq);
    // The substitution is named by the record number in the hidden column, not by the row's
    // position, which sorting changes.
    emit changeRequested(selected.front()->text(recordColumn).toInt());
}

void SubstitutionsPage::deleteSelected() {
    const SubstitutionsTexts& t = school_.tx().substitutions;
    const QList<QTreeWidgetItem*> selected = substitutionList->selectedItems();
    // An empty selection only warns; otherwise the count picks the singular or the plural
    // question.
    if (selected.isEmpty()) return warn(t.uchirishQatorYuq);
    platform_.sounds.beep();
    const std::string& question = selected.size() == 1 ? t.uchirishSavoliBir : t.uchirishSavoliKup;
    const ShellTexts& sh = school_.tx().shell;
    // Any answer but OK leaves the table untouched.
    if (platform_.messages.show(question, DialogKind::confirmation, mbOK | mbCancel, {sh.tugmaHa, sh.tugmaYuq}) != mrOk) return;
    std::vector<int> records;
    // Record numbers are read from the hidden column because the shown row numbers change with
    // sorting.
    for (const QTreeWidgetItem* it : selected) records.push_back(it->text(recordColumn).toInt());
    zamenlarniUchirish(school_, records);
    platform_.sounds.play(Sound::udalit);
    // The list is not refilled here; the owner refills it on this signal.
    emit refillRequested();
}

void SubstitutionsPage::previousTeacher() {
    const int i = teacherFilterCombo->currentIndex();
    // Setting the index emits currentIndexChanged and so teacherFilterChanged. At index 0, or -1,
    // nothing comes earlier, so a refill is asked for instead.
    if (i > 0) teacherFilterCombo->setCurrentIndex(i - 1);  // refills
    else emit refillRequested();
}

void SubstitutionsPage::nextTeacher() {
    const int i = teacherFilterCombo->currentIndex();
    // At the last item nothing comes later. In an empty combo the index is -1 and count minus 1 is
    // also -1, so that case asks for a refill as well.
    if (i < teacherFilterCombo->count() - 1) teacherFilterCombo->setCurrentIndex(i + 1);
    else emit refillRequested();
}

void SubstitutionsPage::sortByColumn(int column) {
    if (column <= 0 || column >= recordColumn) return;  // the row numbers do not sort
    // Clicking the same column again flips the order, and a new column starts ascending: clicking
    // column 3 twice sorts it ascending, then descending.
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    // Column 1 holds dates in shownDateFormat(), so it is sorted as dates through
    // sanabilansaralash rather than as text.
    if (column == 1) {
        sanabilansaralash(substitutionList, descending_ ? -1 : 1, shownDateFormat());
    } else {
        substitutionList->sortItems(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    // Rows move with their old numbers, so column 0 is rewritten as 1 to n in the new order.
    numberRows();
}

void SubstitutionsPage::numberRows() {
    for (int i = 0; i < substitutionList->topLevelItemCount(); ++i)
        substitutionList->topLevelItem(i)->setText(0, QString::number(i + 1));
}

bool SubstitutionsPage::eventFilter(QObject* o, QEvent* e) {
    if (o == substitutionList && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Return and Enter are consumed here, so the list's own key handling never sees them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            changeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace zenkora
