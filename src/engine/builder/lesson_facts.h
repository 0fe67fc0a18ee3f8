#pragma once
// What the builder needs to know about the lessons, decoded once per launch into
// compact arrays: stored words (of either edition) become small enums, out-of-range
// references become "none", and the entries of every class, teacher and room are listed so that a
// construction never searches the tables.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/school/edition_words.h"
#include "engine/school/school.h"

namespace zenkora {

struct GuruhFakt {
    int32_t ustoz = 0;        // 0 when the teacher is missing or out of range
    int32_t fan = 0;          // subject index as stored (compared with forbidden neighbours)
    int32_t murakkablik = 0;  // the subject's difficulty, 0 for an unknown subject
    int32_t taqiqfan = 0;     // forbidden neighbouring subject, 0 = none
    Urin urni = Urin::yuq_belgi;
    uint8_t xonasoni = 0;     // valid attached rooms
    std::array<uint8_t, maxBiriktirilgan> xona{};  // rooms are numbered within a byte, as stored
};

struct DarsFakt {
    int32_t sinf = 0;       // 0 when the class is missing or out of range
    int32_t guruhsoni = 0;  // clamped to 0..3
    bool birvaqtda = false;
    Juftlik juftlik = Juftlik::yuq_belgi;
    std::array<GuruhFakt, maxGuruh + 1> guruh{};  // 1..guruhsoni
};

// One work entry's fixed data. Entry numbering depends only on the lessons, so it
// is the same in every construction of a search.
struct IshFakt {
    int32_t dars = 0;
    int32_t guruh = 0;                // 0 = the whole lesson
    int32_t sinf = 0;
    int32_t gBosh = 1, gOxir = 0;     // groups concerned: 1..G for the whole lesson, g..g otherwise
    bool yaroqli = false;             // false: bad data, the entry never fits anywhere
    int32_t fan = 0;                  // subject of the entry (group 1 or its own group)
    int32_t murakkablik = 0;
    Urin urni = Urin::yuq_belgi;
};

struct SinfFakt {
    int32_t navbat = 1;  // 1..3
    int32_t kunlikmin = 0;
    int32_t kunlikmax = 0;
    bool sinf89 = false;  // grade 8 or 9, from the first character of the name
};

// Compressed-row lists: items of row i are items[start[i] .. start[i+1]).
struct Qatorlar {
    std::vector<int32_t> start;
    std::vector<int32_t> items;
    const int32_t* begin(int i) const { return items.data() + start[i]; }
    const int32_t* end(int i) const { return items.data() + start[i + 1]; }
    int32_t size(int i) const { return start[i + 1] - start[i]; }
};

class LessonFacts {
public:
    void build(const School& s);

    int32_t sinfsoni = 0, ustozsoni = 0, xonasoni = 0, darssoni = 0;
    int32_t ishsoni = 0;
    std::vector<DarsFakt> dars;        // 0..darssoni
    std::vector<IshFakt> ish;          // 0..ishsoni
    std::vector<int32_t> birinchiish;  // per lesson
    std::vector<SinfFakt> sinf;        // 0..sinfsoni
    Qatorlar sinfIshlari;              // entries of each class, in entry order
    Qatorlar sinfDarslari;             // lessons of each class, in table order
    Qatorlar ustozIshlari;             // entries concerning each teacher (once per entry)
    Qatorlar xonaIshlari;              // entries that may use each room (once per entry)
    // Candidate listings per teacher: the largest number of times any one candidate pass
    // can list that teacher (one per concerned group of each entry).
    std::vector<int32_t> ustozRuyxatSigimi;

    const GuruhFakt& guruhOf(int32_t darsNo, int32_t g) const { return dars[darsNo].guruh[g]; }
};

}  // namespace zenkora
