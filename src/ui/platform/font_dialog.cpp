#include "ui/platform/font_dialog.h"

#include <QFontDialog>

#include "ui/platform/window_place.h"

namespace zenkora {

std::optional<QFont> pickFont(const QFont& initial, QWidget* parent) {
    // Qt's own getFont centres the dialog's frame by a guess at the frame it will get;
    // placed here, its inside stands centred like every other window's.
    QFontDialog dialog(parent);
    dialog.setCurrentFont(initial);
    placeBeforeShowing(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFont();
}

}  // namespace zenkora
