// What the settings put in force on the loads page, its start-up cursors and hints, and the
// font and colours the user chose for its lists.
#include <QFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "texts/settings_texts.h"
#include "ui/load/fixed_cells.h"
#include "ui/load/load_page.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/list_look.h"

namespace zenkora {

void LoadPage::setPageOptions(const PageOptions& o) {
    if (!o.valid()) return;
    const SettingsTexts& t = *o.texts;
    const std::pair<QToolButton*, const std::string*> buttons[] = {
        {addLessonButton, &t.qushish}, {changeLessonButton, &t.uzgartirish}, {clearButton, &t.tozalash},
        {copyButton, &t.nusxalash},    {checkButton, &t.tekshirish},         {printButton, &t.chopEtish},
        {createButton, &t.yaratish},   {transferButton, &t.utkazish}};
    if (const CursorSlots* c = o.cursors) {
        for (const auto& b : buttons) giveCursorSlot(*c, b.first, c->buttonSlot());
        for (QTabBar* tabs : {viewTabs, topViewTabs}) giveCursorSlot(*c, tabs, c->handSlot());
        giveCursorSlot(*c, lessonList, c->listSlot());
        giveCursorSlot(*c, curriculumGrid, c->listSlot());
    }
    filterPanel->hide();

    for (const auto& [button, caption] : buttons) styleToolbarButton(button, o, *caption);
    toolbarPanel->setVisible(true);
    static constexpr int filterLeft[] = {0, 509, 403, 215};
    filterPanel->setFixedHeight(o.stripHeight());
    placeUnlessLaidOut(filterPanel, filterLeft[o.toolbarStyle], -1);
    for (QWidget* inner : {filterRowPanel, teacherPanel}) placeUnlessLaidOut(inner, -1, o.stripInnerTop());

    viewTabs->setVisible(!o.indicatorsOnTop);
    topViewTabs->setVisible(o.indicatorsOnTop);
    // Settings applied again by OK are followed by no view switch: the view shown takes back
    // its own buttons, the clear button's caption and its filter strip here.
    arrangeToolbar();
    tugmalarMatni(currentView());
}

void LoadPage::useStartupCursors(const CursorSlots& cursors) {
    giveStartupCursors(this, cursors);
    cursors.setControlSlot(curriculumGrid->viewport(), cursors.listSlot());
}

// The other buttons and the views take their hints as the view switch chooses them.
void LoadPage::installStatusHints(const LoadPageHints& h, const std::function<void(const QString&)>& show) {
    showHintsOnHover({{transferButton, h.transferButton}, {groupingFrame, h.groupingFrame}, {filterPanel, h.filterPanel}},
                     show);
}

// The lesson list takes all of the font, the load statement keeps its style, and the
// curriculum grid, whose cells are sized for its own font, takes only the text colour.
void LoadPage::setListFont(const ListFont& font) {
    applyListFont(lessonList, font);
    // The font rule scales the hours column from its own width, not from one a long total
    // widened it to.
    statementList->setColumnWidth(statementHoursColumn, statementHoursWidth_);
    applyListFont(statementList, font, {.colour = true, .size = true, .style = false, .family = true});
    statementHoursWidth_ = statementList->columnWidth(statementHoursColumn);
    fitStatementHours();
    applyListFont(curriculumGrid, font, {.colour = true, .size = false, .style = false, .family = false});
}

void LoadPage::setListColours(const ListColours& colours) {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(lessonList), static_cast<QAbstractItemView*>(statementList),
                                    static_cast<QAbstractItemView*>(curriculumGrid)})
        applyListColours(view, colours);
}

}  // namespace zenkora
