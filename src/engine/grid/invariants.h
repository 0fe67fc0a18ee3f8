#pragma once
// The consistency rules of the three mirrored week grids, checked on a whole school.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// Every broken rule, one line each (empty = consistent), at most `chegara` lines:
// - class, teacher and room cells of every placement agree (lesson, group, room, lock,
//   same day, period and half; room 0 means no room cell);
// - every teacher and room cell that holds a lesson is mirrored by its class slot;
// - a half's group count equals the group count of the lessons in it, slots above it
//   are empty, and a lesson whose groups go together fills all of its slots;
// - `quyilgan` of every group equals the halves that hold it;
// - nothing stands in a closed class half, a non-working teacher half, on a teacher's
//   methodical day, outside days 1..6 and periods 1..14, or in element 0 of a table;
// - free teacher and room halves carry no group, room or lock; lock flags are 0 or 1.
// `faqatJadvallar` leaves out the rules of working time (closed class halves, teachers'
// non-working halves and methodical days) and lets one teacher cell stand for two groups
// of one lesson that the same teacher teaches at once: the rules that keep the three grids
// one another's mirror, which every document the reader accepts must meet.
std::vector<std::string> invariantBuzilishlari(const School& s, std::size_t chegara = 50,
                                               bool faqatJadvallar = false);

}  // namespace zenkora
