/*
 * Exercises the lesson placement functions on a small grid school. darsniquyish places one group,
 * or with group 0 every group of a single-group or together lesson, into the odd half, the even
 * half or both, chosen by its last argument 1, 2 or 3. darsniuchirish removes a placement and
 * darsraqaminialmashtirish renumbers it in place. A placement must appear alike in every mirror,
 * meaning the class, teacher and room records of each half it covers, and in the lesson's quyilgan
 * count. Removal must return the grids to an earlier snapshot, and tests copy the school to try
 * several placements from one starting state.
 */
#include <gtest/gtest.h>

#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// One class, three teachers and three rooms; each test builds its own lessons on top of these with
// dars.
struct Uch : GridMaktab {
    int c = sinf("7B");
    int t1 = ustoz("Aliyev"), t2 = ustoz("Botirov"), t3 = ustoz("Valiyeva");
    int r1 = xona("201"), r2 = xona("202"), r3 = xona("203");
};

}  // namespace

TEST(Placement, OneGroupBothHalvesWritesEveryMirror) {
    Uch s;
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}});
    // Cleared so the check below shows that one placement writing two halves still leaves the flag
    // at exactly 1.
    s.uzgardi = 0;
    // Group 0 with half 3 places the lesson's only group at day 2, period 3 in both the odd and
    // the even half.
    QuyishNatija n = darsniquyish(s, L, 0, 2, 3, 3);
    EXPECT_TRUE(n.quyildi);
    EXPECT_EQ(s.uzgardi, 1);
    // quyilgan counts placed halves per group, so both halves give 2; an odd-only placement gives
    // 1, as the next test shows.
    EXPECT_EQ(s.darsbaza[L].quyilgan[1], 2);
    // Each mirror must agree in both halves: one lesson in the class slot, group 1 with room 201
    // on the teacher side, and the room pointing back at the lesson.
    for (Xafta h : {toq, juft}) {
        EXPECT_EQ(s.k(s.c, 2, 3).soni(h), 1);
        EXPECT_EQ(s.k(s.c, 2, 3).dars(h)[1], L);
        EXPECT_EQ(s.k(s.c, 2, 3).xona(h)[1], s.r1);
        EXPECT_EQ(s.t(s.t1, 2, 3).dars(h), L);
        EXPECT_EQ(s.t(s.t1, 2, 3).guruh(h), 1);
        EXPECT_EQ(s.t(s.t1, 2, 3).xona(h), s.r1);
        EXPECT_EQ(s.r(s.r1, 2, 3).dars(h), L);
    }
    yashil(s);
}

TEST(Placement, ThreeTogetherGroupsPlacedAndRemovedLeaveGridsAsTheyWere) {
    Uch s;
    int other = s.dars(s.c, {{1, s.t1, {s.r1}}});
    darsniquyish(s, other, 0, 1, 1, 3);  // something else in the school stays put
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {s.r2}}, {3, s.t3, {}}}, true);
    // The snapshot is taken after the other lesson is placed, so matching it after removal proves
    // that nothing else was touched.
    const School oldin = s;
    // Group 0 places all three together groups at once, in the odd half only.
    darsniquyish(s, L, 0, 4, 5, 1);
    EXPECT_EQ(s.k(s.c, 4, 5).toqsoni, 3);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(s.k(s.c, 4, 5).toqdars[g], L);
        EXPECT_EQ(s.darsbaza[L].quyilgan[g], 1);
    }
    EXPECT_EQ(s.t(s.t3, 4, 5).toqguruh, 3);
    EXPECT_EQ(s.k(s.c, 4, 5).toqxona[3], 0);  // no attached room: no room
    EXPECT_EQ(s.r(s.r2, 4, 5).toqguruh, 2);
    EXPECT_EQ(s.k(s.c, 4, 5).juftsoni, 0);
    yashil(s);

    // Removing through any slot takes out all three groups.
    EXPECT_TRUE(darsniuchirish(s, L, 2, 4, 5));
    EXPECT_TRUE(s.sameData(oldin));
    // The placed-halves counts must also return to the snapshot's values.
    EXPECT_EQ(s.darsbaza[L].quyilgan, oldin.darsbaza[L].quyilgan);
    yashil(s);
}

TEST(Placement, SeparateGroupsShareAHalf) {
    Uch s;
    int A = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {s.r2}}});
    int B = s.dars(s.c, {{1, s.t3, {s.r3}}, {2, s.t2, {s.r1}}});
    // Two separate-group lessons each place one group into the same odd half at day 2, period 2,
    // so that half holds two group slots.
    darsniquyish(s, A, 1, 2, 2, 1);
    darsniquyish(s, B, 2, 2, 2, 1);
    EXPECT_EQ(s.k(s.c, 2, 2).toqsoni, 2);
    EXPECT_EQ(s.darsbaza[A].quyilgan[1], 1);
    // Placing group 1 leaves group 2 of A unplaced.
    EXPECT_EQ(s.darsbaza[A].quyilgan[2], 0);
    // Group 2 of B wanted room 201, which group 1 of A holds.
    EXPECT_EQ(s.k(s.c, 2, 2).toqxona[2], 0);
    yashil(s);

    // Removing group 1 of A keeps the half divided for group 2 of B.
    EXPECT_TRUE(darsniuchirish(s, A, 1, 2, 2));
    // The slot count stays 2 while group 2 of B still sits in slot 2; it drops to 0 only when the
    // last group leaves.
    EXPECT_EQ(s.k(s.c, 2, 2).toqsoni, 2);
    EXPECT_EQ(s.k(s.c, 2, 2).toqdars[2], B);
    yashil(s);
    EXPECT_TRUE(darsniuchirish(s, B, 2, 2, 2));
    EXPECT_EQ(s.k(s.c, 2, 2).toqsoni, 0);
    yashil(s);
}

TEST(Placement, RoomChoiceFirstFreeAttachedRoom) {
    Uch s;
    int c2 = s.sinf("8A");
    int busy = s.dars(c2, {{1, s.t2, {s.r1}}});
    int L = s.dars(s.c, {{1, s.t1, {s.r1, s.r2}}});
    darsniquyish(s, busy, 0, 1, 1, 1);  // room 201 busy in the odd half

    // Each copy starts from the same state, with only the busy lesson holding room 201 in the odd
    // half at day 1, period 1.
    GridMaktab a = s;
    QuyishNatija n = darsniquyish(a, L, 0, 1, 2, 1);  // both free: the earliest attached room
    EXPECT_EQ(n.xonalar[1], s.r1);
    // xonaBand stays false when the earliest attached room was free.
    EXPECT_FALSE(n.xonaBand);

    a = s;
    n = darsniquyish(a, L, 0, 1, 1, 2);  // the even half tests only the even half of the rooms
    EXPECT_EQ(n.xonalar[1], s.r1);
    EXPECT_FALSE(n.xonaBand);
    yashil(a);

    n = darsniquyish(s, L, 0, 1, 1, 1);  // odd half: 201 busy, 202 free
    EXPECT_EQ(n.xonalar[1], s.r2);
    // xonaBand is set when the earliest attached room was busy, even though a later attached room
    // was taken instead.
    EXPECT_TRUE(n.xonaBand);
    yashil(s);
}

TEST(Placement, AllAttachedRoomsBusyPlacesWithoutRoom) {
    Uch s;
    int c2 = s.sinf("8A");
    int busy = s.dars(c2, {{1, s.t2, {s.r1}}});
    // Another class holds room 201 in both halves at day 3, period 3.
    darsniquyish(s, busy, 0, 3, 3, 3);
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}});
    // The lesson is still placed; only its room is left out.
    QuyishNatija n = darsniquyish(s, L, 0, 3, 3, 1);
    EXPECT_TRUE(n.quyildi);
    EXPECT_TRUE(n.xonaBand);
    EXPECT_EQ(s.k(s.c, 3, 3).toqxona[1], 0);
    EXPECT_EQ(s.t(s.t1, 3, 3).toqxona, 0);
    // The room keeps its existing lesson and is not overwritten.
    EXPECT_EQ(s.r(s.r1, 3, 3).toqdars, busy);
    yashil(s);
}

TEST(Placement, TogetherGroupsShareOneRoomFirstGroupTakesIt) {
    Uch s;
    // Both together groups list room 201 as their only room.
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {s.r1}}}, true);
    QuyishNatija n = darsniquyish(s, L, 0, 5, 1, 1);
    EXPECT_EQ(n.xonalar[1], s.r1);
    // Group 2 gets no room because group 1, handled first, already holds 201 in the same half.
    EXPECT_EQ(n.xonalar[2], 0);
    EXPECT_TRUE(n.xonaBand);
    yashil(s);
}

TEST(Placement, RemovingWholeWeekTogetherLessonClearsLocksEverywhere) {
    Uch s;
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {s.r2}}}, true);
    // Both groups are placed in both halves at day 6, period 7.
    darsniquyish(s, L, 0, 6, 7, 3);
    // Every lock in every mirror is set, so the checks below show that removal clears locks too.
    for (Xafta h : {toq, juft})
        for (int g = 1; g <= 2; ++g) {
            s.k(s.c, 6, 7).qulf(h)[g] = 1;
            s.t(g == 1 ? s.t1 : s.t2, 6, 7).qulf(h) = 1;
            s.r(g == 1 ? s.r1 : s.r2, 6, 7).qulf(h) = 1;
        }
    yashil(s);
    s.uzgardi = 0;
    // Removal through group 1 of a together lesson takes both groups out of both halves.
    EXPECT_TRUE(darsniuchirish(s, L, 1, 6, 7));
    EXPECT_EQ(s.uzgardi, 0);  // the callers decide
    EXPECT_EQ(s.darsbaza[L].quyilgan[1], 0);
    EXPECT_EQ(s.darsbaza[L].quyilgan[2], 0);
    // The class entry must equal a default-constructed one, locks included.
    EXPECT_EQ(s.k(s.c, 6, 7), sinfsoattype{});
    EXPECT_EQ(s.t(s.t2, 6, 7).juftqulf, 0);
    EXPECT_EQ(s.r(s.r2, 6, 7).toqqulf, 0);
    yashil(s);
    // A second removal finds nothing and changes nothing.
    EXPECT_FALSE(darsniuchirish(s, L, 1, 6, 7));
}

TEST(Placement, BadArgumentsChangeNothingButTheModifiedFlag) {
    Uch s;
    // A two-group lesson that is placed nowhere, so removal and renumbering have nothing to find.
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {}}});
    const School oldin = s;
    // Each row lists lesson, group, day, period and half, and differs from L, 1, 1, 1, 1 in one
    // value: half 0 or 4, group 0 or 3, lesson 99 or 0, day 7 or -1, period 0 or 15.
    for (auto [dars, guruh, kun, soat, turi] : std::initializer_list<std::array<int, 5>>{
             {L, 1, 1, 1, 0}, {L, 1, 1, 1, 4}, {L, 0, 1, 1, 1}, {L, 3, 1, 1, 1}, {99, 1, 1, 1, 1},
             {0, 1, 1, 1, 1}, {L, 1, 7, 1, 1}, {L, 1, 1, 0, 1}, {L, 1, 1, 15, 1}, {L, 1, -1, 1, 1}}) {
        EXPECT_FALSE(darsniquyish(s, dars, guruh, kun, soat, turi).quyildi);
        EXPECT_FALSE(darsniuchirish(s, dars, guruh, kun, soat));
        // Renumbering to 1 is tried at the same coordinates and must also find nothing.
        EXPECT_FALSE(darsraqaminialmashtirish(s, dars, 1, guruh, kun, soat));
    }
    // The data must still match the snapshot after all thirty rejected calls.
    EXPECT_TRUE(s.sameData(oldin));
}

TEST(Placement, RenumberingMovesEveryMirror) {
    Uch s;
    int A = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {s.r2}}}, true);
    // A together lesson placed in both halves at day 1, period 4.
    darsniquyish(s, A, 0, 1, 4, 3);
    // Renumbering through group 2 alone changes every group of the together lesson in both halves,
    // including the teacher and room records.
    EXPECT_TRUE(darsraqaminialmashtirish(s, A, 7, 2, 1, 4));
    for (Xafta h : {toq, juft}) {
        EXPECT_EQ(s.k(s.c, 1, 4).dars(h)[1], 7);
        EXPECT_EQ(s.k(s.c, 1, 4).dars(h)[2], 7);
        EXPECT_EQ(s.t(s.t1, 1, 4).dars(h), 7);
        EXPECT_EQ(s.t(s.t2, 1, 4).dars(h), 7);
        EXPECT_EQ(s.r(s.r2, 1, 4).dars(h), 7);
        EXPECT_EQ(s.r(s.r2, 1, 4).guruh(h), 2);
    }
    // The lesson's own record at index A keeps its placed-halves count; only the references in the
    // grids change.
    EXPECT_EQ(s.darsbaza[A].quyilgan[1], 2);
    EXPECT_FALSE(darsraqaminialmashtirish(s, A, 7, 1, 1, 4));  // no longer there
}
