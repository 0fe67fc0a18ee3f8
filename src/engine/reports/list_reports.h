#pragma once
// The list reports: the five reference lists, the curriculum, the lesson list, the
// substitutions and the load statement, each one table in the shared skeleton.
#include "engine/reports/report_frame.h"
#include "engine/school/school.h"

namespace zenkora {

// Writes the report of a list mode (1..10, 15) of the request.
void ruyxatHisoboti(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k);

}  // namespace zenkora
