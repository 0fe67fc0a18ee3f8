#pragma once
// The lesson a substitution is for: the slot of the timetable the editor works on, taken
// from a lesson picked on a grid or from a stored record, with every reference checked
// against the tables before the filters and the room list read it.
#include <string>

#include "engine/school/school.h"

namespace zenkora {

struct ZamenJoyi {
    int kun = 0;    // 1..6, 0 when the record names no day the grids have
    int soat = 0;   // 1..14, 0 likewise
    int sinf = 0;   // the class, 0 when it is not in the table
    int dars = 0;   // the lesson, 0 when it is gone or no longer a lesson of `sinf`
    int guruh = 0;  // the group of `dars`, 0 when the lesson is unknown
};

// The editor's contents when it opens.
struct ZamenOynasi {
    ZamenJoyi joy;
    std::string kunNomi;         // "Kun:"
    int xafta = toq;             // the week half shown
    bool xaftaErkin = false;     // the week half may be changed
    double sana = 0;             // the date shown
    std::string eskiUstoz;       // "Bor edi:" teacher, subject and room ("-" for none)
    std::string eskiFan;
    std::string eskiXona;
    int eskiXonaRaqami = 0;      // the room the old-room field names, 0 for "-"
    std::string yangiUstoz;      // edit mode: the substitute, subject and room stored
    std::string yangiFan;
    std::string yangiXona;       // empty when none
};

// Group `guruh` of lesson `dars` as placed at (kun, soat), picked on a grid over the half
// `xaftaturi` (1 odd, 2 even, 3 both halves of one lesson). The room is the one of that
// group slot in the class cell: the even half's for `xaftaturi` 2, else the odd half's.
// The week half is fixed unless the lesson fills both halves. The date is the lesson's day
// in the week of `bugun` (today's day number).
ZamenOynasi yangiZamenOynasi(const School& s, int dars, int guruh, int kun, int soat, int xaftaturi, double bugun);

// Stored record `zamen` (1..zamensoni; anything else yields an empty window). The record's
// own class, lesson and group are kept: a lesson that has since been deleted, or whose
// number now belongs to a lesson of another class, leaves `joy.dars` at 0 so that nothing
// is read from the wrong lesson. The week half may be changed when the record's class cell
// holds the same lesson numbers in both halves of the record's group slot.
ZamenOynasi zamenOynasi(const School& s, int zamen);

// The name of a record of each table, or "" for an index the table does not hold.
std::string ustozNomi(const School& s, int ustoz);
std::string fanNomi(const School& s, int fan);
std::string xonaNomi(const School& s, int xona);
std::string sinfNomi(const School& s, int sinf);

}  // namespace zenkora
