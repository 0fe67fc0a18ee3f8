#pragma once
// The loads page's lesson list: which lessons a grouping and filter show, and their rows.
#include <array>
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

enum class Guruhlash : uint8_t { sinf, ustoz, fan };

inline constexpr int syukUstunSoni = 14;
using SyukQatori = std::array<std::string, syukUstunSoni>;

// Hidden columns every row carries.
inline constexpr int sekretUstuni = 12;  // the lesson number
inline constexpr int nomerrUstuni = 13;  // the running number in the list

// The lessons shown, in order. `tanlov` the entity chosen in the filter, 0 for " [Hammasi]";
// `tartib` the entities in the filter's order, walked for " [Hammasi]". Each entity's
// lesson-index list is walked; with " [Hammasi]" a lesson appears once, under its class or
// its first group's teacher or subject; with one teacher or subject chosen, every lesson
// of any group of it.
std::vector<int> ruyxatDarslari(const School& s, Guruhlash g, int tanlov, const std::vector<int>& tartib);

// The rows of lesson `dars` with running number `nomer`: the first row, then one per
// further group.
std::vector<SyukQatori> darsqatori(const School& s, int dars, int nomer);

// Group 1's weekly half-hours summed over the lessons.
long long ruyxatJami(const School& s, const std::vector<int>& darslar);

}  // namespace zenkora
