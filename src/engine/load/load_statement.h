#pragma once
// The load statement of one teacher: per class and subject the year's and the week's hours.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct TarifQatori {
    std::string nomer, fan, sinf, soat;
};

// "year / week": w and h half-hours each written as whole hours with ",5" for an odd
// count; an odd week figure is followed by a space ("85 / 2,5 ").
std::string tarifSoati(long long w, long long h);

// The rows for teacher `ustoz`: classes in the order of `sinfTartibi` (the class filter's
// alphabetical order), subjects in table order, then the total row and the three note
// rows. `xaftalar` is the number of teaching weeks.
std::vector<TarifQatori> tarifikatsiya(const School& s, int ustoz, int xaftalar, const std::vector<int>& sinfTartibi);

}  // namespace zenkora
