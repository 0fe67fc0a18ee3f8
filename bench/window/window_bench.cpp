// The main window on the full-capacity school (135 classes, 255 teachers, 150 rooms,
// 3,750 lessons, placed by the builder), offscreen, driven as the user drives it. For each
// command it prints the longest single block of the event loop while the command runs,
// as a 1 ms timer sees it: `name value-in-ms`. Then it runs a 15-second search, closes
// the search window and prints the resident memory: `name value-in-MB`.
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

#include "engine/builder/timetable_builder.h"
#include "engine/document/document_writer.h"
#include "engine/lists/deletion.h"
#include "engine/samples/school_generator.h"
#include "ui/builder/search_window.h"
#include "ui/documents/document_commands.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/change_confirmation.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/teacher_editor.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/reports/print_wizard.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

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

// The same for a command that returns when it is done, its dialogs answered meanwhile.
qint64 finished(const std::function<void()>& command) {
    bool done = false;
    return longestBlock([&] { command(); done = true; }, [&] { return done && !QApplication::activeModalWidget(); });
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
                c->Button1->click();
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

void selectRow(QTreeWidget* list, int row) {
    list->clearSelection();
    list->setCurrentItem(list->topLevelItem(row), 0, QItemSelectionModel::Select);
}

void runCommands(WindowSet& windows) {
    School& school = windows.school;
    MainWindow& main = *windows.mainWindow;
    ListsPage& lists = *main.listsPage;
    main.TabbedNotebook1->setCurrentIndex(MainWindow::ruyxatlar);
    wait(100);

    // An editor opened on the first row of a tab and closed by OK, nothing changed.
    auto editorOk = [&](int tab, QDialog* editor, QPushButton* ok) {
        lists.TabSet1->setCurrentIndex(tab);
        wait(100);
        selectRow(lists.list(tab), 0);
        lists.SpeedButton3->click();
        waitUntil([&] { return editor->isVisible(); });
        wait(100);
        return finished([&] { ok->click(); });
    };
    print("teacher-editor-ok", static_cast<double>(editorOk(ListsPage::ustozlar, windows.teacherEditor,
                                                              windows.teacherEditor->Button1)));
    print("class-editor-ok", static_cast<double>(editorOk(ListsPage::sinflar, windows.classEditor,
                                                            windows.classEditor->Button1)));

    // A teacher whom nothing uses, deleted; when every teacher teaches, the first one,
    // whose refusal runs the same refills.
    lists.TabSet1->setCurrentIndex(ListsPage::ustozlar);
    wait(100);
    int unused = 0;
    for (int k = 1; k <= school.ustozsoni && unused == 0; ++k)
        if (uchirishRadi(school, RuyxatTuri::ustoz, k) == UchirishRad::yuq) unused = k;
    const QString name = unused ? q(school.ustozbaza[static_cast<std::size_t>(unused)].familiya) : QString();
    const QList<QTreeWidgetItem*> rows = lists.ustozlist->findItems(name, Qt::MatchExactly, 1);
    selectRow(lists.ustozlist, rows.isEmpty() ? 0 : lists.ustozlist->indexOfTopLevelItem(rows.first()));
    print(unused ? "delete-teacher" : "delete-teacher-refused", static_cast<double>(finished([&] { lists.SpeedButton2->click(); })));

    lists.TabSet1->setCurrentIndex(ListsPage::ustozlar);
    wait(100);
    print("leave-teachers-tab", static_cast<double>(finished([&] { lists.TabSet1->setCurrentIndex(ListsPage::sinflar); })));

    // Every teacher's timetable, one table each, from the teachers' timetable page.
    main.TabbedNotebook1->setCurrentIndex(MainWindow::darsJadvali);
    main.timetablePage->TabbedNotebook2->setCurrentIndex(TimetablePage::ustozlar);
    wait(100);
    PrintWizard& wizard = *windows.printWizard;
    main.timetablePage->SpeedButton29->click();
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
          static_cast<double>(finished([&] { printButton->click(); })));

}

}  // namespace

int main(int argc, char** argv) {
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
    windows.splashWindow->Timer1->stop();
    MainWindow& main = *windows.mainWindow;
    windows.platform.desktop.setOpener([](const QUrl&) { return true; });
    windows.printWizard->setHujjatlarPapkasi(dir.filePath(QStringLiteral("Hujjatlar")));
    DocumentCommands::of(main).buyruqQatori = {QStringLiteral("zenkora"), path};
    main.resize(1600, 1000);
    Answerer answerer;

    print("open-document", static_cast<double>(longestBlock([&] { main.show(); }, [&] { return school.sinfsoni > 0; })));
    print("rss-open-mb", residentMegabytes("VmRSS:"));

    if (commands) runCommands(windows);
    if (search) {
        main.TabbedNotebook1->setCurrentIndex(MainWindow::darsJadvali);
        wait(100);
        main.timetablePage->SpeedButton28->click();
        waitUntil([] { return qobject_cast<SearchWindow*>(QApplication::activeModalWidget()) != nullptr; });
        auto* w = qobject_cast<SearchWindow*>(QApplication::activeModalWidget());
        w->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("Avtomat"));
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(QStringLiteral("SpeedButton1")))->click();
        wait(searchSeconds * 1000);
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(QStringLiteral("SpeedButton2")))->click();
        waitUntil([&] { return w->findChild<QWidget*>(QStringLiteral("SpeedButton3"))->isVisible(); });
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(QStringLiteral("Button1")))->click();
        waitUntil([] { return !QApplication::activeModalWidget(); });
        wait(500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        print("rss-after-search-mb", residentMegabytes("VmRSS:"));
        print("peak-rss-mb", residentMegabytes("VmHWM:"));
    }
    return 0;
}
