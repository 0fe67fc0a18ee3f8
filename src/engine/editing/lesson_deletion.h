#pragma once
// Deleting lessons from the lesson table.
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// Deletes the lessons named (any order; repeats and numbers outside the table are ignored):
// removes all their placements, then closes the gaps of the lesson table, renumbering every
// placement of a lesson that moves down, renumbers the lessons the substitutions name (a
// substitution of a deleted lesson names none) and rebuilds the lesson-index lists. Sets `uzgardi`
// when a lesson was deleted. Returns the number of lessons deleted.
int yuklamaniuchirish(School& s, const std::vector<int>& darslar);

}  // namespace zenkora
