#pragma once
// The outcome of one add pass of a reference editor: what became of each name, in order.
#include <cstdint>
#include <string>
#include <vector>

namespace zenkora {

enum class NomHolati : uint8_t {
    qushildi,  // added as record `indeks`
    takror,    // another record has this name (letter case aside): skipped, the pass goes on
    tuldi,     // the table is full: the pass stops here, later names are not read
};

struct NomNatijasi {
    std::string nomi;  // as stored: cut to the field's capacity
    NomHolati holat = NomHolati::qushildi;
    int indeks = 0;
};

// Whether the question "add more?" follows a pass: the last name read was not refused
// as a duplicate and the table did not fill (a pass that read nothing counts as not refused).
inline bool yanaSurash(const std::vector<NomNatijasi>& n) {
    return n.empty() || n.back().holat == NomHolati::qushildi;
}

}  // namespace zenkora
