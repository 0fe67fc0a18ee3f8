#pragma once
// Turns what a timetable cell shows into pixels. The picture is katakeni + 3 pixels wide
// and 31 rows high; the grids draw it one pixel left of and above the cell, so its border
// lines cover the grid lines around the cell.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "engine/grid/cell_picture.h"

class QPainter;

namespace zenkora {

// The six state colours, read from the user's swatches at paint time.
using HolatRanglari = std::array<QColor, katakHolatlariSoni>;

// One line of a segment's label as it is painted, in the cell picture's coordinates
// (the cell itself starts at (1, 1)).
struct CellLine {
    QString text;
    QPoint at;   // top-left corner of the text
    QRect room;  // what the line may take: its segment inside the cell, clear of the lock mark
    QFont font;
};

class CellPainter {
public:
    CellPainter();

    // Paints cell picture `r` with its top-left corner at `origin` for a cell of size
    // `cell` (its width is katakeni). A state colour of pure white is left unpainted, so
    // the grid's own background shows through it.
    void paint(QPainter& p, QPoint origin, QSize cell, const KatakRasmi& r, const HolatRanglari& ranglar) const;

    // The lines the label of `b` is written in: one line where it fits its segment, else
    // a full-height segment breaks it after its commas (or, failing that, between words)
    // into as many lines as the cell's height holds. A label that fits neither way stays
    // one line, and the cell is too narrow for it.
    std::vector<CellLine> lines(const Bulak& b, QSize cell) const;
    bool fits(const KatakRasmi& r, QSize cell) const;
    // The least cell width from `cell`'s own up at which every label of `r` shows whole.
    int neededWidth(const KatakRasmi& r, QSize cell) const;

    const QFont& font() const { return font_; }

private:
    bool lineFits(const CellLine& line) const;
    // The font a half-hour strip's label is written in: the cell font, or smaller where
    // the strip's `roomHeight` rows would cut its letters. The last answer is kept: the
    // cells of a grid are all one height.
    const QFont& fontFor(int roomHeight) const;
    QFont font_;
    mutable int roomHeight_ = -1;
    mutable QFont roomFont_;
};

// The 11 by 11 lock mark: a small flag on a transparent background.
const QImage& bayroqcha();

}  // namespace zenkora
