/*
 * Lists a slot's candidate rooms by checking each of the school's rooms against the seats needed
 * by the lesson's group, or else by the whole class.
 */
#include "engine/substitutions/substitute_rooms.h"

#include "engine/editing/room_change.h"
#include "engine/grid/cells.h"

namespace zenkora {

std::vector<int> almashtiruvchiXonalar(const School& s, const ZamenJoyi& joy, Xafta h, int eskiXona) {
    int kerak = 0;
    // With neither a lesson nor a known class, kerak stays 0 and any free room fits.
    if (joy.dars != 0) kerak = guruhUquvchilari(s, joy.dars);
    else if (const sinftype* c = sinfi(s, joy.sinf)) kerak = c->uquvchisoni;
    const bool katak = darsKatagi(joy.kun, joy.soat);
    std::vector<int> r;
    for (int x = 1; x <= sigim(s.xonasoni, s.xonabaza.size()); ++x) {
        const xonatype& xona = s.xonabaza[x];
        const bool bush = katak && xona.jadval[joy.kun].soatlar[joy.soat].dars(h) == 0;
        if (x == eskiXona || (bush && xona.joysoni >= kerak)) r.push_back(x);
    }
    return r;
}

}  // namespace zenkora
