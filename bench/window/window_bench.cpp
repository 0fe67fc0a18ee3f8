// The main window on the full-capacity school (135 classes, 255 teachers, 150 rooms,
// 3,750 lessons, placed by the builder), offscreen, driven as the user drives it. For each
// command it prints the longest single block of the event loop while the command runs,
// as a 1 ms timer sees it: `name value-in-ms`. A deletion deletes a record that nothing
// uses (`-refused` where every record is in use); a tab switch is the longest of entering
// every tab of the lists or the loads page from the one before, a page switch the longest of
// entering every page of the main window. Then it starts a search in the "Avtomat" mode,
// stops it after 15 seconds, accepts the waiting trial and closes the search window, each
// measured the same way, and prints the resident memory: `name value-in-MB`.
// The peak (VmHWM) is the whole run's: --search-only leaves out the commands, so that it
// is the peak of the school open and searched.
//   zenkora_window_bench [--no-search | --search-only | --open-only] [--search-seconds N]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/builder/timetable_builder.h"
#include "engine/document/document_writer.h"
#include "engine/editing/lesson_deletion.h"
#include "engine/lists/deletion.h"
#include "engine/grid/cells.h"
#include "engine/load/lesson_index.h"
#include "engine/samples/school_generator.h"
#include "engine/substitutions/substitution_records.h"
#include "ui/builder/search_window.h"
#include "ui/documents/document_commands.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/reports/print_wizard.h"
#include "ui/platform/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"
#include "tool_options.h"

namespace {

using namespace zenkora;

// Runs the event loop until `done` has held for `settleMs` (so that what the command
// posted is handled too) and returns the longest wait between two ticks of a 1 ms timer.
qint64 longestBlock(const std::function<void()>& command, const std::function<bool()>& done, int settleMs = 300) {
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QElapsedTimer since;
    qint64 longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, since.restart()); });
    QEventLoop loop;
    QElapsedTimer total, doneFor;
    QTimer check;
    check.setInterval(10);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!done()) {
            doneFor.invalidate();
        } else if (!doneFor.isValid()) {
            doneFor.start();
        } else if (doneFor.elapsed() >= settleMs) {
            loop.quit();
        }
        if (total.elapsed() > 120000) {
            std::fprintf(stderr, "a command did not finish within two minutes\n");
            loop.quit();
        }
    });
    total.start();
    since.start();
    tick.start();
    check.start();
    QTimer::singleShot(0, command);
    loop.exec();
    return longest;
}

// The same for a command that returns when it is done, its dialogs answered meanwhile;
// `stays` is a window that the command leaves open.
qint64 finished(const std::function<void()>& command, QWidget* stays = nullptr) {
    bool done = false;
    return longestBlock([&] { command(); done = true; }, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        return done && (!modal || modal == stays);
    });
}

// Runs the event loop for a while, measuring nothing.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 120000) wait(10);
}

// Answers every message dialog with its first button ("Ha", "Ok") and every change
// confirmation with "Ok", as a user going on with the command would.
struct Answerer {
    QTimer timer;
    Answerer() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || !top->isVisible()) return;
            if (auto* m = qobject_cast<MessageDialog*>(top)) {
                if (!m->buttons().isEmpty()) m->buttons().first()->click();
            } else if (auto* c = qobject_cast<ChangeConfirmationWindow*>(top)) {
                c->accept();
            }
        });
        timer.start();
    }
};

double residentMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void print(const char* name, double value) {
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
}

// The full-capacity school with the best of 20 constructions placed, as a document.
bool writePlacedSchool(const QString& path) {
    School s = makeFullCapacitySchool(Edition::uz, 1);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    for (int i = 0; i < 20; ++i) {
        b.construct();
        if (b.sinovYaxshiroq()) b.commit();
    }
    s.uzgardi = 0;
    return !jadvalniYozish(s, path.toStdString(), SanaFormati{"dd.MM.yyyy"});
}

// The list of a tab of the lists page, found by its objectName as the window tests find it.
QTreeWidget* listOfTab(const ListsPage& lists, int tab) {
    static const char* const names[] = {"sinflist", "fanlist", "xonalist", "ustozlist", "uquvchilist"};
    return lists.findChild<QTreeWidget*>(QString::fromLatin1(names[tab]));
}

void selectRow(QTreeWidget* list, int row) {
    list->clearSelection();
    list->setCurrentItem(list->topLevelItem(row), 0, QItemSelectionModel::Select);
}

void runCommands(WindowSet& windows) {
    School& school = windows.school;
    MainWindow& main = *windows.mainWindow;
    ListsPage& lists = *main.listsPage();
    QToolButton* changeButton = lists.findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
    QToolButton* deleteButton = lists.findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    main.showPage(MainWindow::ruyxatlar);
    wait(100);

    // An editor opened on the first row of a tab and closed by OK, nothing changed.
    auto editorOk = [&](int tab, QDialog* editor, QPushButton* ok) {
        lists.chooseTab(tab);
        wait(100);
        selectRow(listOfTab(lists, tab), 0);
        changeButton->click();
        waitUntil([&] { return editor->isVisible(); });
        wait(100);
        return finished([&] { ok->click(); });
    };
    print("teacher-editor-ok", static_cast<double>(editorOk(ListsPage::ustozlar, windows.teacherEditor,
                                                              windows.teacherEditor->findChild<QPushButton*>("Button1"))));
    print("class-editor-ok", static_cast<double>(editorOk(ListsPage::sinflar, windows.classEditor,
                                                            windows.classEditor->findChild<QPushButton*>(QStringLiteral("Button1")))));

    // Every teacher of the full-capacity school teaches and the table is full, so none can
    // be added or deleted: the last teacher's lessons and substitutions are deleted, as the
    // loads and substitutions pages delete them, so that there is a teacher to delete and
    // the school stays one the program would save (handing his placed lessons to another
    // teacher would give that one two lessons at a time).
    const int leaving = school.ustozsoni;
    std::vector<int> hisLessons, hisSubstitutions;
    for (int L = 1; L <= school.darssoni; ++L) {
        const darstype& lesson = school.darsbaza[static_cast<std::size_t>(L)];
        for (int g = 1; g <= guruhSoni(lesson); ++g)
            if (lesson.guruhlar[static_cast<std::size_t>(g)].ustoz == leaving) hisLessons.push_back(L);
    }
    for (int z = 1; z <= school.zamensoni; ++z) {
        const zamentype& substitution = school.zamenbaza[static_cast<std::size_t>(z)];
        if (substitution.eskiustoz == leaving || substitution.yangiustoz == leaving) hisSubstitutions.push_back(z);
    }
    yuklamaniuchirish(school, hisLessons);
    zamenlarniUchirish(school, hisSubstitutions);
    if (uchirishRadi(school, RuyxatTuri::ustoz, leaving) != UchirishRad::yuq) std::fprintf(stderr, "the last teacher is still in use\n");

    // In each list, a record that nothing uses, deleted; where every record is in use, the
    // first one, whose refusal runs the same refills.
    struct Kind {
        ListsPage::Varaq tab;
        RuyxatTuri type;
        const char* name;
    };
    for (const Kind& kind : {Kind{ListsPage::ustozlar, RuyxatTuri::ustoz, "teacher"},
                             Kind{ListsPage::sinflar, RuyxatTuri::sinf, "class"},
                             Kind{ListsPage::fanlar, RuyxatTuri::fan, "subject"},
                             Kind{ListsPage::xonalar, RuyxatTuri::xona, "room"}}) {
        lists.chooseTab(kind.tab);
        wait(100);
        QTreeWidget* list = listOfTab(lists, kind.tab);
        auto recordName = [&](int k) {
            const auto at = static_cast<std::size_t>(k);
            switch (kind.type) {
            case RuyxatTuri::sinf: return q(school.sinfbaza[at].nomi);
            case RuyxatTuri::fan: return q(school.fanbaza[at].nomi);
            case RuyxatTuri::xona: return q(school.xonabaza[at].nomi);
            case RuyxatTuri::ustoz: return q(school.ustozbaza[at].familiya);
            }
            return QString();
        };
        int unused = 0;  // the row, counted from 1
        for (int k = 1; k <= list->topLevelItemCount() && unused == 0; ++k)
            if (uchirishRadi(school, kind.type, k) == UchirishRad::yuq)
                if (const QList<QTreeWidgetItem*> rows = list->findItems(recordName(k), Qt::MatchExactly, 1); !rows.isEmpty())
                    unused = list->indexOfTopLevelItem(rows.first()) + 1;
        selectRow(list, unused ? unused - 1 : 0);
        const int rowsBefore = list->topLevelItemCount();
        const qint64 block = finished([&] { deleteButton->click(); });
        if (unused && list->topLevelItemCount() != rowsBefore - 1) std::fprintf(stderr, "the %s was not deleted\n", kind.name);
        print((std::string("delete-") + kind.name + (unused ? "" : "-refused")).c_str(), static_cast<double>(block));
    }

    // Every tab of the lists page and of the loads page, entered from the one before it.
    auto everyTab = [&](QTabBar* tabs) {
        qint64 longest = 0;
        for (int i = 0; i <= tabs->count(); ++i)
            longest = std::max(longest, finished([&] { tabs->setCurrentIndex(i % tabs->count()); }));
        return static_cast<double>(longest);
    };
    print("lists-tab-switch", everyTab(lists.findChild<QTabBar*>(QStringLiteral("TabSet1"))));
    main.showPage(MainWindow::yuklamalar);
    wait(100);
    print("loads-tab-switch", everyTab(main.loadPage()->findChild<QTabBar*>("TabSet2")));
    main.showPage(MainWindow::ruyxatlar);
    wait(100);

    lists.chooseTab(ListsPage::ustozlar);
    wait(100);
    print("leave-teachers-tab", static_cast<double>(finished([&] { lists.chooseTab(ListsPage::sinflar); })));

    // Every page of the main window, entered from the one before it.
    print("page-switch", everyTab(main.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->tabBar()));

    // Every teacher's timetable, one table each, from the teachers' timetable page.
    main.showPage(MainWindow::darsJadvali);
    main.timetablePage()->showView(TimetablePage::ustozlar);
    wait(100);
    PrintWizard& wizard = *windows.printWizard;
    main.timetablePage()->findChild<QToolButton*>(QStringLiteral("SpeedButton29"))->click();
    waitUntil([&] { return wizard.isVisible(); });
    auto* next = wizard.findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* printButton = wizard.findChild<QPushButton*>(QStringLiteral("Button4"));
    for (int step = 0; step < 8 && !printButton->isVisible(); ++step) {
        if (QWidget* layout = wizard.findChild<QWidget*>(QStringLiteral("RadioGroup2")); layout && layout->isVisible())
            layout->findChildren<QRadioButton*>()[1]->click();  // one table each
        next->click();
        wait(20);
    }
    print("print-all-teachers-one-each",
          static_cast<double>(finished([&] { printButton->click(); }, &wizard)));

}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* usage =
        "usage: zenkora_window_bench [--no-search | --search-only | --open-only] [--search-seconds N]";
    if (const auto code = exitForOptions(argc, argv, usage,
                                         {{"--no-search"}, {"--search-only"}, {"--open-only"},
                                          {"--search-seconds", true}, {"--write-school", true}}))
        return *code;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bool search = true, commands = true;
    int searchSeconds = 15;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--no-search") search = false;
        else if (a == "--search-only") commands = false;
        else if (a == "--open-only") commands = search = false;
        else if (a == "--search-seconds" && i + 1 < argc) searchSeconds = std::atoi(argv[++i]);
    }

    // The school is placed and written by a process of its own, so that the memory
    // figures are those of a program that read the document, as the user's does.
    if (argc == 3 && QByteArray(argv[1]) == "--write-school") return writePlacedSchool(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.kvt"));
    if (!dir.isValid() ||
        QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-school"), path}) != 0) {
        std::fprintf(stderr, "cannot write the school\n");
        return 1;
    }

    School school(Edition::uz);
    WindowSet windows(school);
    windows.splashWindow->stopTicks();
    MainWindow& main = *windows.mainWindow;
    windows.platform.desktop.setOpener([](const QUrl&) { return true; });
    windows.printWizard->setHujjatlarPapkasi(dir.filePath(QStringLiteral("Hujjatlar")));
    main.documentCommands().buyruqQatori = {QStringLiteral("zenkora"), path};
    main.resize(1600, 1000);
    Answerer answerer;

    print("open-document", static_cast<double>(longestBlock([&] { main.show(); }, [&] { return school.sinfsoni > 0; })));
    print("rss-open-mb", residentMegabytes("VmRSS:"));

    if (commands) runCommands(windows);
    if (search) {
        main.showPage(MainWindow::darsJadvali);
        wait(100);
        main.timetablePage()->findChild<QToolButton*>(QStringLiteral("SpeedButton28"))->click();
        waitUntil([] { return qobject_cast<SearchWindow*>(QApplication::activeModalWidget()) != nullptr; });
        auto* w = qobject_cast<SearchWindow*>(QApplication::activeModalWidget());
        auto button = [w](const char* name) { return w->findChild<QAbstractButton*>(QLatin1String(name)); };
        w->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("Avtomat"));
        // Until the first construction runs on the worker.
        print("search-start", static_cast<double>(longestBlock([&] { button("SpeedButton1")->click(); },
                                                                [&] { return w->searchCount() >= 2; })));
        wait(searchSeconds * 1000);
        // Until the construction under way has finished and its trial waits.
        print("search-stop", static_cast<double>(longestBlock([&] { button("SpeedButton2")->click(); },
                                                               [&] { return button("SpeedButton3")->isVisible(); })));
        // A worse trial's question is answered "Ha".
        print("search-accept", static_cast<double>(longestBlock([&] { button("SpeedButton3")->click(); }, [&] {
                  return !button("SpeedButton3")->isVisible() && QApplication::activeModalWidget() == w;
              })));
        print("search-close", static_cast<double>(longestBlock([&] { button("Button1")->click(); },
                                                                [w] { return QApplication::activeModalWidget() != w; })));
        wait(500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        print("rss-after-search-mb", residentMegabytes("VmRSS:"));
        print("peak-rss-mb", residentMegabytes("VmHWM:"));
    }
    return 0;
}
