#pragma once
// The work list: what is still to be placed, one entry per lesson placed as a
// whole or per group of a lesson whose groups go separately; and the reset that
// puts the locked placements into the trial grids and gives every unlocked
// placed half back to its entry.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/builder/builder_params.h"
#include "engine/builder/lesson_facts.h"
#include "engine/builder/trial_grids.h"
#include "engine/school/school.h"

namespace zenkora {

struct ishtype {
    int32_t dars = 0;
    int32_t guruh = 0;   // 0 = the whole lesson
    int32_t qolgan = 0;  // half-hours still to place; full width, never below 0 after the reset
    int32_t nomzod = 0;  // position among the candidates of the current pass
    bool operator==(const ishtype&) const = default;
};

struct WorkList {
    std::vector<ishtype> ruyxat;  // 1..ishsoni
    int32_t ishsoni = 0;
    bool operator==(const WorkList&) const = default;
};

// Rebuilds the work list from the lessons' required and placed half-hours and
// writes every lesson's `birinchiish`. Must be followed by suxlarniuzlashtirish.
void darslarniuzlashtirish(School& s, const LessonFacts& f, WorkList& w);

// Resets the trial grids to the locked placements of the accepted timetable over
// all six days and returns every unlocked placed half to its entry. Days beyond the
// working days keep their locked lessons but offer no working teacher half, so
// nothing new is placed there. Remainders end at 0 or above.
void suxlarniuzlashtirish(const School& s, const LessonFacts& f, const BuilderParams& prm, WorkList& w,
                          TrialGrids& t);

// The teachers' launch counters, per shift 1..3.
struct UstozHisob {
    std::array<int32_t, 4> tuliqbush{}, yarimbush{}, tuliqdars{}, yarimdars{};
};

// Computes the counters from the trial grids (after the reset) and the work list,
// and writes them into the accepted teacher records as well.
void ustozHisoblagichlari(School& s, const LessonFacts& f, const BuilderParams& prm, const WorkList& w,
                          const TrialGrids& t, std::vector<UstozHisob>& out);

}  // namespace zenkora
