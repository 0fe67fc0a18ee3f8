#pragma once
// Putting a chosen work entry into the trial grids: class, teacher and room cells
// written alike, rooms chosen in the order the groups list them, the remainder
// lowered, and a "Ha" double lesson repeated in the next period while at least
// two more half-hours remain.
#include <array>
#include <cstdint>

#include "engine/builder/lesson_facts.h"
#include "engine/builder/trial_grids.h"
#include "engine/builder/work_list.h"

namespace zenkora {

// What a placement touched, so that the fast path knows what to look at again.
struct QuyishIzi {
    int xafta = 0;           // half kind placed (0 = nothing)
    bool ikkilangan = false;  // also placed at period p + 1
    int xonasoni = 0;         // rooms written (repeats possible)
    std::array<int32_t, 2 * maxGuruh> xona{};
};

// Places entry k at (d, p) in half kind `xafta` (the one the feasibility checks found).
QuyishIzi ishniquyish(const LessonFacts& f, TrialGrids& t, WorkList& w, int d, int p, int k, int xafta);

}  // namespace zenkora
