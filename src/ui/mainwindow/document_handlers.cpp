// The main window's document handlers, and what its windows do as the document changes
// under them: they hand the work to the window's one DocumentCommands, made on first use.
#include <QSignalBlocker>

#include "ui/documents/document_commands.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/window_set.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/settings_window.h"

namespace zenkora {

namespace {

// Every pick list follows the tables: classes, subjects, rooms and teachers, in this order.
void refillEveryPickList(MainWindow& m) {
    m.refillClassLists();
    m.refillSubjectLists();
    m.refillRoomLists();
    m.refillTeacherLists();
}

// A document was read: every window shows it.
void showReadDocument(MainWindow& m) {
    m.timetablePage()->forgetPick();
    WindowSet* w = m.windows();
    auto* settingsWindow = w ? w->settingsWindow : nullptr;
    auto* lessonTimesWindow = w ? w->lessonTimesWindow : nullptr;
    if (lessonTimesWindow) lessonTimesWindow->maktabdanYuklash();
    if (settingsWindow) settingsWindow->maktabdanYuklash();
    ruyxatlarniTuldirish(m);
    refillEveryPickList(m);
    if (settingsWindow) settingsWindow->followShiftCount();
    // The freshly filled lists take the font and colour last applied at the next refresh,
    // which also writes the preferences file anew.
    if (ListAppearance* lists = m.listAppearance()) lists->reapplyAfterReading();
    if (settingsWindow) settingsWindow->nastroyka();
    // The count under the list shown follows its rows, as a tab switch would write it.
    const int tab = m.listsPage()->currentTab();
    if (m.currentPage() == MainWindow::ruyxatlar && tab != ListsPage::uquvchilar)
        m.showCount(m.listsPage()->rowCount(tab));
}

// New emptied the school: so are every list and pick list, and every class name is free.
void emptyEveryList(MainWindow& m) {
    m.timetablePage()->forgetPick();
    ruyxatlarniBushatish(m);
    refillEveryPickList(m);
    sinfNomlariniBushatish(m);
}

// The untitled document starts on the class list, the class timetable and the curriculum.
void showFirstViews(MainWindow& m) {
    {
        const QSignalBlocker b2(m.timetablePage());
        m.showPageQuietly(MainWindow::ruyxatlar);
        m.timetablePage()->showView(TimetablePage::sinflar);
        m.listsPage()->chooseTabSilently(ListsPage::sinflar);
        m.loadPage()->chooseViewSilently(LoadPage::reja_);
    }
    m.showLoadView(LoadPage::reja_);
    m.rebuildShownPage();
}

}  // namespace

DocumentCommands& MainWindow::documentCommands() {
    if (auto* found = findChild<DocumentCommands*>(QString(), Qt::FindDirectChildrenOnly)) return *found;
    auto* commands = new DocumentCommands(school_, platform(), this);
    if (windows_) commands->usePrompt(windows_->unsavedChangesPrompt);
    connect(commands, &DocumentCommands::documentRead, this, [this] { showReadDocument(*this); });
    connect(commands, &DocumentCommands::schoolEmptied, this, [this] { emptyEveryList(*this); });
    connect(commands, &DocumentCommands::untitledDocumentMade, this, [this] { showFirstViews(*this); });
    connect(commands, &DocumentCommands::nameChanged, this, &MainWindow::updateCaption);
    return *commands;
}

void MainWindow::firstShow() { documentCommands().firstShow(); }
bool MainWindow::mayClose() { return documentCommands().mayClose(); }
void MainWindow::newDocument() { documentCommands().newDocument(); }
void MainWindow::openDocument() { documentCommands().openDocument(); }
void MainWindow::saveDocument() { documentCommands().saveDocument(); }
void MainWindow::saveDocumentAs() { documentCommands().saveDocumentAs(); }

}  // namespace zenkora
