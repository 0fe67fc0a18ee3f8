/*
 * Builds a trial timetable greedily, period by period across the days. At each (day, period) a
 * pass lists every work entry that fits there and still has half-hours left, prices each one, and
 * makes cheaper the whole-period candidates of teachers who have few of them. It then draws one of
 * the cheapest entries, places it, and repeats until a pass finds nothing. prepare sizes the
 * scratch arrays from the lesson facts, and every later run reuses them, so prepare must come
 * first.
 */
#include "engine/builder/candidate_cost.h"
#include "engine/builder/construction.h"
#include "engine/builder/construction_common.h"
#include "engine/builder/trial_placement.h"

namespace zenkora {

using namespace construction_detail;

void PlainConstruction::prepare(const LessonFacts& f) {
    // A pass lists each entry at most once, so ishsoni + 1 slots always hold it.
    nomzodlar_.assign(f.ishsoni + 1, nomzodtype{});
    tie_.assign(f.ishsoni + 1, 0);
    tuliqSoni_.assign(f.ustozsoni + 1, 0);
    tuliqRuyxat_.resize(f.ustozsoni + 1);
    // Each teacher's row gets the most listings one pass can make for that teacher, so the
    // per-teacher writes below stay inside the row.
    for (int u = 0; u <= f.ustozsoni; ++u) tuliqRuyxat_[u].assign(f.ustozRuyxatSigimi[u], 0);
}

ConstructionStats PlainConstruction::run(ConstructionInput& in) {
    const LessonFacts& f = in.f;
    WorkList& w = in.w;
    const BuilderView v{f, in.t, w, in.prm.izlashboshi};
    ConstructionStats st;
    for (int p = 1; p <= soatlar; ++p) {
        for (int d = 1; d <= ishKunlari; ++d) {
            for (;;) {
                std::fill(tuliqSoni_.begin(), tuliqSoni_.end(), 0);
                int n = 0;
                for (int k = 1; k <= w.ishsoni; ++k) {
                    const int h = ishsigadimi(v, d, p, k);
                    if (h == 0 || w.ruyxat[k].qolgan == 0) continue;
                    const IshFakt& e = f.ish[k];
                    // Only a both-halves fit of a first-shift class is recorded, once for each
                    // concerned group's teacher.
                    if (h == kToqJuft && f.sinf[e.sinf].navbat == 1)
                        for (int g = e.gBosh; g <= e.gOxir; ++g) {
                            const int32_t u = f.dars[e.dars].guruh[g].ustoz;
                            if (u != 0) tuliqRuyxat_[u][tuliqSoni_[u]++] = k;
                        }
                    nomzodlar_[n] = nomzodtype{k, nomzodnarxi(v, in.s, in.wt, d, p, k, h)};
                    // The stored position is 1-based, so the bonus loop below finds the candidate
                    // at nomzod - 1.
                    w.ruyxat[k].nomzod = ++n;
                }
                for (int u = 1; u <= f.ustozsoni; ++u) {
                    // A teacher with two whole-period candidates, for example, lowers both prices
                    // by b. Three or more get no bonus.
                    if (tuliqSoni_[u] >= 3) continue;
                    const int32_t b = cost_detail::bottleneckBonus(in.hisob[u].tuliqbush[1], in.hisob[u].tuliqdars[1],
                                                                   in.wt.ustozQuyilmagan);
                    for (int i = 0; i < tuliqSoni_[u]; ++i) nomzodlar_[w.ruyxat[tuliqRuyxat_[u][i]].nomzod - 1].narx -= b;
                }
                st.nomzodlar += n;
                int32_t best = kEngYuqori;
                int m = 0;
                // This keeps every entry tied at the lowest price. Prices 5, 3, 3 leave best = 3
                // and m = 2.
                for (int i = 0; i < n; ++i) {
                    const int32_t c = nomzodlar_[i].narx;
                    if (c == best) tie_[m++] = nomzodlar_[i].ish;
                    if (c < best) {
                        tie_[0] = nomzodlar_[i].ish;
                        m = 1;
                        best = c;
                    }
                }
                // Any candidate enters the tie list, even at kEngYuqori, so m is 0 only when the
                // pass listed nothing.
                if (m == 0) break;
                const int32_t chosen = drawTie(tie_.data(), m, in.rng);
                if (in.kuzatuvchi) in.kuzatuvchi->pass(d, p, nomzodlar_.data(), nomzodlar_.data() + n, chosen);
                ishniquyish(f, in.t, w, d, p, chosen, ishsigadimi(v, d, p, chosen));
                ++st.quyishlar;
            }
        }
    }
    return st;
}

}  // namespace zenkora
