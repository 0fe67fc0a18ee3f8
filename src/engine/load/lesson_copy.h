#pragma once
// The copy wizard's lesson mode: target classes get copies of the source class's lessons.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct NusxaNatija {
    std::string rad;           // the refusal (nothing changed); empty when done
    std::vector<int> darslar;  // the copies, in the order made
};

// Deletes every lesson of each target class (with its placements) and appends, per target
// in the order given, an unplaced copy of each lesson of the source class in table order.
// The source is never a target of itself and a target named twice counts once. Refuses the
// whole command, changing nothing, when the copies would not fit. Sets `uzgardi` (also
// when there is no target) and rebuilds the lesson-index lists.
NusxaNatija darslarniNusxalash(School& s, int manba, const std::vector<int>& maqsadlar);

// The question asked before a target is overwritten (hours or lessons).
std::string nusxaSavoli(const School& s, int maqsad, int manba, bool darslar);

}  // namespace zenkora
