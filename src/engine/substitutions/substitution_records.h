#pragma once
// Writing, deleting and listing the stored substitutions.
#include <string>
#include <vector>

#include "engine/document/ole_date.h"
#include "engine/substitutions/substitution_slot.h"

namespace zenkora {

// What OK of the editor stores. Names are looked up in their tables; "-", an empty text
// and a name no record has store 0 (none).
struct ZamenKiritma {
    ZamenJoyi joy;  // a new substitution's lesson; an edited record keeps its own
    int xafta = toq;
    double sana = 0;
    std::string eskiUstoz, eskiFan, eskiXona;
    std::string yangiUstoz, yangiFan, yangiXona;
};

enum class ZamenRad : uint8_t {
    yuq,
    tuliq,     // 255 substitutions are stored
    yuqDars,   // a new substitution for no lesson of the timetable
    yuqYozuv,  // the record to overwrite is not stored
};

struct ZamenYozish {
    ZamenRad rad = ZamenRad::yuq;  // yuq: written
    int zamen = 0;                 // the record written
};

// `zamen` 0 appends a new record for the lesson of `k.joy` (refused when the table holds 255),
// 1..zamensoni overwrites that record but keeps its day, period, class, lesson and group as
// stored: the editor never changes them, and a lesson renumbered since must not move the
// record to another class. Sets `uzgardi`
// when it writes. A refusal changes nothing.
ZamenYozish zamenniYozish(School& s, int zamen, const ZamenKiritma& k);

// The message of a refusal.
std::string zamenRadMatni(const School& s, ZamenRad rad);

// Deletes the records named (repeats and numbers outside the table are ignored): the kept
// records close up in their order from 1. Sets `uzgardi` when there was something to
// delete. Returns the number deleted.
int zamenlarniUchirish(School& s, const std::vector<int>& zamenlar);

// One row of the substitution list.
struct ZamenQatori {
    int zamen = 0;  // the record's number
    double sana = 0;
    std::string sanaMatni, xafta, kun, soat, sinf, boredi, uzgardi;
};

// The rows of the records in table order; with a teacher's name, only the records in which
// that teacher is the replaced or the substitute teacher. Dates are written in `format`.
std::vector<ZamenQatori> zamenQatorlari(const School& s, const std::string* ustoz, const SanaFormati& format);

}  // namespace zenkora
