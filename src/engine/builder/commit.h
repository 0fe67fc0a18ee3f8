#pragma once
// Putting a trial timetable into the accepted tables.
#include "engine/builder/lesson_facts.h"
#include "engine/builder/trial_grids.h"
#include "engine/school/school.h"

namespace zenkora {

// Copies the trial grids' lessons, groups and rooms over the accepted grids for days
// 1..6 (closed, working and lock flags are equal already), sets every lesson's placed
// half-hours from what the grids now hold, and marks the document changed.
void sinovniqabulqilish(School& s, const LessonFacts& f, const TrialGrids& t);

}  // namespace zenkora
