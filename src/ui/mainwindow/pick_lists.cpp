// The four pick-list refills of the main window and what they share. A refill empties
// every list of its kind and fills it again from the school, so no earlier choice
// survives it, and it runs no change handler: the pages refresh only when a caller asks.
#include "ui/mainwindow/pick_lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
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
#include "ui/mainwindow/window_set.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

// With a null strip or a null combo box nothing changes. The texts are built before the strip is
// touched: combo items "A" and "B" with around "*" give the tabs "*A*" and "*B*".
void varaqlarniTuldirish(QTabBar* tabs, const QComboBox* combo, const QString& around) {
    if (!tabs || !combo) return;
    // The blocker lasts until the function returns, so it covers both the chooser branch and the
    // remove-and-add loop, and emptying and refilling the strip emits no tab signals.
    const QSignalBlocker quiet(tabs);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << around + combo->itemText(i) + around;
    // A ChooserTabBar takes the whole list at once through setTexts. Any other strip is emptied
    // from its last tab down and then gets one tab per text.
    if (auto* chooser = dynamic_cast<ChooserTabBar*>(tabs)) return chooser->setTexts(texts);
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
    for (const QString& text : texts) tabs->addTab(text);
}

namespace {

// Index 0 of the table is skipped. Names run from record 1 up to count and stop early at the
// table's end. With count 3 and a table of size 3, only records 1 and 2 are named. A count of 0 or
// less gives an empty list.
template <class Record>
QStringList jadvalNomlari(const std::vector<Record>& table, int count) {
    QStringList names;
    for (int i = 1; i <= count && i < static_cast<int>(table.size()); ++i)
        names << q(table[static_cast<std::size_t>(i)].nomi);
    return names;
}

}  // namespace

// Each optional window is reached through windows_, which may be null, and is skipped when absent.
// The three pages are refilled in every case. The class filter gets hammasi first, followed by the
// names as alifboTartibida returns them.
void MainWindow::refillClassLists() {
    const QStringList names = listsPage_->names(ListsPage::sinflar, school_.sinfsoni);
    const QString hammasi = q(tx().shell.barchasi);
    if (auto* copyWizard = windows_ ? windows_->copyWizard : nullptr) copyWizard->setClasses(names);
    loadPage_->fillFilter(Guruhlash::sinf, hammasi, names);
    listsPage_->setClassFilterEntries(QStringList{hammasi} + alifboTartibida(names));
    if (auto* pupilEditor = windows_ ? windows_->pupilEditor : nullptr)
        pupilEditor->setClassNames(alifboTartibida(names));
    timetablePage_->setClasses(names);

    // The lesson editor's picker names the classes that the class editor's grid marks.
    auto* lessonClassPicker = windows_ ? windows_->lessonClassPicker : nullptr;
    auto* classNamePicker = windows_ ? windows_->classNamePicker : nullptr;
    // The picker pointer is copied when the refill runs. If there was no class name picker at that
    // moment, the test answers false for every grade and letter.
    if (lessonClassPicker)
        lessonClassPicker->nameClasses([classNamePicker](int grade, int letter) {
            return classNamePicker && classNamePicker->isMarked(grade, letter);
        });
}

// Unlike the class and teacher refills, these names come from the school's fanbaza records, not
// from the lists page.
void MainWindow::refillSubjectLists() {
    const QStringList names = jadvalNomlari(school_.fanbaza, school_.fansoni);
    const QString yuq = q(tx().words.chiziq);
    auto* teacherEditor = windows_ ? windows_->teacherEditor : nullptr;
    auto* lessonEditor = windows_ ? windows_->lessonEditor : nullptr;
    auto* substitutionEditor = windows_ ? windows_->substitutionEditor : nullptr;
    if (teacherEditor) teacherEditor->setSubjects(names);
    if (lessonEditor) lessonEditor->setSubjects(names);
    loadPage_->fillFilter(Guruhlash::fan, q(tx().shell.barchasi), names);
    if (substitutionEditor) substitutionEditor->setSubjects(names);
}

// Room names come from xonabaza. Only the room choice window also gets yuq alongside them.
void MainWindow::refillRoomLists() {
    const QStringList names = jadvalNomlari(school_.xonabaza, school_.xonasoni);
    const QString yuq = q(tx().words.chiziq);
    auto* teacherEditor = windows_ ? windows_->teacherEditor : nullptr;
    auto* substitutionEditor = windows_ ? windows_->substitutionEditor : nullptr;
    if (teacherEditor) teacherEditor->setRooms(names);
    if (substitutionEditor) substitutionEditor->setRooms(names);
    timetablePage_->setRooms(names);
    if (auto* roomPicker = windows_ ? windows_->roomPicker : nullptr) roomPicker->setRooms(names);
    if (auto* roomChoiceWindow = windows_ ? windows_->roomChoiceWindow : nullptr)
        roomChoiceWindow->setRooms(yuq, names);
}

// Teacher names are read from the lists page for ustozsoni rows. The substitutions page and the
// load statement's teacher list are refilled even when windows_ is null.
void MainWindow::refillTeacherLists() {
    const QStringList names = listsPage_->names(ListsPage::ustozlar, school_.ustozsoni);
    const QString hammasi = q(tx().shell.barchasi);
    if (auto* lessonEditor = windows_ ? windows_->lessonEditor : nullptr) lessonEditor->setTeachers(names);
    loadPage_->fillFilter(Guruhlash::ustoz, hammasi, names);
    timetablePage_->setTeachers(names);
    if (auto* transferWizard = windows_ ? windows_->transferWizard : nullptr) transferWizard->setTeachers(names);
    substitutionsPage_->setTeachers(names);
    loadPage_->fillStatementTeachers(names);
}

}  // namespace zenkora
