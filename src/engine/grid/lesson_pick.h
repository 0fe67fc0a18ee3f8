#pragma once
// Which placed lesson a pointer inside a class or teacher cell stands for. Only reads.
#include "engine/school/school.h"

namespace zenkora {

struct DarsTanlov {
    int dars = 0;         // joriydars; 0 = nothing picked
    int guruh = 0;        // joriyguruh: the group slot (class) or the lesson's group (teacher)
    int xafta = 0;        // joriyxafta: 1 odd, 2 even, 3 both halves
    int sudrashturi = 0;  // 1: one half is picked; 2: the lesson fills both halves and is picked whole
};

// The group slot under `x` in a class half holding `n` groups, the drawn cell being
// `eni` pixels wide. Offsets are full integers: wide cells must not wrap them.
int guruhOrni(int n, int x, int eni);

// Class `sinf`'s cell at (kun, soat), the pointer (x, y) pixels from its top-left corner.
DarsTanlov sinfdarsinitopish(const School& s, int sinf, int kun, int soat, int x, int y, int eni);

// Teacher `ustoz`'s cell at (kun, soat), the pointer `y` pixels below its top. A lesson
// that fills both halves in one room is picked whole; with a different room in each
// half it is picked as the half under the pointer.
DarsTanlov ustozdarsinitopish(const School& s, int ustoz, int kun, int soat, int y);

}  // namespace zenkora
