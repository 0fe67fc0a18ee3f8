#pragma once
// Rooms the wizards attach that seat fewer pupils than the lesson's group brings, told to
// the user after the copy or transfer instead of being dropped unasked.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// The rooms attached to a group that seat fewer than `kerak` pupils, in attached order.
std::vector<int> kichikXonalari(const School& s, const guruhtype& gr, int kerak);

// One line per group of the lessons `darslar` (in the order given, each once) with an
// attached room of fewer seats than the group's pupils (the class's planned pupils over
// the lesson's groups, rounded as the class editor rounds): the class, teacher and
// subject, then each such room with its seats and the group's pupils.
std::vector<std::string> kichikXonalar(const School& s, const std::vector<int>& darslar);

// The message that tells of those lines: its heading, then as many lines as `kupi`, then
// how many more there are. Empty when there are none.
std::string kichikXonalarXabari(const School& s, const std::vector<std::string>& qatorlar, std::size_t kupi = 12);

}  // namespace zenkora
