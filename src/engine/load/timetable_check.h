#pragma once
// The check of one class's timetable: gaps, lessons a day, everything placed, hardest day.
#include <array>
#include <string>

#include "engine/school/school.h"

namespace zenkora {

// Per day 1..6, the summed subject difficulty of the odd and of the even week: for every
// period 1..14 the subject of the first occupied group slot counts. Full integers: a day
// of many hard subjects does not wrap.
std::array<std::array<long long, 2>, kunlar + 1> kunMurakkabligi(const School& s, int sinf);

enum class JadvalHolati : uint8_t { tartibli, bushliq, kam, tushmagan, gigiyena };

struct JadvalTekshiruvi {
    JadvalHolati holat = JadvalHolati::tartibli;
    int kun = 0;     // the day named by the message
    int soat = 0;    // the period of a gap
    std::string matn;
};

// The first rule the timetable of class `sinf` breaks, with its message; the grade rule of
// the hardest day comes from the class's own name.
JadvalTekshiruvi sinfJadvaliniTekshirish(const School& s, int sinf);

}  // namespace zenkora
