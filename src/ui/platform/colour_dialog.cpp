#include "ui/platform/colour_dialog.h"

#include <QColorDialog>
#include <algorithm>
#include <array>

namespace zenkora {

void presetCustomColours() {
    // Slots A..P; the empty ones are white, as a fresh dialog shows them.
    static const std::array<QRgb, 16> programsColours = {
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x80, 0x80, 0xFF), qRgb(0x80, 0x40, 0x00),
        qRgb(0xFF, 0xFF, 0x80), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF), qRgb(0xC0, 0xC0, 0xC0), qRgb(0xFF, 0x80, 0x40), qRgb(0xFF, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF), qRgb(0x80, 0x80, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
    const int count = std::min<int>(QColorDialog::customCount(), int(programsColours.size()));
    for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, QColor(programsColours[std::size_t(i)]));
}

std::optional<QColor> pickColour(const QColor& initial, QWidget* parent) {
    presetCustomColours();
    const QColor picked = QColorDialog::getColor(initial, parent);
    if (!picked.isValid()) return std::nullopt;
    return picked;
}

}  // namespace zenkora
