// What the settings put in force on the timetable page, and its start-up cursors and hints.
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include "texts/settings_texts.h"
#include "ui/grid/timetable_page.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

void TimetablePage::setPageOptions(const PageOptions& o) {
    if (!o.valid()) return;
    if (const CursorSlots* c = o.cursors) {
        giveCursorSlot(*c, viewTabs, c->handSlot());
        for (QTreeWidget* l : {classLessonList, teacherLessonList}) giveCursorSlot(*c, l, c->listSlot());
    }
    // The overview offers one item per shift, the first one chosen.
    const QSignalBlocker quiet(shiftCombo);
    shiftCombo->clear();
    for (int k = 1; k <= o.shiftCount; ++k) shiftCombo->addItem(QString::number(k) + q(o.texts->navbatQushimchasi));
    shiftCombo->setCurrentIndex(0);
}

void TimetablePage::useStartupCursors(const CursorSlots& cursors) { giveStartupCursors(this, cursors); }

void TimetablePage::installStatusHints(const HintTable& table, const std::function<void(const QString&)>& show) {
    installNamedHints(this, table, show);
}

}  // namespace zenkora
