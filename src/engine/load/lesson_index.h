#pragma once
// The per-class, per-teacher and per-subject lists of lesson numbers.
#include <algorithm>

#include "engine/school/school.h"

namespace zenkora {

// Appends lesson `dars` to the lists of its class, teachers and subjects (each once).
// Returns false, writing nothing past a list, when one of them is full or the lesson
// names no class, teacher or subject (index 0 is never an entity).
bool darsniRuyxatlargaQushish(School& s, int dars);

// Rebuilds all three lists from the lesson table. Returns false when a list would
// overflow; the lesson that did not fit is left out of the list that was full.
bool rebuildLessonLists(School& s);

}  // namespace zenkora
