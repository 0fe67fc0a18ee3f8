#pragma once
// The trial timetable a construction builds: week grids of classes, teachers and
// rooms with the meaning of the accepted ones. Never shown, never stored; the
// commit copies them over the accepted grids.
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct TrialGrids {
    std::vector<SinfJadval> sinf;    // sinovsinfbaza, 0..sinfsoni
    std::vector<HaftaJadval> ustoz;  // sinovustozbaza, 0..ustozsoni (0 never works)
    std::vector<HaftaJadval> xona;   // sinovxonabaza, 0..xonasoni

    void resize(int sinfsoni, int ustozsoni, int xonasoni) {
        sinf.assign(sinfsoni + 1, SinfJadval{});
        ustoz.assign(ustozsoni + 1, HaftaJadval{});
        xona.assign(xonasoni + 1, HaftaJadval{});
    }
    bool operator==(const TrialGrids&) const = default;
};

}  // namespace zenkora
