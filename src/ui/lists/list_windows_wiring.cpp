#include "ui/lists/list_windows_wiring.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "engine/school/school.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/list_sorting.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/menu_keys.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// Enter in a reference list runs the Edit command.
class EnterEdits : public QObject {
public:
    EnterEdits(MainWindow& m, QObject* parent) : QObject(parent), m_(m) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        m_.changeListEntry();
        return true;
    }

private:
    MainWindow& m_;
};

// After a room or subject got a new name, the teacher rows that name it as their own room
// (column 4) or main subject (column 3) show the new name; the rows find their teacher
// by name, as every list row does.
void ustozQatorlariniYangila(MainWindow& m, int ustun, int yozuv) {
    const School& s = m.school();
    QTreeWidget* list = m.listsPage()->list(ListsPage::ustozlar);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        int u = 0;
        for (int k = 1; k <= s.ustozsoni; ++k)
            if (q(s.ustozbaza[k].familiya) == row->text(1)) u = k;
        if (u == 0) continue;
        const ustoztype& t = s.ustozbaza[u];
        if (ustun == 4 && t.asosiyxona == yozuv) row->setText(4, q(s.xonabaza[yozuv].nomi));
        if (ustun == 3 && t.asosiyfan == yozuv) row->setText(3, q(s.fanbaza[yozuv].nomi));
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
        ustozQatorlariniYangila(m, 4, r);
    });
    QObject::connect(w.subjectEditor, &SubjectEditor::qatorUzgardi, &m,
                     [&m](int f, const QString&) { ustozQatorlariniYangila(m, 3, f); });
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
    auto* sorting = new ListSorting(p, w.school, &m);
    sorting->setObjectName("ListSorting");
    for (int tab = 0; tab < 5; ++tab) {
        QTreeWidget* list = p.list(tab);
        list->header()->setSectionsClickable(true);
        QObject::connect(list->header(), &QHeaderView::sectionClicked, sorting,
                         [sorting, tab](int ustun) { sorting->sortByColumn(tab, ustun); });
        list->installEventFilter(new EnterEdits(m, list));
    }

    // The lists carry the context menu the loads page made; its entries and their keys do
    // the lists' work while this page is shown.
    LoadPage& load = *m.loadPage();
    for (int tab = 0; tab < 5; ++tab) load.shareMenu(p.list(tab));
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
        if (!shown()) return;
        p.currentList()->setFocus();
        p.currentList()->selectAll();
    });
    // The window opens on the lists page: its first tab is set up as a switch to it would.
    if (shown()) m.showListTab(p.currentTab());
}

}  // namespace zenkora
