#pragma once
// While a button is held on a cell of the class or teacher grid, the side list beside the
// grid shows for each of its rows whether that lesson group could go into the pressed
// cell. Only reads the school.
#include "engine/grid/cell_picture.h"
#include "engine/school/school.h"

namespace zenkora {

// The pressed cell and what the press picked in it.
struct BosilganJoy {
    bool ustozda = false;     // pressed on the teacher grid, else on the class grid
    int egasi = 0;            // the class or the teacher the grid shows
    int kun = 0, soat = 0;    // the grid's current cell: the one pressed
    int bosishy = 0;          // the pointer's offset from the cell's top; below 15 the odd half
    int dars = 0, guruh = 0;  // the lesson and group picked; 0 when the press picked nothing
};

// The state of the side-list row of group `guruh` of lesson `dars` for the pressed cell:
// the teacher's methodical day (class grid only), not working time, the picked lesson
// itself, busy, every attached room taken, or working time, the first that holds. The
// whole week is judged when the picked lesson fills both halves of its slot (or the
// pressed cell is alike in both halves), else the half pressed.
KatakHolati qatorHolati(const School& s, const BosilganJoy& joy, int dars, int guruh);

}  // namespace zenkora
