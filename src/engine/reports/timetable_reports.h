#pragma once
// The timetable reports: class and teacher timetables in three layouts (a table a day, a
// table each, all in one table), room timetables a table each.
#include "engine/reports/report_frame.h"
#include "engine/school/school.h"

namespace zenkora {

// Writes the report of a timetable mode (11..13) of the request.
void jadvalHisoboti(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k);

}  // namespace zenkora
