#pragma once
// Adding and changing classes, and what a class edit takes out of the timetable.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lists/removal_list.h"
#include "engine/lists/working_time.h"
#include "engine/school/school.h"

namespace zenkora {

struct SinfMalumot {
    int navbat = 1;
    int uquvchisoni = 30;  // planned pupils
    int kunlikmin = 4;
    int kunlikmax = 6;
    IshVaqti ish;
};

// The class named exactly `nomi` (the last one when several are); 0 when none.
int sinfTopish(const School& s, std::string_view nomi);

// Adds class `nomi` with the settings of `m`. The new class starts empty (no pupils, no
// lessons in its grid, no curriculum hours). 0, with nothing changed, when the table is
// full or the name is taken. Sets `uzgardi` and `sinfuzgardi`.
int sinfQushish(School& s, std::string_view nomi, const SinfMalumot& m);

// The settings class `c` stores: what its editor shows when it opens, so that OK with
// nothing touched gives these back.
SinfMalumot sinfSozlamalari(const School& s, int c);

// What giving class `c` the settings of `m` would remove, judged only by what the edit
// changes against the class's stored settings. Planned pupils raised: the placements in
// rooms too small for the new pupils per group (one entry per placed group, one for
// groups placed together; empty slots are skipped) and the attached rooms that are too
// small. A half of a period that stops being working time: the placements standing in
// it. Unchanged settings, however the class stands today, list nothing. The lines are
// the whole text of the confirmation list.
OzgarishRuyxati sinfTasiri(const School& s, int c, const SinfMalumot& m);

// The same check measured from the settings `oldin` in place of the stored ones.
OzgarishRuyxati sinfTasiri(const School& s, int c, const SinfMalumot& oldin, const SinfMalumot& m);

// Applies a confirmed change: removes the listed placements and, when rooms were listed,
// keeps in every group of the class's lessons only the attached rooms that seat its pupils.
void sinfTasiriniQullash(School& s, int c, const OzgarishRuyxati& r, int uquvchisoni);

// What the user edited in one opening of the class editor: each setting given is one the
// user edited (typed into or spun, whatever value it ends with), and `chiziqlar` the strokes
// the user made on the grids since they were last filled, in the order made.
struct SinfUzgarishi {
    std::optional<int> navbat;
    std::optional<int> uquvchisoni;
    std::optional<int> kunlikmin;
    std::optional<int> kunlikmax;
    std::vector<IshChizigi> chiziqlar;
    bool bush() const { return !navbat && !uquvchisoni && !kunlikmin && !kunlikmax && chiziqlar.empty(); }
};

// The working time class `uzi` has with shift `navbat` and at most `kunlikmax` lessons a
// day, before any painting by hand: its own while both are its own, else the standard time
// of that shift and bound.
IshVaqti sinfIshVaqti(const Sozlamalar& z, const SinfMalumot& uzi, int navbat, int kunlikmax);

// Settings `uzi` with change `u` laid over them, as the class would end after the same edit
// made on it alone. Where one of the lessons-a-day bounds changes and the other, kept,
// would pass it, the kept one follows it, as the editor's two boxes follow each other. The
// working time is the class's own while its shift and most lessons end as its own, else the
// standard time of its resulting shift and bound. The strokes then go over it in order, each
// on the class's own weeks and within its own shift band: a day, a period or the whole week
// is that class's own, and a copy copies its own week over its other one.
SinfMalumot uzgarishBilan(const Sozlamalar& z, const SinfMalumot& uzi, const SinfUzgarishi& u);

// Stores change `u` into class `c`: only the settings and halves that end different from
// what it stores; every other byte stays as stored. The name and the lessons of its grid
// stay. Sets `uzgardi` and `sinfuzgardi`.
void sinfUzgarishiniSaqlash(School& s, int c, const SinfUzgarishi& u);

// Stores shift, planned pupils, lessons a day and working time of `m` into class `c`;
// the name and the lessons of its grid stay. Sets `uzgardi` and `sinfuzgardi`.
void sinfniSaqlash(School& s, int c, const SinfMalumot& m);

}  // namespace zenkora
