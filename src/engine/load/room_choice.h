#pragma once
// The rooms chosen for one group of a lesson (or for the transfer wizard), by name, in
// the order chosen, at most five.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct xone {
    std::vector<std::string> nomlar;  // 0..5 names

    // A plain click on a picker cell: the choice becomes that room alone, or nothing when
    // no room has the cell's name ("-" or an empty cell).
    void bosish(const School& s, const std::string& katak);
    // A click with Ctrl: a chosen room is dropped; any other room is added, the oldest
    // dropped first when five are chosen.
    void ctrlBosish(const School& s, const std::string& katak);
    // The names joined by ", ".
    std::string matn() const;
    bool bormi(const std::string& nomi) const;
};

}  // namespace zenkora
