#pragma once
// The classes a lowered setting leaves beyond it. When the school's number of shifts or
// lessons per shift goes down, every class keeps its own shift and lessons a day until the
// user changes them; the user is told which classes now lie beyond the new setting.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct SozlamadanTashqari {
    int navbatsoni = 0;         // the new number of shifts, when it went down
    std::vector<int> navbati;   // classes of a shift the school no longer has
    int navbatdarslar = 0;      // the new lessons per shift, when they went down
    std::vector<int> darslari;  // classes with more lessons a day than a shift now holds
    bool bush() const { return navbati.empty() && darslari.empty(); }
};

// The classes beyond each setting that went down from `eski` to `yangi`, in table order.
SozlamadanTashqari sozlamadanTashqariSinflar(const School& s, const Sozlamalar& eski, const Sozlamalar& yangi);

// What the user is told about them, in the school's edition; empty when there are none.
std::string sozlamadanTashqariXabari(const School& s, const SozlamadanTashqari& t);

}  // namespace zenkora
