/*
 * Scores one candidate placement, entry k at day d and period p in half kind xafta, by reading the
 * trial grids and the feasibility checks of the view. The cost starts from the entry's difficulty
 * and then adds or takes off penalty weights for edge positions, gaps, hard subjects next to each
 * other and how few chances the entry has left. The single-half branch and the both-weeks branch
 * score these differently. Any other half kind keeps the starting cost.
 */
#include "engine/builder/candidate_cost.h"

namespace zenkora {

using namespace cost_detail;

int32_t nomzodnarxi(const BuilderView& v, const School& s, const PenaltyWeights& w, int d, int p, int k, int xafta) {
    const LessonFacts& f = v.f;
    const IshFakt& e = f.ish[k];
    const int c = e.sinf;
    const auto& day = v.t.sinf[c][d];
    const sinfsoattype& cell = day[p];
    const int S = v.izlashboshi[f.sinf[c].navbat];
    const int E = lastPeriod(v, s, c);
    const int32_t hardest = s.sinfdarslari[c].murakkab;
    const int32_t q = v.w.ruyxat[k].qolgan;
    const DarsFakt& df = f.dars[e.dars];
    // Starts at minus the difficulty, so a harder entry is cheaper when everything else is equal.
    int32_t cost = -e.murakkablik;

    // Chance count of this entry over the rest of the week, for the given set of half kinds.
    std::array<int, ishKunlari + 1> perDay{};
    // Counts the matching kinds on periods p..E, capped at soatlar, for every working day. It also
    // fills perDay, which the both-weeks branch reads afterwards.
    auto chances = [&](bool both) {
        int total = 0;
        for (int de = 1; de <= ishKunlari; ++de) {
            perDay[de] = 0;
            for (int r = p; r <= E && r <= soatlar; ++r) {
                const int h = ishsigadimi(v, de, r, k);
                if (both ? h == kToqJuft : (h == kYarimToq || h == kYarimJuft)) ++perDay[de];
            }
            total += perDay[de];
        }
        return total;
    };

    // The class's other entries, whole lessons tested with their whole entry and
    // separately placed lessons with each group's entry.
    auto forEachClassEntry = [&](auto fn) {
        for (const int32_t* it = f.sinfDarslari.begin(c); it != f.sinfDarslari.end(c); ++it) {
            const int32_t M = *it;
            const int n = f.dars[M].birvaqtda ? 1 : f.dars[M].guruhsoni;
            // A lesson taught at once gives its first entry only; otherwise each group's entry
            // follows on from birinchiish, so three groups starting at 10 give 10, 11 and 12.
            for (int g = 1; g <= n; ++g) fn(f.birinchiish[M] + g - 1);
        }
    };

    if (xafta == kYarimToq || xafta == kYarimJuft) {
        const bool odd = xafta == kYarimToq;
        const Xafta mine = odd ? toq : juft, other = odd ? juft : toq;
        if (firstLesson(day, S, p, odd, !odd)) {
            if (e.murakkablik == hardest) cost += w.murakkabChegara;
            if (e.urni == Urin::birinchi) cost -= w.sinfChetki;
        }
        if (e.urni == Urin::oxirgi) cost += w.sinfChetki;
        // This slot is the entry's last chance in its half for the rest of the week, so placing it
        // now is rewarded.
        if (chances(false) == 1) cost -= w.sinfQuyilmagan;
        // When the other half is closed or already holds a lesson, this placement fills the cell.
        if (cell.yopiq(other) || cell.soni(other) > 0) {
            cost -= w.sinfBushJoy;
        } else {
            bool partner = false;
            int X = 0;
            forEachClassEntry([&](int wk) {
                const int32_t qw = v.w.ruyxat[wk].qolgan;
                const bool isGroup = v.w.ruyxat[wk].guruh != 0;
                // A partner is another entry with an odd remainder that can take the opposite half
                // here.
                if (wk != k && qw % 2 == 1 &&
                    (odd ? juftgasigadimi(v, d, p, wk) : toqqasigadimi(v, d, p, wk)))
                    partner = true;
                if (qw % 2 == 1) {
                    bool counts = toqqasigadimi(v, d, p, wk) || juftgasigadimi(v, d, p, wk);
                    if (!odd && isGroup && !counts && qw > 1) counts = toqjuftgasigadimi(v, d, p, wk);
                    if (counts) ++X;
                }
                if (qw > 1 && toqjuftgasigadimi(v, d, p, wk)) ++X;
            });
            // X counts the ways the class's entries, k included, can still use this slot. Exactly
            // one is rewarded.
            if (X == 1) cost -= w.sinfQuyilmagan;
            if (!partner) cost += w.sinfBushJoy;
        }
        if (p > 1) {
            const sinfsoattype& pv = day[p - 1];
            if (hardestLesson(f, pv.dars(mine)[1], hardest)) cost -= w.murakkabChegara;
            if (cell.yopiq(mine) == 0 && cell.soni(mine) == 0) cost += w.sinfBushJoy;
            for (int g = e.gBosh; g <= e.gOxir; ++g) {
                const int32_t u = df.guruh[g].ustoz;
                // For an odd-week whole-class entry, a teacher whose bushjoy is 1 is left out of
                // the gap check.
                if (odd && e.guruh == 0 && s.ustozbaza[u].bushjoy == 1) continue;
                const soattype& tp = v.t.ustoz[u][d].soatlar[p - 1];
                // The teacher works at p - 1 but has no lesson there, so a gap would remain.
                if (tp.ish(mine) == 1 && tp.dars(mine) == 0) cost += w.sinfBushJoy;
            }
        }
        return cost;
    }

    if (xafta == kToqJuft) {
        if (firstLesson(day, S, p, true, true)) {
            if (e.murakkablik == hardest) cost += w.murakkabChegara;
            if (e.urni == Urin::birinchi) cost -= w.sinfChetki;
        }
        if (e.urni == Urin::oxirgi) cost += w.sinfChetki;
        const int total = chances(true);
        int daysWith = 0;
        for (int de = 1; de <= ishKunlari; ++de) daysWith += perDay[de] > 0;
        const bool ha = df.juftlik == Juftlik::ha;
        // Integer halves and quarters of the remainder: with q = 8 the thresholds are 2 for ha and
        // 4 otherwise; with q = 7 they are 1 and 3.
        if (ha && total == q / 4) cost -= 2 * w.sinfQuyilmagan;
        if (!ha && total == q / 2) cost -= w.sinfQuyilmagan;
        if ((df.juftlik == Juftlik::yuq || df.juftlik == Juftlik::agar) && daysWith == q / 2 && perDay[d] == 1)
            cost -= w.sinfQuyilmagan;
        int X = 0;
        forEachClassEntry([&](int wk) {
            const int32_t qw = v.w.ruyxat[wk].qolgan;
            if (qw % 2 == 1 && (toqqasigadimi(v, d, p, wk) || juftgasigadimi(v, d, p, wk))) ++X;
            if (qw > 1 && toqjuftgasigadimi(v, d, p, wk)) ++X;
        });
        if (X == 1) cost -= w.sinfQuyilmagan;
        if (p > 1) {
            const sinfsoattype& pv = day[p - 1];
            if (hardestLesson(f, pv.toqdars[1], hardest) || hardestLesson(f, pv.juftdars[1], hardest))
                cost -= w.murakkabChegara;
            for (int g = e.gBosh; g <= e.gOxir; ++g) {
                const soattype& tp = v.t.ustoz[df.guruh[g].ustoz][d].soatlar[p - 1];
                const bool oddBusy = tp.toqish == 1 && tp.toqdars != 0;
                const bool evenBusy = tp.juftish == 1 && tp.juftdars != 0;
                // A whole entry needs its teacher busy in both halves of the previous period; a
                // group entry needs either half.
                if (e.guruh == 0 ? (oddBusy && evenBusy) : (oddBusy || evenBusy)) cost -= w.ustozBittaBush;
            }
        }
        return cost;
    }
    return cost;
}

}  // namespace zenkora
