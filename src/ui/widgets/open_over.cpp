#include "ui/widgets/open_over.h"

#include <QDialog>

namespace zenkora {

void openOver(QDialog* window, Qt::WindowModality modality) {
    if (!window) return;
    window->setWindowModality(modality);
    window->open();
    window->raise();
    window->activateWindow();
}

}  // namespace zenkora
