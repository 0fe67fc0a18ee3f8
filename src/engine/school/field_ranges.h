#pragma once
// The numbers a record's field may hold. The editors offer narrower ranges to the user but
// keep a stored number they do not offer, so these are the ranges the document reader
// accepts and the stores keep. A class's planned pupils and lessons a day are read by the
// checks against room seats and as periods, and are refused beyond what those can use; a
// shift other than 1, 2 or 3 is kept, and the builder and the checks take it as shift 1.
#include "engine/school/school.h"

namespace zenkora {

struct SonOraligi {
    int min;
    int max;
    int chegarala(int v) const { return v < min ? min : (v > max ? max : v); }
};

// Any number field of a record: one byte.
inline constexpr SonOraligi baytOraligi{0, 255};
// A class's planned pupils: no room the program makes seats more than 100, so the room
// checks would find every room too small for a larger class.
inline constexpr SonOraligi uquvchisoniOraligi{0, 100};
// A class's fewest and most lessons a day: a day has 14 periods.
inline constexpr SonOraligi kunlikDarslarOraligi{0, soatlar};

}  // namespace zenkora
