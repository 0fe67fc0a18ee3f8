// The side list's colours while a lesson is pressed on a grid: each row tells whether its
// lesson group could go into the pressed cell.
#include <gtest/gtest.h>

#include "engine/editing/move_row_state.h"
#include "engine/grid/lesson_pick.h"
#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

struct Maktab : GridMaktab {
    int c1 = sinf("5A"), c2 = sinf("6B");
    int t1 = ustoz("Aliyev"), t2 = ustoz("Botirov"), t3 = ustoz("Valiyeva"), t4 = ustoz("G'aniyev");
    int r1 = xona("101"), r2 = xona("102");
    int f = fan("Matematika");
    int A = dars(c1, {{f, t1, {r1}}});          // whole week at (1,1)
    int B = dars(c1, {{f, t2, {r2}}});          // not placed
    int C = dars(c1, {{f, t3, {}}});            // odd half at (1,3)
    int D = dars(c2, {{f, t2, {}}});            // the other class: t2 busy in the odd half at (1,3)
    int E = dars(c2, {{f, t4, {r2}}});          // takes r2 at (1,4) for the whole week
    int G2 = dars(c1, {{f, t3, {}}, {f, t4, {}}});  // two separate groups, not placed

    Maktab() {
        darsniquyish(*this, A, 1, 1, 1, 3);
        darsniquyish(*this, C, 1, 1, 3, 1);
        darsniquyish(*this, D, 1, 1, 3, 1);
        darsniquyish(*this, E, 1, 1, 4, 3);
    }
    // A press on the class grid of 5A, picking what the hit-test picks there.
    BosilganJoy sinfda(int kun, int soat, int y) const {
        const DarsTanlov t = sinfdarsinitopish(*this, c1, kun, soat, 40, y, 100);
        return {false, c1, kun, soat, y, t.dars, t.guruh};
    }
    BosilganJoy ustozda(int u, int kun, int soat, int y) const {
        const DarsTanlov t = ustozdarsinitopish(*this, u, kun, soat, y);
        return {true, u, kun, soat, y, t.dars, t.guruh};
    }
};

}  // namespace

TEST(MoveRowState, ClassGridWholeWeekRulesInOrder) {
    Maktab s;
    const BosilganJoy joy = s.sinfda(1, 1, 5);  // A, whole week
    ASSERT_EQ(joy.dars, s.A);
    EXPECT_EQ(qatorHolati(s, joy, s.A, 1), holatJoriy);
    EXPECT_EQ(qatorHolati(s, joy, s.B, 1), holatIsh);
    EXPECT_EQ(qatorHolati(s, joy, s.G2, 2), holatIsh);
    // Not working in one half is enough in the whole-week view, and it comes before the
    // lesson itself; the methodical day comes before both.
    s.t(s.t1, 1, 1).juftish = 0;
    EXPECT_EQ(qatorHolati(s, joy, s.A, 1), holatIshEmas);
    s.ustozbaza[s.t1].jadval[1].uslubiykun = 1;
    EXPECT_EQ(qatorHolati(s, joy, s.A, 1), holatUslubiy);
    // A group of another lesson by the picked lesson's teacher is busy there.
    s.ustozbaza[s.t1].jadval[1].uslubiykun = 0;
    s.t(s.t1, 1, 1).juftish = 1;
    const int F = s.dars(s.c1, {{s.f, s.t1, {}}});
    EXPECT_EQ(qatorHolati(s, joy, F, 1), holatBand);
}

TEST(MoveRowState, EmptyCellIsJudgedForTheWholeWeek) {
    Maktab s;
    const BosilganJoy joy = s.sinfda(1, 2, 20);
    EXPECT_EQ(joy.dars, 0);
    EXPECT_EQ(qatorHolati(s, joy, s.A, 1), holatIsh);  // nothing picked: no current lesson
    EXPECT_EQ(qatorHolati(s, joy, s.B, 1), holatIsh);
    // Every attached room taken in either half: rooms busy; a group without rooms is not.
    const BosilganJoy xonasiz = s.sinfda(1, 4, 20);
    EXPECT_EQ(qatorHolati(s, xonasiz, s.B, 1), holatXonaBand);
    EXPECT_EQ(qatorHolati(s, xonasiz, s.G2, 1), holatIsh);
    s.darsbaza[s.B].guruhlar[1].biriktirilgan = 2;
    s.darsbaza[s.B].guruhlar[1].xona[2] = static_cast<uint8_t>(s.r1);
    EXPECT_EQ(qatorHolati(s, xonasiz, s.B, 1), holatIsh);  // one attached room free
}

TEST(MoveRowState, HalfPressedDecidesWhenTheCellDiffersByHalf) {
    Maktab s;
    // (1,3): C in the odd half only; Botirov (B's teacher) teaches D there in the odd half.
    const BosilganJoy toqda = s.sinfda(1, 3, 14);
    ASSERT_EQ(toqda.dars, s.C);
    EXPECT_EQ(qatorHolati(s, toqda, s.B, 1), holatBand);
    EXPECT_EQ(qatorHolati(s, toqda, s.C, 1), holatJoriy);
    const BosilganJoy juftda = s.sinfda(1, 3, 15);
    ASSERT_EQ(juftda.dars, 0);
    EXPECT_EQ(qatorHolati(s, juftda, s.B, 1), holatIsh);
    EXPECT_EQ(qatorHolati(s, juftda, s.C, 1), holatIsh);
    // Of two separate groups only the picked one is the current lesson.
    darsniquyish(s, s.G2, 1, 2, 2, 3);
    darsniquyish(s, s.G2, 2, 2, 3, 3);
    const BosilganJoy g1 = s.sinfda(2, 2, 5);
    ASSERT_EQ(g1.dars, s.G2);
    EXPECT_EQ(qatorHolati(s, g1, s.G2, 1), holatJoriy);
    EXPECT_EQ(qatorHolati(s, g1, s.G2, 2), holatIsh);
}

TEST(MoveRowState, TeacherGridTestsTheClassInsteadOfTheTeacher) {
    Maktab s;
    // Botirov's (1,3): D in the odd half only, pressed in the odd half.
    const BosilganJoy joy = s.ustozda(s.t2, 1, 3, 5);
    ASSERT_EQ(joy.dars, s.D);
    EXPECT_EQ(qatorHolati(s, joy, s.D, 1), holatJoriy);
    // B's class 5A has C in slot 1 of the odd half there: busy; in the even half it is free.
    EXPECT_EQ(qatorHolati(s, joy, s.B, 1), holatBand);
    EXPECT_EQ(qatorHolati(s, s.ustozda(s.t2, 1, 3, 20), s.B, 1), holatIsh);
    // The teacher's methodical day is not a rule here; the class's closed half is.
    s.ustozbaza[s.t2].jadval[1].uslubiykun = 1;
    s.k(s.c1, 1, 3).juftyopiq = 1;
    EXPECT_EQ(qatorHolati(s, s.ustozda(s.t2, 1, 3, 20), s.B, 1), holatIshEmas);
    EXPECT_EQ(qatorHolati(s, s.ustozda(s.t2, 1, 3, 20), s.D, 1), holatIsh);
}

TEST(MoveRowState, BadInputIsPlainWorkingTime) {
    Maktab s;
    EXPECT_EQ(qatorHolati(s, {false, s.c1, 0, 1, 0, 0, 0}, s.A, 1), holatIsh);
    EXPECT_EQ(qatorHolati(s, {false, s.c1, 1, 1, 0, 0, 0}, 999, 1), holatIsh);
    EXPECT_EQ(qatorHolati(s, {false, s.c1, 1, 1, 0, 0, 0}, s.A, 4), holatIsh);
    EXPECT_EQ(qatorHolati(s, {false, 77, 1, 1, 0, s.A, 1}, s.A, 1), holatJoriy);
}
