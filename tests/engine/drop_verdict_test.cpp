/*
 * Checks darsniquyishmumkinmi, which judges dropping a lesson group on a day and period of the
 * class grid at a vertical offset y and for a placement kind. Its Verdikt gives the cursor to
 * show, and verdiktMatni gives the status text. Each test builds a small school with the Maktab
 * fixture and places lessons with darsniquyish, or writes grid cells by hand through s.k, s.t and
 * s.r, to make a class, teacher or room busy or closed. Several tests run in both editions and
 * check the texts of each.
 */
#include <gtest/gtest.h>

#include "engine/grid/drop_verdict.h"
#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// Two classes, three teachers and two rooms, added to each new school in the order of the members;
// the constructor taking an edition comes from GridMaktab.
struct Maktab : GridMaktab {
    using GridMaktab::GridMaktab;
    int c = sinf("6V");
    int c2 = sinf("9A");
    int t1 = ustoz("Qodirov"), t2 = ustoz("Rahimova"), t3 = ustoz("Saidov");
    int r1 = xona("11"), r2 = xona("12");
};

}  // namespace

TEST(DropVerdict, HalfKindsAtTheSplittingOffsets) {
    struct Holat {
        int turi, y, kursor;
    };
    // Read from the table: kind 1 gives the odd cursor for offsets 0 to 14 and the even cursor
    // from 15 up. Kind 3 splits at 10 and 20, with both halves in the middle band. Kind 2 gives
    // both halves at every offset.
    const Holat jadval[] = {
        {1, 0, kursorToq},       {1, 14, kursorToq},      {1, 15, kursorJuft},     {1, 31, kursorJuft},
        {3, 9, kursorToq},       {3, 10, kursorIkkalasi}, {3, 19, kursorIkkalasi}, {3, 20, kursorJuft},
        {2, 0, kursorIkkalasi},  {2, 14, kursorIkkalasi}, {2, 15, kursorIkkalasi}, {2, 30, kursorIkkalasi},
    };
    Maktab s;
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}});
    for (const Holat& h : jadval) {
        // The arguments after the lesson are the group (0 here), day 3, period 4, the offset y and
        // the kind.
        Verdikt v = darsniquyishmumkinmi(s, L, 0, 3, 4, h.y, h.turi);
        EXPECT_EQ(v.kursor(), h.kursor) << "kind " << h.turi << " y " << h.y;
        // A drop that passes shows " Ok", with its leading space.
        EXPECT_EQ(verdiktMatni(s, v), " Ok");
    }
}

TEST(DropVerdict, PlacementKindFromTheHalfHoursLacking) {
    // Index r + 1 holds the expected kind, so r = -1 reads kutilgan[0]; from 4 upward the values
    // alternate between 2 and 3.
    const int kutilgan[] = {0, 0, 1, 2, 3, 2, 3, 2};  // for -1 .. 6
    for (int r = -1; r <= 6; ++r) EXPECT_EQ(joylashTuri(r), kutilgan[r + 1]) << r;
}

TEST(DropVerdict, HeaderBadKindAndEmptyLesson) {
    Maktab s;
    int L = s.dars(s.c, {{1, s.t1, {}}});
    // Day 0 and period 0 are headers of the grid: the drop is forbidden and no text is produced.
    for (auto [kun, soat] : {std::pair{0, 3}, std::pair{2, 0}}) {
        Verdikt v = darsniquyishmumkinmi(s, L, 0, kun, soat, 5, 1);
        EXPECT_EQ(v.kursor(), kursorTaqiq);
        EXPECT_EQ(verdiktMatni(s, v), "");  // the status stays as the caller left it
    }
    // Kinds 0 and 4 lie outside 1 to 3 and leave the cursor unchanged, as do a lesson with no
    // groups and the unknown lesson number 77.
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 2, 2, 5, 0).kursor(), kursorUzgarmas);
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 2, 2, 5, 4).kursor(), kursorUzgarmas);
    s.darsbaza[L].guruhsoni = 0;
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 2, 2, 5, 1).kursor(), kursorUzgarmas);
    EXPECT_EQ(darsniquyishmumkinmi(s, 77, 0, 2, 2, 5, 1).kursor(), kursorUzgarmas);
}

TEST(DropVerdict, MethodicalDayWinsEvenOverWorkingPeriod) {
    for (Edition e : {Edition::uz, Edition::ru}) {
        Maktab s(e);
        int L = s.dars(s.c, {{1, s.t1, {}}});
        // Teacher t1 gets a methodical day on day 5, and the drop falls on that day.
        s.ustozbaza[s.t1].jadval[5].uslubiykun = 1;
        Verdikt v = darsniquyishmumkinmi(s, L, 0, 5, 2, 3, 1);
        EXPECT_EQ(v.kursor(), kursorTaqiq);
        EXPECT_EQ(verdiktMatni(s, v), e == Edition::uz ? "Qodirovning metod kuni." : "Qodirov: методический день.");
        // The wording depends on the drop: kind 1 and kind 3 at offset 12 give different texts in
        // each edition.
        v = darsniquyishmumkinmi(s, L, 0, 5, 2, 12, 3);
        EXPECT_EQ(verdiktMatni(s, v), e == Edition::uz ? "Qodirovning uslubiy kuni." : "Qodirov: методический день");
    }
}

TEST(DropVerdict, AttachedRoomsAndTheOrderOfTexts) {
    Maktab s;
    int busy1 = s.dars(s.c2, {{1, s.t2, {s.r1}}});
    int busy2 = s.dars(s.c2, {{1, s.t3, {s.r2}}});
    int L = s.dars(s.c, {{1, s.t1, {s.r1, s.r2}}});
    darsniquyish(s, busy1, 0, 1, 1, 1);
    // Kind 3 at offset 1 points at the odd half. With busy1 only in room 11, room 12 is still
    // free, so the drop passes.
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 1, 1, 3, 1).kursor(), kursorToq);  // second room free

    darsniuchirish(s, busy1, 1, 1, 1);
    // busy1 now fills both halves of room 11 at (1,1), and busy2 is placed at (1,2). Both of L's
    // attached rooms are then taken at (1,1), once room 12 is also filled by hand.
    darsniquyish(s, busy1, 0, 1, 1, 3);
    darsniquyish(s, busy2, 0, 1, 2, 3);
    s.r(s.r2, 1, 1).toqdars = busy2;  // room 12 taken at (1,1) too, by hand
    s.r(s.r2, 1, 1).juftdars = busy2;
    Verdikt v = darsniquyishmumkinmi(s, L, 0, 1, 1, 3, 1);
    EXPECT_EQ(v.kursor(), kursorTaqiq);
    EXPECT_EQ(verdiktMatni(s, v), "Biriktirilgan xona(lar) band!");
    v = darsniquyishmumkinmi(s, L, 0, 1, 1, 3, 3);
    // Kind 1 and kind 3 give different texts for the same busy rooms.
    EXPECT_EQ(verdiktMatni(s, v), "Biriktirilgan xona(lar) band qilingan!");

    // A later failing test's text replaces the room text.
    s.t(s.t1, 1, 1).toqdars = 99;
    v = darsniquyishmumkinmi(s, L, 0, 1, 1, 3, 1);
    EXPECT_EQ(verdiktMatni(s, v), "Qodirov band qilingan!");
    // With toqish cleared as well, the teacher's odd half is no longer working time, and that text
    // replaces the busy one.
    s.t(s.t1, 1, 1).toqish = 0;
    s.t(s.t1, 1, 1).toqdars = 0;
    EXPECT_EQ(verdiktMatni(s, darsniquyishmumkinmi(s, L, 0, 1, 1, 3, 1)), "Qodirovning ish vaqti emas!");
}

TEST(DropVerdict, ClassHalvesTakenOrClosed) {
    Maktab s;
    int L = s.dars(s.c, {{1, s.t1, {}}});
    // The class works only in the odd half of (2,5).
    s.k(s.c, 2, 5).juftyopiq = 1;
    // Kind 3 at offset 5 points at the odd half, which is still open, so the drop passes. Offset
    // 12 (both halves) and offset 25 (even half) reach the closed half and are forbidden.
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 2, 5, 5, 3).kursor(), kursorToq);
    Verdikt v = darsniquyishmumkinmi(s, L, 0, 2, 5, 12, 3);
    EXPECT_EQ(v.kursor(), kursorTaqiq);
    EXPECT_EQ(verdiktMatni(s, v), "6V- sinfning ish vaqti emas!");
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 2, 5, 25, 3).kursor(), kursorTaqiq);

    int other = s.dars(s.c, {{1, s.t2, {}}});
    // other takes the even half (kind 2) of (2,6). A drop that points at the even half meets the
    // busy class; offset 2 points at the free odd half.
    darsniquyish(s, other, 0, 2, 6, 2);
    v = darsniquyishmumkinmi(s, L, 0, 2, 6, 20, 1);
    EXPECT_EQ(verdiktMatni(s, v), "6V- sinf band qilingan!");
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 2, 6, 2, 1).kursor(), kursorToq);
}

TEST(DropVerdict, SeveralGroupsTogetherOrSeparate) {
    Maktab s;
    int other = s.dars(s.c, {{1, s.t3, {}}, {2, s.t3, {}}});
    darsniquyish(s, other, 2, 4, 4, 1);  // group 2 of another two-group lesson in slot 2
    int birga = s.dars(s.c, {{1, s.t1, {}}, {2, s.t2, {}}}, true);
    int alohida = s.dars(s.c, {{1, s.t1, {}}, {2, s.t2, {}}}, false);
    // The odd half of (4,4) already holds group 2 of another two-group lesson, so a lesson whose
    // groups go together finds the class busy.
    Verdikt v = darsniquyishmumkinmi(s, birga, 0, 4, 4, 3, 1);
    EXPECT_EQ(v.kursor(), kursorTaqiq);
    EXPECT_EQ(verdiktMatni(s, v), "6V- sinf band!");
    // Taken separately, group 1 fits the free first group place, while group 2 meets the one
    // already taken.
    EXPECT_EQ(darsniquyishmumkinmi(s, alohida, 1, 4, 4, 3, 1).kursor(), kursorToq);
    EXPECT_EQ(darsniquyishmumkinmi(s, alohida, 2, 4, 4, 3, 1).kursor(), kursorTaqiq);
    // A three-group lesson never joins a half divided in two.
    int uch = s.dars(s.c, {{1, s.t1, {}}, {2, s.t2, {}}, {3, s.t3, {}}});
    EXPECT_EQ(darsniquyishmumkinmi(s, uch, 1, 4, 4, 3, 1).kursor(), kursorTaqiq);
    // The slot checks' teacher text for groups that go together.
    s.ustozbaza[s.t2].jadval[3].uslubiykun = 1;
    // The methodical day of the second group's teacher alone refuses the whole together lesson,
    // and the text names that teacher.
    EXPECT_EQ(verdiktMatni(s, darsniquyishmumkinmi(s, birga, 0, 3, 4, 3, 1)), "Rahimovaning metod kuni!");
}

TEST(DropVerdict, TogetherGroupsSharingOneRoomPassWhereItIsFree) {
    Maktab s;
    int L = s.dars(s.c, {{1, s.t1, {s.r1}}, {2, s.t2, {s.r1}}}, true);
    // Both groups use room 11 at the same time, and the drop passes while the room is free. Once
    // another class holds the room in the odd half, the drop is refused with the room text.
    EXPECT_EQ(darsniquyishmumkinmi(s, L, 0, 6, 1, 3, 2).kursor(), kursorIkkalasi);
    int busy = s.dars(s.c2, {{1, s.t3, {s.r1}}});
    darsniquyish(s, busy, 0, 6, 1, 1);
    Verdikt v = darsniquyishmumkinmi(s, L, 0, 6, 1, 3, 2);
    EXPECT_EQ(v.kursor(), kursorTaqiq);
    EXPECT_EQ(verdiktMatni(s, v), "Biriktirilgan xona(lar) band!");
}
