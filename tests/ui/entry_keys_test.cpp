// The keys the context menus show beside their entries, pressed page by page in the
// program on the sample school, as the user presses them: each key does its entry's work
// where the entry is shown and nothing where the entry is hidden, unless the File menu shows
// the same key there; a key that a page shows for its check never clears the timetable.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/substitutions/substitutions_page.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString namuna = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// The keys of the list menu's entries, in its order, then the lesson menu's Delete.
const QKeySequence tugmalar[] = {QKeySequence(Qt::Key_Insert), QKeySequence("Ctrl+F4"), QKeySequence("F7"),
                                 QKeySequence(Qt::Key_Delete), QKeySequence("F5"),      QKeySequence("Ctrl+T"),
                                 QKeySequence("Ctrl+X"),       QKeySequence("Ctrl+P")};

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A right press on the first cell of the grid that holds a lesson in its odd half, as the
// user picks a lesson for the lesson menu; the menu stays open when asked, else it is
// closed with nothing chosen.
bool darsniTanla(TimetablePage& page, QTableWidget* grid, bool menuOpen = false) {
    QMenu* menu = named<QMenu>(&page, "PopupMenu2");
    for (int kun = 1; kun <= 6; ++kun)
        for (int soat = 1; soat <= 14; ++soat) {
            const QPoint at = grid->visualRect(grid->model()->index(soat, kun)).topLeft() + QPoint(20, 5);
            sendMouse(grid->viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
            sendMouse(grid->viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
            if (page.picked().bor() && menuOpen) return menu->isVisible();
            menu->hide();
            if (page.picked().bor()) return true;
        }
    return false;
}

// The shown entry of the menu that carries the key beside it.
QAction* kursatilgan(const QMenu* menu, const QKeySequence& key) {
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && a->shortcut() == key) return a;
    return nullptr;
}

void birinchiQator(QTreeWidget* list) {
    list->clearSelection();
    list->setCurrentItem(list->topLevelItem(0));
    if (list->topLevelItem(0)) list->topLevelItem(0)->setSelected(true);
}

}  // namespace

class EntryKeysTest : public QObject {
    Q_OBJECT

    // What a key pressed in `view` brings up: "" nothing, the objectName of the window then
    // waiting over the main window (closed again), "?clear" for the question of clearing
    // the whole timetable and "?" for any other question (each answered with its last
    // button, the refusal), "changed" when the school changed with nothing brought up.
    // With `menu`, the key is pressed in that menu, opened over the view.
    static QString tusi(Dastur& d, QWidget* view, const QKeySequence& key, QMenu* menu = nullptr) {
        const School oldin = d.school;
        const QString tozalash = q(d.school.tx().editing.jadvalniTozalashSavol);
        QString out;
        QPointer<QTimer> t = whenModal<MessageDialog>([&out, tozalash](MessageDialog* m) {
            out = matni(m) == tozalash ? "?clear" : "?";
            m->buttons().last()->click();
        });
        if (!menu || !menu->isVisible()) {
            d.mainWindow.activateWindow();
            view->setFocus();
            if (!QTest::qWaitFor([view] { return view->hasFocus(); })) return "no focus";
        }
        if (menu && !menu->isVisible()) {
            QWidget* port = qobject_cast<QAbstractScrollArea*>(view)->viewport();
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), port->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(port, &e);
            if (!menu->isVisible()) return "no menu";
        }
        QTest::keySequence(menu ? static_cast<QWidget*>(menu) : QApplication::focusWidget(), key);
        deliverQueued();
        if (menu && !QTest::qWaitFor([menu] { return !menu->isVisible(); })) out = "menu still open";
        delete t.data();
        if (out.isEmpty()) out = closeOpenedWindow();
        if (out.isEmpty() && !d.school.sameData(oldin)) out = "changed";
        return out;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void eachKeyDoesTheEntryItStandsBesideOnItsPage_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("situation");
        // One cell a key: Insert, Ctrl+F4, F7, Delete, F5, Ctrl+T, Ctrl+X, Ctrl+P.
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("fileMenuShowsCtrlT");
        struct Row {
            const char* situation;
            QStringList expected;
            bool fileCtrlT;
        };
        // The windows by the names they carry (WindowSet): Form3 class editor, Form4 teacher
        // editor, Form7 lesson editor, Form10 copy wizard, Form15 curriculum update, Form24
        // transfer wizard, Form28 substitution editor, Form29 the note on where substitutions
        // are added, Form30 print wizard.
        const Row rows[] = {
            {"lists, classes", {"Form3", "Form3", "", "?", "", "?clear", "", "Form30"}, true},
            // The teachers tab keeps the entries of the lesson list by class, the check
            // among them: its key is the check's there, which does nothing on this page.
            {"lists, teachers after the lessons by class", {"Form4", "Form4", "", "?", "", "", "", "Form30"}, false},
            {"loads, curriculum", {"", "", "Form15", "?", "Form10", "", "", "Form30"}, false},
            {"loads, lessons by class", {"Form7", "Form7", "?", "?", "Form10", "?", "", "Form30"}, false},
            {"loads, lessons by teacher", {"Form7", "Form7", "", "?", "", "", "Form24", "Form30"}, false},
            {"loads, statement", {"", "", "", "", "", "", "", "Form30"}, false},
            {"timetable, classes", {"", "", "", "changed", "", "?clear", "", "Form30"}, true},
            {"timetable, teachers", {"", "", "", "changed", "", "?clear", "", "Form30"}, true},
            {"timetable, rooms", {"", "", "", "", "", "?clear", "", "Form30"}, true},
            {"substitutions", {"Form29", "Form28", "", "?", "", "?clear", "", "Form30"}, true},
        };
        for (Edition ed : editionsOfThisRun())
            for (const Row& r : rows)
                QTest::newRow(qPrintable(QString(ed == Edition::uz ? "uz: " : "ru: ") + r.situation))
                    << ed << QString(r.situation) << r.expected << r.fileCtrlT;
    }
    void eachKeyDoesTheEntryItStandsBesideOnItsPage() {
        QFETCH(Edition, edition);
        QFETCH(QString, situation);
        QFETCH(QStringList, expected);
        QFETCH(bool, fileMenuShowsCtrlT);
        Dastur d(edition);
        d.boshlash({namuna});
        QTRY_VERIFY(listsRefreshed(d.mainWindow));
        MainWindow& m = d.mainWindow;
        LoadPage& load = *m.loadPage();
        TimetablePage& timetable = *m.timetablePage();
        QVERIFY(d.school.darssoni > 0);
        auto loadsView = [&](int view) {
            m.showPage(MainWindow::yuklamalar);
            named<QTabBar>(&load, "TabSet2")->setCurrentIndex(view);
        };
        QWidget* view = nullptr;
        std::function<void()> tanla;  // what the key acts on, chosen again before each key
        if (situation == "lists, classes") {
            QTreeWidget* list = named<QTreeWidget>(m.listsPage(), "sinflist");
            view = list;
            tanla = [list] { birinchiQator(list); };
        } else if (situation == "lists, teachers after the lessons by class") {
            named<QTabBar>(m.listsPage(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
            loadsView(LoadPage::darslar);
            m.showPage(MainWindow::ruyxatlar);
            QVERIFY(load.offers(LoadPage::MenuEntry::check));
            QTreeWidget* list = named<QTreeWidget>(m.listsPage(), "ustozlist");
            view = list;
            tanla = [list] { birinchiQator(list); };
        } else if (situation == "loads, curriculum") {
            loadsView(LoadPage::reja_);
            view = named<QTableWidget>(&load, "reja");
        } else if (situation.startsWith("loads, lessons")) {
            loadsView(LoadPage::darslar);
            if (situation.endsWith("teacher")) QTest::mouseClick(named<QPushButton>(&load, "Panel10"), Qt::LeftButton);
            QTreeWidget* list = named<QTreeWidget>(&load, "syuk");
            view = list;
            tanla = [list] { birinchiQator(list); };
        } else if (situation == "loads, statement") {
            loadsView(LoadPage::tarifikatsiya);
            view = named<QTreeWidget>(&load, "Tarifikatsiya");
        } else if (situation.startsWith("timetable")) {
            m.showPage(MainWindow::darsJadvali);
            const int sub = situation.endsWith("classes") ? TimetablePage::sinflar
                            : situation.endsWith("teachers") ? TimetablePage::ustozlar
                                                             : TimetablePage::xonalar;
            named<QTabWidget>(&timetable, "TabbedNotebook2")->setCurrentIndex(sub);
            deliverQueued();
            const char* grid = sub == TimetablePage::sinflar ? "sinfr" : sub == TimetablePage::ustozlar ? "ustozr" : "xonar";
            view = named<QTableWidget>(&timetable, grid);
            if (sub != TimetablePage::xonalar) QVERIFY(darsniTanla(timetable, named<QTableWidget>(&timetable, grid)));
        } else if (situation == "substitutions") {
            m.showPage(MainWindow::almashtirishlar);
            QTreeWidget* list = named<QTreeWidget>(m.substitutionsPage(), "zamenlist");
            QVERIFY(list->topLevelItemCount() > 0);
            view = list;
            tanla = [list] { birinchiQator(list); };
        }
        QVERIFY(view);
        QCOMPARE(named<QAction>(&m, "Darsjadvalinitozalash1")->shortcut().isEmpty(), !fileMenuShowsCtrlT);
        QStringList natija;
        for (const QKeySequence& key : tugmalar) {
            if (tanla) tanla();
            natija << tusi(d, view, key);
        }
        QCOMPARE(natija, expected);

        // In the open menu, a key shown beside an entry does what it does with the menu
        // closed. The lesson menu is opened on a lesson picked anew.
        const bool grid = situation.startsWith("timetable");
        QMenu* menu = named<QMenu>(grid ? static_cast<QWidget*>(&timetable) : static_cast<QWidget*>(&load),
                                   grid ? "PopupMenu2" : "PopupMenu1");
        if (situation.endsWith("rooms")) return;
        QStringList menuda;
        int shown = 0;
        for (std::size_t i = 0; i < std::size(tugmalar); ++i) {
            if (tanla) tanla();
            if (grid) QVERIFY(darsniTanla(timetable, static_cast<QTableWidget*>(view), true));
            if (!kursatilgan(menu, tugmalar[i])) {
                menu->hide();
                menuda << expected[static_cast<int>(i)];
                continue;
            }
            ++shown;
            menuda << tusi(d, view, tugmalar[i], menu);
        }
        QVERIFY(shown > 0);
        QCOMPARE(menuda, expected);
    }
};

QTEST_MAIN(EntryKeysTest)
#include "entry_keys_test.moc"
