#pragma once
// The transfer wizard: lessons handed to another teacher, optionally with other rooms.
#include <optional>
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct UtkazishNatija {
    std::string rad;             // the refusal (nothing changed); empty when done
    std::vector<int> utkazildi;  // the lessons whose records changed
};

// Hands the lessons named (each once, in the order given) to teacher `ustoz`. `filtr` is the
// teacher the lesson list is filtered by, 0 when it is not filtered by a teacher. A lesson
// that changes is taken out of the timetable first. One group: given to the teacher unless
// it already is. Several groups together: given (group 1, or with a filter the first group
// of the filter teacher) unless the teacher already has one of them; several groups placed
// separately: given the same way. Only the group given takes the rooms `xonalar` when they
// are given. Refuses, changing nothing, a transfer to the filter teacher itself and one
// that would overfill the teacher's list. Sets `uzgardi` and rebuilds the lesson-index lists.
UtkazishNatija darslarniUtkazish(School& s, const std::vector<int>& darslar, int ustoz, int filtr,
                                 const std::optional<std::vector<std::string>>& xonalar);

}  // namespace zenkora
