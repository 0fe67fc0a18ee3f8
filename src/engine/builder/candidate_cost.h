#pragma once
// The cost of placing a candidate work entry at one (day, period) in the half kind
// found for it: lower is better. It steers the greedy construction towards what the
// evaluation scores: hard subjects early but not at the edges, first and last
// positions kept, no gaps, and entries with few chances left placed while they can be.
// This is the plain form, computed from the checks themselves; the fast construction
// reaches the same numbers from its cached answers.
#include <cstdint>

#include "engine/builder/feasibility.h"
#include "engine/builder/weights.h"
#include "engine/school/school.h"

namespace zenkora {

int32_t nomzodnarxi(const BuilderView& v, const School& s, const PenaltyWeights& w, int d, int p, int k, int xafta);

// Parts of the cost that depend only on the entry, the slot and its class's other entries,
// shared by the plain and the fast forms.
namespace cost_detail {

// The last period class c may use in a day.
inline int lastPeriod(const BuilderView& v, const School& s, int c) {
    return v.izlashboshi[v.f.sinf[c].navbat] + int{s.sinfbaza[c].kunlikmax} - 1;
}

// True when no period S..p of class c's day d holds a lesson in the named halves.
inline bool firstLesson(const std::array<sinfsoattype, davrlar>& day, int S, int p, bool odd, bool even) {
    for (int r = S < 1 ? 1 : S; r <= p; ++r) {
        if (odd && day[r].toqsoni != 0) return false;
        if (even && day[r].juftsoni != 0) return false;
    }
    return true;
}

inline bool hardestLesson(const LessonFacts& f, int32_t M, int32_t hardest) {
    return M >= 1 && M <= f.darssoni && f.dars[M].guruh[1].murakkablik == hardest;
}

// Nearest integer of a / b, an exact half going to the even neighbour.
inline int32_t roundHalfEven(int32_t a, int32_t b) {
    int32_t q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1)) ++q;
    return q;
}

// The bottleneck bonus a teacher's few both-week candidates get: its free slots barely
// cover its remaining periods.
inline int32_t bottleneckBonus(int32_t bush, int32_t dars, int32_t w16) {
    if (bush == dars) return w16;
    if (bush == dars + 1) return roundHalfEven(w16, 2);
    if (bush == dars + 2) return roundHalfEven(w16, 3);
    return 0;
}

}  // namespace cost_detail

}  // namespace zenkora
