#pragma once
// Adding, changing and deleting pupils inside their class records.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct UquvchiMalumot {
    std::string kimu;
    std::string tavsif;
    std::string jinsi;
    double tugilgansana = 0;
};

// How many pupils class `c` may hold: its planned count, at most 55.
int uquvchiChegarasi(const School& s, int c);

struct UquvchiQushish {
    int qushildi = 0;    // pupils added, in the order of the names
    bool tuldi = false;  // the class reached its limit: the later names were not added
};

// Adds a pupil to class `c` for every name of the comma-separated text (no duplicate
// test), each with the fields of `m`, until the class holds its limit. Sets `uzgardi`.
UquvchiQushish uquvchilarniQushish(School& s, int c, std::string_view matn, const UquvchiMalumot& m);

// Changes pupil `slot` of class `c`: the whole text is its name. False when no such pupil.
bool uquvchiniUzgartirish(School& s, int c, int slot, std::string_view nomi, const UquvchiMalumot& m);

// Deletes the pupils named by (class name, slot) pairs as the pupil list shows them: the
// class is the highest one of that name; each class loses its pupils from the highest slot
// down, the class's last pupil moving into a freed slot. Returns the number deleted.
int uquvchilarniUchirish(School& s, const std::vector<std::pair<std::string, int>>& qatorlar);

}  // namespace zenkora
