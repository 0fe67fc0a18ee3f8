// The four pick-list refills of the main window and what they share. A refill empties
// every list of its kind and fills it again from the school, so no earlier choice
// survives it, and it runs no change handler: the pages refresh only when a caller asks.
#include "ui/mainwindow/pick_lists.h"

#include <QCollator>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>

#include "ui/editing/room_choice_window.h"
#include "ui/grid/chooser_colours.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

QStringList alifboTartibida(QStringList names) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

void ruyxatniTuldirish(QComboBox* combo, const QString& first, const QStringList& names, bool sorted,
                       int selected) {
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    // " [Hammasi]" opens its list: its leading blank puts it before every name.
    if (!first.isEmpty()) combo->addItem(first);
    combo->addItems(sorted ? alifboTartibida(names) : names);
    combo->setCurrentIndex(selected < combo->count() ? selected : -1);
}

void varaqlarniTuldirish(QTabBar* tabs, const QComboBox* combo, const QString& around) {
    if (!tabs || !combo) return;
    const QSignalBlocker quiet(tabs);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << around + combo->itemText(i) + around;
    if (auto* chooser = dynamic_cast<ChooserTabBar*>(tabs)) return chooser->setTexts(texts);
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
    for (const QString& text : texts) tabs->addTab(text);
}

QTableWidget* tanlashJadvali(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(17);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

QString katakMatni(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = grid ? grid->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

void katakniYoz(QTableWidget* grid, int column, int row, const QString& text) {
    if (!grid || row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount()) return;
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
    item->setText(text);
}

void xonaJadvaliniTuldirish(QTableWidget* grid, QWidget* window, int columns, int gridExtra, int windowExtra,
                            const QString& none, const QStringList& rooms) {
    if (!grid) return;
    const int count = static_cast<int>(rooms.size());
    const int rows = (count + columns) / columns;
    grid->clearContents();
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->resize(grid->width(), rows * 18 + gridExtra);
    if (window) window->resize(window->width(), rows * 18 + windowExtra);
    for (int i = 0; i <= count; ++i)
        katakniYoz(grid, i % columns, i / columns, i == 0 ? none : rooms[i - 1]);
}

void sinfKataklariniBushatish(QTableWidget* grid) {
    if (!grid) return;
    // The grids have one column per letter; whatever their width, only existing cells are cleared.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < grid->columnCount(); ++c) katakniYoz(grid, c, r, QString());
}

namespace {

// The names of column 1 of the first `count` rows of a list, in its current row order.
QStringList ruyxatNomlari(const QTreeWidget* list, int count) {
    QStringList names;
    const int rows = std::min(count, list->topLevelItemCount());
    for (int r = 0; r < rows; ++r) names << list->topLevelItem(r)->text(1);
    return names;
}

template <class Record>
QStringList jadvalNomlari(const std::vector<Record>& table, int count) {
    QStringList names;
    for (int i = 1; i <= count && i < static_cast<int>(table.size()); ++i)
        names << q(table[static_cast<std::size_t>(i)].nomi);
    return names;
}

void listniTuldirish(QListWidget* list, const QStringList& names, bool checkable) {
    if (!list) return;
    const QSignalBlocker quiet(list);
    list->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, list);
        if (checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    list->setCurrentRow(-1);
}

}  // namespace

void MainWindow::sinflarnitarqatish() {
    const QStringList names = ruyxatNomlari(listsPage->sinflist, school_.sinfsoni);
    const QString hammasi = q(tx().shell.barchasi);
    if (auto* copyWizard = windows_ ? windows_->copyWizard : nullptr) {
        listniTuldirish(copyWizard->ListBox1, names, false);
        listniTuldirish(copyWizard->CheckListBox1, names, true);
    }
    ruyxatniTuldirish(loadPage->Comsinf, hammasi, names, true, 0);
    ruyxatniTuldirish(listsPage->ComboBox1, hammasi, names, true, 0);
    if (auto* pupilEditor = windows_ ? windows_->pupilEditor : nullptr)
        ruyxatniTuldirish(pupilEditor->ComboBox3, {}, names, true, -1);
    timetablePage->setClasses(names);

    // The lesson editor's picker names the classes that the class editor's grid marks.
    auto* lessonClassPicker = windows_ ? windows_->lessonClassPicker : nullptr;
    auto* classNamePicker = windows_ ? windows_->classNamePicker : nullptr;
    if (lessonClassPicker) {
        QTableWidget* picker = lessonClassPicker->StringGrid1;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 15 && c < picker->columnCount(); ++c) {
                katakniYoz(picker, c, r, QString());
                if (classNamePicker && !katakMatni(classNamePicker->StringGrid1, c, r).isEmpty())
                    katakniYoz(picker, c, r,
                               katakMatni(picker, 0, r).left(1) + "-" + katakMatni(picker, c, 0).left(1));
            }
    }
}

void MainWindow::fanlarnitarqatish() {
    const QStringList names = jadvalNomlari(school_.fanbaza, school_.fansoni);
    const QString yuq = q(tx().words.chiziq);
    auto* teacherEditor = windows_ ? windows_->teacherEditor : nullptr;
    auto* lessonEditor = windows_ ? windows_->lessonEditor : nullptr;
    auto* substitutionEditor = windows_ ? windows_->substitutionEditor : nullptr;
    if (teacherEditor) ruyxatniTuldirish(teacherEditor->ComboBox1, yuq, names, false, -1);
    if (lessonEditor) {
        ruyxatniTuldirish(lessonEditor->ComboBox3, yuq, names, false, -1);
        ruyxatniTuldirish(lessonEditor->ComboBox6, yuq, names, false, -1);
    }
    ruyxatniTuldirish(loadPage->Comfan, q(tx().shell.barchasi), names, true, 0);
    if (substitutionEditor) ruyxatniTuldirish(substitutionEditor->ComboBox2, yuq, names, false, -1);
}

void MainWindow::xonalarnitarqatish() {
    const QStringList names = jadvalNomlari(school_.xonabaza, school_.xonasoni);
    const QString yuq = q(tx().words.chiziq);
    auto* teacherEditor = windows_ ? windows_->teacherEditor : nullptr;
    auto* substitutionEditor = windows_ ? windows_->substitutionEditor : nullptr;
    if (teacherEditor) ruyxatniTuldirish(teacherEditor->ComboBox2, yuq, names, false, 0);
    if (substitutionEditor) ruyxatniTuldirish(substitutionEditor->ComboBox3, yuq, names, false, -1);
    timetablePage->setRooms(names);
    if (auto* roomPicker = windows_ ? windows_->roomPicker : nullptr)
        xonaJadvaliniTuldirish(roomPicker->StringGrid1, roomPicker, RoomPicker::ustunlar, 9, 136, yuq, names);
    if (auto* roomChoiceWindow = windows_ ? windows_->roomChoiceWindow : nullptr)
        roomChoiceWindow->setRooms(yuq, names);
}

void MainWindow::ustozlarnitarqatish() {
    const QStringList names = ruyxatNomlari(listsPage->ustozlist, school_.ustozsoni);
    const QString hammasi = q(tx().shell.barchasi);
    if (auto* lessonEditor = windows_ ? windows_->lessonEditor : nullptr)
        ruyxatniTuldirish(lessonEditor->ComboBox4, q(tx().words.chiziq), names, false, -1);
    ruyxatniTuldirish(loadPage->Comustoz, hammasi, names, true, 0);
    timetablePage->setTeachers(names);
    if (auto* transferWizard = windows_ ? windows_->transferWizard : nullptr)
        ruyxatniTuldirish(transferWizard->ComboBox1, {}, names, true, 0);
    ruyxatniTuldirish(substitutionsPage->ComboBox7, hammasi, names, true, 0);
    ruyxatniTuldirish(loadPage->ComboBox9, {}, names, true, 0);
}

}  // namespace zenkora
