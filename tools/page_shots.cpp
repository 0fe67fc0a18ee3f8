// Pictures of the four timetable pages as the program shows them: opens the document
// given (as the command line does), shows the main window on the screen of the running
// display and saves one picture of the whole screen per page.
//   page_shots DOCUMENT OUTPUT_PREFIX [ru]
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <iostream>

#include "ui/grid/timetable_page.h"
#include "ui/documents/document_commands.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/window_set.h"

int main(int argc, char** argv) {
    using namespace zenkora;
    if (argc < 3) {
        std::cerr << "usage: page_shots DOCUMENT OUTPUT_PREFIX [ru]\n";
        return 1;
    }
    QApplication app(argc, argv);
    const bool ru = argc > 3 && QString(argv[3]) == "ru";
    School school(ru ? Edition::ru : Edition::uz);
    WindowSet w(school);
    w.splashWindow->stopTicks();
    MainWindow& mainWindow = *w.mainWindow;
    DocumentCommands::of(mainWindow).buyruqQatori = {QStringLiteral("zenkora"), QString::fromLocal8Bit(argv[1])};
    mainWindow.finishStartup();  // the start-up step the splash window runs
    mainWindow.show();
    mainWindow.setGeometry(40, 40, 1500, 900);
    auto settle = [&] {
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(25);
        }
    };
    settle();
    mainWindow.showPage(MainWindow::darsJadvali);
    const char* names[] = {"sinf", "ustoz", "xona", "maktab"};
    for (int page = 0; page < 4; ++page) {
        mainWindow.timetablePage()->showView(page);
        settle();
        const QString path = QString::fromLocal8Bit(argv[2]) + names[page] + ".png";
        mainWindow.screen()->grabWindow(0).save(path);
        std::cout << path.toStdString() << '\n';
    }
    return 0;
}
