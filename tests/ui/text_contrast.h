#pragma once
// The contrast of a widget's text against its ground, as the style draws it from the palette
// (a style sheet's colours are in the palette too once the widget is polished).
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zenkora::test {

// Relative luminance of an sRGB colour.
inline double luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// From 1:1 (the same colour) to 21:1 (black on white).
inline double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The widget's text colour against its background in the colour group it is drawn with.
inline double textContrast(const QWidget* w) {
    w->ensurePolished();
    const QPalette::ColorGroup g =
        !w->isEnabled() ? QPalette::Disabled : w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    return contrast(w->palette().color(g, w->foregroundRole()), w->palette().color(g, w->backgroundRole()));
}

}  // namespace zenkora::test
