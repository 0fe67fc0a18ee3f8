#pragma once
// Taking every placement of a lesson out of the class, teacher and room grids.
#include "engine/school/school.h"

namespace zenkora {

// Scans the grid of the lesson's class, days 1..6 and periods 1..14, odd slots then even
// slots, and removes each placement of the lesson found there. Afterwards no cell holds
// it and its placed half-hours are 0. Does nothing for a number outside the table.
void darsniJadvaldanOlish(School& s, int dars);

}  // namespace zenkora
