#pragma once
// Checking and saving what the lesson editor holds: one lesson for each class chosen
// (add), or the rewrite of one lesson (change).
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// One group row of the editor, by the names it shows.
struct GuruhLoyihasi {
    std::string fan;                   // "-": none chosen
    std::string ustoz;                 // "-": none chosen
    std::vector<std::string> xonalar;  // the rooms chosen, in the order chosen (up to 5)
    std::string taqiqfan;              // "-", empty or a name no subject has: none
    std::string urni;                  // "-", "Birinchi" or "Oxirgi" (either edition's word)
    bool daftar = false;
};

struct DarsLoyihasi {
    std::string sinfMaydoni;             // the class field as shown; it only has to be non-empty
    std::vector<std::string> sinflar;    // the classes chosen in the picker, grade then letter
    std::string juftligi;                // the pairing word (either edition's)
    int soatBandi = 0;                   // position in the hours list, 0..20
    bool birvaqtda = false;              // the groups meet at the same time
    std::vector<GuruhLoyihasi> guruhlar; // 1..3 rows
};

// The first rule the contents break, as its refusal text; empty when they may be saved.
std::string darsnitekshirish(const School& s, const DarsLoyihasi& l);

struct DarsSaqlash {
    std::string rad;           // the refusal (nothing changed); empty when saved
    std::vector<int> darslar;  // the lessons written
};

// The save. `dars` 0 adds one lesson per chosen class; otherwise lesson `dars` is rewritten
// for the first chosen class and loses every placement, unless the rewrite leaves it as
// stored. A change keeps the stored pairing and position words whose rule it leaves as it
// is, so that a document of the other edition keeps its words. Runs the check above and
// the capacity test of the whole command first and changes nothing when either refuses.
// Sets `uzgardi` (when anything changed) and rebuilds the lesson-index lists.
DarsSaqlash darsniSaqlash(School& s, const DarsLoyihasi& l, int dars = 0);

// The refusal the save would give; empty when it would store the lesson(s).
std::string saqlashRadi(const School& s, const DarsLoyihasi& l, int dars = 0);

// What saving the change of lesson `dars` takes out of the timetable: the half-hours of its
// class's timetable the lesson stands in, and how many of them are locked, with the list
// the confirmation shows (a heading naming both counts, then one line a half-hour).
// Nothing for an add, a refused save or a change that leaves the lesson as stored.
struct DarsOlinishi {
    int yarimSoatlar = 0;
    int qulflangan = 0;
    std::vector<std::string> qatorlar;
    bool bush() const { return yarimSoatlar == 0; }
};
DarsOlinishi darsOlinishi(const School& s, const DarsLoyihasi& l, int dars);

}  // namespace zenkora
