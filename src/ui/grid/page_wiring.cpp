// How the timetable pages meet the school and the user: the cell painters of the four
// grids, the choosers' signals, the page switch, the expand buttons, the overlay on a
// picked lesson and the verdict while a lesson from a side list is dragged over a grid.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>

#include "engine/editing/move_row_state.h"
#include "engine/grid/cells.h"
#include "engine/grid/drop_verdict.h"
#include "engine/grid/page_facts.h"
#include "ui/grid/cell_delegate.h"
#include "ui/grid/chooser_colours.h"
#include "ui/grid/timetable_page.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/swatch_colours.h"

namespace zenkora {

namespace {

// Swatches of the six cell states: not working, working, methodical day, current
// lesson, busy, attached rooms busy.
constexpr int holatSwatch[katakHolatlariSoni] = {7, 6, 8, 10, 9, 11};
constexpr int tuliqSwatch = 4, tuliqEmasSwatch = 5;

// The lesson and group of a side-list row: the record number and the group column.
std::pair<int, int> rowLesson(const QTreeWidgetItem* item) {
    if (!item) return {0, 0};
    const int dars = item->text(ustunSekret).toInt();
    const int guruh = item->text(ustunGuruh).toInt();
    return {dars, guruh >= 1 ? guruh : 1};
}

}  // namespace

QColor TimetablePage::swatch(int shape) const { return swatch_ ? swatch_(shape) : standardSwatchColour(shape); }

HolatRanglari TimetablePage::holatRanglari() const {
    HolatRanglari r;
    for (int i = 0; i < katakHolatlariSoni; ++i) r[static_cast<std::size_t>(i)] = swatch(holatSwatch[i]);
    return r;
}

std::optional<BosilganJoy> TimetablePage::bosilganJoy(const QTreeWidget* list) const {
    const bool ustozda = list == teacherLessonList;
    const QTableWidget* grid = ustozda ? teacherGrid : classGrid;
    if (drag.turi != (ustozda ? GridDrag::Turi::ustozda : GridDrag::Turi::sinfda)) return std::nullopt;
    // The press made the pressed cell current; a press on a header keeps the cell before.
    const int kun = grid->currentColumn(), soat = grid->currentRow();
    if (!darsKatagi(kun, soat)) return std::nullopt;
    return BosilganJoy{ustozda, ustozda ? joriyustoz : joriysinf, kun, soat, drag.bosishy, drag.dars, drag.guruh};
}

void TimetablePage::attach(School& school, CursorSlots* cursors) {
    const bool first = school_ == nullptr;
    school_ = &school;
    cursors_ = cursors;
    if (first) wire();
}

void TimetablePage::wire() {
    auto ranglar = [this] { return holatRanglari(); };
    auto cells = [&](QTableWidget* grid, int fixedColumns, bool (TimetablePage::*compose)(int, int, KatakRasmi&)) {
        grid->setItemDelegate(new CellDelegate(1, fixedColumns, [this, compose](int r, int c, KatakRasmi& k) {
            return (this->*compose)(r, c, k);
        }, ranglar, grid));
        grid->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(192,192,192); }"));
    };
    cells(classGrid, 1, &TimetablePage::sinfKatak);
    cells(teacherGrid, 1, &TimetablePage::ustozKatak);
    cells(roomGrid, 1, &TimetablePage::xonaKatak);
    cells(overviewGrid, 2, &TimetablePage::umumiyKatak);
    roomGrid->viewport()->installEventFilter(this);

    // Choosers.
    connect(classCombo, &QComboBox::activated, this, &TimetablePage::showChosenClass);
    connect(teacherCombo, &QComboBox::activated, this, &TimetablePage::showChosenTeacher);
    connect(roomCombo, &QComboBox::activated, this, &TimetablePage::showChosenRoom);
    connect(classTabs, &QTabBar::currentChanged, this, &TimetablePage::showClassTab);
    connect(teacherTabs, &QTabBar::currentChanged, this, &TimetablePage::showTeacherTab);
    connect(roomTabs, &QTabBar::currentChanged, this, &TimetablePage::showRoomTab);
    connect(nextClassButton, &QToolButton::clicked, this, &TimetablePage::nextClass);
    connect(previousClassButton, &QToolButton::clicked, this, &TimetablePage::previousClass);
    connect(nextTeacherButton, &QToolButton::clicked, this, &TimetablePage::nextTeacher);
    connect(previousTeacherButton, &QToolButton::clicked, this, &TimetablePage::previousTeacher);
    connect(nextRoomButton, &QToolButton::clicked, this, &TimetablePage::nextRoom);
    connect(previousRoomButton, &QToolButton::clicked, this, &TimetablePage::previousRoom);
    for (QToolButton* expand : {classExpandButton, teacherExpandButton, roomExpandButton, overviewExpandButton}) {
        expand->setToolTip(q(school_->tx().grid.oynaniYoyish));
        connect(expand, &QToolButton::clicked, this, &TimetablePage::expandRequested);
    }

    // Entries coloured by whether all their lessons are placed.
    auto complete = [this](bool teachers) {
        return [this, teachers](int index) {
            QComboBox* chooser = teachers ? teacherCombo : classCombo;
            const QString name = chooser->itemText(index);
            const bool done = teachers ? ustozTuliqmi(*school_, ustozByName(name)) : sinfTuliqmi(*school_, sinfByName(name));
            return swatch(done ? tuliqSwatch : tuliqEmasSwatch);
        };
    };
    static_cast<ChooserTabBar*>(classTabs)->setEntryColour(complete(false));
    static_cast<ChooserTabBar*>(teacherTabs)->setEntryColour(complete(true));
    classCombo->view()->setItemDelegate(new ChooserItemDelegate(complete(false), classCombo));
    teacherCombo->view()->setItemDelegate(new ChooserItemDelegate(complete(true), teacherCombo));
    for (QComboBox* chooser : {classCombo, teacherCombo})
        // Keeps the scrolling list of fifteen rows that limitPopupRows asked for.
        chooser->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,255,0); color: black; combobox-popup: 0; }"));

    // Lesson-list rows: all placed or not, per group; while a button is held on the grid
    // above, whether each could go into the pressed cell.
    auto rowColour = [this](QTreeWidget* list) {
        return [this, list](const QModelIndex& index) {
            const auto [dars, guruh] = rowLesson(list->topLevelItem(index.row()));
            const darstype* d = darsi(*school_, dars);
            if (!d || guruh > maxGuruh) return QColor();
            if (const std::optional<BosilganJoy> joy = bosilganJoy(list))
                return swatch(holatSwatch[qatorHolati(*school_, *joy, dars, guruh)]);
            const auto g = static_cast<std::size_t>(guruh);
            return swatch(d->quyilgan[g] == d->haftasoat[g] ? tuliqSwatch : tuliqEmasSwatch);
        };
    };
    for (QTreeWidget* list : {classLessonList, teacherLessonList}) {
        list->setItemDelegate(new RowColourDelegate(rowColour(list), list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list] { ruyxatTanlandi(list); });
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
    }

    // The overview.
    connect(shiftCombo, &QComboBox::activated, this, &TimetablePage::showChosenShift);
    connect(overviewRowsCombo, &QComboBox::activated, this, &TimetablePage::refreshOverview);
    connect(overviewHeader, &QHeaderView::sectionResized, this,
            [this](int section, int, int) { overviewSectionResized(section); });
    connect(overviewGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { pickOverviewRow(row); });
    connect(overviewGrid, &QTableWidget::cellDoubleClicked, this, [this] { openOverviewRow(); });
    connect(overviewGrid, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { overviewMenu->popup(overviewGrid->viewport()->mapToGlobal(at)); });
    connect(hideRoomsAction, &QAction::triggered, this, &TimetablePage::hideOverviewRooms);
    connect(showRoomsAction, &QAction::triggered, this, &TimetablePage::showOverviewRooms);
    connect(editRowAction, &QAction::triggered, this, &TimetablePage::openOverviewRow);
    overviewGrid->setColumnWidth(0, 28);
    overviewSectionResized(0);

    tashlashniUlash();
    popupniQurish();
}

void TimetablePage::refreshView(int page, int sinf, int ustoz) {
    if (!school_) return;
    const Texts& tx = school_->tx();
    auto hammasi = [&](int n) { emit statusText(1, q(tx.shell.hammasi) + QString::number(n) + q(tx.shell.ta)); };
    auto select = [](QComboBox* chooser, const QString& name) {
        int found = -1;
        for (int i = 0; i < chooser->count(); ++i)
            if (chooser->itemText(i) == name) found = i;
        if (found < 0) return;
        const QSignalBlocker quiet(chooser);
        chooser->setCurrentIndex(found);
    };
    switch (page) {
    case sinflar:
        if (const sinftype* c = sinfi(*school_, sinf)) select(classCombo, q(c->nomi));
        showChosenClass();
        hammasi(school_->sinfsoni);
        break;
    case ustozlar:
        if (const ustoztype* t = ustozi(*school_, ustoz)) select(teacherCombo, q(t->familiya));
        showChosenTeacher();
        hammasi(school_->ustozsoni);
        break;
    case xonalar:
        showChosenRoom();
        hammasi(school_->xonasoni);
        break;
    case maktab: showChosenShift(); break;
    default: break;
    }
}

void TimetablePage::showChooserTabs(bool shown) {
    classTabs->setVisible(shown);
    teacherTabs->setVisible(shown);
}

// ---------------------------------------------------------------------------------------
// The overlay and the drag from a side list.

void TimetablePage::imkoniyatlarnichizish(QTableWidget* grid, int dars, int guruh) {
    if (grid != classGrid && grid != teacherGrid) return;
    drag.overlayGrid = grid;
    drag.overlayDars = dars;
    drag.overlayGuruh = guruh;
    repaintGrid(grid);
}

void TimetablePage::overlayniUchirish() {
    if (!drag.overlayGrid) return;
    QTableWidget* grid = drag.overlayGrid == classGrid ? classGrid : teacherGrid;
    drag.overlayniUchir();
    repaintGrid(grid);
}

void TimetablePage::ruyxatTanlandi(QTreeWidget* list) {
    QTableWidget* grid = list == classLessonList ? classGrid : teacherGrid;
    const QList<QTreeWidgetItem*> picked = list->selectedItems();
    if (picked.isEmpty()) {
        if (drag.overlayGrid == grid) overlayniUchirish();
        return;
    }
    auto [dars, guruh] = rowLesson(picked.first());
    const darstype* d = darsi(*school_, dars);
    if (!d) return;
    if (guruhSoni(*d) <= 1) guruh = 1;
    drag.dars = dars;
    drag.guruh = guruh;
    imkoniyatlarnichizish(grid, dars, guruh);
}

int TimetablePage::darsniquyishmumkinmi(QTableWidget* grid, QPoint pos) {
    if (!school_) return 0;
    const GridHit hit = gridHit(grid, pos);
    const darstype* d = darsi(*school_, drag.dars);
    if (!hit.ichida || !d || drag.guruh < 1 || drag.guruh > maxGuruh) return 0;
    const auto g = static_cast<std::size_t>(drag.guruh);
    // A lesson from a list goes by what it still lacks; a moved one as it was picked.
    const int turi = drag.turi == GridDrag::Turi::ruyxatdan ? joylashTuri(d->haftasoat[g] - d->quyilgan[g]) : drag.sudrashturi;
    if (turi == 0) return 0;  // nothing left to place: the cursor keeps its shape
    emit statusText(0, QString());
    const Verdikt v = zenkora::darsniquyishmumkinmi(*school_, drag.dars, drag.guruh, hit.kun, hit.soat, hit.y, turi);
    if (const std::string text = verdiktMatni(*school_, v); !text.empty()) emit statusText(0, q(text));
    drag.xaftaturi = v.xaftaturi;
    const int kursor = v.kursor();
    if (kursor != kursorUzgarmas && cursors_) {
        cursors_->setScreenSlot(kursor == kursorTaqiq ? CursorSlots::standart : kursor);
        // The no-drop shape belongs to the list that holds the pointer while it drags.
        if (dragList_) dragList_->viewport()->setCursor(kursor == kursorTaqiq ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    }
    return v.xaftaturi;
}

void TimetablePage::ruyxatdanChiqildi(QTreeWidget* list) {
    if (drag.turi == GridDrag::Turi::ruyxatdan) return;  // the drag ends with its release
    list->clearSelection();
    list->viewport()->unsetCursor();
    if (cursors_) cursors_->setScreenSlot(CursorSlots::standart);
}

void TimetablePage::ruyxatdanSudrashBoshlandi(QTreeWidget* list, QPoint pos) {
    dragList_ = list;
    dragStart_ = pos;
}

void TimetablePage::ruyxatdanSudrash(QPoint globalPos) {
    QTableWidget* grid = dragList_ == classLessonList ? classGrid : teacherGrid;
    const QPoint at = grid->viewport()->mapFromGlobal(globalPos);
    if (grid->viewport()->rect().contains(at)) darsniquyishmumkinmi(grid, at);
}

bool TimetablePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && (watched == classSplitter || watched == teacherSplitter))
        emit splitShown(watched == classSplitter ? sinflar : ustozlar);
    // Whatever changed what a week grid shows, its day columns hold the labels before they
    // are painted.
    if (event->type() == QEvent::Paint)
        for (QTableWidget* grid : {classGrid, teacherGrid, roomGrid})
            if (watched == grid->viewport()) fitDayColumns(grid);
    if (school_)
        for (QTableWidget* grid : {classGrid, teacherGrid})
            if (watched == grid->viewport() || watched == grid) return gridHodisasi(grid, event) || QWidget::eventFilter(watched, event);
    if ((watched == classLessonList || watched == teacherLessonList) && event->type() == QEvent::FocusOut) {
        // Leaving the list for another control drops its pick; switching to another
        // window or opening a menu does not.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (school_ && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) ruyxatdanChiqildi(static_cast<QTreeWidget*>(watched));
        return QWidget::eventFilter(watched, event);
    }
    QTreeWidget* list = watched == classLessonList->viewport() ? classLessonList : watched == teacherLessonList->viewport() ? teacherLessonList : nullptr;
    if (!list || !school_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && list->itemAt(e->position().toPoint())) ruyxatdanSudrashBoshlandi(list, e->position().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (dragList_ != list || !(e->buttons() & Qt::LeftButton)) break;
        if (!drag.davomEtmoqda()) {
            if ((e->position().toPoint() - dragStart_).manhattanLength() < QApplication::startDragDistance()) break;
            if (list->selectedItems().isEmpty() || drag.dars == 0) break;
            drag.turi = GridDrag::Turi::ruyxatdan;
            // A group with half-hours still to place cannot be dropped where the pointer
            // is yet; one with nothing left keeps the cursor it has.
            if (const darstype* d = darsi(*school_, drag.dars);
                d && drag.guruh >= 1 && drag.guruh <= maxGuruh &&
                d->haftasoat[static_cast<std::size_t>(drag.guruh)] > d->quyilgan[static_cast<std::size_t>(drag.guruh)])
                list->viewport()->setCursor(Qt::ForbiddenCursor);
        }
        ruyxatdanSudrash(e->globalPosition().toPoint());
        return true;  // the list does not rubber-band its selection meanwhile
    }
    case QEvent::MouseButtonRelease:
        if (dragList_ == list) {
            dragList_ = nullptr;
            // Whatever the pointer is over, the release ends the drag; it drops only onto
            // a cell the verdict takes again there.
            if (drag.turi == GridDrag::Turi::ruyxatdan) {
                ruyxatdanTashlash(list, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;  // the list's rows were written anew
            }
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zenkora
