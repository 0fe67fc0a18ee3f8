// Whole constructions: the fast form against the plain one, complete timetables found
// again, locks kept, commits consistent, same seeds repeating and ties drawn fairly.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "builder_fixture.h"
#include "engine/builder/timetable_builder.h"
#include "engine/grid/invariants.h"
#include "engine/grid/placement.h"
#include "engine/samples/school_generator.h"

namespace zenkora {
namespace {

using test::BGuruh;
using test::BuilderMaktab;
using test::ikkala;

struct Recorder : ConstructionObserver {
    struct Pass {
        int d, p;
        int32_t chosen;
        std::vector<nomzodtype> candidates;
        bool operator==(const Pass&) const = default;
    };
    std::vector<Pass> passes;
    void pass(int d, int p, const nomzodtype* b, const nomzodtype* e, int32_t chosen) override {
        passes.push_back({d, p, chosen, std::vector<nomzodtype>(b, e)});
    }
};

// A hand-made school that exercises every rule the cost and the checks read: pairing
// words, positions, separately placed groups, rooms, forbidden neighbours, gap-tolerant
// and methodical-day teachers, a locked placement and a teacher whose free periods
// just cover his lessons (the bottleneck bonus).
BuilderMaktab richSchool() {
    BuilderMaktab s;
    const int c1 = s.sinf("5-A", 1, 6, 3, 6), c2 = s.sinf("9-B", 1, 6, 3, 6), c3 = s.sinf("7-V", 2, 7, 2, 6);
    std::vector<int> t;
    for (const char* n : {"Aliyev", "Boboyev", "Valiyev", "Gofurov", "Dadayev", "Ergashev", "Jurayev", "Zokirov"})
        t.push_back(s.ustoz(n));
    s.ustozbaza[t[1]].bushjoy = 1;
    s.ustozbaza[t[2]].jadval[3].uslubiykun = 1;
    // Teacher 8 works only periods 1-2 of Monday and Tuesday: 4 free periods for 4 to teach.
    for (int d = 1; d <= 6; ++d)
        for (int p = 1; p <= 14; ++p) {
            const bool on = d <= 2 && p <= 2;
            s.ustozbaza[t[7]].jadval[d].soatlar[p].toqish = on;
            s.ustozbaza[t[7]].jadval[d].soatlar[p].juftish = on;
        }
    const int r1 = s.xona("101", 1), r2 = s.xona("102", 1), r3 = s.xona("201", 2);
    const int math = s.fan("Algebra", 9), lang = s.fan("Ona tili", 6), hist = s.fan("Tarix", 4),
              art = s.fan("Rasm", 1), pe = s.fan("Jismoniy", 2), eng = s.fan("Ingliz", 5);
    for (int c : {c1, c2, c3}) {
        s.dars(c, {{t[0], math, {r1, r2}, 0, "Birinchi"}}, 6, "Yo'q");
        s.dars(c, {{t[1], lang, {r2}}}, 4, "Agar");
        s.dars(c, {{t[2], hist, {r3}, math}}, 3);
        s.dars(c, {{t[3], art, {}, 0, "Oxirgi"}}, 2, "Ha");
        s.dars(c, {{t[4], eng, {r1}}, {t[5], eng, {r3}}}, 4, "-", false);
        s.dars(c, {{t[6], pe}, {t[4], pe}}, 3, "Yo'q", true);
    }
    s.dars(c1, {{t[7], lang}}, 4);
    s.dars(c2, {{t[7], hist}}, 4, "Ha");
    s.quy(1, 0, 2, 1, ikkala, r1, true);
    s.sozlamalar.navbatboshi1 = 1;
    return s;
}

// Alike classes crowded onto few teachers and rooms, so that one placement takes periods
// from entries of other classes and the cheapest candidates tie across classes: rooms with
// an alternative and without one, double lessons, separately placed groups sharing a room,
// odd remainders (half placements), a closed half in mid-day and a locked placement.
BuilderMaktab crowdedSchool() {
    BuilderMaktab s;
    std::vector<int> c;
    for (const char* n : {"5-A", "5-B", "6-A", "6-B"}) c.push_back(s.sinf(n, 1, 5, 2, 5));
    std::vector<int> t;
    for (const char* n : {"Aliyev", "Boboyev", "Valiyev", "Gofurov", "Dadayev"}) t.push_back(s.ustoz(n));
    const int r1 = s.xona("101"), r2 = s.xona("102"), gym = s.xona("Zal");
    const int math = s.fan("Algebra", 9), lang = s.fan("Ona tili", 6), pe = s.fan("Jismoniy", 2),
              art = s.fan("Rasm", 1);
    for (int ci : c) {
        s.dars(ci, {{t[0], math, {r1, r2}}}, 5, "Yo'q");
        s.dars(ci, {{t[1], lang, {r1}}}, 4, "Ha");
        s.dars(ci, {{t[2], pe, {gym}}, {t[3], pe, {gym}}}, 3, "-", false);
        s.dars(ci, {{t[4], art}, {t[2], art}}, 3, "Agar");
    }
    s.sinfbaza[c[1]].jadval[2][3].toqyopiq = 1;
    s.quy(1, 0, 1, 2, ikkala, r1, true);
    return s;
}

// Two alike double lessons of two classes want room 101 on Monday's first two periods; the
// second class may also use room 102, which a locked lesson holds in period 2. Whichever
// class takes 101 first leaves the other no room for its second period.
BuilderMaktab doublesAfterOneRoom() {
    BuilderMaktab s;
    const int a = s.sinf("5-A", 1, 2), b = s.sinf("5-B", 1, 2), c = s.sinf("6-A", 1, 2);
    const int r1 = s.xona("101"), r2 = s.xona("102");
    const int lang = s.fan("Ona tili", 6), art = s.fan("Rasm", 1);
    s.dars(a, {{s.ustoz("Aliyev"), lang, {r1}}}, 4, "Ha");
    s.dars(b, {{s.ustoz("Boboyev"), lang, {r1, r2}}}, 4, "Ha");
    const int locked = s.dars(c, {{s.ustoz("Valiyev"), art, {r2}}}, 2);
    s.quy(locked, 0, 1, 2, ikkala, r2, true);
    return s;
}

// The work list without the candidate positions, which only the plain form keeps.
std::vector<int32_t> remainders(const WorkList& w) {
    std::vector<int32_t> q;
    for (int k = 1; k <= w.ishsoni; ++k) q.push_back(w.ruyxat[k].qolgan);
    return q;
}

void expectSameConstructions(School base, int constructions, uint64_t seed) {
    School a = base, b = base;
    const BuilderParams prm = BuilderParams::fromSchool(base);
    TimetableBuilder fast(a, PenaltyWeights{}, prm, std::make_unique<SeededRandom>(seed), ConstructionPath::fast);
    TimetableBuilder plain(b, PenaltyWeights{}, prm, std::make_unique<SeededRandom>(seed), ConstructionPath::plain);
    // Watching the passes must not change what the fast form chooses.
    School c = base;
    TimetableBuilder unwatched(c, PenaltyWeights{}, prm, std::make_unique<SeededRandom>(seed), ConstructionPath::fast);
    Recorder rf, rp;
    fast.setObserver(&rf);
    plain.setObserver(&rp);
    for (int i = 0; i < constructions; ++i) {
        SCOPED_TRACE(i);
        fast.construct();
        plain.construct();
        unwatched.construct();
        EXPECT_EQ(unwatched.trial(), plain.trial());
        EXPECT_EQ(unwatched.lastStats().nomzodlar, plain.lastStats().nomzodlar);
        ASSERT_EQ(rf.passes.size(), rp.passes.size());
        for (size_t j = 0; j < rf.passes.size(); ++j) ASSERT_EQ(rf.passes[j], rp.passes[j]) << "pass " << j;
        EXPECT_EQ(fast.trial(), plain.trial());
        EXPECT_EQ(remainders(fast.workList()), remainders(plain.workList()));
        EXPECT_EQ(fast.sinovjarima(), plain.sinovjarima());
        EXPECT_EQ(fast.lastStats().nomzodlar, plain.lastStats().nomzodlar);
        rf.passes.clear();
        rp.passes.clear();
    }
}

TEST(BuilderConstruction, FastFormChoosesTheSameCandidatesWithTheSameCostsAsThePlainForm) {
    {
        SCOPED_TRACE("hand-made school");
        BuilderMaktab s = richSchool();
        TimetableBuilder probe(s, PenaltyWeights{}, BuilderParams::fromSchool(s));
        const UstozHisob& h = probe.teacherCounters()[8];
        ASSERT_EQ(h.tuliqbush[1], h.tuliqdars[1]);  // the bottleneck bonus takes part
        for (uint64_t seed : {1, 2, 3}) expectSameConstructions(s, 3, seed);
    }
    {
        SCOPED_TRACE("classes crowded onto few teachers and rooms");
        for (uint64_t seed : {1, 2, 3, 4, 5, 6}) expectSameConstructions(crowdedSchool(), 3, seed);
    }
    {
        SCOPED_TRACE("double lessons after one room");
        for (uint64_t seed : {1, 2, 3, 4}) expectSameConstructions(doublesAfterOneRoom(), 1, seed);
    }
    {
        SCOPED_TRACE("small generated school");
        expectSameConstructions(makeSmallSchoolWithTimetable(), 3, 7);
    }
    {
        SCOPED_TRACE("mid-size generated school");
        expectSameConstructions(makeMidSizeSchool(), 1, 11);
    }

}

// Constructions start where the accepted timetable's locks and the working times leave
// them; changed between two constructions, the next one starts from the changed school.
TEST(BuilderConstruction, FastFormFollowsAStartChangedBetweenConstructions) {
    School a = makeSmallSchoolWithTimetable(), b = a;
    const BuilderParams prm = BuilderParams::fromSchool(a);
    TimetableBuilder fast(a, PenaltyWeights{}, prm, std::make_unique<SeededRandom>(3), ConstructionPath::fast);
    TimetableBuilder plain(b, PenaltyWeights{}, prm, std::make_unique<SeededRandom>(3), ConstructionPath::plain);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        fast.construct();
        plain.construct();
        EXPECT_EQ(fast.trial(), plain.trial());
        EXPECT_EQ(remainders(fast.workList()), remainders(plain.workList()));
        // The first teacher no longer works the first periods of a day, a day more each time.
        for (School* s : {&a, &b})
            for (int p = 1; p <= 3; ++p) {
                soattype& cell = s->ustozbaza[1].jadval[i + 1].soatlar[p];
                cell.toqish = cell.juftish = 0;
            }
    }
}

std::vector<std::tuple<int, int, int, int, int32_t>> lockedCells(const School& s) {
    std::vector<std::tuple<int, int, int, int, int32_t>> out;
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int d = 1; d <= 6; ++d)
            for (int p = 1; p <= 14; ++p)
                for (Xafta h : {toq, juft})
                    for (int k = 1; k <= 3; ++k)
                        if (s.sinfbaza[c].jadval[d][p].qulf(h)[k])
                            out.emplace_back(c, d, p, h * 4 + k, s.sinfbaza[c].jadval[d][p].dars(h)[k]);
    return out;
}

TEST(BuilderConstruction, FindsACompleteTimetableAgainKeepingLocksAndConsistency) {
    School s = makeSmallSchoolWithTimetable();
    const auto locks = lockedCells(s);
    ASSERT_FALSE(locks.empty());
    // Take out every unlocked placement.
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int d = 1; d <= 6; ++d)
            for (int p = 1; p <= 14; ++p)
                for (Xafta h : {toq, juft})
                    for (int k = 1; k <= 3; ++k) {
                        const sinfsoattype& cell = s.sinfbaza[c].jadval[d][p];
                        if (cell.dars(h)[k] != 0 && !cell.qulf(h)[k]) darsniuchirish(s, cell.dars(h)[k], k, d, p, h);
                    }
    ASSERT_TRUE(invariantBuzilishlari(s).empty());
    s.uzgardi = 0;

    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(3));
    ASSERT_GT(b.qabuljarima().sinfqolgan, 0);
    int commits = 0;
    for (int i = 0; i < 300 && b.qabuljarima().sinfqolgan > 0; ++i) {
        const TickResult r = b.tick(SearchMode::avtomat);
        if (!r.qabulQilindi) continue;
        ++commits;
        EXPECT_EQ(invariantBuzilishlari(s), std::vector<std::string>{});
        EXPECT_EQ(lockedCells(s), locks);
    }
    EXPECT_GT(commits, 0);
    EXPECT_EQ(b.qabuljarima().sinfqolgan, 0);
    EXPECT_EQ(b.qabuljarima().ustozqolgan, 0);
    EXPECT_EQ(s.uzgardi, 1);
}

// The sample school (examples/maktab.kvt is this school) can be timetabled in full: a few
// constructions place every half-hour of every class and teacher, and a commit keeps the
// locks and the grids consistent.
TEST(BuilderConstruction, CompletesTheMidSizeSchoolWithinAFewConstructions) {
    School s = makeMidSizeSchool(Edition::uz, 1);
    const auto locks = lockedCells(s);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    int constructions = 0;
    do {
        b.construct();
        ++constructions;
    } while (constructions < 40 && (b.sinovjarima().sinfqolgan != 0 || b.sinovjarima().ustozqolgan != 0));
    ASSERT_EQ(b.sinovjarima().sinfqolgan, 0) << "after " << constructions << " constructions";
    EXPECT_EQ(b.sinovjarima().ustozqolgan, 0);
    b.commit();
    EXPECT_EQ(b.qabuljarima().sinfqolgan, 0);
    for (int L = 1; L <= s.darssoni; ++L)
        for (int g = 1; g <= s.darsbaza[L].guruhsoni; ++g)
            EXPECT_EQ(s.darsbaza[L].quyilgan[g], s.darsbaza[L].haftasoat[g]) << "lesson " << L;
    EXPECT_EQ(lockedCells(s), locks);
    EXPECT_EQ(invariantBuzilishlari(s), std::vector<std::string>{});
}

TEST(BuilderConstruction, CommitLeavesTheAcceptedScoreEqualToTheTrialScore) {
    School s = makeMidSizeSchool();
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(5));
    const jarimatype trial = b.construct();
    b.commit();
    EXPECT_EQ(b.qabuljarima(), trial);
    EXPECT_EQ(invariantBuzilishlari(s), std::vector<std::string>{});
}

TEST(BuilderConstruction, TheSameSeedGivesAnIdenticalTrial) {
    School s1 = makeMidSizeSchool(), s2 = makeMidSizeSchool();
    TimetableBuilder a(s1, PenaltyWeights{}, BuilderParams::fromSchool(s1), std::make_unique<SeededRandom>(42));
    TimetableBuilder b(s2, PenaltyWeights{}, BuilderParams::fromSchool(s2), std::make_unique<SeededRandom>(42));
    for (int i = 0; i < 2; ++i) {
        a.construct();
        b.construct();
        EXPECT_EQ(a.trial(), b.trial());
        EXPECT_EQ(a.workList(), b.workList());
        EXPECT_EQ(a.sinovjarima(), b.sinovjarima());
    }
}

// Answers every draw with a fixed choice and remembers how many were offered.
struct FixedChoice : RandomSource {
    uint32_t pick;
    std::vector<uint32_t>* offered;
    FixedChoice(uint32_t p, std::vector<uint32_t>* o) : pick(p), offered(o) {}
    uint32_t below(uint32_t n) override {
        offered->push_back(n);
        return pick % n;
    }
};

// Two lessons alike in every respect that both fit Monday's only period.
struct TwinSchool {
    BuilderMaktab s;
    int A = 0, B = 0, c = 0;
    TwinSchool() {
        c = s.sinf("5-A", 1, 1);
        const int f = s.fan("Rasm", 1);
        A = s.dars(c, {{s.ustoz("Aliyev"), f}}, 2);
        B = s.dars(c, {{s.ustoz("Boboyev"), f}}, 2);
    }
    int mondayLesson(const TimetableBuilder& b) const { return b.trial().sinf[c][1][1].toqdars[1]; }
};

TEST(BuilderConstruction, TiesAreDrawnByTheInjectedSource) {
    for (uint32_t pick : {0u, 1u}) {
        TwinSchool z;
        std::vector<uint32_t> offered;
        TimetableBuilder b(z.s, PenaltyWeights{}, BuilderParams::fromSchool(z.s),
                           std::make_unique<FixedChoice>(pick, &offered));
        b.construct();
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered.front(), 2u);
        EXPECT_EQ(z.mondayLesson(b), pick == 0 ? z.A : z.B);
    }
}

TEST(BuilderConstruction, TiesAreDrawnUniformly) {
    TwinSchool z;
    TimetableBuilder b(z.s, PenaltyWeights{}, BuilderParams::fromSchool(z.s), std::make_unique<SeededRandom>(9));
    const int n = 4000;
    int first = 0;
    for (int i = 0; i < n; ++i) {
        b.construct();
        first += z.mondayLesson(b) == z.A;
    }
    // Binomial(4000, 1/2): standard deviation about 32; allow well over four of them.
    EXPECT_NEAR(first, n / 2, 150);
}

TEST(BuilderConstruction, DoubleLessonWithTooFewHalfHoursStaysSingle) {
    for (int hours : {2, 3, 4}) {
        SCOPED_TRACE(hours);
        BuilderMaktab s;
        const int c = s.sinf("5-A", 1, 7);
        const int L = s.dars(c, {{s.ustoz("Aliyev"), s.fan("Rasm", 1)}}, hours, "Ha");
        TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
        b.construct();
        int halves = 0;
        for (int d = 1; d <= 6; ++d)
            for (int p = 1; p <= 14; ++p) {
                const sinfsoattype& x = b.trial().sinf[c][d][p];
                halves += (x.toqdars[1] == L) + (x.juftdars[1] == L);
            }
        EXPECT_EQ(halves, hours);
        EXPECT_EQ(b.workList().ruyxat[1].qolgan, 0);
        b.commit();
        EXPECT_EQ(s.darsbaza[L].quyilgan[1], hours);
        EXPECT_EQ(invariantBuzilishlari(s), std::vector<std::string>{});
    }
}

TEST(BuilderConstruction, SearchModesOnABetterTrial) {
    TwinSchool z;
    const uint8_t placedBefore = z.s.darsbaza[z.A].quyilgan[1];
    {
        TimetableBuilder b(z.s, PenaltyWeights{}, BuilderParams::fromSchool(z.s), std::make_unique<SeededRandom>(1));
        const TickResult r = b.tick(SearchMode::yaxshirogi);
        EXPECT_TRUE(r.yaxshiroq);
        EXPECT_TRUE(r.toxtadi);
        EXPECT_FALSE(r.qabulQilindi);
        const TickResult other = b.tick(SearchMode::boshqa);
        EXPECT_TRUE(other.yaxshiroq);
        EXPECT_FALSE(other.toxtadi || other.qabulQilindi);
        EXPECT_EQ(z.s.darsbaza[z.A].quyilgan[1], placedBefore);
        EXPECT_EQ(z.s.uzgardi, 0);
    }
    TimetableBuilder b(z.s, PenaltyWeights{}, BuilderParams::fromSchool(z.s), std::make_unique<SeededRandom>(1));
    const TickResult r = b.tick(SearchMode::avtomat);
    EXPECT_TRUE(r.qabulQilindi);
    EXPECT_EQ(z.s.uzgardi, 1);
    EXPECT_EQ(b.qabuljarima(), b.sinovjarima());
    EXPECT_FALSE(b.tick(SearchMode::avtomat).yaxshiroq);  // nothing better than itself
}

}  // namespace
}  // namespace zenkora
