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

// Writes a hint into status panel 0 while the mouse moves over a control: the text of the
// current tab for the page's buttons, nothing for its lists and the bare button panel.
class ListsPageHint : public QObject {
public:
    ListsPageHint(MainWindow& m, const std::array<std::string, 5>* matnlar, QObject* parent)
        : QObject(parent), m_(m), matnlar_(matnlar) {}
    ListsPageHint(MainWindow& m, std::string matn, QObject* parent) : QObject(parent), m_(m), matn_(std::move(matn)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
            const int tab = m_.listsPage->TabSet1->currentIndex();
            m_.setStatusText(0, matnlar_ && tab >= 0 && tab < 5 ? q((*matnlar_)[static_cast<std::size_t>(tab)]) : q(matn_));
        }
        return false;
    }

private:
    MainWindow& m_;
    const std::array<std::string, 5>* matnlar_ = nullptr;
    std::string matn_;
};

// Enter in a reference list runs the Edit command.
class EnterEdits : public QObject {
public:
    EnterEdits(MainWindow& m, QObject* parent) : QObject(parent), m_(m) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        m_.SpeedButton3Click();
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
    QTreeWidget* list = m.listsPage->ustozlist;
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

void hint(QWidget* w, ListsPageHint* filter) {
    w->setMouseTracking(true);
    w->installEventFilter(filter);
}

}  // namespace

void wireListWindows(WindowSet& w) {
    MainWindow& m = *w.mainWindow;
    ListsPage& p = *m.listsPage;
    const ListsTexts& t = w.school.tx().lists;

    // The room editor writes its rows, the count and, once closed, every room pick list.
    RoomEditor* room = w.roomEditor;
    QObject::connect(room, &RoomEditor::qatorQushildi, &m, [&m](int r) { m.ruyxatQatoriQush(ListsPage::xonalar, r); });
    QObject::connect(room, &RoomEditor::qatorUzgardi, &m, [&m](int r, const QString& eski) {
        m.ruyxatQatoriniYangila(ListsPage::xonalar, r, eski);
        ustozQatorlariniYangila(m, 4, r);
    });
    QObject::connect(w.subjectEditor, &SubjectEditor::qatorUzgardi, &m,
                     [&m](int f, const QString&) { ustozQatorlariniYangila(m, 3, f); });
    QObject::connect(room, &RoomEditor::sanoqUzgardi, &m, [&m] { m.hammasiniYoz(m.school().xonasoni); });
    QObject::connect(room, &RoomEditor::yopildi, &m, &MainWindow::xonalarnitarqatish);

    // The list entry dialog serves the editor that opened it and is emptied by them.
    ListEntryDialog* entry = w.listEntryDialog;
    QObject::connect(w.subjectEditor, &SubjectEditor::ruyxatSurandi, entry, [entry] { entry->ochish(ListEntryDialog::fanlar); });
    QObject::connect(room, &RoomEditor::ruyxatSurandi, entry, [entry] { entry->ochish(ListEntryDialog::xonalar); });
    QObject::connect(w.pupilEditor, &PupilEditor::ruyxatSurandi, entry, [entry] { entry->ochish(ListEntryDialog::uquvchilar); });
    QObject::connect(w.subjectEditor, &SubjectEditor::ruyxatniBushat, entry, &ListEntryDialog::bushatish);
    QObject::connect(room, &RoomEditor::ruyxatniBushat, entry, &ListEntryDialog::bushatish);
    QObject::connect(w.pupilEditor, &PupilEditor::ruyxatniBushat, entry, &ListEntryDialog::bushatish);
    QObject::connect(entry, &ListEntryDialog::qatorlarOlindi, &m, [&w](int kim, const QStringList& qatorlar) {
        if (kim == ListEntryDialog::fanlar) w.subjectEditor->ruyxatniOlish(qatorlar);
        else if (kim == ListEntryDialog::xonalar) w.roomEditor->ruyxatniOlish(qatorlar);
        else if (kim == ListEntryDialog::uquvchilar) w.pupilEditor->ruyxatniOlish(qatorlar);
    });

    // Hints of the button panel, by tab.
    const std::pair<QToolButton*, const std::array<std::string, 5>*> tugmalar[] = {
        {p.SpeedButton1, &t.qushishIzohi},
        {p.SpeedButton3, &t.uzgartirishIzohi},
        {p.SpeedButton2, &t.uchirishIzohi},
        {p.SpeedButton11, &t.chopetishIzohi},
    };
    for (const auto& [tugma, matnlar] : tugmalar) hint(tugma, new ListsPageHint(m, matnlar, tugma));
    hint(p.SpeedButton12, new ListsPageHint(m, t.yaratishIzohi, p.SpeedButton12));
    hint(p.Panel4, new ListsPageHint(m, std::string(), p.Panel4));

    // Header sorting, and the list left behind tidied by name.
    auto* sorting = new ListSorting(p, w.school, &m);
    sorting->setObjectName("ListSorting");
    for (int tab = 0; tab < 5; ++tab) {
        QTreeWidget* list = p.list(tab);
        list->header()->setSectionsClickable(true);
        QObject::connect(list->header(), &QHeaderView::sectionClicked, sorting,
                         [sorting, tab](int ustun) { sorting->ColumnClick(tab, ustun); });
        hint(list->viewport(), new ListsPageHint(m, std::string(), list));
        list->installEventFilter(new EnterEdits(m, list));
    }

    // The lists carry the context menu the loads page made; its entries and their keys do
    // the lists' work while this page is shown.
    LoadPage& load = *m.loadPage;
    for (int tab = 0; tab < 5; ++tab) load.shareMenu(p.list(tab));
    auto shown = [&m] { return m.TabbedNotebook1->currentIndex() == MainWindow::ruyxatlar; };
    using Entry = LoadPage::MenuEntry;
    const std::pair<Entry, void (MainWindow::*)()> entries[] = {
        {Entry::add, &MainWindow::SpeedButton1Click},    {Entry::change, &MainWindow::SpeedButton3Click},
        {Entry::remove, &MainWindow::SpeedButton2Click}, {Entry::create, &MainWindow::SpeedButton12Click},
        {Entry::print, &MainWindow::SpeedButton11Click},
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
    if (shown()) m.TabSet1Change(p.TabSet1->currentIndex(), m.sinftopildi);
}

}  // namespace zenkora
