/*
 * Writes a chosen entry into the class, teacher and room cells of the trial grids, for the odd
 * half, the even half or both. It then lowers the entry's remainder by the half-hours placed.
 * chooseRoom picks each group's room, placeHalves writes the cells for one period, and ishniquyish
 * picks the halves and decides on doubling. ishniquyish returns the rooms written, so callers know
 * what changed.
 */
#include "engine/builder/trial_placement.h"

#include <algorithm>

namespace zenkora {

namespace {

// Returns the first attached room, in the group's order, that is free in every requested half. On
// 0 the group is placed without a room and no room cell is written.
int32_t chooseRoom(const TrialGrids& t, const GuruhFakt& gf, int d, int p, bool odd, bool even) {
    for (int i = 0; i < gf.xonasoni; ++i) {
        const soattype& c = t.xona[gf.xona[i]][d].soatlar[p];
        if ((!odd || c.toqdars == 0) && (!even || c.juftdars == 0)) return gf.xona[i];
    }
    return 0;
}

void placeHalves(const LessonFacts& f, TrialGrids& t, int d, int p, int k, bool odd, bool even, QuyishIzi& iz) {
    const IshFakt& e = f.ish[k];
    const DarsFakt& df = f.dars[e.dars];
    sinfsoattype& c = t.sinf[e.sinf][d][p];
    for (Xafta h : {toq, juft}) {
        if ((h == toq && !odd) || (h == juft && !even)) continue;
        // The class cell records the lesson's full group count, even when only one group's entry
        // is placed.
        c.soni(h) = df.guruhsoni;
    }
    for (int g = e.gBosh; g <= e.gOxir; ++g) {
        const GuruhFakt& gf = df.guruh[g];
        const int32_t R = chooseRoom(t, gf, d, p, odd, even);
        for (Xafta h : {toq, juft}) {
            if ((h == toq && !odd) || (h == juft && !even)) continue;
            c.dars(h)[g] = e.dars;
            c.xona(h)[g] = static_cast<uint8_t>(R);
            soattype& tc = t.ustoz[gf.ustoz][d].soatlar[p];
            tc.dars(h) = e.dars;
            tc.guruh(h) = static_cast<uint8_t>(g);
            tc.xona(h) = static_cast<uint8_t>(R);
            if (R != 0) {
                soattype& rc = t.xona[R][d].soatlar[p];
                rc.dars(h) = e.dars;
                rc.guruh(h) = static_cast<uint8_t>(g);
            }
        }
        // The trace holds at most two periods of groups. Any extra rooms are dropped.
        if (R != 0 && iz.xonasoni < static_cast<int>(iz.xona.size())) iz.xona[iz.xonasoni++] = R;
    }
}

}  // namespace

QuyishIzi ishniquyish(const LessonFacts& f, TrialGrids& t, WorkList& w, int d, int p, int k, int xafta) {
    QuyishIzi iz;
    // A bad half kind, an out-of-range entry or an invalid entry places nothing, and the trace's
    // xafta stays 0.
    if (xafta < 1 || xafta > 3 || k < 1 || k > w.ishsoni || !f.ish[k].yaroqli) return iz;
    iz.xafta = xafta;
    int32_t& q = w.ruyxat[k].qolgan;
    if (xafta == 3) {
        placeHalves(f, t, d, p, k, true, true, iz);
        // A double lesson needs four half-hours; with fewer left it stays single, so the
        // remainder never goes below zero.
        const bool doubled = f.dars[f.ish[k].dars].juftlik == Juftlik::ha && q >= 4 && p < soatlar;
        // With q = 5 a "Ha" lesson doubles and ends at 1. With q = 3 it stays single and ends at
        // 1. At the last period it never doubles.
        q = std::max<int32_t>(0, q - 2);
        if (doubled) {
            placeHalves(f, t, d, p + 1, k, true, true, iz);
            q -= 2;
            iz.ikkilangan = true;
        }
    } else {
        placeHalves(f, t, d, p, k, xafta == 1, xafta == 2, iz);
        q = std::max<int32_t>(0, q - 1);
    }
    return iz;
}

}  // namespace zenkora
