#pragma once
// Substitution records name a lesson, a class, two teachers, two subjects and two rooms by
// their numbers. Every deletion that closes a gap in one of those tables renumbers them
// through this one routine, so no substitution keeps a number that is gone or that now
// belongs to another record.
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// Which table's numbers changed.
enum class ZamenMurojaati {
    dars,   // `dars`
    sinf,   // `sinf`
    ustoz,  // `eskiustoz` and `yangiustoz`
    fan,    // `eskifan` and `yangifan`
    xona,   // `eskixona` and `yangixona`
};

// The new number of every old number 0..old count after a deletion: yangiRaqam[eski], 0 for a
// record that is gone. Numbers beyond the vector, and 0 itself, become 0 ("none").
using YangiRaqamlar = std::vector<int>;

// The renumbering of a deletion that moves the last record L = `soni` into the freed slot k:
// L becomes k, k is gone, every other number stays.
YangiRaqamlar oxirgisiniKuchirish(int soni, int k);

// Renumbers the references of `kind` in substitutions 1..`zamensoni`. A substitution whose
// record is gone keeps everything else it holds (date, class, teachers, subjects, rooms)
// and names "none" (0) there; the document stores and reads 0 as "none".
void zamenlarniQaytaRaqamlash(School& s, ZamenMurojaati kind, const YangiRaqamlar& yangiRaqam);

}  // namespace zenkora
