#include "ui/widgets/open_over.h"

#include <QDialog>

#include "ui/platform/window_place.h"

namespace zenkora {

void openOver(QDialog* window, Qt::WindowModality modality, std::optional<QPoint> place) {
    if (!window) return;
    // Placed afresh before every opening: a window reopened stands where it stood the first
    // time, however the window manager framed or moved it then.
    placeBeforeShowing(window, place);
    window->setWindowModality(modality);
    window->open();
    window->raise();
    window->activateWindow();
}

}  // namespace zenkora
