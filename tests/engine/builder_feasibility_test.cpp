// Which half kinds a work entry may take at a slot of the trial timetable.
#include <gtest/gtest.h>

#include "builder_fixture.h"
#include "engine/builder/trial_placement.h"

namespace zenkora {
namespace {

using test::BGuruh;
using test::BuilderMaktab;
using test::faqatJuft;
using test::faqatToq;
using test::ikkala;
using test::Sinov;

struct Answers {
    bool both, odd, even;
    bool operator==(const Answers&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Answers& a) {
    return os << "{both " << a.both << ", odd " << a.odd << ", even " << a.even << "}";
}

// Asks the three checks for entry k at day d, period p on a fresh view of the trial, in the order
// both halves, odd half, even half, matching the fields of Answers.
Answers ask(const Sinov& x, int d, int p, int k) {
    const BuilderView v = x.view();
    return {toqjuftgasigadimi(v, d, p, k), toqqasigadimi(v, d, p, k), juftgasigadimi(v, d, p, k)};
}

// `s` is declared first because the initializers after it call it, and members are initialised in
// declaration order.
struct Fixture {
    BuilderMaktab s;
    int t1 = s.ustoz("Aliyev"), t2 = s.ustoz("Boboyev"), t3 = s.ustoz("Valiyev");
    int f1 = s.fan("Ona tili", 3), f2 = s.fan("Rasm", 1);
};

TEST(BuilderFeasibility, PackingFollowsTheClassFirstWorkingPeriod) {
    Fixture z;
    const int c = z.s.sinf("5-A", 3, 7);  // periods 1 and 2 closed
    const int L = z.s.dars(c, {{z.t1, z.f1}}, 4);
    const int M = z.s.dars(c, {{z.t2, z.f2}}, 1);
    {
        Sinov x(z.s);
        // Period 3 is the class's first working period, so it may take a lesson with nothing
        // before it. Period 4 refuses every half because period 3 is still empty.
        EXPECT_EQ(ask(x, 1, 3, x.f.birinchiish[L]), (Answers{true, true, true}));  // previous period closed
        EXPECT_EQ(ask(x, 1, 4, x.f.birinchiish[L]), (Answers{false, false, false}));
        EXPECT_EQ(ask(x, 1, 2, x.f.birinchiish[L]), (Answers{false, false, false}));  // closed itself
    }
    // Period 3 occupied in the odd half only: both halves and the even half refuse at 4.
    z.s.quy(M, 0, 1, 3, faqatToq, 0, true);
    // This Sinov is built after the locked placement, so its trial includes it.
    Sinov x(z.s);
    EXPECT_EQ(ask(x, 1, 4, x.f.birinchiish[L]), (Answers{false, true, false}));
    // Period 1 of an open class has no packing condition.
    const int c2 = z.s.sinf("5-B");
    const int N = z.s.dars(c2, {{z.t3, z.f1}}, 2);
    Sinov y(z.s);
    EXPECT_EQ(ask(y, 2, 1, y.f.birinchiish[N]), (Answers{true, true, true}));
    // At period 2 of the open class, period 1 is empty, so every half refuses.
    EXPECT_EQ(ask(y, 2, 2, y.f.birinchiish[N]), (Answers{false, false, false}));
}

TEST(BuilderFeasibility, OnceADayLessonIsSeenAcrossHalvesOnlyByTheBothHalvesCheck) {
    Fixture z;
    const int c = z.s.sinf("5-A");
    const int L = z.s.dars(c, {{z.t1, z.f1}}, 3, "Yo'q");
    const int M = z.s.dars(c, {{z.t2, z.f2}}, 1);
    const int N = z.s.dars(c, {{z.t3, z.f2}}, 2);
    z.s.quy(L, 0, 1, 1, faqatToq, 0, true);
    z.s.quy(M, 0, 1, 1, faqatJuft, 0, true);
    Sinov x(z.s);
    const int k = x.f.birinchiish[L];
    // At period 2 the odd-half check sees L in the odd half of period 1 and refuses. The even-half
    // check does not look there and accepts, and period 1 is full in both halves, so the packing
    // condition holds.
    EXPECT_EQ(ask(x, 1, 2, k), (Answers{false, false, true}));
    EXPECT_EQ(ask(x, 2, 1, k), (Answers{true, true, true}));  // another day
    // N has no once-a-day rule, so it fits every half.
    EXPECT_EQ(ask(x, 1, 2, x.f.birinchiish[N]), (Answers{true, true, true}));
}

TEST(BuilderFeasibility, RepeatAfterItselfIsAllowedOnlyRightAfter) {
    Fixture z;
    const int c = z.s.sinf("5-A");
    const int L = z.s.dars(c, {{z.t1, z.f1}}, 6, "Agar");
    const int M = z.s.dars(c, {{z.t2, z.f2}}, 2);
    z.s.quy(L, 0, 1, 1, ikkala, 0, true);
    {
        Sinov x(z.s);
        // "Agar" lets L follow itself, so right after its own period 1 both halves fit.
        EXPECT_TRUE(ask(x, 1, 2, x.f.birinchiish[L]).both);
    }
    z.s.quy(M, 0, 1, 2, ikkala, 0, true);
    Sinov x(z.s);
    // With M between them, L at period 3 is no longer right after itself and refuses every half.
    EXPECT_EQ(ask(x, 1, 3, x.f.birinchiish[L]), (Answers{false, false, false}));
}

TEST(BuilderFeasibility, DoubleLessonNeedsTheNextPeriodForClassTeacherAndRoom) {
    Fixture z;
    const int c = z.s.sinf("5-A", 13, 14);  // only periods 13 and 14 work
    const int r = z.s.xona("101");
    const int ha = z.s.dars(c, {{z.t1, z.f1, {r}}}, 4, "Ha");
    const int plain = z.s.dars(c, {{z.t2, z.f1}}, 2);
    const int busy = z.s.dars(c, {{z.t3, z.f2}}, 2);
    {
        Sinov x(z.s);
        // At period 13 the double lesson finds period 14 free for the class, the teacher and the
        // room.
        EXPECT_EQ(ask(x, 1, 13, x.f.birinchiish[ha]), (Answers{true, true, true}));
    }
    // Period 13 taken: at 14 the double lesson never fits both halves, a plain lesson does;
    // a single half stays open to the double lesson.
    z.s.quy(busy, 0, 1, 13, ikkala, 0, true);
    {
        Sinov x(z.s);
        EXPECT_EQ(ask(x, 1, 14, x.f.birinchiish[ha]), (Answers{false, true, true}));
        EXPECT_TRUE(ask(x, 1, 14, x.f.birinchiish[plain]).both);
    }
    // At 13 on day 2: the teacher busy at 14, or the only room taken at 14, refuses.
    BuilderMaktab& s = z.s;
    // Teacher t1 loses the even half of period 14 on day 2, and room r's odd half at period 14 on
    // day 3 is locked to another lesson. Each of these refuses the double lesson at period 13,
    // while day 4 keeps it.
    s.ustozbaza[z.t1].jadval[2].soatlar[14].juftish = 0;
    s.xonabaza[r].jadval[3].soatlar[14].toqdars = plain;  // a locked booking of the room
    s.xonabaza[r].jadval[3].soatlar[14].toqqulf = 1;
    Sinov x(s);
    EXPECT_FALSE(ask(x, 2, 13, x.f.birinchiish[ha]).both);
    EXPECT_FALSE(ask(x, 3, 13, x.f.birinchiish[ha]).both);
    EXPECT_TRUE(ask(x, 4, 13, x.f.birinchiish[ha]).both);
}

TEST(BuilderFeasibility, GroupEntryNeverJoinsAHalfHoldingAParallelGroup) {
    Fixture z;
    const int c = z.s.sinf("5-A");
    const int A = z.s.dars(c, {{z.t1, z.f1}, {z.t2, z.f1}}, 2, "-", false);
    const int B = z.s.dars(c, {{z.t3, z.f2}, {z.s.ustoz("Gofurov"), z.f2}}, 2, "-", false);
    z.s.quy(B, 1, 1, 1, ikkala, 0, true);
    Sinov x(z.s);
    // A lesson's group entries follow one another from birinchiish, so +1 is A's second group. B's
    // group placed at day 1, period 1 closes that slot to it.
    EXPECT_EQ(ask(x, 1, 1, x.f.birinchiish[A] + 1), (Answers{false, false, false}));  // group 2 of A
    EXPECT_EQ(ask(x, 2, 1, x.f.birinchiish[A] + 1), (Answers{true, true, true}));
}

TEST(BuilderFeasibility, ForbiddenNeighbourRoomsAndMethodicalDay) {
    Fixture z;
    const int c = z.s.sinf("5-A");
    const int r = z.s.xona("101");
    const int prev = z.s.dars(c, {{z.t1, z.f2}}, 2);
    const int banned = z.s.dars(c, {{z.t2, z.f1, {}, z.f2}}, 2);
    const int allowed = z.s.dars(c, {{z.t3, z.f1, {}, z.f1}}, 2);
    const int roomed = z.s.dars(c, {{z.s.ustoz("Gofurov"), z.f1, {r}}}, 2);
    z.s.quy(prev, 0, 1, 1, ikkala, 0, true);
    z.s.xonabaza[r].jadval[1].soatlar[2].toqdars = prev;  // the only room, locked in the odd half
    z.s.xonabaza[r].jadval[1].soatlar[2].toqqulf = 1;
    z.s.ustozbaza[z.t3].jadval[3].uslubiykun = 1;
    Sinov x(z.s);
    // The fourth member of a group names a subject. "banned" names prev's subject f2 and refuses
    // period 2 right after prev, while "allowed" names f1 and fits.
    EXPECT_EQ(ask(x, 1, 2, x.f.birinchiish[banned]), (Answers{false, false, false}));
    EXPECT_EQ(ask(x, 1, 2, x.f.birinchiish[allowed]), (Answers{true, true, true}));
    // The only room is locked in the odd half, so "roomed" keeps just the even half.
    EXPECT_EQ(ask(x, 1, 2, x.f.birinchiish[roomed]), (Answers{false, false, true}));
    // Day 3 is t3's methodical day, so "allowed" refuses it entirely.
    EXPECT_EQ(ask(x, 3, 1, x.f.birinchiish[allowed]), (Answers{false, false, false}));
}

TEST(BuilderFeasibility, DispatcherTriesBothHalvesOnlyForTwoOrMoreAndSingleHalvesOnlyForOdd) {
    Fixture z;
    const int c = z.s.sinf("5-A");
    const int two = z.s.dars(c, {{z.t1, z.f1}}, 2);
    const int three = z.s.dars(c, {{z.t2, z.f1}}, 3);
    z.s.ustozbaza[z.t1].jadval[1].soatlar[1].juftish = 0;  // only the odd half works
    z.s.ustozbaza[z.t2].jadval[1].soatlar[1].toqish = 0;   // only the even half works
    Sinov x(z.s);
    const BuilderView v = x.view();
    // With two half-hours, both halves fail because t1's even half is closed, and a single half is
    // not tried for an even count, so the result is 0.
    EXPECT_EQ(ishsigadimi(v, 1, 1, x.f.birinchiish[two]), 0);
    EXPECT_EQ(ishsigadimi(v, 2, 1, x.f.birinchiish[two]), kToqJuft);
    // With three half-hours, both halves fail, and the odd count lets the lone even half through.
    EXPECT_EQ(ishsigadimi(v, 1, 1, x.f.birinchiish[three]), kYarimJuft);
    EXPECT_EQ(ishsigadimi(v, 2, 1, x.f.birinchiish[three]), kToqJuft);
}

}  // namespace
}  // namespace zenkora
