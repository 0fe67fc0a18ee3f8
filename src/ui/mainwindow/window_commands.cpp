// Menu commands that open the program's other windows, and its help.
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/platform/platform.h"
#include "ui/mainwindow/about_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/window_set.h"

namespace zenkora {

void MainWindow::openSettings() {
    if (!windows_) return;
    windows_->settingsWindow->ochish();
}

void MainWindow::openLessonTimes() {
    if (windows_) windows_->lessonTimesWindow->ochish();
}

void MainWindow::openColours() {
    if (!windows_) return;
    windows_->coloursWindow->ochish();
}

void MainWindow::openHelp() {
    // A help page that cannot be opened leaves everything as it was, without a message.
    platform().desktop.openHelp(tx().edition);
}

void MainWindow::showAbout() {
    if (windows_) openOver(windows_->aboutWindow);
}

void MainWindow::exitProgram() { close(); }

int MainWindow::currentPage() const { return pageTabs_->currentIndex(); }

void MainWindow::showPage(int page) { pageTabs_->setCurrentIndex(page); }

void MainWindow::showPageQuietly(int page) {
    const QSignalBlocker quiet(pageTabs_);
    pageTabs_->setCurrentIndex(page);
}

void MainWindow::rebuildShownPage() { enterPage(pageTabs_->currentIndex()); }

}  // namespace zenkora
