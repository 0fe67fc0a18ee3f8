// What the settings put in force on the lists page, its start-up cursors and hints, and the
// font and colours the user chose for its lists.
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include "texts/settings_texts.h"
#include "ui/lists/lists_page.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/list_look.h"

namespace zenkora {

void ListsPage::setPageOptions(const PageOptions& o) {
    if (!o.valid()) return;
    if (const CursorSlots* c = o.cursors) {
        for (QToolButton* b : {addButton, deleteButton, changeButton, printButton, standardSubjectsButton, vacancyTeacherButton})
            giveCursorSlot(*c, b, c->buttonSlot());
        for (QTabBar* t : {listTabs, topListTabs}) giveCursorSlot(*c, t, c->handSlot());
        for (QTreeWidget* l : lists_) giveCursorSlot(*c, l, c->listSlot());
    }
    // The filter strip is shown again by the tab switch that follows.
    classFilterPanel->hide();

    const SettingsTexts& t = *o.texts;
    const std::pair<QToolButton*, const std::string*> buttons[] = {
        {addButton, &t.qushish},  {deleteButton, &t.uchirish},          {changeButton, &t.uzgartirish},
        {printButton, &t.chopEtish}, {standardSubjectsButton, &t.yaratish}, {vacancyTeacherButton, &t.vakant}};
    for (const auto& [button, caption] : buttons) styleToolbarButton(button, o, *caption);
    toolbarPanel->setVisible(true);
    toolbarPanel->setFixedHeight(o.buttonHeight());
    QToolButton* const inRow[] = {changeButton, deleteButton, printButton, standardSubjectsButton};
    for (int i = 0; i < 4; ++i) placeUnlessLaidOut(inRow[i], o.buttonLeft(i + 1), -1);
    static constexpr int filterLeft[] = {0, 290, 232, 125};
    classFilterPanel->setFixedHeight(o.stripHeight());
    placeUnlessLaidOut(classFilterPanel, filterLeft[o.toolbarStyle], -1);
    placeUnlessLaidOut(classFilterInnerPanel, -1, o.stripInnerTop());

    listTabs->setVisible(!o.indicatorsOnTop);
    topListTabs->setVisible(o.indicatorsOnTop);
}

void ListsPage::useStartupCursors(const CursorSlots& cursors) { giveStartupCursors(this, cursors); }

// The buttons and lists take their hints as the tab switch chooses them; these are the
// class filter's own.
void ListsPage::installStatusHints(const ListsPageHints& h, const std::function<void(const QString&)>& show) {
    showHintsOnHover({{classFilterPanel, h.classFilterPanel},
                      {classFilterFrame, h.classFilterFrame},
                      {classFilterLabel, h.classFilterLabel}},
                     show);
}

// Every list of the page takes all of the font.
void ListsPage::setListFont(const ListFont& font) {
    for (QTreeWidget* list : {classList, subjectList, roomList, teacherList, pupilList}) applyListFont(list, font);
}

void ListsPage::setListColours(const ListColours& colours) {
    for (QTreeWidget* list : {classList, subjectList, roomList, teacherList, pupilList}) applyListColours(list, colours);
}

}  // namespace zenkora
