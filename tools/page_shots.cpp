// Pictures of the running program, made by the program itself so that they can be made
// again whenever a window changes.
//
//   page_shots DOCUMENT OUTPUT_PREFIX [ru]
//       The four timetable pages: opens the document given (as the command line does),
//       shows the main window on the screen of the running display and saves one picture
//       of the whole screen per page, OUTPUT_PREFIX + sinf/ustoz/xona/maktab.png.
//
//   page_shots help DOCUMENT FOLDER [ru]
//       The pictures of the help pages, each window as the program draws it (no window
//       manager's frame): lessons.png (Yuklamalar, Darslar, the first class),
//       lesson-editor.png (the first lesson of that class taught in two groups),
//       timetable.png (Dars jadvali, Sinflar, the first class) and search-window.png (the
//       search window once a trial better than the accepted timetable waits to be accepted).
//
// The help pictures of both editions, from the source folder after a build:
//   QT_QPA_PLATFORM=offscreen build/tools/page_shots help examples/maktab.kvt media/help
//   QT_QPA_PLATFORM=offscreen build/tools/page_shots help examples/maktab.kvt media/help/ru ru
// The search runs until its first better trial, a few seconds; the build copies the
// pictures beside the program.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <iostream>

#include "ui/builder/search_window.h"
#include "ui/documents/document_commands.h"
#include "ui/grid/timetable_page.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/mainwindow/window_set.h"

namespace {

using namespace zenkora;

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
}

template <typename T>
T* child(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        std::cerr << "page_shots: no " << name << " in " << window->objectName().toStdString() << '\n';
        std::exit(2);
    }
    return w;
}

// The window as the program draws it, in few colours as the help pages keep it.
bool save(QWidget* window, const QDir& folder, const char* name) {
    settle();
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool ok = window->grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(path);
    std::cout << (ok ? "" : "not saved: ") << path.toStdString() << '\n';
    return ok;
}

// The first lesson of class `sinf` taught in two groups, or its first lesson.
int twoGroupLesson(const School& s, int sinf) {
    int first = 0;
    for (int d = 1; d <= s.darssoni; ++d) {
        const darstype& dars = s.darsbaza[static_cast<std::size_t>(d)];
        if (dars.sinf != sinf) continue;
        if (dars.guruhsoni == 2) return d;
        if (!first) first = d;
    }
    return first;
}

int helpPictures(WindowSet& w, const QDir& folder) {
    MainWindow& main = *w.mainWindow;
    School& school = w.school;
    main.resize(850, 640);
    bool ok = true;

    main.showPage(MainWindow::yuklamalar);
    child<QTabBar>(main.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
    ok = save(&main, folder, "lessons.png") && ok;

    w.lessonEditor->openToChange(twoGroupLesson(school, 1));
    ok = save(w.lessonEditor, folder, "lesson-editor.png") && ok;
    w.lessonEditor->reject();
    settle();

    main.showPage(MainWindow::darsJadvali);
    main.timetablePage()->showView(TimetablePage::sinflar);
    ok = save(&main, folder, "timetable.png") && ok;

    // The search in its "better one" mode stops at the first trial better than the
    // accepted timetable and offers to accept it.
    child<QAbstractButton>(main.timetablePage(), "SpeedButton28")->click();
    SearchWindow* search = w.builderWindow;
    settle();
    child<QComboBox>(search, "ComboBox1")->setCurrentIndex(0);
    child<QAbstractButton>(search, "SpeedButton1")->click();
    auto* accept = child<QAbstractButton>(search, "SpeedButton3");
    QElapsedTimer clock;
    clock.start();
    while (!accept->isVisible() && clock.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!accept->isVisible()) {
        std::cerr << "page_shots: the search found no better trial in two minutes\n";
        return 1;
    }
    ok = save(search, folder, "search-window.png") && ok;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool help = argc > 1 && QString(argv[1]) == "help";
    const int first = help ? 2 : 1;  // the document's argument
    if (argc < first + 2) {
        std::cerr << "usage: page_shots DOCUMENT OUTPUT_PREFIX [ru]\n"
                     "       page_shots help DOCUMENT FOLDER [ru]\n";
        return 1;
    }
    QApplication app(argc, argv);
    const bool ru = argc > first + 2 && QString(argv[first + 2]) == "ru";
    School school(ru ? Edition::ru : Edition::uz);
    WindowSet w(school);
    w.splashWindow->stopTicks();
    MainWindow& mainWindow = *w.mainWindow;
    mainWindow.documentCommands().buyruqQatori = {QStringLiteral("zenkora"), QString::fromLocal8Bit(argv[first])};
    mainWindow.finishStartup();  // the start-up step the splash window runs
    mainWindow.show();
    if (help) {
        settle();
        const QDir folder(QString::fromLocal8Bit(argv[first + 1]));
        if (!folder.exists()) {
            std::cerr << "page_shots: no folder " << folder.path().toStdString() << '\n';
            return 1;
        }
        const int code = helpPictures(w, folder);
        std::cout.flush();
        std::_Exit(code);  // the search window still holds its trial: nothing to save or ask
    }
    mainWindow.setGeometry(40, 40, 1500, 900);
    settle();
    mainWindow.showPage(MainWindow::darsJadvali);
    const char* names[] = {"sinf", "ustoz", "xona", "maktab"};
    for (int page = 0; page < 4; ++page) {
        mainWindow.timetablePage()->showView(page);
        settle();
        const QString path = QString::fromLocal8Bit(argv[first + 1]) + names[page] + ".png";
        mainWindow.screen()->grabWindow(0).save(path);
        std::cout << path.toStdString() << '\n';
    }
    return 0;
}
