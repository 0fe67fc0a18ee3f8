#include "ui/platform/colour_dialog.h"

#include <QColorDialog>
#include <array>

#include "ui/platform/window_place.h"

namespace zenkora {

void presetCustomColours() {
    // Slots A..P, read across two rows of eight; the empty ones are white, as a fresh
    // dialog shows them.
    static const std::array<QRgb, 16> programsColours = {
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x80, 0x80, 0xFF), qRgb(0x80, 0x40, 0x00),
        qRgb(0xFF, 0xFF, 0x80), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF), qRgb(0xC0, 0xC0, 0xC0), qRgb(0xFF, 0x80, 0x40), qRgb(0xFF, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF), qRgb(0x80, 0x80, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
    // Qt numbers its two rows of custom colours down each column.
    const int rows = 2, columns = int(programsColours.size()) / rows;
    if (QColorDialog::customCount() < int(programsColours.size())) return;
    for (int slot = 0; slot < int(programsColours.size()); ++slot)
        QColorDialog::setCustomColor((slot % columns) * rows + slot / columns,
                                     QColor(programsColours[std::size_t(slot)]));
}

std::optional<QColor> pickColour(const QColor& initial, QWidget* parent) {
    presetCustomColours();
    // Qt's own getColor centres the dialog's frame by a guess at the frame it will get;
    // placed here, its inside stands centred like every other window's.
    QColorDialog dialog(parent);
    dialog.setCurrentColor(initial);
    placeBeforeShowing(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor picked = dialog.selectedColor();
    if (!picked.isValid()) return std::nullopt;
    return picked;
}

}  // namespace zenkora
