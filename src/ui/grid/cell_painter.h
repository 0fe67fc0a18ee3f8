#pragma once
// Turns what a timetable cell shows into pixels. The picture is katakeni + 3 pixels wide
// and 31 rows high; the grids draw it one pixel left of and above the cell, so its border
// lines cover the grid lines around the cell.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <array>

#include "engine/grid/cell_picture.h"

class QPainter;

namespace zenkora {

// The six state colours, read from the colours window at paint time.
using HolatRanglari = std::array<QColor, katakHolatlariSoni>;

class CellPainter {
public:
    CellPainter();

    // Paints cell picture `r` with its top-left corner at `origin`. A state colour of pure
    // white is left unpainted, so the grid's own background shows through it.
    void paint(QPainter& p, QPoint origin, int katakeni, const KatakRasmi& r, const HolatRanglari& ranglar) const;

    const QFont& font() const { return font_; }

private:
    QFont font_;
};

// The 11 by 11 lock mark: a small flag on a transparent background.
const QImage& bayroqcha();

}  // namespace zenkora
