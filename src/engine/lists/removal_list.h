#pragma once
// The placements an edit of a class or a teacher takes out of the timetable, listed
// for the change-confirmation window before anything is removed.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// One placement to remove: group slot `guruh` of lesson `dars` at (kun, soat), in every
// half where it stands; all groups of a lesson whose groups go together.
struct olibtashlashtype {
    int dars = 0;
    int kun = 0;
    int soat = 0;
    int guruh = 0;
    bool operator==(const olibtashlashtype&) const = default;
};

// What an edit would change: the removals, the lines that describe them (the whole text
// of the confirmation list, heading included) and whether attached rooms become too small.
// The list grows as needed: one class edit can name hundreds of placements.
struct OzgarishRuyxati {
    std::vector<olibtashlashtype> olibtashlash;
    std::vector<std::string> qatorlar;
    bool joylashuvlar = false;  // placements were listed
    bool xonalar = false;       // attached rooms were listed (class edits only)
    // Why a class edit listed anything: its planned pupils were raised, its working time closed.
    bool uquvchiOshdi = false;
    bool vaqtYopildi = false;
    bool bush() const { return !joylashuvlar && !xonalar; }
};

// Removes the listed placements in list order. An entry whose slot no longer holds its
// lesson (taken out by an earlier entry) changes nothing.
void olibtashlashniQullash(School& s, const std::vector<olibtashlashtype>& ruyxat);

// Pupils per group: `uquvchi` over `guruhlar`, to the nearest integer, an exact half
// going to the even neighbour (25 / 2 gives 12, 27 / 2 gives 14).
int yaxlitBulish(int uquvchi, int guruhlar);

}  // namespace zenkora
