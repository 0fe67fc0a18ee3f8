#pragma once
// The texts of the lists page's rows, column 1 onwards ("№" is the row's position and
// belongs to the list): what the refill after a deletion and the editors write.
#include <string>
#include <string_view>
#include <vector>

#include "engine/document/ole_date.h"
#include "engine/lists/teachers.h"
#include "engine/school/school.h"

namespace zenkora {

// Name, shift, planned pupils, lessons a day (min, max), and the class's index.
std::vector<std::string> sinfQatori(const School& s, int c);
// Name, difficulty, field of education.
std::vector<std::string> fanQatori(const School& s, int f);
// Name, seats, building (empty for 0).
std::vector<std::string> xonaQatori(const School& s, int r);
// Name, position, main subject, own room, days off in the odd and the even week,
// methodical days (short day names joined by `ajratgich`), "+" or "-" for gaps.
std::vector<std::string> ustozQatori(const School& s, int t, const std::string& ajratgich);
// The row the teacher editor writes: the day-off texts are its grid headers joined by ",",
// the methodical days the two-letter names joined by ", ", gaps " +" or " -".
std::vector<std::string> ustozTahririQatori(const School& s, std::string_view nomi, const UstozMalumot& m,
                                            const std::string& fanMatni, const std::string& xonaMatni);
// Full name, class, profile, description, gender, birth date, and the pupil's slot.
std::vector<std::string> uquvchiQatori(const School& s, int c, int slot, const SanaFormati& f);

}  // namespace zenkora
