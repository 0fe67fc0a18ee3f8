#include <algorithm>
#include <array>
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
// did not change keeps its candidates and costs, and in another class only the entries
// whose answers changed are costed again. The answers at p - 1 change too but are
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
    const size_t classEntries = f.sinfIshlari.items.size() + 1;
    masks_.assign(static_cast<size_t>(f.ishsoni + 1) * kDays, Masks{});
    dirty_.assign(f.sinfsoni + 1, 0);
    dirtyList_.clear();
    dirtyList_.reserve(f.sinfsoni + 1);
    listed_.assign(f.sinfsoni + 1, 0);
    withCandidates_.clear();
    withCandidates_.reserve(f.sinfsoni + 1);
    changed_.assign(classEntries, 0);
    changedCount_.assign(f.sinfsoni + 1, 0);
    changedMark_.assign(f.ishsoni + 1, 0);
    live_.assign(classEntries, 0);
    liveCount_.assign(f.sinfsoni + 1, 0);
    candCount_.assign(f.sinfsoni + 1, 0);
    cand_.assign(classEntries, 0);
    flags_.assign(f.ishsoni + 1, 0);
    kind_.assign(f.ishsoni + 1, 0);
    need_.assign(f.ishsoni + 1, 0);
    cost_.assign(f.ishsoni + 1, 0);
    classAt_.assign(f.sinfsoni + 1, ClassAtSlot{});
    tuliqSoni_.assign(f.ustozsoni + 1, 0);
    bonus_.assign(f.ustozsoni + 1, 0);
    bonusable_.assign(f.ishsoni + 1, 0);
    tie_.assign(f.ishsoni + 1, 0);
    seen_.assign(f.ishsoni + 1, nomzodtype{});
    bestDirty_.assign(f.sinfsoni + 1, 1);
    bestCost_.assign(f.sinfsoni + 1, kEngYuqori);
    bestCount_.assign(f.sinfsoni + 1, 0);
    bestTie_.assign(classEntries, 0);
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

void FastConstruction::countFullOf(const LessonFacts& f, int k, int delta) {
    const IshFakt& e = f.ish[k];
    for (int g = e.gBosh; g <= e.gOxir; ++g) countFull(f, f.dars[e.dars].guruh[g].ustoz, delta);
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

void FastConstruction::listWithCandidates(int c) {
    if (listed_[c]) return;
    listed_[c] = 1;
    withCandidates_.push_back(c);
}

void FastConstruction::markClass(int c, bool whole) {
    if (dirty_[c] == 0) dirtyList_.push_back(c);
    dirty_[c] = std::max<uint8_t>(dirty_[c], whole ? 2 : 1);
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

namespace {
// Every group of the entry finds its teacher free and one of its rooms free in the named halves.
bool resourcesFree(const TrialGrids& t, const IshFakt& e, const DarsFakt& df, int d, int r, bool odd, bool even) {
    for (int g = e.gBosh; g <= e.gOxir; ++g) {
        const GuruhFakt& gf = df.guruh[g];
        if (!feasibility_detail::teacherFree(t, gf, d, r, odd, even)) return false;
        if (!feasibility_detail::roomFree(t, gf, d, r, odd, even)) return false;
    }
    return true;
}
}  // namespace

// Of everything the checks ask, a placement changes only its class's cells and its teachers'
// and rooms' cells at p..top. For an entry of another lesson every other answer at p..top
// stands (its own lesson's days, the periods before), so a period that fitted keeps fitting
// exactly when those cells still leave it room: the class's halves (`ownClass`), the
// teachers and rooms, and for a double lesson the same at the period after it. A period
// that did not fit cannot start fitting there: cells only fill.
bool FastConstruction::dropTakenPeriods(const BuilderView& v, int k, int d, int p, int top, bool ownClass) {
    top = std::min(top, soatlar);
    const uint16_t window = static_cast<uint16_t>(((1u << (top + 1)) - 1u) & ~((1u << p) - 1u));
    Masks& m = masks_[static_cast<size_t>(k) * kDays + d];
    if (((m.both | m.odd | m.even) & window) == 0) return false;
    const int32_t q = v.w.ruyxat[k].qolgan;
    if (q == 0) return false;  // never read again
    const Masks old = m;
    const IshFakt& e = v.f.ish[k];
    const DarsFakt& df = v.f.dars[e.dars];
    const auto& day = v.t.sinf[e.sinf][d];
    const bool needBoth = q > 1, needHalf = q % 2 == 1, twoPeriods = df.juftlik == Juftlik::ha;
    auto oddTaken = [&](int r) { return ownClass && (day[r].toqyopiq || day[r].toqsoni); };
    auto evenTaken = [&](int r) { return ownClass && (day[r].juftyopiq || day[r].juftsoni); };
    for (int r = p; r <= top; ++r) {
        const uint16_t bit = static_cast<uint16_t>(1u << r);
        if (needBoth && (m.both & bit) &&
            (oddTaken(r) || evenTaken(r) || !resourcesFree(v.t, e, df, d, r, true, true) ||
             (twoPeriods && r + 1 <= top &&
              (oddTaken(r + 1) || evenTaken(r + 1) || !resourcesFree(v.t, e, df, d, r + 1, true, true)))))
            m.both &= static_cast<uint16_t>(~bit);
        if (needHalf) {
            if ((m.odd & bit) && (oddTaken(r) || !resourcesFree(v.t, e, df, d, r, true, false)))
                m.odd &= static_cast<uint16_t>(~bit);
            if ((m.even & bit) && (evenTaken(r) || !resourcesFree(v.t, e, df, d, r, false, true)))
                m.even &= static_cast<uint16_t>(~bit);
        }
    }
    return !(m == old);
}

inline uint8_t FastConstruction::fitFlags(int k, int d, int p) const {
    const Masks& m = masks_[static_cast<size_t>(k) * kDays + d];
    const unsigned need = need_[k], half = (need & kNeedHalf) ? 1u : 0u;
    return static_cast<uint8_t>(((m.both >> p) & 1u & need) | (((m.odd >> p) & half) << 1) |
                                (((m.even >> p) & half) << 2));
}

namespace {
int kindOf(uint8_t flags) {
    return (flags & 1) ? kToqJuft : (flags & 2) ? kYarimToq : (flags & 4) ? kYarimJuft : 0;
}

// What an entry adds to its class's counts, by its fit flags (bits 0-2), an odd remainder
// (bit 3) and being a separately placed group (bit 4).
struct FitCounts {
    int8_t fitBoth, fitBothOrGroupHalf, odd, even;
};
constexpr std::array<FitCounts, 32> kFitCounts = [] {
    std::array<FitCounts, 32> t{};
    for (int i = 0; i < 32; ++i) {
        const bool B = i & 1, O = i & 2, E = i & 4, odd = i & 8, group = i & 16;
        t[i] = FitCounts{static_cast<int8_t>((O || E) + B), static_cast<int8_t>((O || E || (odd && B && group)) + B),
                         static_cast<int8_t>(O), static_cast<int8_t>(E)};
    }
    return t;
}();
}  // namespace

inline void FastConstruction::countFits(int k, uint8_t flags, int sign, ClassAtSlot& cs) const {
    const FitCounts& n = kFitCounts[flags | ((need_[k] & kNeedHalf) << 2) | ((need_[k] & kGroup) << 2)];
    cs.fitBoth += sign * n.fitBoth;
    cs.fitBothOrGroupHalf += sign * n.fitBothOrGroupHalf;
    cs.oddFits += sign * n.odd;
    cs.evenFits += sign * n.even;
}

void FastConstruction::setNeed(const LessonFacts& f, const WorkList& w, int k) {
    const int32_t q = w.ruyxat[k].qolgan;
    need_[k] = static_cast<uint8_t>((q > 1 ? kNeedBoth : 0) | (q % 2 == 1 ? kNeedHalf : 0) |
                                    (f.ish[k].guruh != 0 ? kGroup : 0));
}

void FastConstruction::scoreSlot(const ConstructionInput& in, const BuilderView& v, int c, int d, int p) {
    ClassAtSlot& cs = classAt_[c];
    const auto& day = in.t.sinf[c][d];
    const int S = in.prm.izlashboshi[in.f.sinf[c].navbat];
    const int lastP = std::min(lastPeriod(v, in.s, c), soatlar);
    cs.range = lastP < p ? 0u : (((1u << (lastP + 1)) - 1u) & ~((1u << p) - 1u));
    cs.hardest = in.s.sinfdarslari[c].murakkab;
    cs.firstOdd = firstLesson(day, S, p, true, false);
    cs.firstEven = firstLesson(day, S, p, false, true);
    cs.prevHardOdd = p > 1 && hardestLesson(in.f, day[p - 1].toqdars[1], cs.hardest);
    cs.prevHardEven = p > 1 && hardestLesson(in.f, day[p - 1].juftdars[1], cs.hardest);
    cs.scored = true;
}

// Both forms below inline this one body: the one built for processors with a bit-count
// instruction turns each std::popcount into that instruction, the other into a library call.
[[gnu::always_inline]] inline int32_t FastConstruction::entryCost(const ConstructionInput& in, int c, int k, int d,
                                                                  int p) {
    const LessonFacts& f = in.f;
    const PenaltyWeights& wt = in.wt;
    const ClassAtSlot& cs = classAt_[c];
    const sinfsoattype& cell = in.t.sinf[c][d][p];
    const bool pv = p > 1;
    const uint16_t pbit = static_cast<uint16_t>(1u << p);
    const IshFakt& e = f.ish[k];
    const DarsFakt& df = f.dars[e.dars];
    const int32_t q = in.w.ruyxat[k].qolgan;
    const int h = kind_[k];
    const Masks* mk = &masks_[static_cast<size_t>(k) * kDays];
    const uint32_t range = cs.range;
    int32_t cost = -e.murakkablik;
    if (h == kToqJuft) {
        if (cs.firstOdd && cs.firstEven) {
            if (e.murakkablik == cs.hardest) cost += wt.murakkabChegara;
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
        if (cs.fitBoth == 1) cost -= wt.sinfQuyilmagan;
        if (pv) {
            if (cs.prevHardOdd || cs.prevHardEven) cost -= wt.murakkabChegara;
            for (int g = e.gBosh; g <= e.gOxir; ++g) {
                const uint8_t tp = prevTeacher_[df.guruh[g].ustoz];
                const bool oddBusy = tp & kToqBand, evenBusy = tp & kJuftBand;
                if (e.guruh == 0 ? (oddBusy && evenBusy) : (oddBusy || evenBusy)) cost -= wt.ustozBittaBush;
            }
        }
    } else {
        const bool odd = h == kYarimToq;
        const Xafta mine = odd ? toq : juft, other = odd ? juft : toq;
        if (odd ? cs.firstOdd : cs.firstEven) {
            if (e.murakkablik == cs.hardest) cost += wt.murakkabChegara;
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
            const int partners = (odd ? cs.evenFits : cs.oddFits) - (selfOther ? 1 : 0);
            if ((odd ? cs.fitBoth : cs.fitBothOrGroupHalf) == 1) cost -= wt.sinfQuyilmagan;
            if (partners <= 0) cost += wt.sinfBushJoy;
        }
        if (pv) {
            if (odd ? cs.prevHardOdd : cs.prevHardEven) cost -= wt.murakkabChegara;
            if (cell.yopiq(mine) == 0 && cell.soni(mine) == 0) cost += wt.sinfBushJoy;
            for (int g = e.gBosh; g <= e.gOxir; ++g) {
                const uint8_t tp = prevTeacher_[df.guruh[g].ustoz];
                if (odd && e.guruh == 0 && (tp & kBushJoy)) continue;
                if (tp & (mine == toq ? kToqBush : kJuftBush)) cost += wt.sinfBushJoy;
            }
        }
    }
    return cost;
}

__attribute__((target("popcnt"))) int32_t FastConstruction::entryCostPopcnt(const ConstructionInput& in, int c,
                                                                             int k, int d, int p) {
    return entryCost(in, c, k, d, p);
}

int32_t FastConstruction::entryCostAny(const ConstructionInput& in, int c, int k, int d, int p) {
    return entryCost(in, c, k, d, p);
}

void FastConstruction::refreshClass(const ConstructionInput& in, const BuilderView& v, int c, int d, int p) {
    const LessonFacts& f = in.f;
    const int off = f.sinfIshlari.start[c];
    const bool shift1 = f.sinf[c].navbat == 1;
    for (int i = 0; i < changedCount_[c]; ++i) changedMark_[changed_[off + i]] = 0;
    changedCount_[c] = 0;
    if (candCount_[c] == 0 && liveCount_[c] == 0) return;
    bestDirty_[c] = 1;

    // Take back this class's old listings in the teachers' both-week counts.
    if (shift1)
        for (int i = 0; i < candCount_[c]; ++i)
            if (kind_[cand_[off + i]] == kToqJuft) countFullOf(f, cand_[off + i], -1);
    candidates_ -= candCount_[c];

    ClassAtSlot& cs = classAt_[c];
    cs = ClassAtSlot{};
    int count = 0;
    // Nothing fits a cell whose halves are both closed or taken: outside the class's shift,
    // or once it is placed.
    const sinfsoattype& cell = in.t.sinf[c][d][p];
    if ((cell.toqyopiq || cell.toqsoni) && (cell.juftyopiq || cell.juftsoni)) {
        for (int i = 0; i < liveCount_[c]; ++i) {
            flags_[live_[off + i]] = 0;
            kind_[live_[off + i]] = 0;
        }
        candCount_[c] = 0;
        return;
    }
    for (int i = 0; i < liveCount_[c]; ++i) {
        const int k = live_[off + i];
        const uint8_t fl = fitFlags(k, d, p);
        flags_[k] = fl;
        countFits(k, fl, +1, cs);
        const int h = kindOf(fl);
        kind_[k] = static_cast<int8_t>(h);
        if (h != 0) cand_[off + count++] = k;
    }
    candCount_[c] = count;
    candidates_ += count;
    if (count == 0) return;
    listWithCandidates(c);

    scoreSlot(in, v, c, d, p);
    for (int i = 0; i < count; ++i) {
        const int k = cand_[off + i];
        if (shift1 && kind_[k] == kToqJuft) countFullOf(f, k, +1);
        cost_[k] = costOf(in, c, k, d, p);
    }
}

// The class's own cells did not change, so what its candidates' costs read of the class
// stands; the changed entries are counted again, and the costs are found again for them
// alone unless the class's counts of fitting entries moved.
void FastConstruction::refreshChangedEntries(const ConstructionInput& in, const BuilderView& v, int c, int d,
                                             int p) {
    const LessonFacts& f = in.f;
    const int off = f.sinfIshlari.start[c];
    const bool shift1 = f.sinf[c].navbat == 1;
    ClassAtSlot& cs = classAt_[c];
    const ClassAtSlot before = cs;
    bool candidatesMoved = false;
    for (int i = 0; i < changedCount_[c]; ++i) {
        const int k = changed_[off + i];
        changedMark_[k] = 0;
        const uint8_t fl = fitFlags(k, d, p), old = flags_[k];
        if (fl == old) continue;
        countFits(k, old, -1, cs);
        countFits(k, fl, +1, cs);
        flags_[k] = fl;
        const int was = kind_[k], now = kindOf(fl);
        if (was == now) continue;
        if (shift1 && was == kToqJuft) countFullOf(f, k, -1);
        if (shift1 && now == kToqJuft) countFullOf(f, k, +1);
        kind_[k] = static_cast<int8_t>(now);
        candidatesMoved = candidatesMoved || (was == 0) != (now == 0);
    }
    bestDirty_[c] = 1;
    if (candidatesMoved) {
        // Kept in entry order, as a whole refresh lists them.
        candidates_ -= candCount_[c];
        int count = 0;
        for (int i = 0; i < liveCount_[c]; ++i)
            if (kind_[live_[off + i]] != 0) cand_[off + count++] = live_[off + i];
        candCount_[c] = count;
        candidates_ += count;
        if (count > 0) listWithCandidates(c);
    }
    if (candCount_[c] == 0) {
        changedCount_[c] = 0;
        return;
    }
    if (!cs.scored) scoreSlot(in, v, c, d, p);
    // The costs ask whether a count is exactly one, and whether partners are left once the
    // entry itself is counted out: beyond two, a count's value is not read.
    auto read = [](const ClassAtSlot& a) {
        return std::array<int, 4>{a.fitBoth == 1, a.fitBothOrGroupHalf == 1, std::min(a.oddFits, 2),
                                  std::min(a.evenFits, 2)};
    };
    if (read(cs) != read(before)) {
        for (int i = 0; i < candCount_[c]; ++i) cost_[cand_[off + i]] = costOf(in, c, cand_[off + i], d, p);
    } else {
        for (int i = 0; i < changedCount_[c]; ++i) {
            const int k = changed_[off + i];
            if (kind_[k] != 0) cost_[k] = costOf(in, c, k, d, p);
        }
    }
    changedCount_[c] = 0;
}

ConstructionStats FastConstruction::run(ConstructionInput& in) {
    const LessonFacts& f = in.f;
    WorkList& w = in.w;
    const BuilderView v{f, in.t, w, in.prm.izlashboshi};
    ConstructionStats st;

    std::fill(tuliqSoni_.begin(), tuliqSoni_.end(), 0);
    std::fill(candCount_.begin(), candCount_.end(), 0);
    std::fill(changedCount_.begin(), changedCount_.end(), 0);
    std::fill(changedMark_.begin(), changedMark_.end(), 0);
    std::fill(dirty_.begin(), dirty_.end(), 0);
    dirtyList_.clear();
    std::fill(listed_.begin(), listed_.end(), 0);
    withCandidates_.clear();
    candidates_ = 0;
    for (int c = 1; c <= f.sinfsoni; ++c) {
        const int off = f.sinfIshlari.start[c];
        int n = 0;
        for (const int32_t* it = f.sinfIshlari.begin(c); it != f.sinfIshlari.end(c); ++it)
            if (f.ish[*it].yaroqli && w.ruyxat[*it].qolgan > 0) live_[off + n++] = *it;
        liveCount_[c] = n;
    }
    for (int k = 1; k <= f.ishsoni; ++k) setNeed(f, w, k);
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
            // Every cost depends on the slot: each class is scored afresh.
            for (int c = 1; c <= f.sinfsoni; ++c) refreshClass(in, v, c, d, p);
            for (;;) {
                for (const int c : dirtyList_) {
                    if (dirty_[c] == 2) refreshClass(in, v, c, d, p);
                    else refreshChangedEntries(in, v, c, d, p);
                    dirty_[c] = 0;
                }
                dirtyList_.clear();
                // The cheapest cost of the school and every entry at it, class by class.
                int32_t best = kEngYuqori;
                int m = 0;
                int listed = 0;
                for (const int c : withCandidates_) {
                    if (candCount_[c] == 0) {
                        listed_[c] = 0;
                        continue;
                    }
                    withCandidates_[listed++] = c;
                    if (bestDirty_[c]) classBest(f, c);
                    if (bestCost_[c] > best) continue;
                    if (bestCost_[c] < best) {
                        best = bestCost_[c];
                        m = 0;
                    }
                    const int32_t* ties = &bestTie_[f.sinfIshlari.start[c]];
                    for (int i = 0; i < bestCount_[c]; ++i) tie_[m++] = ties[i];
                }
                withCandidates_.resize(listed);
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
                // Ties are drawn in entry order, whatever order the classes were visited in.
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
                const int own = e.sinf, ownOff = f.sinfIshlari.start[own];
                setNeed(f, w, chosen);
                if (w.ruyxat[chosen].qolgan == 0) {
                    int n2 = 0;
                    for (int i = 0; i < liveCount_[own]; ++i)
                        if (live_[ownOff + i] != chosen) live_[ownOff + n2++] = live_[ownOff + i];
                    liveCount_[own] = n2;
                }
                const int top = iz.ikkilangan ? p + 1 : p;
                markClass(own, true);
                // The placed lesson's entries are asked again for the rest of the day (a lesson
                // once a day); the class's other entries lose what the placement took and are
                // asked again after it, where the placement may now be followed.
                // A cell after it that is closed or taken in both halves was so before: nothing
                // fitted there and nothing will.
                const bool nextShut = top + 1 > soatlar || [&] {
                    const sinfsoattype& nx = in.t.sinf[own][d][top + 1];
                    return (nx.toqyopiq || nx.toqsoni) && (nx.juftyopiq || nx.juftsoni);
                }();
                for (int i = 0; i < liveCount_[own]; ++i) {
                    const int k = live_[ownOff + i];
                    if (f.ish[k].dars == e.dars) {
                        refreshMasks(v, k, d, p, soatlar);
                    } else {
                        dropTakenPeriods(v, k, d, p, top, true);
                        if (!nextShut) refreshMasks(v, k, d, top + 1, top + 1);
                    }
                }
                // The placement's own class is looked at whole; in other classes only the
                // entries that lost periods to its teachers or rooms.
                const uint16_t window = static_cast<uint16_t>(((1u << (top + 1)) - 1u) & ~((1u << p) - 1u));
                auto dropForSharers = [&](const Qatorlar& rows, int row) {
                    for (const int32_t* it = rows.begin(row); it != rows.end(row); ++it) {
                        const int k = *it;
                        // Most of them fit nowhere in the periods taken.
                        const Masks& m = masks_[static_cast<size_t>(k) * kDays + d];
                        if (((m.both | m.odd | m.even) & window) == 0) continue;
                        const int c = f.ish[k].sinf;
                        if (c == own || !dropTakenPeriods(v, k, d, p, top, false) || changedMark_[k]) continue;
                        changedMark_[k] = 1;
                        changed_[f.sinfIshlari.start[c] + changedCount_[c]++] = k;
                        markClass(c, false);
                    }
                };
                const DarsFakt& df = f.dars[e.dars];
                for (int g = e.gBosh; g <= e.gOxir; ++g) {
                    const int32_t u = df.guruh[g].ustoz;
                    bool seen = u == 0;
                    for (int h = e.gBosh; h < g && !seen; ++h) seen = df.guruh[h].ustoz == u;
                    if (!seen) dropForSharers(f.ustozIshlari, u);
                }
                for (int i = 0; i < iz.xonasoni; ++i) {
                    bool seen = false;
                    for (int j = 0; j < i && !seen; ++j) seen = iz.xona[j] == iz.xona[i];
                    if (!seen) dropForSharers(f.xonaIshlari, iz.xona[i]);
                }
            }
        }
    }
    return st;
}

}  // namespace zenkora
