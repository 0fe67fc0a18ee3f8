/*
 * Keeps the chosen room names for a picker. A plain click replaces the whole choice and a Ctrl
 * click toggles one name; matn and bormi read the choice back. A name is stored only when some
 * room has it.
 */
#include "engine/load/room_choice.h"

#include <algorithm>

#include "engine/load/name_lookup.h"

namespace zenkora {

void xone::bosish(const School& s, const std::string& katak) {
    nomlar.clear();
    if (!katak.empty() && xonaNomidan(s, katak) != 0) nomlar.push_back(katak);
}

void xone::ctrlBosish(const School& s, const std::string& katak) {
    const auto bor = std::find(nomlar.begin(), nomlar.end(), katak);
    const bool olindi = !katak.empty() && bor != nomlar.end();
    if (olindi) nomlar.erase(bor);
    // A name just removed is not added back, so a second Ctrl click on a room undoes the first.
    if (olindi || katak.empty() || xonaNomidan(s, katak) == 0) return;
    if (nomlar.size() >= maxBiriktirilgan) nomlar.erase(nomlar.begin());
    nomlar.push_back(katak);
}

std::string xone::matn() const {
    std::string m;
    for (const std::string& n : nomlar) {
        if (!m.empty()) m += ", ";
        m += n;
    }
    return m;
}

bool xone::bormi(const std::string& nomi) const {
    return !nomi.empty() && std::find(nomlar.begin(), nomlar.end(), nomi) != nomlar.end();
}

}  // namespace zenkora
