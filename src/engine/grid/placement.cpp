/*
 * Keeps the class, teacher and room grids in step when a lesson is placed, removed or renumbered.
 * `joylashuvniYozish` is the single writer into all three grids, and `darsniquyish` picks rooms
 * and calls it for each group and half. Removal goes through `guruhniUchir`, which clears a slot
 * only while it still holds the lesson, then clears the teacher and room cells that match the same
 * lesson and group. `guruhlari` decides once whether a lesson's groups move together, so placing,
 * removing and renumbering touch the same groups. `quyilgan` rises by one per half placed and
 * falls by one per half removed.
 */
#include "engine/grid/placement.h"

#include "engine/grid/cells.h"
#include "engine/grid/slot_checks.h"

namespace zenkora {

namespace {

// The groups an operation on group `g` of lesson `d` touches: all when they go together.
struct Guruhlar {
    // Inclusive, 1-based group range; {g, g} is one group.
    int dan, gacha;
};
// For separate groups `g` is returned unchecked, so callers test its range.
Guruhlar guruhlari(const darstype& d, int g) {
    if (birgami(d)) return {1, guruhSoni(d)};
    return {g, g};
}

// Returns 0 when no attached room is free. `bandBor` is set for every refused room tested, even
// when another one is free, and is never cleared here, so one flag gathers all the groups of a
// placement.
int xonaTanla(const School& s, const guruhtype& gr, int kun, int soat, int xaftaturi, bool& bandBor) {
    int xona = 0;
    // The cap keeps an oversized count from reading past the room array.
    const int n = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);
    // From the last attached room to the first, so the earliest free one wins.
    for (int i = n; i >= 1; --i) {
        if (xonabushmi(s, gr.xona[i], kun, soat, xaftaturi).ha)
            xona = gr.xona[i];
        else
            bandBor = true;
    }
    return xona;
}

// Clears the cell a room holds for (L, g) in half h; a cell holding anything else is left alone.
void xonaniBushat(School& s, int xona, int L, int g, int kun, int soat, Xafta h) {
    xonatype* r = xonasi(s, xona);
    if (!r) return;
    soattype& rk = r->jadval[kun].soatlar[soat];
    // A room shared with another placement keeps that placement's entry.
    if (rk.dars(h) != L || rk.guruh(h) != g) return;
    rk.dars(h) = 0;
    rk.guruh(h) = 0;
    rk.qulf(h) = 0;
}

// Clears slot g of half h and its mirrors only when the class slot still holds L. The class room
// is read before the slot is zeroed, since it is the only record of which room cell to clear.
void guruhniUchir(School& s, darstype& d, int L, int g, int kun, int soat, Xafta h) {
    sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
    if (k.dars(h)[g] != L) return;
    const int sinfXonasi = k.xona(h)[g];
    k.dars(h)[g] = 0;
    k.xona(h)[g] = 0;
    k.qulf(h)[g] = 0;
    // Never drops below zero, even when counts are out of step.
    if (d.quyilgan[g] > 0) --d.quyilgan[g];
    xonaniBushat(s, sinfXonasi, L, g, kun, soat, h);
    if (ustoztype* u = ustozi(s, d.guruhlar[g].ustoz)) {
        soattype& tk = u->jadval[kun].soatlar[soat];
        if (tk.dars(h) == L && tk.guruh(h) == g) {
            // The teacher cell may name another room than the class slot; that room is cleared as
            // well, and the same room is not cleared twice.
            if (tk.xona(h) != sinfXonasi) xonaniBushat(s, tk.xona(h), L, g, kun, soat, h);
            tk.dars(h) = 0;
            tk.guruh(h) = 0;
            tk.qulf(h) = 0;
            tk.xona(h) = 0;
        }
    }
}

}  // namespace

void joylashuvniYozish(School& s, int dars, int guruh, int kun, int soat, Xafta h, uint8_t xona, uint8_t qulf) {
    const darstype& d = s.darsbaza[dars];
    sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
    // The half's group count comes from the raw `guruhsoni` field, not from `guruhSoni`.
    k.soni(h) = d.guruhsoni;
    k.dars(h)[guruh] = dars;
    k.xona(h)[guruh] = xona;
    k.qulf(h)[guruh] = qulf;
    if (ustoztype* u = ustozi(s, d.guruhlar[guruh].ustoz)) {
        soattype& tk = u->jadval[kun].soatlar[soat];
        tk.dars(h) = dars;
        tk.guruh(h) = static_cast<uint8_t>(guruh);
        tk.xona(h) = xona;
        tk.qulf(h) = qulf;
    }
    // A room cell gets no room field; its lesson and group identify the placement.
    if (xonatype* r = xonasi(s, xona)) {
        soattype& rk = r->jadval[kun].soatlar[soat];
        rk.dars(h) = dars;
        rk.guruh(h) = static_cast<uint8_t>(guruh);
        rk.qulf(h) = qulf;
    }
}

QuyishNatija darsniquyish(School& s, int dars, int guruh, int kun, int soat, int xaftaturi) {
    QuyishNatija n;
    // Set before any check, so even a refused call marks the school changed.
    s.uzgardi = 1;
    darstype* d = darsi(s, dars);
    const auto halves = yarimlar(xaftaturi);
    if (!d || !sinfi(s, d->sinf) || !darsKatagi(kun, soat) || halves.empty() || guruhSoni(*d) == 0) return n;
    const int G = guruhSoni(*d);
    // A one-group lesson always uses slot 1, whatever `guruh` says.
    const Guruhlar gs = G == 1 ? Guruhlar{1, 1} : guruhlari(*d, guruh);
    if (gs.dan < 1 || gs.gacha > G) return n;
    n.quyildi = true;
    for (int i = gs.dan; i <= gs.gacha; ++i) {
        const guruhtype& gr = d->guruhlar[i];
        // One room serves all requested halves at once: a room busy in either half is not taken.
        const int xona = xonaTanla(s, gr, kun, soat, xaftaturi, n.xonaBand);
        n.xonalar[i] = xona;
        // Example: xaftaturi 3 with a two-group lesson that goes together gives each group
        // quyilgan +2 and makes four grid writes in all. Every lock starts at 0.
        d->quyilgan[i] = static_cast<uint8_t>(d->quyilgan[i] + halves.size());
        for (Xafta h : halves) joylashuvniYozish(s, dars, i, kun, soat, h, static_cast<uint8_t>(xona), 0);
    }
    return n;
}

bool darsniuchirish(School& s, int dars, int guruh, int kun, int soat, Xafta h) {
    darstype* d = darsi(s, dars);
    if (!d || !sinfi(s, d->sinf) || !katakBor(kun, soat) || guruh < 1 || guruh > maxGuruh) return false;
    sinfsoattype& k = s.sinfbaza[d->sinf].jadval[kun][soat];
    // Only the named slot is tested; the other groups of a together lesson are cleared only where
    // they still hold it.
    if (k.dars(h)[guruh] != dars) return false;
    const Guruhlar gs = guruhlari(*d, guruh);
    for (int i = gs.dan; i <= gs.gacha; ++i) guruhniUchir(s, *d, dars, i, kun, soat, h);
    // A half keeps its count while another lesson still holds one of its slots.
    bool bush = true;
    for (int i = 1; i <= maxGuruh; ++i) bush = bush && k.dars(h)[i] == 0;
    if (bush) k.soni(h) = 0;
    return true;
}

bool darsniuchirish(School& s, int dars, int guruh, int kun, int soat) {
    bool bor = false;
    // The call comes before `|| bor`, so the even half is still tried after the odd half succeeds.
    for (Xafta h : {toq, juft}) bor = darsniuchirish(s, dars, guruh, kun, soat, h) || bor;
    return bor;
}

bool darsraqaminialmashtirish(School& s, int eski, int yangi, int guruh, int kun, int soat) {
    const darstype* d = darsi(s, eski);
    if (!d || !sinfi(s, d->sinf) || !katakBor(kun, soat) || guruh < 1 || guruh > maxGuruh) return false;
    sinfsoattype& k = s.sinfbaza[d->sinf].jadval[kun][soat];
    bool bor = false;
    // The group range follows the record at `eski`. Counters and locks are left untouched.
    const Guruhlar gs = guruhlari(*d, guruh);
    for (Xafta h : {toq, juft}) {
        if (k.dars(h)[guruh] != eski) continue;
        bor = true;
        for (int i = gs.dan; i <= gs.gacha; ++i) {
            if (k.dars(h)[i] != eski) continue;
            k.dars(h)[i] = yangi;
            const int sinfXonasi = k.xona(h)[i];
            // Stays -1 when the teacher cell does not hold this placement; a room that `xonasi`
            // does not find is skipped below.
            int ustozXonasi = -1;
            if (ustoztype* u = ustozi(s, d->guruhlar[i].ustoz)) {
                soattype& tk = u->jadval[kun].soatlar[soat];
                if (tk.dars(h) == eski && tk.guruh(h) == i) {
                    tk.dars(h) = yangi;
                    ustozXonasi = tk.xona(h);
                }
            }
            for (int xona : {sinfXonasi, ustozXonasi}) {
                xonatype* r = xonasi(s, xona);
                if (!r) continue;
                soattype& rk = r->jadval[kun].soatlar[soat];
                // When class and teacher name the same room, the second pass finds it already
                // renumbered and leaves it.
                if (rk.dars(h) == eski && rk.guruh(h) == i) rk.dars(h) = yangi;
            }
        }
    }
    return bor;
}

}  // namespace zenkora
