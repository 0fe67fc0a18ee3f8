// The main window's menu command "Shrift": the list font.
#include "ui/platform/platform.h"
#include "ui/settings/list_appearance.h"
#include "ui/mainwindow/main_window.h"

namespace zenkora {

void MainWindow::chooseListFont() {
    ListAppearance* lists = ListAppearance::of(this);
    if (!lists) return;
    platform().sounds.play(Sound::oynachiq);
    // Closing the dialog, confirmed or not, asks for the refresh, which runs after it.
    lists->chooseFont();
    platform().sounds.play(Sound::ciqish);
}

}  // namespace zenkora
