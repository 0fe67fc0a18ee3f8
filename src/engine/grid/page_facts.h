#pragma once
// What the timetable pages show beside the cells: the day headers with the day's
// difficulty, the lesson-list rows with placed and required hours, whether a class or
// teacher is fully placed, and the columns and section widths of the school overview.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// Summed subject difficulty of class `sinf` on day `kun`, odd week then even week: per
// period and half, the subject of the first occupied group slot counts.
std::pair<int, int> kunMurakkabligi(const School& s, int sinf, int kun);

// "Dushanba - 23/19", or "Dushanba - 23" when both weeks sum alike.
std::string kunSarlavhasi(const School& s, int kun, std::pair<int, int> murakkablik);

// Placed over required: "0,5/1,5".
std::string quyilganMatni(int quyilgan, int haftasoat);

// The columns of a lesson list beside the class and teacher grids.
inline constexpr int qatorUstunlari = 13;
using DarsQatori = std::array<std::string, qatorUstunlari>;
inline constexpr int ustunGuruh = 5;   // the group number ("1", "2", "3", or empty)
inline constexpr int ustunSekret = 12; // the lesson's record number

// The rows of lesson `dars`: one per group; the first carries the running number `raqam`
// and the lesson-wide columns. Empty for a lesson that is not in the table.
std::vector<DarsQatori> darsQatorlari(const School& s, int dars, int raqam);

// Every group of the lesson has all its half-hours placed.
bool darsTuliqmi(const School& s, int dars);
// Every lesson of class `sinf` (of teacher `ustoz`) is fully placed.
bool sinfTuliqmi(const School& s, int sinf);
bool ustozTuliqmi(const School& s, int ustoz);

// The lessons of teacher `ustoz` in the order of the teacher's lesson-index list.
std::vector<int> ustozDarslari(const School& s, int ustoz);
// Every lesson one of whose three group slots names a teacher called `familiya`.
std::vector<int> familiyaDarslari(const School& s, const std::string& familiya);

// The school overview's periods for shift `navbat` (1..3): the first period and how many
// periods a day are shown (never past period 14). Zero periods for any other shift.
struct UmumiyDavrlar {
    int boshi = 1;
    int soni = 0;
};
UmumiyDavrlar umumiyDavrlar(const Sozlamalar& z, int navbat);

// Width of a day section of the overview after the user resized one to `w`, with N periods
// a day: a multiple of N and at least 10 per period. With no period (N = 0) the section
// keeps the width asked for.
int kunBulimiKengligi(int w, int N);
// Width of one period's cell picture for a day section `w6` wide: the whole number nearest
// to w6 / N; 0 when N is 0.
int davrKengligi(int w6, int N);

}  // namespace zenkora
