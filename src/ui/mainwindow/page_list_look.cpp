// Each page of the main window applies the list font and colours to its own lists. Most
// lists take all of the font; the timetable pages' lesson lists keep the text colour of
// their rows, the load statement keeps its style, and the curriculum grid, whose cells
// are sized for its own font, takes only the text colour.
#include <QTableWidget>
#include <QTreeWidget>

#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/widgets/list_look.h"

namespace zenkora {

void ListsPage::setListFont(const ListFont& font) {
    for (QTreeWidget* list : {classList, subjectList, roomList, teacherList, pupilList}) applyListFont(list, font);
}

void ListsPage::setListColours(const ListColours& colours) {
    for (QTreeWidget* list : {classList, subjectList, roomList, teacherList, pupilList}) applyListColours(list, colours);
}

void LoadPage::setListFont(const ListFont& font) {
    applyListFont(lessonList, font);
    applyListFont(statementList, font, {.colour = true, .size = true, .style = false, .family = true});
    applyListFont(curriculumGrid, font, {.colour = true, .size = false, .style = false, .family = false});
}

void LoadPage::setListColours(const ListColours& colours) {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(lessonList), static_cast<QAbstractItemView*>(statementList),
                                    static_cast<QAbstractItemView*>(curriculumGrid)})
        applyListColours(view, colours);
}

void TimetablePage::setListFont(const ListFont& font) {
    for (QTreeWidget* list : {classLessonList, teacherLessonList})
        applyListFont(list, font, {.colour = false, .size = true, .style = true, .family = true});
}

void TimetablePage::setListColours(const ListColours& colours) {
    for (QTreeWidget* list : {classLessonList, teacherLessonList}) applyListColours(list, colours);
}

void SubstitutionsPage::setListFont(const ListFont& font) { applyListFont(substitutionList, font); }

void SubstitutionsPage::setListColours(const ListColours& colours) { applyListColours(substitutionList, colours); }

}  // namespace zenkora
