#pragma once
// Who may stand in for a lesson: the seven ways of listing teachers over their week grids.
#include <vector>

#include "engine/substitutions/substitution_slot.h"

namespace zenkora {

enum class ZamenFiltri : int {
    darchali = 0,       // free, with lessons just before and just after
    yondosh = 1,        // free, with a lesson just before or just after
    shuSinfga = 2,      // free teachers of the class, not on their methodical day
    shuKuni = 3,        // free, with a lesson that day
    boshqaGuruh = 4,    // the teachers of the class's other groups at that time
    uslubiyKun = 5,     // on their methodical day
    barchaBush = 6,     // every free teacher
};
inline constexpr int zamenFiltrlari = 7;

// The teachers that filter `filtr` lists for the slot `joy` in week half `h`, in the order
// the substitute list shows them. Filter 4 may name a teacher twice (one per other group);
// filter 2 names each teacher once. A slot without a day and period lists nobody; filters
// 2 and 4 list nobody without a class or lesson they can trust.
std::vector<int> almashtiruvchilar(const School& s, ZamenFiltri filtr, const ZamenJoyi& joy, Xafta h);

}  // namespace zenkora
