#pragma once
// The test that every command creating or rewriting lessons makes before it changes
// anything: the lesson table and the per-class, per-teacher and per-subject lists have
// fixed capacities, and a command that would pass one is refused as a whole.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

enum class SigimSabab : uint8_t {
    yuq,      // it fits
    darslar,  // the lesson table would hold more than 3750
    sinf,     // class `kim` would have more than 75 lessons
    ustoz,    // teacher `kim` would teach in more than 500
    fan,      // subject `kim` would be in more than 150
    nomsiz,   // a new record names no class, subject or teacher (index 0 or beyond the table)
};

struct SigimNatija {
    SigimSabab sabab = SigimSabab::yuq;
    int kim = 0;
    bool sigadi() const { return sabab == SigimSabab::yuq; }
};

// Whether the school holds its lessons once the lessons numbered in `olinadi` are gone
// (deleted, or rewritten by the records that replace them) and `qushiladi` are added.
// Only the class, teachers and subjects that the added records name are tested, so a
// document that already overfills some other list does not block every command.
SigimNatija sigimniTekshirish(const School& s, const std::vector<int>& olinadi,
                              const std::vector<darstype>& qushiladi);

// The refusal message of a result, in the school's edition; empty when it fits.
std::string sigimMatni(const School& s, const SigimNatija& n);

}  // namespace zenkora
