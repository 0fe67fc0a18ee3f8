#pragma once
// Adding and changing subjects.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lists/add_pass.h"
#include "engine/school/school.h"

namespace zenkora {

struct FanMalumot {
    std::string qisqanomi;  // the short name box: given to the first subject of a pass
    std::string soxasi;     // field of education, as the pick list shows it
    int murakkablik = 1;    // the editor offers 1..100
};

// The subject other than `tashqari` whose name equals `nomi` without regard to letter case; 0 when none.
int fanTakrori(const School& s, std::string_view nomi, int tashqari = 0);

// Adds a subject for every name of the comma-separated text. Each name is cut to its
// field first, then tested against every subject. A new subject starts empty (no
// state-standard or curriculum hours); its short name is the box's for the first one
// added, its own first 5 characters for the others. Sets `uzgardi` and `rejauzgardi`.
std::vector<NomNatijasi> fanlarniQushish(School& s, std::string_view matn, const FanMalumot& m);

// Changes subject `fan`: name (cut first), short name, field and difficulty. False, with
// nothing changed, when another subject has the name or `fan` is no subject.
bool fanniUzgartirish(School& s, int fan, std::string_view nomi, const FanMalumot& m);

// Gives every subject named what the user changed: the field item `soxa` of the edition's
// list (each subject keeping its own word where it already names that item) and the
// difficulty. What is not given keeps each subject's own value; names and short names stay.
void fanlarniUzgartirish(School& s, const std::vector<int>& fanlar, std::optional<int> soxa,
                         std::optional<int> murakkablik);

// The field of education a change stores for subject `fan`, the field box showing item
// `tanlangan` of the edition's list (-1 for none): that item when the user picked it, or
// when the box shows one and the subject's own field is one of either edition's items.
// Otherwise the subject keeps its own, so that a field no list holds (an older program's)
// survives a change of the name or the difficulty; and an item stays in the word it was
// stored in, so that the other edition's word survives too.
std::string uzgartiriladiganSoxa(const School& s, int fan, int tanlangan, bool tanlandi);

// The short name a subject of this name gets: its first 5 characters.
std::string qisqaNom(std::string_view nomi);

}  // namespace zenkora
