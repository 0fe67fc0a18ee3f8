// What the settings put in force on the timetable page, its start-up cursors and hints, and
// the font and colours the user chose for its lesson lists.
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "texts/settings_texts.h"
#include "ui/grid/timetable_page.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/list_look.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

// Invalid options leave the page untouched, the shift list included. The cursor slots are
// optional, but the shift list is refilled whenever the options are valid.
void TimetablePage::setPageOptions(const PageOptions& o) {
    if (!o.valid()) return;
    if (const CursorSlots* c = o.cursors) {
        // The view tabs take the hand slot. Both lesson lists take the list slot, so a new list
        // must be added here to get the same cursor.
        giveCursorSlot(*c, viewTabs, c->handSlot());
        for (QTreeWidget* l : {classLessonList, teacherLessonList}) giveCursorSlot(*c, l, c->listSlot());
    }
    // The overview offers one item per shift, the first one chosen.
    const QSignalBlocker quiet(shiftCombo);
    // The blocker above stays in force until the function returns. Clearing, refilling and
    // choosing the first item therefore send no change signals to the combo's listeners.
    shiftCombo->clear();
    // Items are numbered from 1: with shiftCount 3 the list holds "1", "2" and "3", each followed
    // by the same text. A count of 0 or less leaves the list empty.
    for (int k = 1; k <= o.shiftCount; ++k) shiftCombo->addItem(QString::number(k) + q(o.texts->navbatQushimchasi));
    shiftCombo->setCurrentIndex(0);
}

// All start-up cursors for the whole page, its children included, are handed over in one call.
void TimetablePage::useStartupCursors(const CursorSlots& cursors) { giveStartupCursors(this, cursors); }

void TimetablePage::installStatusHints(const TimetablePageHints& h, const std::function<void(const QString&)>& show) {
    // Each pair joins a button, or the overview grid, with its hint text. The `show` callback is
    // passed along to receive the text that is to be displayed.
    showHintsOnHover({{classPrintButton, h.classPrintButton},
                      {classCheckButton, h.classCheckButton},
                      {classLockButton, h.classLockButton},
                      {classUnlockButton, h.classUnlockButton},
                      {classClearButton, h.classClearButton},
                      {schoolLockOnClassesButton, h.schoolLockOnClassesButton},
                      {schoolUnlockOnClassesButton, h.schoolUnlockOnClassesButton},
                      {classSearchButton, h.classSearchButton},
                      {classExpandButton, h.classExpandButton},
                      {teacherPrintButton, h.teacherPrintButton},
                      {teacherLockButton, h.teacherLockButton},
                      {teacherUnlockButton, h.teacherUnlockButton},
                      {teacherClearButton, h.teacherClearButton},
                      {schoolLockOnTeachersButton, h.schoolLockOnTeachersButton},
                      {schoolUnlockOnTeachersButton, h.schoolUnlockOnTeachersButton},
                      {teacherSearchButton, h.teacherSearchButton},
                      {teacherExpandButton, h.teacherExpandButton},
                      {roomPrintButton, h.roomPrintButton},
                      {roomExpandButton, h.roomExpandButton},
                      {overviewPrintButton, h.overviewPrintButton},
                      {lockWizardButton, h.lockWizardButton},
                      {unlockWizardButton, h.unlockWizardButton},
                      {clearWizardButton, h.clearWizardButton},
                      {overviewExpandButton, h.overviewExpandButton},
                      {overviewGrid, h.overviewGrid}},
                     show);
}

// The lesson lists keep the text colour of their rows.
void TimetablePage::setListFont(const ListFont& font) {
    // Size, style and family follow the user's choice. This must stay in step with setListColours,
    // which treats the same two lists.
    for (QTreeWidget* list : {classLessonList, teacherLessonList})
        applyListFont(list, font, {.colour = false, .size = true, .style = true, .family = true});
}

void TimetablePage::setListColours(const ListColours& colours) {
    // Both lesson lists take the same colours, with no exception for either list.
    for (QTreeWidget* list : {classLessonList, teacherLessonList}) applyListColours(list, colours);
}

}  // namespace zenkora
