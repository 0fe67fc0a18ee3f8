// What the settings put in force on the substitutions page, its start-up cursors and hints,
// and the font and colours the user chose for its list.
#include <QFrame>
#include <QToolButton>
#include <QTreeWidget>

#include "texts/settings_texts.h"
#include "texts/shell_texts.h"
#include "ui/platform/cursor_slots.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/widgets/list_look.h"

namespace zenkora {

void SubstitutionsPage::setPageOptions(const PageOptions& o) {
    // Invalid options leave the page as it is; past this check `o.texts` is dereferenced.
    if (!o.valid()) return;
    const SettingsTexts& t = *o.texts;
    const std::pair<QToolButton*, const std::string*> buttons[] = {
        {addButton, &t.qushish}, {changeButton, &t.uzgartirish}, {deleteButton, &t.uchirish}, {printButton, &t.chopEtish}};
    // Cursor slots are optional; without them only the captions and positions change.
    if (const CursorSlots* c = o.cursors)
        for (const auto& b : buttons) giveCursorSlot(*c, b.first, c->buttonSlot());

    for (const auto& [button, caption] : buttons) styleToolbarButton(button, o, *caption);
    QToolButton* const inRow[] = {changeButton, deleteButton, printButton};
    // The add button keeps its place, and the other three take o.buttonLeft(1) to o.buttonLeft(3)
    // in order.
    for (int i = 0; i < 3; ++i) placeUnlessLaidOut(inRow[i], o.buttonLeft(i + 1), -1);
    // This table is indexed by o.toolbarStyle, so that value must lie in 0 to 3; style 1 puts the
    // strip at 288.
    static constexpr int filterLeft[] = {0, 288, 230, 123};
    teacherFilterStrip->setFixedHeight(o.stripHeight());
    placeUnlessLaidOut(teacherFilterStrip, filterLeft[o.toolbarStyle], -1);
    placeUnlessLaidOut(teacherFilterPanel, -1, o.stripInnerTop());
}

void SubstitutionsPage::useStartupCursors(const CursorSlots& cursors) { giveStartupCursors(this, cursors); }

void SubstitutionsPage::installStatusHints(const SubstitutionsPageHints& h, const std::function<void(const QString&)>& show) {
    showHintsOnHover({{addButton, h.addButton},
                      {changeButton, h.changeButton},
                      {deleteButton, h.deleteButton},
                      {printButton, h.printButton},
                      {teacherFilterStrip, h.teacherFilterStrip},
                      {substitutionList, h.substitutionList},
                      {pageFrame, h.pageFrame}},
                     show);
}

// The font and the colours apply only to this page's list.
void SubstitutionsPage::setListFont(const ListFont& font) { applyListFont(substitutionList, font); }

void SubstitutionsPage::setListColours(const ListColours& colours) { applyListColours(substitutionList, colours); }

}  // namespace zenkora
