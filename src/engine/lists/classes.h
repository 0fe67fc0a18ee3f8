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

// One thing the user did in the class editor that bears on the working time, in the order
// done: a stroke on the grids, or a number given to the shift or to one of the bounds.
struct ClassEditStep {
    enum class Kind : uint8_t { stroke, navbat, kunlikmin, kunlikmax };
    Kind kind = Kind::stroke;
    // The number given; none when the box went back to each class's own number (left empty).
    std::optional<int> number;
    IshChizigi chiziq;  // the stroke
    bool operator==(const ClassEditStep&) const = default;

    static ClassEditStep stroke(const IshChizigi& c) { return {Kind::stroke, std::nullopt, c}; }
    static ClassEditStep given(Kind k, std::optional<int> n) { return {k, n, {}}; }
};

// What the user edited in one opening of the class editor: each setting given is one the
// user edited (typed into or spun, whatever value it ends with), and `steps` the strokes and
// the numbers given to the shift and the bounds, in the order made. A setting given that no
// step reaches counts as given before the first step.
struct SinfUzgarishi {
    std::optional<int> navbat;
    std::optional<int> uquvchisoni;
    std::optional<int> kunlikmin;
    std::optional<int> kunlikmax;
    std::vector<ClassEditStep> steps;
    bool bush() const { return !navbat && !uquvchisoni && !kunlikmin && !kunlikmax && steps.empty(); }
};

// The working time class `uzi` has with shift `navbat` and at most `kunlikmax` lessons a
// day, before any painting by hand: its own while both are its own, else the standard time
// of that shift and bound.
IshVaqti sinfIshVaqti(const Sozlamalar& z, const SinfMalumot& uzi, int navbat, int kunlikmax);

// Settings `uzi` with change `u` laid over them, as the class would end after the same edit
// made on it alone. Where one of the lessons-a-day bounds changes and the other, kept,
// would pass it, the kept one follows it, as the editor's two boxes follow each other. The
// steps are taken in order from the class's own settings: a number that changes the
// class's own shift or most lessons (through the other bound following, too) refills its
// working time, as the editor refills its grids: its own time while both are its own again,
// else the standard time of that shift and bound, and the strokes made before are gone for
// it. A number that leaves them as they stand changes nothing for it. Each stroke goes on
// the class's own weeks and within its shift band at that moment: a day, a period or the
// whole week is that class's own, and a copy copies its own week over its other one.
SinfMalumot uzgarishBilan(const Sozlamalar& z, const SinfMalumot& uzi, const SinfUzgarishi& u);

// Stores change `u` into class `c`: only the settings and halves that end different from
// what it stores; every other byte stays as stored. The name and the lessons of its grid
// stay. Sets `uzgardi` and `sinfuzgardi`.
void sinfUzgarishiniSaqlash(School& s, int c, const SinfUzgarishi& u);

// Stores shift, planned pupils, lessons a day and working time of `m` into class `c`;
// the name and the lessons of its grid stay. Sets `uzgardi` and `sinfuzgardi`.
void sinfniSaqlash(School& s, int c, const SinfMalumot& m);

}  // namespace zenkora
