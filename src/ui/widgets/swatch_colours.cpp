#include "ui/widgets/swatch_colours.h"

namespace zenkora {

QColor standardSwatchColour(int n) {
    constexpr int birinchi = 2, oxirgi = 11;
    static const QColor ranglar[oxirgi + 1] = {
        {}, {}, QColor(255, 255, 255), QColor(244, 244, 244), QColor(148, 255, 148), QColor(255, 148, 148),
        QColor(148, 255, 148), QColor(255, 148, 148), QColor(255, 255, 148), QColor(0, 240, 255),
        QColor(118, 188, 255), QColor(254, 176, 0)};
    return n >= birinchi && n <= oxirgi ? ranglar[n] : QColor();
}

}  // namespace zenkora
