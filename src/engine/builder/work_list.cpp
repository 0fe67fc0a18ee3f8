/*
 * Prepares the starting state of each construction. darslarniuzlashtirish sets each entry's
 * remainder to its lesson's required minus placed half-hours. suxlarniuzlashtirish copies the
 * locked cells of the accepted class, teacher and room grids into the trial grids and clears the
 * rest. Each cleared class half goes back to its entry, and remainders are floored at 0 only at
 * the end. ustozHisoblagichlari counts each teacher's free periods in the shift windows and the
 * half-hours still to place, so it needs both earlier steps.
 */
#include "engine/builder/work_list.h"

#include <algorithm>

namespace zenkora {

void darslarniuzlashtirish(School& s, const LessonFacts& f, WorkList& w) {
    w.ishsoni = f.ishsoni;
    w.ruyxat.resize(f.ishsoni + 1);
    w.ruyxat[0] = ishtype{};
    for (int k = 1; k <= f.ishsoni; ++k) {
        const IshFakt& e = f.ish[k];
        const darstype& d = s.darsbaza[e.dars];
        // A whole-lesson entry takes the hours of group 1.
        const int g = e.guruh == 0 ? 1 : e.guruh;
        // Kept signed here: the reset adds the unlocked halves back before the floor at 0,
        // so a lesson whose hours were lowered below what is placed ends at its true remainder.
        w.ruyxat[k] = ishtype{e.dars, e.guruh, int32_t{d.haftasoat[g]} - int32_t{d.quyilgan[g]}, 0};
    }
    // Each lesson record learns the number of its first entry.
    for (int i = 1; i <= f.darssoni; ++i) s.darsbaza[i].birinchiish = f.birinchiish[i];
}

namespace {

// The entry standing for slot k of lesson L, or 0 when the slot does not belong to it.
int32_t entryOfSlot(const LessonFacts& f, int32_t L, int k) {
    // A simultaneous lesson has one entry for all its groups. Otherwise group k maps to the first
    // entry + k - 1, so first entry 7 and group 2 give 8.
    if (L < 1 || L > f.darssoni) return 0;
    const DarsFakt& df = f.dars[L];
    if (df.birvaqtda) return f.birinchiish[L];
    if (k > df.guruhsoni) return 0;
    return f.birinchiish[L] + k - 1;
}

void resetClassHalf(const LessonFacts& f, const sinfsoattype& a, sinfsoattype& t, Xafta h, WorkList& w) {
    const int32_t F = a.dars(h)[1];
    // The half's first slot decides whether it holds a whole lesson. Then only slot 1 gives a half
    // back, so three simultaneous groups return one half-hour, not three.
    const bool fWhole = F >= 1 && F <= f.darssoni && f.dars[F].birvaqtda;
    bool any = false;
    for (int k = 1; k <= maxGuruh; ++k) {
        t.qulf(h)[k] = a.qulf(h)[k];
        if (a.qulf(h)[k]) {
            t.dars(h)[k] = a.dars(h)[k];
            t.xona(h)[k] = a.xona(h)[k];
            // This tracks whether any locked slot still holds a lesson.
            any = any || t.dars(h)[k] != 0;
            continue;
        }
        t.dars(h)[k] = 0;
        t.xona(h)[k] = 0;
        const int32_t L = a.dars(h)[k];
        if (L > 0 && ((fWhole && k == 1) || !fWhole)) {
            const int32_t e = entryOfSlot(f, L, k);
            if (e >= 1 && e <= w.ishsoni) ++w.ruyxat[e].qolgan;
        }
    }
    // The group count survives only when a locked lesson remains. Otherwise the half reads as
    // empty.
    t.soni(h) = any ? a.soni(h) : 0;
}

}  // namespace

void suxlarniuzlashtirish(const School& s, const LessonFacts& f, const BuilderParams& prm, WorkList& w,
                          TrialGrids& t) {
    // The grids are resized only when the counts have changed.
    if (static_cast<int>(t.sinf.size()) != f.sinfsoni + 1 || static_cast<int>(t.ustoz.size()) != f.ustozsoni + 1 ||
        static_cast<int>(t.xona.size()) != f.xonasoni + 1)
        t.resize(f.sinfsoni, f.ustozsoni, f.xonasoni);

    for (int c = 1; c <= f.sinfsoni; ++c) {
        const SinfJadval& A = s.sinfbaza[c].jadval;
        SinfJadval& T = t.sinf[c];
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                const sinfsoattype& a = A[d][p];
                sinfsoattype& x = T[d][p];
                x.toqyopiq = a.toqyopiq;
                x.juftyopiq = a.juftyopiq;
                resetClassHalf(f, a, x, toq, w);
                resetClassHalf(f, a, x, juft, w);
            }
    }

    for (int u = 1; u <= f.ustozsoni; ++u) {
        const HaftaJadval& A = s.ustozbaza[u].jadval;
        HaftaJadval& T = t.ustoz[u];
        for (int d = 1; d <= ishKunlari; ++d) {
            T[d].uslubiykun = A[d].uslubiykun;
            // Days past the working days keep their locked cells but get no working half, so
            // nothing new can be placed there.
            const bool working = d <= prm.ishkuni;
            for (int p = 1; p <= soatlar; ++p) {
                const soattype& a = A[d].soatlar[p];
                soattype& x = T[d].soatlar[p];
                for (Xafta h : {toq, juft}) {
                    x.ish(h) = working ? a.ish(h) : 0;
                    x.qulf(h) = a.qulf(h);
                    const bool locked = a.qulf(h) != 0;
                    x.dars(h) = locked ? a.dars(h) : 0;
                    x.guruh(h) = locked ? a.guruh(h) : 0;
                    x.xona(h) = locked ? a.xona(h) : 0;
                }
            }
        }
    }

    // Room cells have no work flag, so only their locked contents are kept.
    for (int r = 1; r <= f.xonasoni; ++r) {
        const HaftaJadval& A = s.xonabaza[r].jadval;
        HaftaJadval& T = t.xona[r];
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                const soattype& a = A[d].soatlar[p];
                soattype& x = T[d].soatlar[p];
                for (Xafta h : {toq, juft}) {
                    x.qulf(h) = a.qulf(h);
                    const bool locked = a.qulf(h) != 0;
                    x.dars(h) = locked ? a.dars(h) : 0;
                    x.guruh(h) = locked ? a.guruh(h) : 0;
                    x.xona(h) = locked ? a.xona(h) : 0;
                }
            }
    }

    // The floor comes last, after every unlocked half has been added back.
    for (int k = 1; k <= w.ishsoni; ++k) w.ruyxat[k].qolgan = std::max<int32_t>(0, w.ruyxat[k].qolgan);
}

void ustozHisoblagichlari(School& s, const LessonFacts& f, const BuilderParams& prm, const WorkList& w,
                          const TrialGrids& t, std::vector<UstozHisob>& out) {
    out.assign(f.ustozsoni + 1, UstozHisob{});
    const int N = prm.navbatdarslar;
    // Shift 1 counts every period before S + N. Other shifts count only S..S + N - 1, so S = 7 and
    // N = 6 cover periods 7..12.
    auto inWindow = [&](int sh, int p) {
        const int S = prm.izlashboshi[sh];
        return sh == 1 ? p < S + N : (S <= p && p < S + N);
    };
    for (int u = 1; u <= f.ustozsoni; ++u) {
        UstozHisob& h = out[u];
        for (int d = 1; d <= prm.ishkuni && d <= ishKunlari; ++d) {
            // Methodical days are skipped entirely.
            if (s.ustozbaza[u].jadval[d].uslubiykun) continue;
            for (int p = 1; p <= soatlar; ++p) {
                const soattype& c = t.ustoz[u][d].soatlar[p];
                const bool freeOdd = c.toqish == 1 && c.toqdars == 0;
                const bool freeEven = c.juftish == 1 && c.juftdars == 0;
                for (int sh = 1; sh <= 3; ++sh) {
                    if (!inWindow(sh, p)) continue;
                    // A period free in both halves counts as a full gap. A period free in one half
                    // counts as a half gap.
                    if (freeOdd && freeEven) ++h.tuliqbush[sh];
                    else if (freeOdd != freeEven) ++h.yarimbush[sh];
                }
            }
        }
    }
    for (int k = 1; k <= w.ishsoni; ++k) {
        const IshFakt& e = f.ish[k];
        const int32_t q = w.ruyxat[k].qolgan;
        // Entries without a class, or with nothing left, add nothing.
        if (e.sinf == 0 || q == 0) continue;
        const int sh = f.sinf[e.sinf].navbat;
        for (int g = e.gBosh; g <= e.gOxir; ++g) {
            const int32_t u = f.dars[e.dars].guruh[g].ustoz;
            if (u == 0) continue;
            // An even remainder adds q / 2 full periods, while an odd one adds a single half, so q
            // = 5 adds one to yarimdars and nothing to tuliqdars. The shift is taken from the
            // entry's class.
            if (q % 2 == 0) out[u].tuliqdars[sh] += q / 2;
            else ++out[u].yarimdars[sh];
        }
    }
    for (int u = 1; u <= f.ustozsoni; ++u) {
        // The counters are also stored in the accepted teacher records.
        ustoztype& r = s.ustozbaza[u];
        r.tuliqbush = out[u].tuliqbush;
        r.yarimbush = out[u].yarimbush;
        r.tuliqdars = out[u].tuliqdars;
        r.yarimdars = out[u].yarimdars;
    }
}

}  // namespace zenkora
