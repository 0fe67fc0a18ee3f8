/*
 * Keeps the working-time settings within their ranges and maps a shift to the band of periods it
 * covers. It writes settings or period times into the School only when they differ, setting
 * uzgardi on each real change.
 */
#include "engine/settings/settings_rules.h"

#include <algorithm>

namespace zenkora {

Sozlamalar standartIshVaqti(const Sozlamalar& s) {
    Sozlamalar r = s;
    r.ishkuni = ishkuniOraligi.standart;
    r.navbatsoni = navbatsoniOraligi.standart;
    r.navbatboshi1 = navbatboshi1Oraligi.standart;
    r.navbatboshi2 = navbatboshi2Oraligi.standart;
    r.navbatboshi3 = navbatboshi3Oraligi.standart;
    r.navbatdarslar = navbatdarslarOraligi.standart;
    return r;
}

Sozlamalar chegaralangan(const Sozlamalar& s) {
    Sozlamalar r = s;
    r.ishkuni = static_cast<uint8_t>(ishkuniOraligi.chegarala(s.ishkuni));
    r.navbatsoni = static_cast<uint8_t>(navbatsoniOraligi.chegarala(s.navbatsoni));
    r.navbatboshi1 = static_cast<uint8_t>(navbatboshi1Oraligi.chegarala(s.navbatboshi1));
    r.navbatboshi2 = static_cast<uint8_t>(navbatboshi2Oraligi.chegarala(s.navbatboshi2));
    r.navbatboshi3 = static_cast<uint8_t>(navbatboshi3Oraligi.chegarala(s.navbatboshi3));
    r.navbatdarslar = static_cast<uint8_t>(navbatdarslarOraligi.chegarala(s.navbatdarslar));
    return r;
}

int navbatBoshi(const Sozlamalar& s, int navbat) {
    switch (navbat) {
        case 1: return s.navbatboshi1;
        case 2: return s.navbatboshi2;
        case 3: return s.navbatboshi3;
        default: return 0;
    }
}

DavrOraligi navbatDavrlari(int boshi, int darslar) {
    DavrOraligi r;
    if (darslar <= 0) return r;
    // The start is raised to period 1, but the end is computed from the raw start, so boshi 0 with
    // 3 lessons covers periods 1 to 2.
    r.boshi = std::max(boshi, 1);
    // A late shift is cut at period soatlar: a start of 8 with 10 lessons would end at 17 and is
    // cut back to the last period.
    r.oxiri = std::min(boshi + darslar - 1, soatlar);
    return r;
}

DavrOraligi navbatDavrlari(const Sozlamalar& s, int navbat, int darslar) {
    const int b = navbatBoshi(s, navbat);
    // Shifts outside 1..3 have no start, so their band is empty.
    if (b == 0) return {};
    return navbatDavrlari(b, darslar);
}

bool sozlamalarniYozish(School& school, const Sozlamalar& yangi) {
    if (school.sozlamalar == yangi) return false;
    school.sozlamalar = yangi;
    school.uzgardi = 1;
    return true;
}

bool darsVaqtlariniYozish(School& school, const DarsVaqtlari& yangi) {
    bool farq = false;
    // Index 0 is neither compared nor copied.
    for (int p = 1; p <= soatlar; ++p) farq = farq || school.darsvaqtlari[p] != yangi[p];
    if (!farq) return false;
    for (int p = 1; p <= soatlar; ++p) school.darsvaqtlari[p] = yangi[p];
    school.uzgardi = 1;
    return true;
}

}  // namespace zenkora
