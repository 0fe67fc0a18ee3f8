#pragma once
// The rooms a substitution may move to.
#include <vector>

#include "engine/substitutions/substitution_slot.h"

namespace zenkora {

// Rooms in table order: the room the lesson had (`eskiXona`, 0 for none) whatever its state,
// and every room free in half `h` at the slot with at least as many seats as pupils per
// group. Pupils per group are the class's planned pupils over the lesson's group count, to
// the nearest integer with an exact half going to the even neighbour; a record whose lesson
// is gone counts the whole class. A slot without a day and period offers only the old room.
std::vector<int> almashtiruvchiXonalar(const School& s, const ZamenJoyi& joy, Xafta h, int eskiXona);

}  // namespace zenkora
