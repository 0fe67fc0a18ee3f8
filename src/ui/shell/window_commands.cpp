// Menu commands that open the program's other windows, and its help.
#include <QTabWidget>

#include "ui/platform/platform.h"
#include "ui/shell/about_window.h"
#include "ui/shell/colours_window.h"
#include "ui/shell/lesson_times_window.h"
#include "ui/shell/settings_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/windows.h"

namespace zenkora {

namespace {

// A secondary window works while the main window waits disabled; the window enables it
// again when it closes.
void openOver(TForm2* main, QWidget* window) {
    if (!window) return;
    main->setEnabled(false);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void TForm2::Sozlash2Click() {
    if (!windows_) return;
    for (const char* notebook : {"TabbedNotebook1", "TabbedNotebook2"})
        if (auto* pages = windows_->Form9->findChild<QTabWidget*>(notebook)) pages->setCurrentIndex(0);
    openOver(this, windows_->Form9);
}

void TForm2::Vaqt1Click() {
    if (windows_) openOver(this, windows_->Form20);
}

void TForm2::Fonrangi1Click() {
    if (!windows_) return;
    windows_->Form32->show();
    windows_->Form32->raise();
}

void TForm2::Yoriqnoma1Click() {
    // A help page that cannot be opened leaves everything as it was, without a message.
    platform().desktop.openHelp();
}

void TForm2::Dasturhaqida1Click() {
    if (windows_) openOver(this, windows_->Form31);
}

void TForm2::Chiqish1Click() { close(); }

}  // namespace zenkora
