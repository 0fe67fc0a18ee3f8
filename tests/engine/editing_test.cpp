/*
 * Checks the editing operations on a placed timetable: erasing unlocked placements from a slot, a
 * class, a teacher or the whole school, deleting lessons with renumbering, and changing the room
 * of a placed group. Every test builds a school with the Maktab fixture, places lessons with
 * darsniquyish and locks halves with qulfQoidasi. It then checks the class grid s.k, the teacher
 * grid s.t, the room grid s.r, the placement counts in darsbaza, and the change flag uzgardi where
 * the operation should set or keep it. Each test ends by calling yashil on the school it changed.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/editing/erase.h"
#include "engine/editing/lesson_deletion.h"
#include "engine/editing/locks.h"
#include "engine/editing/room_change.h"
#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// The class has 27 pupils. The rooms have 30, 14 and 13 seats, which the seat checks in the room
// tests depend on.
struct Maktab : GridMaktab {
    using GridMaktab::GridMaktab;
    int c = sinf("8B", 27);
    int t1 = ustoz("Nazarov"), t2 = ustoz("Olimova");
    int r1 = xona("31", 30), r2 = xona("32", 14), r3 = xona("33", 13);
    int f1 = fan("Fizika");
};

// True only when neither half of the cell holds a lesson, a group or a lock.
bool bushmi(const soattype& k) { return k.toqdars == 0 && k.juftdars == 0 && k.toqguruh == 0 && k.juftguruh == 0 && k.toqqulf == 0 && k.juftqulf == 0; }

}  // namespace

// An occurrence in both halves with one half locked: erasing through the unlocked half
// used to take the locked half with it.
TEST(Erase, NeverRemovesALockedHalfThroughItsUnlockedPartner) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {s.r1}}});
    darsniquyish(s, L, 0, 2, 2, 3);
    // Locks only the even half of group 1's placement at (2,2), which spans both halves.
    qulfQoidasi(s, L, 1, 2, 2, juft, true);
    EXPECT_FALSE(qulfsizniUchirish(s, L, 1, 2, 2, juft));  // the locked half is never erased
    EXPECT_TRUE(qulfsizniUchirish(s, L, 1, 2, 2, toq));
    // Only the odd half has gone. The locked even half still holds L, so the placement count for
    // group 1 stays at 1.
    EXPECT_EQ(s.k(s.c, 2, 2).juftdars[1], L);
    EXPECT_EQ(s.k(s.c, 2, 2).toqdars[1], 0);
    EXPECT_EQ(s.darsbaza[L].quyilgan[1], 1);
    yashil(s);

    // Both halves unlocked: the occurrence goes as a whole.
    Maktab b;
    int M = b.dars(b.c, {{b.f1, b.t1, {b.r1}}});
    darsniquyish(b, M, 0, 2, 2, 3);
    EXPECT_TRUE(qulfsizniUchirish(b, M, 1, 2, 2, toq));
    EXPECT_EQ(b.darsbaza[M].quyilgan[1], 0);
    yashil(b);
}

TEST(Erase, ClassAndTeacherClearsSpareLockedSlots) {
    Maktab s;
    int A = s.dars(s.c, {{s.f1, s.t1, {s.r1}}, {s.f1, s.t2, {s.r2}}});
    int B = s.dars(s.c, {{s.f1, s.t1, {}}});
    // Both groups of A stand in the odd half of (1,1), and B fills both halves of (1,2). Group 2
    // of A and the odd half of B are then locked.
    darsniquyish(s, A, 1, 1, 1, 1);
    darsniquyish(s, A, 2, 1, 1, 1);
    darsniquyish(s, B, 0, 1, 2, 3);
    qulfQoidasi(s, A, 2, 1, 1, toq, true);
    qulfQoidasi(s, B, 1, 1, 2, toq, true);
    // The flag is cleared first, so the check below shows that sinfniTozalash set it.
    s.uzgardi = 0;
    sinfniTozalash(s, s.c);
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_EQ(s.k(s.c, 1, 1).toqdars[1], 0);
    EXPECT_EQ(s.k(s.c, 1, 1).toqdars[2], A);  // the locked group slot stays
    // The odd half still counts two groups while the locked group 2 remains in it.
    EXPECT_EQ(s.k(s.c, 1, 1).toqsoni, 2);
    // B's locked odd half stays, and its unlocked even half is erased.
    EXPECT_EQ(s.k(s.c, 1, 2).toqdars[1], B);
    EXPECT_EQ(s.k(s.c, 1, 2).juftdars[1], 0);
    yashil(s);

    ustozniTozalash(s, s.t2);  // only a locked half left for this teacher
    EXPECT_EQ(s.k(s.c, 1, 1).toqdars[2], A);
    // Once unlocked, the group is removed by clearing the teacher, and the odd half's group count
    // drops to 0.
    qulfQoidasi(s, A, 2, 1, 1, toq, false);
    ustozniTozalash(s, s.t2);
    EXPECT_EQ(s.k(s.c, 1, 1).toqsoni, 0);
    yashil(s);
}

TEST(Erase, ClearingTheTimetableRemovesLockedAndLeavesTheFlag) {
    Maktab s;
    int A = s.dars(s.c, {{s.f1, s.t1, {s.r1}}, {s.f1, s.t2, {s.r2}}}, true);
    int B = s.dars(s.c, {{s.f1, s.t1, {s.r3}}});
    darsniquyish(s, A, 0, 1, 1, 3);
    darsniquyish(s, B, 0, 6, 14, 1);  // on a day past the working days
    // The working days are cut to 5 after B was placed on day 6, so the clear must reach past
    // ishkuni.
    s.sozlamalar.ishkuni = 5;
    // Everything is locked first, so the clear has to remove locked placements as well.
    maktabniQulflash(s, true);
    s.uzgardi = 0;
    jadvalniTozalash(s);
    EXPECT_EQ(s.uzgardi, 0);
    // Every day up to kunlar and every period below davrlar is checked, not only the working days.
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 0; soat < davrlar; ++soat) {
            EXPECT_EQ(s.k(s.c, kun, soat), sinfsoattype{});
            EXPECT_EQ(s.t(s.t1, kun, soat).toqdars, 0);
            EXPECT_EQ(s.r(s.r1, kun, soat).toqqulf, 0);
        }
    EXPECT_EQ(s.darsbaza[A].quyilgan[2], 0);
    EXPECT_EQ(s.darsbaza[B].quyilgan[1], 0);
    yashil(s);
}

TEST(LessonDeletion, DeletingLessonTwoOfFourRenumbersEverywhere) {
    Maktab s;
    int L1 = s.dars(s.c, {{s.f1, s.t1, {s.r1}}});
    int L2 = s.dars(s.c, {{s.f1, s.t2, {s.r2}}});
    int L3 = s.dars(s.c, {{s.f1, s.t1, {s.r1}}, {s.f1, s.t2, {s.r2}}}, true);
    int L4 = s.dars(s.c, {{s.f1, s.t2, {s.r3}}});
    darsniquyish(s, L1, 0, 1, 1, 3);
    darsniquyish(s, L2, 0, 1, 2, 1);
    darsniquyish(s, L3, 0, 2, 1, 3);
    darsniquyish(s, L4, 0, 1, 2, 2);
    qulfQoidasi(s, L4, 1, 1, 2, juft, true);
    const darstype d3 = s.darsbaza[L3], d4 = s.darsbaza[L4];
    s.uzgardi = 0;
    // The list names L2 twice and the unknown lesson 99. Only one lesson is deleted, and the count
    // returned is 1.
    EXPECT_EQ(yuklamaniuchirish(s, {L2, 99, L2}), 1);
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_EQ(s.darssoni, 3);
    // The lessons after the deleted one move down by one number, and the freed last entry is reset
    // to the default.
    EXPECT_EQ(s.darsbaza[2], d3);
    EXPECT_EQ(s.darsbaza[3], d4);
    EXPECT_EQ(s.darsbaza[4], darstype{});
    for (Xafta h : {toq, juft}) {
        // L3, now number 2, stands in both groups at (2,1), and every grid that refers to it shows
        // the new number in both halves.
        EXPECT_EQ(s.k(s.c, 2, 1).dars(h)[1], 2);
        EXPECT_EQ(s.k(s.c, 2, 1).dars(h)[2], 2);
        EXPECT_EQ(s.t(s.t2, 2, 1).dars(h), 2);
        EXPECT_EQ(s.r(s.r2, 2, 1).dars(h), 2);
        EXPECT_EQ(s.k(s.c, 1, 1).dars(h)[1], 1);
    }
    EXPECT_EQ(s.k(s.c, 1, 2).toqdars[1], 0);  // lesson 2's placement is gone
    // L4, now number 3, keeps its even half and its lock in room 33.
    EXPECT_EQ(s.k(s.c, 1, 2).juftdars[1], 3);
    EXPECT_EQ(s.t(s.t2, 1, 2).juftdars, 3);
    EXPECT_EQ(s.r(s.r3, 1, 2).juftdars, 3);
    EXPECT_EQ(s.r(s.r3, 1, 2).juftqulf, 1);
    EXPECT_EQ(s.r(s.r2, 1, 2).toqdars, 0);
    const auto& sl = s.sinfdarslari[s.c];
    EXPECT_EQ(sl.soni, 3);
    // The class's lesson list is renumbered to 1, 2, 3, and teacher t2's list, once L2, L3 and L4,
    // becomes 2 and 3.
    EXPECT_EQ((std::vector<int>{sl.ruyxat[1], sl.ruyxat[2], sl.ruyxat[3]}), (std::vector<int>{1, 2, 3}));
    const auto& ul = s.ustozdarslari[s.t2];
    EXPECT_EQ((std::vector<int>(ul.ruyxat.begin() + 1, ul.ruyxat.begin() + 1 + ul.soni)), (std::vector<int>{2, 3}));
    yashil(s);
}

TEST(RoomChange, NewRoomKeepsTheLockOfTheClassSlot) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {}}});  // no attached rooms: any room may be chosen
    darsniquyish(s, L, 0, 3, 3, 1);            // placed without a room
    qulfQoidasi(s, L, 1, 3, 3, toq, true);
    yashil(s);
    // The arguments are group 1, day 3, period 3, half 1 and the room name.
    XonaAlmashish n = xonaniAlmashtirish(s, L, 1, 3, 3, 1, "31");
    EXPECT_EQ(n.rad, XonaRad::yuq);
    EXPECT_EQ(s.r(s.r1, 3, 3).toqdars, L);
    // The room cell takes the lock of the class slot, and the teacher's cell records the new room.
    EXPECT_EQ(s.r(s.r1, 3, 3).toqqulf, 1);  // the lock travels with the lesson
    EXPECT_EQ(s.t(s.t1, 3, 3).toqxona, s.r1);
    yashil(s);
    // The same room again passes the busy test and keeps the lock.
    EXPECT_EQ(xonaniAlmashtirish(s, L, 1, 3, 3, 1, "31").rad, XonaRad::yuq);
    EXPECT_EQ(s.r(s.r1, 3, 3).toqqulf, 1);
    // "-" takes the room away and frees its cell.
    EXPECT_EQ(xonaniAlmashtirish(s, L, 1, 3, 3, 1, "-").rad, XonaRad::yuq);
    EXPECT_TRUE(bushmi(s.r(s.r1, 3, 3)));
    EXPECT_EQ(s.k(s.c, 3, 3).toqxona[1], 0);
    yashil(s);
}

TEST(RoomChange, WholeWeekIntoAThirdRoomFreesBothOldRooms) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {}}});
    darsniquyish(s, L, 0, 4, 1, 3);
    // The odd half goes into room 31 and the even half into room 32. With 10 pupils, the 13-seat
    // room 33 is then large enough for the whole week.
    xonaniAlmashtirish(s, L, 1, 4, 1, 1, "31");
    xonaniAlmashtirish(s, L, 1, 4, 1, 2, "32");
    s.sinfbaza[s.c].uquvchisoni = 10;
    s.uzgardi = 0;
    EXPECT_EQ(xonaniAlmashtirish(s, L, 1, 4, 1, 3, "33").rad, XonaRad::yuq);
    // The change sets the flag, and neither old room keeps anything in its cell.
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_TRUE(bushmi(s.r(s.r1, 4, 1)));
    EXPECT_TRUE(bushmi(s.r(s.r2, 4, 1)));
    EXPECT_EQ(s.r(s.r3, 4, 1).toqdars, L);
    EXPECT_EQ(s.r(s.r3, 4, 1).juftdars, L);
    yashil(s);
}

// The room a group stands in, as the room-choice window first shows it: the odd half's
// where it has one, else the even half's; a half the group is not in does not count.
TEST(RoomChange, RoomTheGroupStandsIn) {
    struct Row {
        const char* name;
        const char* toqXona;   // "" leaves the odd half without a room
        const char* juftXona;  // "" leaves the even half without a room
        int xaftaturi;
        int kutilgan;  // 1..3: rooms 31..33
    };
    const Row rows[] = {
        {"both halves, one room", "31", "31", 3, 1},
        {"both halves, two rooms", "31", "32", 3, 1},
        {"even half's room when the odd has none", "", "32", 3, 2},
        {"the even half alone", "31", "32", 2, 2},
        {"the odd half alone", "31", "32", 1, 1},
        {"no room", "", "", 3, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Maktab s;
        // With 10 pupils, every room has seats enough, so only the rooms given decide the answer.
        s.sinfbaza[s.c].uquvchisoni = 10;
        int L = s.dars(s.c, {{s.f1, s.t1, {}}});
        darsniquyish(s, L, 0, 2, 4, 3);
        // Half 1 takes the odd room and half 2 the even room; an empty name leaves that half
        // without a room.
        for (auto [xafta, xona] : {std::pair{1, r.toqXona}, {2, r.juftXona}})
            if (*xona) {
                ASSERT_EQ(xonaniAlmashtirish(s, L, 1, 2, 4, xafta, xona).rad, XonaRad::yuq);
            }
        // Turns 1 to 3 into the index of room 31, 32 or 33; 0 stays 0, meaning no room.
        const int kutilgan = r.kutilgan == 0 ? 0 : std::array{s.r1, s.r2, s.r3}[r.kutilgan - 1];
        EXPECT_EQ(guruhXonasi(s, L, 1, 2, 4, r.xaftaturi), kutilgan);
        EXPECT_EQ(guruhXonasi(s, L, 1, 2, 5, r.xaftaturi), 0);  // another slot: the lesson is not there
    }
    // A half the group does not stand in lends it no room.
    Maktab s;
    // L stands only in the odd half and M only in the even half, which is in room 31. Asked for
    // both halves, L gets no room from M's half.
    int L = s.dars(s.c, {{s.f1, s.t1, {}}});
    int M = s.dars(s.c, {{s.f1, s.t2, {}}});
    darsniquyish(s, L, 0, 1, 1, 1);
    darsniquyish(s, M, 0, 1, 1, 2);
    ASSERT_EQ(xonaniAlmashtirish(s, M, 1, 1, 1, 2, "31").rad, XonaRad::yuq);
    EXPECT_EQ(guruhXonasi(s, L, 1, 1, 1, 3), 0);
    EXPECT_EQ(guruhXonasi(s, M, 1, 1, 1, 3), s.r1);
}

TEST(RoomChange, Refusals) {
    Maktab s;
    int other = s.dars(s.c, {{s.f1, s.t2, {}}});
    int c2 = s.sinf("9V");
    int busy = s.dars(c2, {{s.f1, s.t2, {s.r1}}});
    // busy holds room 31 in the even half of (5,5).
    darsniquyish(s, busy, 0, 5, 5, 2);
    int L = s.dars(s.c, {{s.f1, s.t1, {}}});
    darsniquyish(s, L, 0, 5, 5, 3);
    const School oldin = s;
    // Both halves include the taken even half. The refusal names the room and the class, teacher
    // and subject of the lesson that holds it.
    XonaAlmashish n = xonaniAlmashtirish(s, L, 1, 5, 5, 3, "31");
    EXPECT_EQ(n.rad, XonaRad::band);
    EXPECT_EQ(n.matn, "31- xona band:9V, Olimova -Fizika");
    EXPECT_EQ(xonaniAlmashtirish(s, L, 1, 5, 5, 1, "31").rad, XonaRad::yuq);  // odd half free
    // Assigning through School& copies back only the School part, so the fixture's index members
    // stay as they were.
    static_cast<School&>(s) = oldin;
    // 27 pupils in one group: room 32 (14 seats) is too small.
    n = xonaniAlmashtirish(s, L, 1, 5, 5, 3, "32");
    // A change of both halves and one of the even half alone give different wordings for the same
    // lack of seats.
    EXPECT_EQ(n.rad, XonaRad::urinKam);
    EXPECT_EQ(n.matn, "32- xona bo'sh lekin o'rinlar soni kam");
    n = xonaniAlmashtirish(s, L, 1, 5, 5, 2, "32");
    EXPECT_EQ(n.matn, "32- xona bo'sh, lekin o'rinlar soni kam");
    // The refusals leave the school's data as it was before them.
    EXPECT_TRUE(s.sameData(oldin));
    (void)other;

    // A group with attached rooms cannot leave them, "-" included.
    int M = s.dars(s.c, {{s.f1, s.t2, {s.r2}}, {s.f1, s.t1, {s.r2, s.r3}}});
    darsniquyish(s, M, 1, 6, 6, 1);
    darsniquyish(s, M, 2, 6, 6, 1);
    // Group 1 has only room 32 attached, so even "-" is refused, with a message telling where to
    // change the lesson's rooms.
    n = xonaniAlmashtirish(s, M, 1, 6, 6, 1, "-");
    EXPECT_EQ(n.rad, XonaRad::biriktirilmagan);
    EXPECT_EQ(n.matn,
              "Joriy dars uchun faqatgina 32- xona biriktirilgan. Darsni boshqa xonaga qo'yish uchun <Yuklamalar> "
              "bo'limining <Darslar> saxifasida joriy darsning xonasini almashtiring.");
    // Group 2 has two attached rooms, and the message lists them.
    n = xonaniAlmashtirish(s, M, 2, 6, 6, 1, "31");
    EXPECT_EQ(n.matn.substr(0, 40), "Joriy dars uchun faqat 32, 33- xonalar b");
}

TEST(RoomChange, PupilsPerGroupRoundHalfToEven) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {}}, {s.f1, s.t2, {}}});
    // The 27 pupils become 13.5 per group, rounded to the even 14, while 25 gives 12.5, rounded to
    // 12. An even count such as 26 divides exactly, and 0 stays 0.
    for (auto [uquvchi, kutilgan] : {std::pair{25, 12}, std::pair{27, 14}, std::pair{26, 13}, std::pair{0, 0}}) {
        s.sinfbaza[s.c].uquvchisoni = uquvchi;
        EXPECT_EQ(guruhUquvchilari(s, L), kutilgan) << uquvchi;
    }
    // A room whose seats equal the pupils per group is accepted; one fewer refused.
    s.sinfbaza[s.c].uquvchisoni = 26;
    // With 26 pupils, each group has 13, which the 13 seats of room 33 take. With 28 pupils, each
    // group has 14, which is one too many.
    darsniquyish(s, L, 1, 1, 1, 1);
    EXPECT_EQ(xonaniAlmashtirish(s, L, 1, 1, 1, 1, "33").rad, XonaRad::yuq);
    s.sinfbaza[s.c].uquvchisoni = 28;
    EXPECT_EQ(xonaniAlmashtirish(s, L, 1, 1, 1, 1, "33").rad, XonaRad::urinKam);
}

TEST(RoomChange, StatusLineOfTheRoomGrid) {
    for (Edition e : {Edition::uz, Edition::ru}) {
        Maktab s(e);
        int c2 = s.sinf("9V");
        int busy = s.dars(c2, {{s.f1, s.t2, {s.r2}}});
        darsniquyish(s, busy, 0, 2, 4, 2);  // room 32, even half only
        int L = s.dars(s.c, {{s.f1, s.t1, {s.r1}}});
        darsniquyish(s, L, 0, 2, 4, 1);
        // "-" names no room, so the status says the cursor is not on a room.
        EXPECT_EQ(xonaHolati(s, L, 1, 2, 4, 3, "-").matn,
                  e == Edition::uz ? "Kursor xonani ko'rsatmayapti" : "Курсор не указывает на кабинет");
        // Half 3 includes the even half taken by busy. Room 32 is not attached to L, so the note
        // about the room not being attached follows the busy text.
        XonaHolati h = xonaHolati(s, L, 1, 2, 4, 3, "32");
        const bool uz = e == Edition::uz;
        const std::string yoq = uz ? "(Joriy dars uchun bu xona biriktirilmagan)" : "(кабинет не закреплён за этим уроком)";
        EXPECT_EQ(h.matn, (uz ? "32- xona band:" : "32- кабинет занят:") + std::string("9V, Olimova -Fizika   ") + yoq);
        EXPECT_EQ(h.rang, XonaRangi::band);
        // In the odd half, room 31 holds L itself and is coloured as the current lesson.
        EXPECT_EQ(xonaHolati(s, L, 1, 2, 4, 1, "31").rang, XonaRangi::joriyDars);
        EXPECT_EQ(xonaHolati(s, L, 1, 2, 4, 2, "31").matn, uz ? "31- xona bo'sh" : "31- кабинет свободен");
        // Room 33 is free but has 13 seats for 27 pupils in one group. The seat text ends with
        // four spaces before the note about the room not being attached.
        EXPECT_EQ(xonaHolati(s, L, 1, 2, 4, 2, "33").matn,
                  (uz ? "33- xona bo'sh, lekin o'rinlar soni kam    " : "33- кабинет свободен, но мест в нём мало    ") + yoq);
        // A free room with seats enough that is not attached: three spaces in every half.
        s.xona("34", 30);
        for (int half : {1, 2, 3})
            EXPECT_EQ(xonaHolati(s, L, 1, 2, 4, half, "34").matn,
                      (uz ? "34- xona bo'sh   " : "34- кабинет свободен   ") + yoq)
                << half;
    }
}
