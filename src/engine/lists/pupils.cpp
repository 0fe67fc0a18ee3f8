/*
 * Adds, edits and deletes pupils in each class's numbered slots 1..kiritilgansoni. Adding stops at
 * the class's planned pupil count, capped at maxUquvchi. Deleting moves the last pupil into the
 * freed slot, so the filled slots stay contiguous.
 */
#include "engine/lists/pupils.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/grid/cells.h"
#include "engine/lists/classes.h"
#include "engine/lists/names.h"
#include "engine/school/fixed_text.h"

namespace zenkora {

namespace {
// Text fields pass through keptText with their capacity and previous value. The class field takes
// the class's own name, cut to fit.
void yozish(uquvchitype& q, const sinftype& k, std::string_view nomi, const UquvchiMalumot& m) {
    q.familiya = keptText(nomi, cap::uquvchiFamiliya, q.familiya);
    q.sinfi = fitText(k.nomi, cap::sinfi);
    q.kimu = keptText(m.kimu, cap::kimu, q.kimu);
    q.tavsif = keptText(m.tavsif, cap::uquvchiTavsif, q.tavsif);
    q.jinsi = keptText(m.jinsi, cap::jinsi, q.jinsi);
    q.tugilgansana = m.tugilgansana;
}
}  // namespace

int uquvchiChegarasi(const School& s, int c) {
    const sinftype* k = sinfi(s, c);
    return k ? std::min<int>(k->uquvchisoni, maxUquvchi) : 0;
}

UquvchiQushish uquvchilarniQushish(School& s, int c, std::string_view matn, const UquvchiMalumot& m) {
    UquvchiQushish n;
    if (!sinfi(s, c)) return n;
    for (const std::string& nomi : nomlarniAjratish(matn)) {
        // The limit is checked before each name, so names past it are left out and `tuldi` reports
        // this. With 30 planned and 29 entered, only the first of three names is added.
        if (s.sinfbaza[c].kiritilgansoni >= uquvchiChegarasi(s, c)) {
            n.tuldi = true;
            break;
        }
        const int q = s.yangiUquvchi(c);
        yozish(s.sinfbaza[c].uquvchilar[q], s.sinfbaza[c], nomi, m);
        s.uzgardi = 1;
        ++n.qushildi;
    }
    return n;
}

bool uquvchiniUzgartirish(School& s, int c, int slot, std::string_view nomi, const UquvchiMalumot& m) {
    sinftype* k = sinfi(s, c);
    if (!k || slot < 1 || slot > std::min<int>(k->kiritilgansoni, maxUquvchi)) return false;
    yozish(k->uquvchilar[slot], *k, nomi, m);
    s.uzgardi = 1;
    return true;
}

int uquvchilarniUchirish(School& s, const std::vector<std::pair<std::string, int>>& qatorlar) {
    // Each class's slots are kept highest first, so moving the last pupil down never moves one
    // still to be deleted. Deleting slots 2 and 5 of 5 clears 5 first, then moves 4 into 2.
    std::map<int, std::set<int, std::greater<int>>> sinflar;
    for (const auto& [nomi, slot] : qatorlar)
        if (const int c = sinfTopish(s, nomi)) sinflar[c].insert(slot);
    int soni = 0;
    for (const auto& [c, slotlar] : sinflar) {
        sinftype& k = s.sinfbaza[c];
        for (int slot : slotlar) {
            const int oxirgi = std::min<int>(k.kiritilgansoni, maxUquvchi);
            // A slot outside the filled range, or one emptied by an earlier removal in this call,
            // is skipped.
            if (slot < 1 || slot > oxirgi) continue;
            if (slot < oxirgi) k.uquvchilar[slot] = k.uquvchilar[oxirgi];
            k.uquvchilar[oxirgi] = uquvchitype{};
            k.kiritilgansoni = static_cast<uint8_t>(oxirgi - 1);
            ++soni;
        }
    }
    if (soni) s.uzgardi = 1;
    return soni;
}

}  // namespace zenkora
