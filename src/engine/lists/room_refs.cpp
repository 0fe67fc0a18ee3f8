/*
 * Detaches a room from one lesson group's attached rooms and from one placement cell of the room's
 * grid, and keeps the class and teacher cells in step with that grid.
 */
#include "engine/lists/room_refs.h"

#include <algorithm>

#include "engine/grid/cells.h"

namespace zenkora {

void biriktirilganXonaniOlish(guruhtype& g, int xona) {
    // The stored count is clamped, so the loop stays within slots 1..maxBiriktirilgan whatever the
    // byte holds.
    const int n = std::clamp<int>(g.biriktirilgan, 0, maxBiriktirilgan);
    for (int i = 1; i <= n; ++i) {
        if (g.xona[i] != xona) continue;
        for (int j = i; j < maxBiriktirilgan; ++j) g.xona[j] = g.xona[j + 1];
        g.xona[maxBiriktirilgan] = 0;
        g.biriktirilgan = static_cast<uint8_t>(n - 1);
        return;
    }
}

void xonaKataginiBushatish(School& s, int xona, int kun, int soat, Xafta h) {
    soattype& r = s.xonabaza[xona].jadval[kun].soatlar[soat];
    const int L = r.dars(h), g = r.guruh(h);
    if (const darstype* d = darsi(s, L); d && g >= 1 && g <= maxGuruh) {
        if (sinftype* c = sinfi(s, d->sinf)) {
            sinfsoattype& k = c->jadval[kun][soat];
            // The class slot and the teacher cell lose the room only while they still hold this
            // lesson in this room, so a cell that has since changed is left alone.
            if (k.dars(h)[g] == L && k.xona(h)[g] == xona) k.xona(h)[g] = 0;
        }
        if (ustoztype* u = ustozi(s, d->guruhlar[g].ustoz)) {
            soattype& t = u->jadval[kun].soatlar[soat];
            if (t.dars(h) == L && t.xona(h) == xona) t.xona(h) = 0;
        }
    }
    // The room's cell is cleared, lock included, whatever the lookups above found.
    r.dars(h) = 0;
    r.guruh(h) = 0;
    r.xona(h) = 0;
    r.qulf(h) = 0;
}

}  // namespace zenkora
