#pragma once
// Lessons created from the curriculum.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// The load that lessons give each subject in a class, in units of 1/6 half-hour: each
// group adds its weekly half-hours × 6 ÷ the lesson's group count, which is exact for one,
// two and three groups. [sinf][fan], classes and subjects from 1.
std::vector<std::vector<long long>> qoplanganBirliklar(const School& s);

struct RejadanNatija {
    std::string rad;           // the refusal (nothing changed); empty when done
    std::vector<int> darslar;  // the lessons created
};

// For every class of the scope (`sinf`, or every class for 0) in table order and every
// subject in table order that the class's curriculum gives hours and no lesson of the class
// covers at all, one single-group lesson: pairing "Agar", the teacher with that main
// subject of the highest index, else the vacancy teacher `vakantindeks`, and that teacher's
// own room when it seats the class. Refuses the whole command, changing nothing, when a
// lesson would need the vacancy teacher and there is none, or when the lessons would not
// fit. Sets `uzgardi` when lessons are created; rebuilds the lesson-index lists.
RejadanNatija rejadanDarslar(School& s, int sinf = 0);

}  // namespace zenkora
