/*
 * Scores a timetable by counting penalty events in its class and teacher grids, then weighting
 * them. countDays takes accessors for the class and teacher grids, so the accepted timetable and a
 * trial share one set of rules. Only the unplaced half-hours come from different sources: lesson
 * records for the accepted timetable, work-list remainders for a trial. jadvalnibaholash
 * recomputes each class's hardest difficulty before counting, because countDays reads it.
 * sinovnibaholash skips that step and uses what the last accepted evaluation stored.
 */
#include "engine/builder/evaluation.h"

#include <algorithm>
#include <string>

namespace zenkora {

// The unplaced counts carry half weight. With sinfQuyilmagan 3, sinfqolgan 1 and all else 0, twice
// is 3 and the result is 1.5.
double jarimaQiymati(const jarimatype& j, const PenaltyWeights& w) {
    // Twice the total is a whole number, so the halves of the unplaced counts stay exact.
    const int64_t twice = int64_t{w.sinfQuyilmagan} * j.sinfqolgan + int64_t{w.ustozQuyilmagan} * j.ustozqolgan;
    const int64_t rest = int64_t{w.sinfKunlikKam} * j.kamkunlar + int64_t{w.sinfBushJoy} * j.sinfdarcha +
                         int64_t{w.sinfChetki} * j.urinxato + int64_t{w.ustozBittaBush} * j.ustozdarcha +
                         int64_t{w.ustozKetmaKetBush} * j.ketmaket + int64_t{w.ustozBittaDars} * j.bittadars +
                         int64_t{w.ustozBinoUtish} * j.binolar + int64_t{w.gigiyena17} * j.gigiyena17 +
                         int64_t{w.gigiyena89} * j.gigiyena89 + int64_t{w.murakkabChegara} * j.chegaralar;
    return static_cast<double>(twice + 2 * rest) / 2.0;
}

void murakkabliklarniHisoblash(School& s, const LessonFacts& f) {
    // Takes the maximum group difficulty over every lesson of the class; a class with no lessons
    // gets 0.
    for (int c = 1; c <= f.sinfsoni; ++c) {
        int32_t m = 0;
        for (const int32_t* it = f.sinfDarslari.begin(c); it != f.sinfDarslari.end(c); ++it) {
            const DarsFakt& df = f.dars[*it];
            for (int g = 1; g <= df.guruhsoni; ++g) m = std::max(m, df.guruh[g].murakkablik);
        }
        s.sinfdarslari[c].murakkab = static_cast<uint8_t>(m);
    }
}

namespace {

// Lesson numbers outside 1..darssoni read as difficulty 0 and no position, so an empty cell never
// matches a first or last position.
int32_t difficultyOf(const LessonFacts& f, int32_t L, int slot) {
    return (L >= 1 && L <= f.darssoni) ? f.dars[L].guruh[slot].murakkablik : 0;
}
Urin positionOf(const LessonFacts& f, int32_t L, int slot) {
    return (L >= 1 && L <= f.darssoni) ? f.dars[L].guruh[slot].urni : Urin::yuq_belgi;
}
// Clamping keeps a stored slot count from indexing past the group arrays.
int slotsOf(int32_t n) { return std::clamp<int32_t>(n, 0, maxGuruh); }

// First slot of the odd half (or of the even half, lesson differing from the odd slot) whose
// lesson satisfies `test`.
template <class Test>
bool oddHas(const sinfsoattype& c, Test test) {
    for (int s = 1; s <= slotsOf(c.toqsoni); ++s)
        if (c.toqdars[s] != 0 && test(c.toqdars[s], s)) return true;
    return false;
}
// A slot whose even lesson equals its odd lesson is skipped, so a lesson held in both weeks is not
// counted again here.
template <class Test>
bool evenHas(const sinfsoattype& c, int n, Test test) {
    for (int s = 1; s <= slotsOf(n); ++s)
        if (c.juftdars[s] != 0 && test(c.juftdars[s], s) && c.juftdars[s] != c.toqdars[s]) return true;
    return false;
}

// A closed half is full; an open half with no slots is not; otherwise every slot must hold a
// lesson.
bool halfFull(const sinfsoattype& c, Xafta h) {
    if (c.yopiq(h)) return true;
    const int n = slotsOf(c.soni(h));
    if (n == 0) return false;
    for (int s = 1; s <= n; ++s)
        if (c.dars(h)[s] == 0) return false;
    return true;
}

template <class ClassGrid, class TeacherGrid>
void countDays(const School& s, const LessonFacts& f, int ishkuni, ClassGrid classGrid, TeacherGrid teacherGrid,
               jarimatype& j) {
    for (int c = 1; c <= f.sinfsoni; ++c) {
        const SinfJadval& G = classGrid(c);
        const int32_t hardest = s.sinfdarslari[c].murakkab;
        auto isHardest = [&](int32_t M, int slot) { return difficultyOf(f, M, slot) == hardest; };
        auto isFirst = [&](int32_t M, int slot) { return positionOf(f, M, slot) == Urin::birinchi; };
        auto isLast = [&](int32_t M, int slot) { return positionOf(f, M, slot) == Urin::oxirgi; };
        auto edgeTest = [&](const sinfsoattype& x) {
            if (oddHas(x, isHardest)) ++j.chegaralar;
            if (evenHas(x, x.juftsoni, isHardest)) ++j.chegaralar;
        };
        for (int d = 1; d <= ishKunlari; ++d) {
            // no and ne count occupied periods per half, r counts periods not full in both halves
            // since the last occupied one, and l is that last occupied period.
            int no = 0, ne = 0, r = 0, l = 0;
            for (int p = 1; p <= soatlar; ++p) {
                const sinfsoattype& x = G[d][p];
                if (x.toqsoni != 0 || x.juftsoni != 0) {
                    // Pending periods are added only when an occupied period follows, so periods
                    // after the day's last lesson are never counted. For occupied 1, empty 2,
                    // occupied 3, r is 1 at period 3.
                    j.sinfdarcha += r;
                    r = 0;
                    // A "last"-position lesson in the previous occupied cell is a fault once
                    // another lesson follows it.
                    if (l != 0) {
                        const sinfsoattype& last = G[d][l];
                        if (last.toqsoni > 0 && oddHas(last, isLast)) ++j.urinxato;
                        if (x.juftsoni > 0 && evenHas(last, last.juftsoni, isLast)) ++j.urinxato;
                    }
                    l = p;
                }
                if (!(halfFull(x, toq) && halfFull(x, juft))) ++r;
                if (x.toqsoni != 0) ++no;
                if (x.juftsoni != 0) ++ne;
                // While either half has only one occupied period, the cell is tested for a day
                // starting with the hardest subject.
                if (no == 1 || ne == 1) edgeTest(x);
                if (no > 1 && oddHas(x, isFirst)) ++j.urinxato;
                if (ne > 1 && evenHas(x, x.juftsoni, isFirst)) ++j.urinxato;
            }
            // The day's last occupied cell is tested for a day ending with the hardest subject.
            if (l != 0) edgeTest(G[d][l]);
            const int minimum = f.sinf[c].kunlikmin;
            // A day counts once even if both halves are below the minimum.
            if (no < minimum || ne < minimum) ++j.kamkunlar;
        }
    }

    auto building = [&](int r) { return (r >= 1 && r <= f.xonasoni) ? int{s.xonabaza[r].bino} : 0; };
    for (int u = 1; u <= f.ustozsoni; ++u) {
        const HaftaJadval& G = teacherGrid(u);
        for (int d = 1; d <= ishKunlari; ++d) {
            int no = 0, ne = 0, r = 0, l = 0, bo = 0, be = 0;
            for (int p = 1; p <= soatlar; ++p) {
                const soattype& x = G[d].soatlar[p];
                const bool odd = x.toqdars != 0, even = x.juftdars != 0;
                // Free working periods add to the gaps only between two lessons, because l is 0
                // before the first lesson. With lessons at 1 and 4 and free working periods at 2
                // and 3, both ustozdarcha and ketmaket gain 2.
                if (odd || even) {
                    if (l != 0) {
                        j.ustozdarcha += r;
                        if (r > 1) j.ketmaket += r;
                    }
                    r = 0;
                    l = p;
                }
                if ((x.toqish == 1 && !odd) || (x.juftish == 1 && !even)) ++r;
                if (odd) {
                    ++no;
                    // Rooms outside 1..xonasoni map to building 0. Such a room resets bo to 0, so
                    // the next change of building after it is not counted.
                    if (bo != 0 && x.toqxona != 0 && building(x.toqxona) != bo) ++j.binolar;
                    if (x.toqxona != 0) bo = building(x.toqxona);
                }
                // Even lessons are counted only at periods with no odd lesson.
                if (even && !odd) {
                    ++ne;
                    if (be != 0 && x.juftxona != 0 && building(x.juftxona) != be) ++j.binolar;
                    if (x.juftxona != 0) be = building(x.juftxona);
                }
            }
            if (no == 1 || ne == 1) ++j.bittadars;
        }
    }

    // Only the first ishkuni days, clamped to 0..ishKunlari, take part in the day loads.
    const int days = std::clamp(ishkuni, 0, ishKunlari);
    for (int c = 1; c <= f.sinfsoni; ++c) {
        const SinfJadval& G = classGrid(c);
        // Day loads are full integers: in 8 bits three hard subjects in a day wrapped
        // round to a light day and moved the heaviest day elsewhere.
        std::array<std::array<int32_t, 2>, ishKunlari + 1> load{};
        for (int d = 1; d <= days; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                const sinfsoattype& x = G[d][p];
                // Each half adds only the difficulty of its first filled slot.
                for (Xafta h : {toq, juft}) {
                    for (int sl = 1; sl <= slotsOf(x.soni(h)); ++sl) {
                        const int32_t M = x.dars(h)[sl];
                        if (M == 0) continue;
                        load[d][h - 1] += difficultyOf(f, M, sl);
                        break;
                    }
                }
            }
        const bool g89 = f.sinf[c].sinf89;
        int best = 0, day = 0;
        for (int d = 1; d <= days; ++d) {
            // On equal load, a late day (after day 4, or after day 5 for grades 8-9) takes over
            // unless day 1 holds the maximum. With load 6 on days 2 and 5 in grade 7, day 5 wins
            // and gigiyena17 is counted.
            const bool late = g89 ? d > 5 : d > 4;
            for (int h = 0; h < 2; ++h) {
                const int v = load[d][h];
                if (v > best || (v == best && late && day != 1)) {
                    best = v;
                    day = d;
                }
            }
        }
        // A zero maximum can still select a late day through the tie rule, so a day with no load
        // is skipped here.
        if (day == 0 || (load[day][0] == 0 && load[day][1] == 0)) continue;
        if (g89) {
            if (day == 1 || day == 6) ++j.gigiyena89;
        } else if (day == 1 || day == 5 || day == 6) {
            ++j.gigiyena17;
        }
    }
}

}  // namespace

jarimatype jadvalnibaholash(School& s, const LessonFacts& f, const PenaltyWeights& w, int ishkuni) {
    murakkabliklarniHisoblash(s, f);
    jarimatype j;
    for (int i = 1; i <= f.darssoni; ++i) {
        const darstype& d = s.darsbaza[i];
        const DarsFakt& df = f.dars[i];
        if (df.birvaqtda) {
            // A lesson held for all groups at once counts its first group's remainder once for the
            // class and once per group for the teachers. With 4 weekly, 1 placed and 3 groups, the
            // class gains 3 and the teachers gain 9.
            const int32_t left = std::max(0, int32_t{d.haftasoat[1]} - int32_t{d.quyilgan[1]});
            j.sinfqolgan += left;
            j.ustozqolgan += left * df.guruhsoni;
        } else {
            for (int g = 1; g <= df.guruhsoni; ++g) {
                const int32_t left = std::max(0, int32_t{d.haftasoat[g]} - int32_t{d.quyilgan[g]});
                j.sinfqolgan += left;
                j.ustozqolgan += left;
            }
        }
    }
    countDays(
        s, f, ishkuni, [&](int c) -> const SinfJadval& { return s.sinfbaza[c].jadval; },
        [&](int u) -> const HaftaJadval& { return s.ustozbaza[u].jadval; }, j);
    j.qiymat = jarimaQiymati(j, w);
    return j;
}

jarimatype jadvalnibaholash(School& s, const PenaltyWeights& w) {
    LessonFacts f;
    f.build(s);
    // Builds the facts from the school and uses the school's own working-day setting.
    return jadvalnibaholash(s, f, w, s.sozlamalar.ishkuni);
}

jarimatype sinovnibaholash(const School& s, const LessonFacts& f, const TrialGrids& t, const WorkList& wl,
                           const PenaltyWeights& w, int ishkuni) {
    jarimatype j;
    for (int k = 1; k <= wl.ishsoni; ++k) {
        const ishtype& e = wl.ruyxat[k];
        j.sinfqolgan += e.qolgan;
        // Group 0 stands for every group of the lesson, so the teachers' remainder is multiplied
        // by the group count.
        j.ustozqolgan += e.guruh == 0 ? e.qolgan * f.dars[e.dars].guruhsoni : e.qolgan;
    }
    countDays(
        s, f, ishkuni, [&](int c) -> const SinfJadval& { return t.sinf[c]; },
        [&](int u) -> const HaftaJadval& { return t.ustoz[u]; }, j);
    j.qiymat = jarimaQiymati(j, w);
    return j;
}

// Odd positive counts add the separator and 5, so 7 gives "3,5". Negative values show only the
// truncated quotient.
std::string yarimSoatMatni(int32_t halfHours, char separator) {
    std::string out = std::to_string(halfHours / 2);
    if (halfHours > 0 && halfHours % 2 == 1) {
        out += separator;
        out += '5';
    }
    return out;
}

}  // namespace zenkora
