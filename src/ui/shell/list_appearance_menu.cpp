// The main window's menu command "Shrift": the list font.
#include "ui/platform/platform.h"
#include "ui/shell/list_appearance.h"
#include "ui/shell/main_window.h"

namespace zenkora {

void TForm2::Shrift1Click() {
    ListAppearance* lists = ListAppearance::of(this);
    if (!lists) return;
    platform().sounds.play(Sound::oynachiq);
    // Closing the dialog, confirmed or not, asks for the refresh, which runs after it.
    lists->Shrift1Click();
    platform().sounds.play(Sound::ciqish);
}

}  // namespace zenkora
