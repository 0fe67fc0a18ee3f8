// Menu commands that open the program's other windows, and its help.
#include <QTabWidget>

#include "ui/platform/platform.h"
#include "ui/mainwindow/about_window.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/window_set.h"

namespace zenkora {

void MainWindow::Sozlash2Click() {
    if (!windows_) return;
    windows_->settingsWindow->ochish();
}

void MainWindow::Vaqt1Click() {
    if (windows_) windows_->lessonTimesWindow->ochish();
}

void MainWindow::Fonrangi1Click() {
    if (!windows_) return;
    windows_->coloursWindow->ochish();
}

void MainWindow::Yoriqnoma1Click() {
    // A help page that cannot be opened leaves everything as it was, without a message.
    platform().desktop.openHelp();
}

void MainWindow::Dasturhaqida1Click() {
    if (windows_) openOver(windows_->aboutWindow);
}

void MainWindow::Chiqish1Click() { close(); }

}  // namespace zenkora
