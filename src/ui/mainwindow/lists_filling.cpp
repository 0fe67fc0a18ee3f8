/*
 * Builds the lists page's rows from the school tables and empties them again. listRecordCount
 * picks a table's count by tab, listRowTexts turns the engine's row strings for one record into Qt
 * text, and listRows puts each record's 1-based index in front of those texts as column 0.
 * ruyxatlarniTuldirish marks the class names in the picker first, then sets the four record lists.
 * The two emptying functions reach the other pages and pickers through the main window, and skip
 * the pickers when there is no window set.
 */
#include "ui/mainwindow/lists_filling.h"

#include <QTableWidget>

#include "engine/lists/class_names.h"
#include "engine/lists/list_rows.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/pick_lists.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

namespace {

QStringList texts(const std::vector<std::string>& v) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(v.size()));
    for (const std::string& x : v) l << q(x);
    return l;
}

}  // namespace

int listRecordCount(const School& s, int tab) {
    switch (tab) {
        case ListsPage::sinflar: return s.sinfsoni;
        case ListsPage::fanlar: return s.fansoni;
        case ListsPage::xonalar: return s.xonasoni;
        case ListsPage::ustozlar: return s.ustozsoni;
        default: return 0;
    }
}

QStringList listRowTexts(const School& s, int tab, int k, const std::string& dayJoin) {
    switch (tab) {
        case ListsPage::sinflar: return texts(sinfQatori(s, k));
        case ListsPage::fanlar: return texts(fanQatori(s, k));
        case ListsPage::xonalar: return texts(xonaQatori(s, k));
        case ListsPage::ustozlar: return texts(ustozQatori(s, k, dayJoin));
        default: return {};
    }
}

QList<QStringList> listRows(const School& s, int tab, const std::string& dayJoin) {
    QList<QStringList> rows;
    const int n = listRecordCount(s, tab);
    rows.reserve(n);
    for (int k = 1; k <= n; ++k) rows << QStringList{QString::number(k)} + listRowTexts(s, tab, k, dayJoin);
    return rows;
}

void ruyxatlarniTuldirish(MainWindow& mainWindow) {
    const School& s = mainWindow.school();
    ListsPage& page = *mainWindow.listsPage();
    // Marking is skipped when there is no window set, or when the stored picker is not a
    // ClassNamePicker, since qobject_cast then yields null.
    if (auto* picker = mainWindow.windows() ? qobject_cast<ClassNamePicker*>(mainWindow.windows()->classNamePicker) : nullptr) {
        // Each class's grade and letter is marked taken in the class editor's name grid.
        for (int k = 1; k <= s.sinfsoni; ++k) {
            int grade = 0, letter = 0;
            // A class is marked only when sinfKatagi succeeds; a name that gives no grade and
            // letter is left unmarked.
            if (sinfKatagi(mainWindow.tx(), s.sinfbaza[static_cast<std::size_t>(k)].nomi, grade, letter))
                picker->markExisting(grade, letter);
        }
    }
    // The pupil list is not filled here, because it is built per class by the filter when its tab
    // is shown.
    for (int tab : {ListsPage::sinflar, ListsPage::ustozlar, ListsPage::fanlar, ListsPage::xonalar})
        page.setRows(tab, listRows(s, tab, ","));
}

void ruyxatlarniBushatish(MainWindow& mainWindow) {
    mainWindow.listsPage()->clearRows();
    mainWindow.substitutionsPage()->clearList();
    mainWindow.loadPage()->clearLessonList();
}

void sinfNomlariniBushatish(MainWindow& mainWindow) {
    WindowSet* w = mainWindow.windows();
    if (!w) return;
    if (auto* classNamePicker = w->classNamePicker) classNamePicker->clearMarks();
    if (auto* lessonClassPicker = w->lessonClassPicker) lessonClassPicker->clearClassNames();
}

}  // namespace zenkora
