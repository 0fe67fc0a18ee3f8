#pragma once
// Example schools made in code, for tests, benchmarks and the sample document.
// The same seed gives the same school on every platform: the generator draws from
// its own random sequence and never from the standard library's distributions.
//
// Every generated school keeps the database invariants: the class, teacher and room
// cells of a placement agree, `quyilgan` counts the placed halves, nothing is
// double-booked or placed into closed time, and the lesson lists are rebuilt.
#include <cstdint>

#include "engine/school/school.h"

namespace zenkora {

// About 30 classes in 2 shifts, 60 teachers (one of them the vacancy), 30 rooms in
// 2 buildings, 20 subjects, 600 lessons with 1 to 3 groups, pupils, some placements,
// locks and substitutions. Its timetable can be completed: every class's lessons fit
// well within its open time and every teacher's within their working time. It passes
// every check an edit runs: placements stand in working time, and every attached or
// placed room seats its group's pupils; subjects' fields are the subject editor's.
School makeMidSizeSchool(Edition ed = Edition::uz, uint64_t seed = 1);

// Every table at its capacity: 135 classes, 255 teachers, 150 rooms, 60 subjects,
// 3750 lessons, 255 substitutions; 55 pupils in some classes; some placements.
School makeFullCapacitySchool(Edition ed = Edition::uz, uint64_t seed = 1);

// 4 classes, 8 teachers, 6 rooms whose lessons are all placed (a complete timetable
// without conflicts), some placements locked; teachers have plenty of free time.
School makeSmallSchoolWithTimetable(Edition ed = Edition::uz, uint64_t seed = 1);

}  // namespace zenkora
