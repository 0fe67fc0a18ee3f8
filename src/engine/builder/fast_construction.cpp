#include <algorithm>
#include <bit>

#include "engine/builder/candidate_cost.h"
#include "engine/builder/construction.h"
#include "engine/builder/construction_common.h"
#include "engine/builder/trial_placement.h"

// The fast construction keeps, for every entry and day, the periods at which each half
// kind fits. A placement at (d, p) changes cells of one class, its teachers and rooms at
// p (and p + 1 for a double lesson); the checks of an entry at period r read its class at
// r - 1, r, r + 1 and from the shift start to r (the latter only for its own lesson), and
// its teachers and rooms at r and r + 1. So only the entries of that class, teacher or
// room, only on day d and only near p, are asked again; a class whose entries' answers
// did not change keeps its candidates and costs. The answers at p - 1 change too but are
// never read again: the slots still to come are at p or later, and the counts over the
// days start at the slot's own period. So they are not asked.

namespace zenkora {

using namespace construction_detail;
using namespace cost_detail;

namespace {
constexpr int kDays = ishKunlari + 1;
// A teacher's flags in prevTeacher_: busy at p - 1 in the odd or the even week, working
// but free there, and whether the teacher accepts a free period (bushjoy).
constexpr uint8_t kToqBand = 1, kJuftBand = 2, kToqBush = 4, kJuftBush = 8, kBushJoy = 16;

bool processorCountsBits() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}
}  // namespace

// An entry's cost with the bottleneck bonus of its teachers that have fewer than three
// both-week listings at this slot.
inline int32_t FastConstruction::withBonus(const LessonFacts& f, int k) const {
    int32_t cost = cost_[k];
    if (bonusable_[k] && kind_[k] == kToqJuft) {
        const IshFakt& e = f.ish[k];
        for (int g = e.gBosh; g <= e.gOxir; ++g) {
            const int32_t u = f.dars[e.dars].guruh[g].ustoz;
            if (u != 0 && tuliqSoni_[u] < 3) cost -= bonus_[u];
        }
    }
    return cost;
}

void FastConstruction::prepare(const LessonFacts& f) {
    masks_.assign(static_cast<size_t>(f.ishsoni + 1) * kDays, Masks{});
    dirty_.assign(f.sinfsoni + 1, 0);
    candCount_.assign(f.sinfsoni + 1, 0);
    cand_.assign(f.sinfIshlari.items.size() + 1, 0);
    kind_.assign(f.ishsoni + 1, 0);
    cost_.assign(f.ishsoni + 1, 0);
    tuliqSoni_.assign(f.ustozsoni + 1, 0);
    bonus_.assign(f.ustozsoni + 1, 0);
    bonusable_.assign(f.ishsoni + 1, 0);
    tie_.assign(f.ishsoni + 1, 0);
    seen_.assign(f.ishsoni + 1, nomzodtype{});
    bestDirty_.assign(f.sinfsoni + 1, 1);
    bestCost_.assign(f.sinfsoni + 1, kEngYuqori);
    bestCount_.assign(f.sinfsoni + 1, 0);
    bestTie_.assign(f.sinfIshlari.items.size() + 1, 0);
    prevTeacher_.assign(f.ustozsoni + 1, 0);
    popcnt_ = processorCountsBits();
    startMasks_.clear();  // found for other facts
}

void FastConstruction::countFull(const LessonFacts& f, int32_t u, int delta) {
    if (u == 0) return;
    const bool before = tuliqSoni_[u] < 3;
    tuliqSoni_[u] += delta;
    if (bonus_[u] == 0 || before == (tuliqSoni_[u] < 3)) return;
    for (const int32_t* it = f.ustozIshlari.begin(u); it != f.ustozIshlari.end(u); ++it) bestDirty_[f.ish[*it].sinf] = 1;
}

void FastConstruction::classBest(const LessonFacts& f, int c) {
    const int off = f.sinfIshlari.start[c];
    int32_t best = kEngYuqori;
    int m = 0;
    for (int i = 0; i < candCount_[c]; ++i) {
        const int k = cand_[off + i];
        const int32_t cost = withBonus(f, k);
        if (cost == best) bestTie_[off + m++] = k;
        if (cost < best) {
            bestTie_[off] = k;
            m = 1;
            best = cost;
        }
    }
    bestCost_[c] = best;
    bestCount_[c] = m;
    bestDirty_[c] = 0;
}

bool FastConstruction::refreshMasks(const BuilderView& v, int k, int d, int r0, int r1) {
    const int32_t q = v.w.ruyxat[k].qolgan;
    if (q == 0) return false;  // never read again: the remainder only falls
    r0 = std::max(r0, 1);
    r1 = std::min(r1, soatlar);
    Masks& m = masks_[static_cast<size_t>(k) * kDays + d];
    const Masks old = m;
    // Parity only goes from odd to even, and a remainder of 1 stays below 2, so the half
    // kinds an entry no longer needs are not asked.
    const bool needBoth = q > 1, needHalf = q % 2 == 1;
    for (int r = r0; r <= r1; ++r) {
        const uint16_t bit = static_cast<uint16_t>(1u << r);
        m.both &= static_cast<uint16_t>(~bit);
        m.odd &= static_cast<uint16_t>(~bit);
        m.even &= static_cast<uint16_t>(~bit);
        if (needBoth && toqjuftgasigadimi(v, d, r, k)) m.both |= bit;
        if (needHalf) {
            if (toqqasigadimi(v, d, r, k)) m.odd |= bit;
            if (juftgasigadimi(v, d, r, k)) m.even |= bit;
        }
    }
    return !(m == old);
}

// Both forms below inline this one body: the one built for processors with a bit-count
// instruction turns each std::popcount into that instruction, the other into a library call.
[[gnu::always_inline]] inline void FastConstruction::refreshClass(const ConstructionInput& in, const BuilderView& v,
                                                                  int c, int d, int p) {
    const LessonFacts& f = in.f;
    const WorkList& w = in.w;
    const PenaltyWeights& wt = in.wt;
    const int off = f.sinfIshlari.start[c];
    const int shift = f.sinf[c].navbat;
    bestDirty_[c] = 1;

    // Take back this class's old listings in the teachers' both-week counts.
    for (int i = 0; i < candCount_[c]; ++i) {
        const int k = cand_[off + i];
        if (kind_[k] != kToqJuft || shift != 1) continue;
        const IshFakt& e = f.ish[k];
        for (int g = e.gBosh; g <= e.gOxir; ++g) countFull(f, f.dars[e.dars].guruh[g].ustoz, -1);
    }
    candidates_ -= candCount_[c];
    candCount_[c] = 0;

    const uint16_t pbit = static_cast<uint16_t>(1u << p);
    int X1 = 0, X2 = 0, oddPartners = 0, evenPartners = 0, count = 0;
    for (const int32_t* it = f.sinfIshlari.begin(c); it != f.sinfIshlari.end(c); ++it) {
        const int k = *it;
        const int32_t q = w.ruyxat[k].qolgan;
        if (q == 0) continue;
        const Masks& m = masks_[static_cast<size_t>(k) * kDays + d];
        const bool B = q > 1 && (m.both & pbit);
        const bool odd = q % 2 == 1;
        const bool O = odd && (m.odd & pbit), E = odd && (m.even & pbit);
        X1 += (O || E) + B;
        X2 += (O || E || (odd && B && f.ish[k].guruh != 0)) + B;
        oddPartners += O;
        evenPartners += E;
        const int8_t h = B ? kToqJuft : O ? kYarimToq : E ? kYarimJuft : 0;
        kind_[k] = h;
        if (h != 0) cand_[off + count++] = k;
    }
    candCount_[c] = count;
    candidates_ += count;
    if (count == 0) return;

    const School& s = in.s;
    const auto& day = in.t.sinf[c][d];
    const sinfsoattype& cell = day[p];
    const int S = in.prm.izlashboshi[shift];
    const int lastP = std::min(lastPeriod(v, s, c), soatlar);
    const uint32_t range = lastP < p ? 0u : (((1u << (lastP + 1)) - 1u) & ~((1u << p) - 1u));
    const int32_t hardest = s.sinfdarslari[c].murakkab;
    const bool firstOdd = firstLesson(day, S, p, true, false);
    const bool firstEven = firstLesson(day, S, p, false, true);
    const bool firstBoth = firstOdd && firstEven;
    const sinfsoattype* pv = p > 1 ? &day[p - 1] : nullptr;
    const bool prevHardOdd = pv && hardestLesson(f, pv->toqdars[1], hardest);
    const bool prevHardEven = pv && hardestLesson(f, pv->juftdars[1], hardest);

    for (int i = 0; i < count; ++i) {
        const int k = cand_[off + i];
        const IshFakt& e = f.ish[k];
        const DarsFakt& df = f.dars[e.dars];
        const int32_t q = w.ruyxat[k].qolgan;
        const int h = kind_[k];
        const Masks* mk = &masks_[static_cast<size_t>(k) * kDays];
        int32_t cost = -e.murakkablik;
        if (h == kToqJuft) {
            if (firstBoth) {
                if (e.murakkablik == hardest) cost += wt.murakkabChegara;
                if (e.urni == Urin::birinchi) cost -= wt.sinfChetki;
            }
            if (e.urni == Urin::oxirgi) cost += wt.sinfChetki;
            int total = 0, daysWith = 0, today = 0;
            for (int de = 1; de <= ishKunlari; ++de) {
                const int n = std::popcount(static_cast<uint32_t>(mk[de].both) & range);
                total += n;
                daysWith += n > 0;
                if (de == d) today = n;
            }
            const bool ha = df.juftlik == Juftlik::ha;
            if (ha && total == q / 4) cost -= 2 * wt.sinfQuyilmagan;
            if (!ha && total == q / 2) cost -= wt.sinfQuyilmagan;
            if ((df.juftlik == Juftlik::yuq || df.juftlik == Juftlik::agar) && daysWith == q / 2 && today == 1)
                cost -= wt.sinfQuyilmagan;
            if (X1 == 1) cost -= wt.sinfQuyilmagan;
            if (pv) {
                if (prevHardOdd || prevHardEven) cost -= wt.murakkabChegara;
                for (int g = e.gBosh; g <= e.gOxir; ++g) {
                    const uint8_t tp = prevTeacher_[df.guruh[g].ustoz];
                    const bool oddBusy = tp & kToqBand, evenBusy = tp & kJuftBand;
                    if (e.guruh == 0 ? (oddBusy && evenBusy) : (oddBusy || evenBusy)) cost -= wt.ustozBittaBush;
                }
            }
            if (shift == 1)
                for (int g = e.gBosh; g <= e.gOxir; ++g) countFull(f, df.guruh[g].ustoz, +1);
        } else {
            const bool odd = h == kYarimToq;
            const Xafta mine = odd ? toq : juft, other = odd ? juft : toq;
            if (odd ? firstOdd : firstEven) {
                if (e.murakkablik == hardest) cost += wt.murakkabChegara;
                if (e.urni == Urin::birinchi) cost -= wt.sinfChetki;
            }
            if (e.urni == Urin::oxirgi) cost += wt.sinfChetki;
            int chances = 0;
            for (int de = 1; de <= ishKunlari; ++de) {
                const uint32_t halves = static_cast<uint32_t>(mk[de].odd | mk[de].even);
                const uint32_t notBoth = q > 1 ? ~static_cast<uint32_t>(mk[de].both) : ~0u;
                chances += std::popcount(halves & notBoth & range);
            }
            if (chances == 1) cost -= wt.sinfQuyilmagan;
            if (cell.yopiq(other) || cell.soni(other) > 0) {
                cost -= wt.sinfBushJoy;
            } else {
                // A partner is another odd entry fitting the other half; this entry counts itself out.
                const Masks& m = mk[d];
                const bool selfOther = odd ? (m.even & pbit) != 0 : (m.odd & pbit) != 0;
                const int partners = (odd ? evenPartners : oddPartners) - (selfOther ? 1 : 0);
                if ((odd ? X1 : X2) == 1) cost -= wt.sinfQuyilmagan;
                if (partners <= 0) cost += wt.sinfBushJoy;
            }
            if (pv) {
                if (odd ? prevHardOdd : prevHardEven) cost -= wt.murakkabChegara;
                if (cell.yopiq(mine) == 0 && cell.soni(mine) == 0) cost += wt.sinfBushJoy;
                for (int g = e.gBosh; g <= e.gOxir; ++g) {
                    const uint8_t tp = prevTeacher_[df.guruh[g].ustoz];
                    if (odd && e.guruh == 0 && (tp & kBushJoy)) continue;
                    if (tp & (mine == toq ? kToqBush : kJuftBush)) cost += wt.sinfBushJoy;
                }
            }
        }
        cost_[k] = cost;
    }
}

__attribute__((target("popcnt"))) void FastConstruction::refreshClassPopcnt(const ConstructionInput& in,
                                                                             const BuilderView& v, int c, int d, int p) {
    refreshClass(in, v, c, d, p);
}

void FastConstruction::refreshClassAny(const ConstructionInput& in, const BuilderView& v, int c, int d, int p) {
    refreshClass(in, v, c, d, p);
}

ConstructionStats FastConstruction::run(ConstructionInput& in) {
    const LessonFacts& f = in.f;
    WorkList& w = in.w;
    const BuilderView v{f, in.t, w, in.prm.izlashboshi};
    ConstructionStats st;

    std::fill(tuliqSoni_.begin(), tuliqSoni_.end(), 0);
    std::fill(candCount_.begin(), candCount_.end(), 0);
    candidates_ = 0;
    for (int u = 0; u <= f.ustozsoni; ++u)
        prevTeacher_[u] = in.s.ustozbaza[static_cast<std::size_t>(u)].bushjoy == 1 ? kBushJoy : 0;
    for (int u = 1; u <= f.ustozsoni; ++u)
        bonus_[u] = bottleneckBonus(in.hisob[u].tuliqbush[1], in.hisob[u].tuliqdars[1], in.wt.ustozQuyilmagan);
    for (int k = 1; k <= f.ishsoni; ++k) {
        const IshFakt& e = f.ish[k];
        bool any = false;
        if (e.yaroqli && f.sinf[e.sinf].navbat == 1)
            for (int g = e.gBosh; g <= e.gOxir; ++g) any = any || bonus_[f.dars[e.dars].guruh[g].ustoz] != 0;
        bonusable_[k] = any;
    }
    bool sameStart = !startMasks_.empty() && startRemainders_.size() == w.ruyxat.size() && startGrids_.sameAs(in.t);
    for (std::size_t k = 0; sameStart && k < w.ruyxat.size(); ++k) sameStart = startRemainders_[k] == w.ruyxat[k].qolgan;
    if (sameStart) {
        masks_ = startMasks_;
    } else {
        for (int k = 1; k <= f.ishsoni; ++k)
            for (int d = 1; d <= ishKunlari; ++d) {
                masks_[static_cast<size_t>(k) * kDays + d] = Masks{};
                if (f.ish[k].yaroqli) refreshMasks(v, k, d, 1, soatlar);
            }
        startGrids_.take(in.t);
        startRemainders_.resize(w.ruyxat.size());
        for (std::size_t k = 0; k < w.ruyxat.size(); ++k) startRemainders_[k] = w.ruyxat[k].qolgan;
        startMasks_ = masks_;
    }

    for (int p = 1; p <= soatlar; ++p) {
        for (int d = 1; d <= ishKunlari; ++d) {
            std::fill(dirty_.begin(), dirty_.end(), 1);
            // What the costs read of the teachers at p - 1; no placement at this slot
            // changes it.
            if (p > 1)
                for (int u = 0; u <= f.ustozsoni; ++u) {
                    const soattype& tp = in.t.ustoz[u][d].soatlar[p - 1];
                    uint8_t b = static_cast<uint8_t>(prevTeacher_[u] & kBushJoy);
                    if (tp.toqish == 1 && tp.toqdars != 0) b |= kToqBand;
                    if (tp.juftish == 1 && tp.juftdars != 0) b |= kJuftBand;
                    if (tp.ish(toq) == 1 && tp.dars(toq) == 0) b |= kToqBush;
                    if (tp.ish(juft) == 1 && tp.dars(juft) == 0) b |= kJuftBush;
                    prevTeacher_[u] = b;
                }
            for (;;) {
                for (int c = 1; c <= f.sinfsoni; ++c)
                    if (dirty_[c]) {
                        if (popcnt_) refreshClassPopcnt(in, v, c, d, p);
                        else refreshClassAny(in, v, c, d, p);
                        dirty_[c] = 0;
                    }
                // The cheapest cost of the school and every entry at it, class by class.
                int32_t best = kEngYuqori;
                int m = 0;
                for (int c = 1; c <= f.sinfsoni; ++c) {
                    if (candCount_[c] == 0) continue;
                    if (bestDirty_[c]) classBest(f, c);
                    if (bestCost_[c] > best) continue;
                    if (bestCost_[c] < best) {
                        best = bestCost_[c];
                        m = 0;
                    }
                    const int32_t* ties = &bestTie_[f.sinfIshlari.start[c]];
                    for (int i = 0; i < bestCount_[c]; ++i) tie_[m++] = ties[i];
                }
                const int n = static_cast<int>(candidates_);
                if (in.kuzatuvchi) {
                    int seen = 0;
                    for (int c = 1; c <= f.sinfsoni; ++c) {
                        const int off = f.sinfIshlari.start[c];
                        for (int i = 0; i < candCount_[c]; ++i) {
                            const int k = cand_[off + i];
                            seen_[seen++] = nomzodtype{k, withBonus(f, k)};
                        }
                    }
                }
                st.nomzodlar += n;
                if (m == 0) break;
                // Classes are visited in class order; ties are drawn in entry order.
                std::sort(tie_.begin(), tie_.begin() + m);
                const int32_t chosen = drawTie(tie_.data(), m, in.rng);
                if (in.kuzatuvchi) {
                    std::sort(seen_.begin(), seen_.begin() + n,
                              [](const nomzodtype& a, const nomzodtype& b) { return a.ish < b.ish; });
                    in.kuzatuvchi->pass(d, p, seen_.data(), seen_.data() + n, chosen);
                }
                const QuyishIzi iz = ishniquyish(f, in.t, w, d, p, chosen, kind_[chosen]);
                ++st.quyishlar;

                const IshFakt& e = f.ish[chosen];
                const int top = iz.ikkilangan ? p + 1 : p;
                dirty_[e.sinf] = 1;
                for (const int32_t* it = f.sinfIshlari.begin(e.sinf); it != f.sinfIshlari.end(e.sinf); ++it)
                    refreshMasks(v, *it, d, p, f.ish[*it].dars == e.dars ? soatlar : top + 1);
                auto refreshSharers = [&](const Qatorlar& rows, int row) {
                    for (const int32_t* it = rows.begin(row); it != rows.end(row); ++it)
                        if (refreshMasks(v, *it, d, p, top)) dirty_[f.ish[*it].sinf] = 1;
                };
                const DarsFakt& df = f.dars[e.dars];
                for (int g = e.gBosh; g <= e.gOxir; ++g) {
                    const int32_t u = df.guruh[g].ustoz;
                    bool seen = u == 0;
                    for (int h = e.gBosh; h < g && !seen; ++h) seen = df.guruh[h].ustoz == u;
                    if (!seen) refreshSharers(f.ustozIshlari, u);
                }
                for (int i = 0; i < iz.xonasoni; ++i) {
                    bool seen = false;
                    for (int j = 0; j < i && !seen; ++j) seen = iz.xona[j] == iz.xona[i];
                    if (!seen) refreshSharers(f.xonaIshlari, iz.xona[i]);
                }
            }
        }
    }
    return st;
}

}  // namespace zenkora
