#pragma once
// Whether a work entry can go into the trial timetable at one (day, period), and in
// which week halves. Pure tests on the trial grids: besides the free cells they
// enforce packing from the start of the day, the forbidden neighbouring subject and
// the pairing rules, and they give separately placed groups only completely free
// halves. Every condition is a plain AND, so the tests run cheapest first and
// refuse at the first failure.
#include <array>
#include <cstdint>

#include "engine/builder/lesson_facts.h"
#include "engine/builder/trial_grids.h"
#include "engine/builder/work_list.h"

namespace zenkora {

// What the checks read. Cheap to build; holds references only.
struct BuilderView {
    const LessonFacts& f;
    const TrialGrids& t;
    const WorkList& w;
    const std::array<int32_t, 4>& izlashboshi;  // [1..3]
};

// Half kinds: 0 none, 1 odd, 2 even, 3 both.
inline constexpr int kYarimToq = 1, kYarimJuft = 2, kToqJuft = 3;

namespace feasibility_detail {

inline int32_t fanOf(const LessonFacts& f, int32_t L, int slot) {
    return (L >= 1 && L <= f.darssoni) ? f.dars[L].guruh[slot].fan : 0;
}

// True when the previous cell's half holds a lesson of subject `taqiq` in one of its occupied slots.
inline bool neighbourForbidden(const LessonFacts& f, const sinfsoattype& pv, Xafta h, int32_t taqiq) {
    if (taqiq == 0) return false;
    const int n = pv.soni(h);
    for (int s = 1; s <= n && s <= maxGuruh; ++s) {
        const int32_t M = pv.dars(h)[s];
        if (M != 0 && fanOf(f, M, s) == taqiq) return true;
    }
    return false;
}

// True when lesson L already stands in `slot` of a checked half at some period S..p of the day
// (skipping p - 1 when `skipPrev`).
inline bool alreadyInDay(const std::array<sinfsoattype, davrlar>& day, int S, int p, int slot, int32_t L,
                         bool odd, bool even, bool skipPrev) {
    for (int r = S < 1 ? 1 : S; r <= p; ++r) {
        if (skipPrev && r == p - 1) continue;
        const sinfsoattype& c = day[r];
        if (odd && c.toqsoni != 0 && c.toqdars[slot] == L) return true;
        if (even && c.juftsoni != 0 && c.juftdars[slot] == L) return true;
    }
    return false;
}

inline bool roomFree(const TrialGrids& t, const GuruhFakt& gf, int d, int p, bool odd, bool even) {
    if (gf.xonasoni == 0) return true;
    for (int i = 0; i < gf.xonasoni; ++i) {
        const soattype& c = t.xona[gf.xona[i]][d].soatlar[p];
        if ((!odd || c.toqdars == 0) && (!even || c.juftdars == 0)) return true;
    }
    return false;
}

inline bool teacherFree(const TrialGrids& t, const GuruhFakt& gf, int d, int p, bool odd, bool even) {
    const soattype& c = t.ustoz[gf.ustoz][d].soatlar[p];
    return (!odd || (c.toqish == 1 && c.toqdars == 0)) && (!even || (c.juftish == 1 && c.juftdars == 0));
}

// The common body of the three checks; `odd` and `even` name the halves to fill.
inline bool fits(const BuilderView& v, int d, int p, int k, bool odd, bool even) {
    const IshFakt& e = v.f.ish[k];
    if (!e.yaroqli) return false;
    const auto& day = v.t.sinf[e.sinf][d];
    const sinfsoattype& c = day[p];
    if (odd && (c.toqyopiq || c.toqsoni)) return false;
    if (even && (c.juftyopiq || c.juftsoni)) return false;
    const sinfsoattype* pv = p >= 2 ? &day[p - 1] : nullptr;
    if (pv) {
        // Packing: a lesson follows an occupied or closed period.
        if (odd && even) {
            if (!((pv->toqsoni && pv->juftsoni) || pv->toqyopiq || pv->juftyopiq)) return false;
        } else if (odd) {
            if (pv->toqsoni == 0 && pv->toqyopiq == 0) return false;
        } else {
            if (pv->juftsoni == 0 && pv->juftyopiq == 0) return false;
        }
    }
    const DarsFakt& df = v.f.dars[e.dars];
    for (int g = e.gBosh; g <= e.gOxir; ++g) {
        const GuruhFakt& gf = df.guruh[g];
        if (v.t.ustoz[gf.ustoz][d].uslubiykun) return false;
        if (!teacherFree(v.t, gf, d, p, odd, even)) return false;
        if (!roomFree(v.t, gf, d, p, odd, even)) return false;
    }
    if (pv) {
        const int32_t taqiq = df.guruh[e.guruh == 0 ? 1 : e.guruh].taqiqfan;
        if (odd && neighbourForbidden(v.f, *pv, toq, taqiq)) return false;
        if (even && neighbourForbidden(v.f, *pv, juft, taqiq)) return false;
    }
    const int slot = e.guruh == 0 ? 1 : e.guruh;
    const int S = v.izlashboshi[v.f.sinf[e.sinf].navbat];
    switch (df.juftlik) {
        case Juftlik::yuq:
            return !alreadyInDay(day, S, p, slot, e.dars, odd, even, false);
        case Juftlik::agar:
            return !alreadyInDay(day, S, p, slot, e.dars, odd, even, true);
        case Juftlik::ha: {
            if (!(odd && even)) return true;  // a double lesson may also take a single half alone
            if (alreadyInDay(day, S, p, slot, e.dars, true, true, false)) return false;
            if (p >= soatlar) return false;
            const sinfsoattype& nx = day[p + 1];
            if (nx.toqyopiq || nx.juftyopiq || nx.toqsoni || nx.juftsoni) return false;
            for (int g = e.gBosh; g <= e.gOxir; ++g) {
                const GuruhFakt& gf = df.guruh[g];
                if (!teacherFree(v.t, gf, d, p + 1, true, true)) return false;
                if (!roomFree(v.t, gf, d, p + 1, true, true)) return false;
            }
            return true;
        }
        case Juftlik::yuq_belgi:
            break;
    }
    return true;
}

}  // namespace feasibility_detail

inline bool toqjuftgasigadimi(const BuilderView& v, int d, int p, int k) {
    return feasibility_detail::fits(v, d, p, k, true, true);
}
inline bool toqqasigadimi(const BuilderView& v, int d, int p, int k) {
    return feasibility_detail::fits(v, d, p, k, true, false);
}
inline bool juftgasigadimi(const BuilderView& v, int d, int p, int k) {
    return feasibility_detail::fits(v, d, p, k, false, true);
}

// The half kind entry k can take at (d, p) given its remainder: both halves first when
// two or more half-hours remain, then (odd remainder only) the odd half, then the even.
inline int ishsigadimi(const BuilderView& v, int d, int p, int k) {
    const int32_t q = v.w.ruyxat[k].qolgan;
    if (q > 1 && toqjuftgasigadimi(v, d, p, k)) return kToqJuft;
    if (q % 2 == 1) {
        if (toqqasigadimi(v, d, p, k)) return kYarimToq;
        if (juftgasigadimi(v, d, p, k)) return kYarimJuft;
    }
    return 0;
}

}  // namespace zenkora
