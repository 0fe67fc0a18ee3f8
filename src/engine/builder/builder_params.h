#pragma once
// The settings a search reads besides the penalty weights: the first period of each
// shift, the lessons per shift (for the teachers' free-slot counters) and the
// working days. The search window takes them from the settings when it opens.
#include <array>
#include <cstdint>

#include "engine/school/school.h"

namespace zenkora {

struct BuilderParams {
    std::array<int32_t, 4> izlashboshi{0, 1, 5, 8};  // [1..3]: first period of shifts 1..3
    int32_t navbatdarslar = 7;                       // most lessons per shift
    int32_t ishkuni = 6;                             // working days per week

    static BuilderParams fromSchool(const School& s) {
        BuilderParams p;
        p.izlashboshi = {0, s.sozlamalar.navbatboshi1, s.sozlamalar.navbatboshi2, s.sozlamalar.navbatboshi3};
        p.navbatdarslar = s.sozlamalar.navbatdarslar;
        p.ishkuni = s.sozlamalar.ishkuni;
        return p;
    }
};

}  // namespace zenkora
