#pragma once
// The names a timetable cell prints, already made safe for HTML; an index outside its
// table (0 included) prints as an empty name.
#include <string>

#include "engine/school/school.h"

namespace zenkora {

class JadvalNomlari {
public:
    explicit JadvalNomlari(const School& s) : s_(s) {}

    std::string sinf(int c) const;
    std::string ustoz(int t) const;
    std::string xona(int x) const;
    // The class of lesson L; the subject and the teacher of its group g.
    std::string darsSinfi(int L) const;
    std::string darsFani(int L, int g) const;
    std::string darsUstozi(int L, int g) const;
    // The groups of lesson L (0 for a lesson the table does not hold).
    int guruhSoni(int L) const;
    // What follows an entry of the odd or the even week only, in the edition's words.
    const std::string& toqBelgi() const { return s_.tx().reports.toqBelgi; }
    const std::string& juftBelgi() const { return s_.tx().reports.juftBelgi; }

private:
    const guruhtype* guruh(int L, int g) const;
    const School& s_;
};

}  // namespace zenkora
