#pragma once
// Ranges and defaults of the school's working-time settings, the periods that a
// shift covers, and the one way settings and period times are changed, so that
// a change of stored data always marks the document as changed.
#include <array>
#include <string>

#include "engine/school/school.h"

namespace zenkora {

// A whole-number setting: its range and the value "Standart" gives it.
struct SozlamaOraligi {
    int min;
    int max;
    int standart;
    int chegarala(int v) const { return v < min ? min : (v > max ? max : v); }
};

inline constexpr SozlamaOraligi ishkuniOraligi{1, 6, 6};
inline constexpr SozlamaOraligi navbatsoniOraligi{1, 3, 1};
inline constexpr SozlamaOraligi navbatboshi1Oraligi{1, 10, 1};
inline constexpr SozlamaOraligi navbatboshi2Oraligi{3, 14, 5};
inline constexpr SozlamaOraligi navbatboshi3Oraligi{6, 14, 8};
inline constexpr SozlamaOraligi navbatdarslarOraligi{2, 10, 7};
inline constexpr SozlamaOraligi xaftalarOraligi{LoadStatementWeeks::kMin, LoadStatementWeeks::kMax, 10};
inline constexpr SozlamaOraligi jarimaOraligi{PenaltyWeights::kMin, PenaltyWeights::kMax, 0};

// The working-time values that "Standart" restores; the school's names are kept.
Sozlamalar standartIshVaqti(const Sozlamalar& s);

// Every number brought into its range (a document may hold anything).
Sozlamalar chegaralangan(const Sozlamalar& s);

// First period of shift 1..3, or 0 for any other shift.
int navbatBoshi(const Sozlamalar& s, int navbat);

// The periods a shift covers, never beyond period 14: a shift may start late and
// hold many lessons, and a band past the last period would index past the grids.
struct DavrOraligi {
    int boshi = 0;
    int oxiri = -1;
    bool bush() const { return oxiri < boshi; }
};
DavrOraligi navbatDavrlari(int boshi, int darslar);
DavrOraligi navbatDavrlari(const Sozlamalar& s, int navbat, int darslar);

// Stores new settings; marks the document changed when anything differs.
// Returns whether anything changed.
bool sozlamalarniYozish(School& school, const Sozlamalar& yangi);

// Stores the 14 period times (index 0 unused) the same way.
using DarsVaqtlari = std::array<std::string, soatlar + 1>;
bool darsVaqtlariniYozish(School& school, const DarsVaqtlari& yangi);

}  // namespace zenkora
