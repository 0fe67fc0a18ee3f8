#include "ui/widgets/swatch_colours.h"

#include "engine/settings/preferences.h"

namespace zenkora {

QColor standardSwatchColour(int n) {
    // The preferences' own defaults, so a fresh preferences file and the "Standart" button
    // can never tell two different colours.
    static const Preferences standart;
    if (n == 2) return storedColour(standart.fonRangi);
    if (n >= 3 && n < 3 + holatlarSoni) return storedColour(standart.ranglar[static_cast<std::size_t>(n - 3)]);
    return QColor();
}

QColor storedColour(int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

int32_t colourToStore(const QColor& c) { return rangQiymati(c.red(), c.green(), c.blue()); }

}  // namespace zenkora
