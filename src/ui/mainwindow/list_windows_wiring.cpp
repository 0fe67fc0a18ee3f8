#include "ui/mainwindow/list_windows_wiring.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "engine/school/school.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/menu_keys.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"

namespace zenkora {

namespace {

// After a room or subject got a new name, the teacher rows that name it as their own room
// (column 4) or main subject (column 3) show the new name; the rows find their teacher
// by name, as every list row does.
void renameInTeacherRows(MainWindow& m, int column, int record) {
    const School& s = m.school();
    ListsPage& page = *m.listsPage();
    for (int i = 0; i < page.rowCount(ListsPage::ustozlar); ++i) {
        const QString name = page.cell(ListsPage::ustozlar, i, 1);
        int u = 0;
        for (int k = 1; k <= s.ustozsoni; ++k)
            if (q(s.ustozbaza[k].familiya) == name) u = k;
        if (u == 0) continue;
        const ustoztype& t = s.ustozbaza[u];
        if (column == 4 && t.asosiyxona == record) page.setCell(ListsPage::ustozlar, i, 4, q(s.xonabaza[record].nomi));
        if (column == 3 && t.asosiyfan == record) page.setCell(ListsPage::ustozlar, i, 3, q(s.fanbaza[record].nomi));
    }
}

}  // namespace

void wireListWindows(WindowSet& w) {
    MainWindow& m = *w.mainWindow;
    ListsPage& p = *m.listsPage();
    const ListsTexts& t = w.school.tx().lists;

    // The room editor writes its rows, the count and, once closed, every room pick list.
    RoomEditor* room = w.roomEditor;
    QObject::connect(room, &RoomEditor::qatorQushildi, &m, [&m](int r) { m.appendListRow(ListsPage::xonalar, r); });
    QObject::connect(room, &RoomEditor::qatorUzgardi, &m, [&m](int r, const QString& eski) {
        m.rewriteListRow(ListsPage::xonalar, r, eski);
        renameInTeacherRows(m, 4, r);
    });
    QObject::connect(w.subjectEditor, &SubjectEditor::qatorUzgardi, &m,
                     [&m](int f, const QString&) { renameInTeacherRows(m, 3, f); });
    QObject::connect(room, &RoomEditor::sanoqUzgardi, &m, [&m] { m.showCount(m.school().xonasoni); });
    QObject::connect(room, &RoomEditor::yopildi, &m, &MainWindow::refillRoomLists);

    // The list entry dialog serves the editor that opened it and is emptied by them.
    ListEntryDialog* entry = w.listEntryDialog;
    QObject::connect(w.subjectEditor, &SubjectEditor::ruyxatSurandi, entry, [entry] { entry->openFor(ListEntryDialog::fanlar); });
    QObject::connect(room, &RoomEditor::ruyxatSurandi, entry, [entry] { entry->openFor(ListEntryDialog::xonalar); });
    QObject::connect(w.pupilEditor, &PupilEditor::ruyxatSurandi, entry, [entry] { entry->openFor(ListEntryDialog::uquvchilar); });
    QObject::connect(w.subjectEditor, &SubjectEditor::ruyxatniBushat, entry, &ListEntryDialog::clearNames);
    QObject::connect(room, &RoomEditor::ruyxatniBushat, entry, &ListEntryDialog::clearNames);
    QObject::connect(w.pupilEditor, &PupilEditor::ruyxatniBushat, entry, &ListEntryDialog::clearNames);
    QObject::connect(entry, &ListEntryDialog::linesEntered, &m, [&w](int kim, const QStringList& qatorlar) {
        if (kim == ListEntryDialog::fanlar) w.subjectEditor->ruyxatniOlish(qatorlar);
        else if (kim == ListEntryDialog::xonalar) w.roomEditor->ruyxatniOlish(qatorlar);
        else if (kim == ListEntryDialog::uquvchilar) w.pupilEditor->ruyxatniOlish(qatorlar);
    });

    // Hints of the button panel, by tab, written into status panel 0.
    p.installHints(t);
    QObject::connect(&p, &ListsPage::statusHint, &m, [&m](const QString& text) { m.setStatusText(0, text); });

    // Header sorting, and the list left behind tidied by name.
    p.enableSorting(w.school);

    // The lists carry the context menu the loads page made; its entries and their keys do
    // the lists' work while this page is shown.
    LoadPage& load = *m.loadPage();
    p.useListMenu([&load](QAbstractItemView* list) { load.shareMenu(list); });
    auto shown = [&m] { return m.currentPage() == MainWindow::ruyxatlar; };
    using Entry = LoadPage::MenuEntry;
    const std::pair<Entry, void (MainWindow::*)()> entries[] = {
        {Entry::add, &MainWindow::addListEntry},    {Entry::change, &MainWindow::changeListEntry},
        {Entry::remove, &MainWindow::deleteListEntries}, {Entry::create, &MainWindow::addStandardSubjects},
        {Entry::print, &MainWindow::printList},
    };
    for (const auto& [entry, command] : entries)
        load.onMenuEntry(entry, &m, [&m, shown, command = command] {
            if (shown()) (m.*command)();
        });
    load.onMenuEntry(Entry::selectAll, &m, [&p, shown] {
        if (shown()) p.selectAllRows();
    });
    // The window opens on the lists page: its first tab is set up as a switch to it would.
    if (shown()) m.showListTab(p.currentTab());
}

}  // namespace zenkora
