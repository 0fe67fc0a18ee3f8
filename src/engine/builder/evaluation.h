#pragma once
// Scoring a timetable by the weighted penalties: twelve counts and their weighted
// total, lower is better. The same rules score the accepted timetable and the trial
// of the last construction. Counts are full integers: nothing is cut to 8 bits.
#include <cstdint>
#include <string>

#include "engine/builder/lesson_facts.h"
#include "engine/builder/trial_grids.h"
#include "engine/builder/weights.h"
#include "engine/builder/work_list.h"
#include "engine/school/school.h"

namespace zenkora {

struct jarimatype {
    int32_t sinfqolgan = 0;   // half-hours of the classes not placed
    int32_t kamkunlar = 0;    // class days below the daily minimum
    int32_t kopkunlar = 0;    // class days above the daily maximum: never counted
    int32_t sinfdarcha = 0;   // class gap periods
    int32_t urinxato = 0;     // "first" and "last" positions not kept
    int32_t ustozqolgan = 0;  // half-hours of the teachers not placed
    int32_t ustozdarcha = 0;  // teacher gap periods
    int32_t ketmaket = 0;     // teacher gap periods in runs of two or more
    int32_t bittadars = 0;    // teacher days with a single lesson
    int32_t binolar = 0;      // teacher changes of building
    int32_t gigiyena17 = 0;   // grades other than 8-9: heaviest day not Tuesday..Thursday
    int32_t gigiyena89 = 0;   // grades 8-9: heaviest day not Tuesday..Friday
    int32_t chegaralar = 0;   // days starting or ending with the class's hardest subject
    double qiymat = 0;        // the weighted total
    bool operator==(const jarimatype&) const = default;
};

// The weighted total of the counts.
double jarimaQiymati(const jarimatype& j, const PenaltyWeights& w);

// Each class's hardest subject difficulty over its lessons' groups, into `sinfdarslari[c].murakkab`.
void murakkabliklarniHisoblash(School& s, const LessonFacts& f);

// The accepted timetable (recomputes the hardest difficulties first).
jarimatype jadvalnibaholash(School& s, const LessonFacts& f, const PenaltyWeights& w, int ishkuni);
// Convenience for callers without decoded lesson facts.
jarimatype jadvalnibaholash(School& s, const PenaltyWeights& w);

// The trial timetable, with the hardest difficulties of the last accepted evaluation.
jarimatype sinovnibaholash(const School& s, const LessonFacts& f, const TrialGrids& t, const WorkList& wl,
                           const PenaltyWeights& w, int ishkuni);

// An unplaced count in half-hours as the window shows it: "3", "3,5", "0".
std::string yarimSoatMatni(int32_t halfHours, char separator = ',');

}  // namespace zenkora
