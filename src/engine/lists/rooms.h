#pragma once
// Adding and changing rooms, and taking a room away from the lessons it no longer seats.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lists/add_pass.h"
#include "engine/school/school.h"

namespace zenkora {

// The room outside `tashqari` whose name equals `nomi` without regard to letter case; 0 when none.
int xonaTakrori(const School& s, std::string_view nomi, const std::vector<int>& tashqari = {});

// Adds a room for every name of the comma-separated text (cut, then tested). A new room
// starts empty, working in every period 1..14 of days 1..6 in both halves. Sets `uzgardi`.
std::vector<NomNatijasi> xonalarniQushish(School& s, std::string_view matn, int joysoni, int bino);

// Gives every room of `xonalar` the seats and the building the user changed, after the seat
// check of each room whose own seats change; a value not given (not changed) keeps each
// room's own. A single room is also renamed when `nomi` is given. False, with nothing
// changed, when the new name (cut first) is the name of a room outside `xonalar`.
bool xonalarniUzgartirish(School& s, const std::vector<int>& xonalar, const std::string* nomi,
                          std::optional<int> joysoni, std::optional<int> bino);

// The seat check of room `xona` with `joysoni` seats: every lesson group whose pupils
// (the class's planned pupils over the lesson's groups) exceed the seats loses the room
// from its attached rooms, and its placements in the room lose their room in the class
// and teacher cells (they stay placed) and leave the room's cells.
void xonaUrinlariniTekshirish(School& s, int xona, int joysoni);

}  // namespace zenkora
