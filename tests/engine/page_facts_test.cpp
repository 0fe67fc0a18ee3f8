/*
 * Checks the facts shown around the class and teacher pages: the day caption with its difficulty,
 * the placed/required hours text, and the rows of a lesson's table. It also checks whether a
 * teacher's or class's lessons are fully placed, and the period ranges and widths of the overview.
 */
#include <gtest/gtest.h>

#include "engine/grid/page_facts.h"
#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

struct Maktab : GridMaktab {
    int c = sinf("6V");
    int t1 = ustoz("Qodirov"), t2 = ustoz("Rahimova"), t3 = ustoz("Saidov");
    int r1 = xona("11"), r2 = xona("12");
    int mat = fan("Matematika"), ing = fan("Ingliz tili"), nem = fan("Nemis tili");
    Maktab() {
        fanbaza[mat].murakkablik = 10;
        fanbaza[ing].murakkablik = 7;
        fanbaza[nem].murakkablik = 4;
    }
};

}  // namespace

TEST(PageFacts, DayDifficultyCountsTheFirstOccupiedSlot) {
    Maktab s;
    EXPECT_EQ(kunSarlavhasi(s, 1, kunMurakkabligi(s, s.c, 1)), "Dushanba - 0");
    int M = s.dars(s.c, {{s.mat, s.t1}});
    int P = s.dars(s.c, {{s.ing, s.t1}, {s.nem, s.t2}, {s.mat, s.t3}}, true);
    int Q = s.dars(s.c, {{s.ing, s.t2}, {s.nem, s.t3}});
    joylashuvniYozish(s, M, 1, 1, 1, toq, 0, 0);
    joylashuvniYozish(s, M, 1, 1, 1, juft, 0, 0);
    // Three parallel groups add one difficulty: the first slot's.
    for (Xafta h : {toq, juft})
        for (int g = 1; g <= 3; ++g) joylashuvniYozish(s, P, g, 1, 2, h, 0, 0);
    // The test sets the cell's slot counts itself after writing the placements.
    s.k(s.c, 1, 2).toqsoni = s.k(s.c, 1, 2).juftsoni = 3;
    // Only group 2 placed in the odd week: slot 1 empty, slot 2 counts.
    joylashuvniYozish(s, Q, 2, 1, 3, toq, 0, 0);
    s.k(s.c, 1, 3).toqsoni = 2;
    // The odd half gets 10 from M, 7 from P's first group and 4 from Q's group 2. The even half
    // gets only 10 + 7, since Q sits in the odd half alone.
    EXPECT_EQ(kunMurakkabligi(s, s.c, 1), (std::pair{10 + 7 + 4, 10 + 7}));
    // The caption shows odd/even when the two differ and a single number when they are equal.
    EXPECT_EQ(kunSarlavhasi(s, 1, {23, 19}), "Dushanba - 23/19");
    EXPECT_EQ(kunSarlavhasi(s, 2, {5, 5}), "Seshanba - 5");
    // An unknown class gives zero difficulty in both halves.
    EXPECT_EQ(kunMurakkabligi(s, 99, 1), (std::pair{0, 0}));
    School ru(Edition::ru);
    EXPECT_EQ(kunSarlavhasi(ru, 1, {3, 4}), ru.tx().kunnomlari[1] + " - 3/4");
}

TEST(PageFacts, HoursAndLessonRows) {
    struct H {
        int q, h;
        const char* t;
    };
    // Both numbers are half-hours halved, written with a decimal comma, so 1 of 3 gives 0,5/1,5.
    for (const H& x : {H{1, 3, "0,5/1,5"}, H{3, 4, "1,5/2"}, H{0, 0, "0/0"}, H{4, 4, "2/2"}, H{7, 12, "3,5/6"}})
        EXPECT_EQ(quyilganMatni(x.q, x.h), x.t);

    Maktab s;
    int L = s.dars(s.c, {{s.ing, s.t1, {s.r1, s.r2}}, {s.nem, s.t2}}, false, 3);
    s.darsbaza[L].juftligi = "Juft";
    s.darsbaza[L].quyilgan[1] = 1;
    s.darsbaza[L].quyilgan[2] = 2;
    s.darsbaza[L].guruhlar[1].taqiqfan = uint8_t(s.mat);
    s.darsbaza[L].guruhlar[2].daftar = 1;
    auto rows = darsQatorlari(s, L, 4);
    ASSERT_EQ(rows.size(), 2u);
    // Each group row shows its own placed hours over the lesson's 3 half-hours, so group 2 with 2
    // placed reads 1/1,5. The together column is - for two groups not taught together, + once
    // birvaqtda is set, and empty for a one-group lesson.
    const DarsQatori first = {"4", "6V", "0,5/1,5", "Juft", "-", "1", "Ingliz tili", "Qodirov", "11, 12", "Matematika", "", "-",
                              std::to_string(L)};
    const DarsQatori second = {"", "", "1/1,5", "", "", "2", "Nemis tili", "Rahimova", "", "", "", "+", std::to_string(L)};
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1], second);
    s.darsbaza[L].birvaqtda = 1;
    EXPECT_EQ(darsQatorlari(s, L, 1)[0][4], "+");
    int one = s.dars(s.c, {{s.mat, s.t3}});
    EXPECT_EQ(darsQatorlari(s, one, 2)[0][4], "");
    EXPECT_EQ(darsQatorlari(s, one, 2)[0][ustunGuruh], "");
    EXPECT_TRUE(darsQatorlari(s, 999, 1).empty());
}

TEST(PageFacts, CompleteOnlyWhenEveryGroupIsPlaced) {
    Maktab s;
    int L = s.dars(s.c, {{s.ing, s.t1}, {s.nem, s.t2}}, false, 2);
    s.darsbaza[L].quyilgan[2] = 2;
    // Rahimova teaches group 2 only, yet the whole lesson decides.
    EXPECT_FALSE(ustozTuliqmi(s, s.t2));
    EXPECT_FALSE(sinfTuliqmi(s, s.c));
    s.darsbaza[L].quyilgan[1] = 2;
    EXPECT_TRUE(ustozTuliqmi(s, s.t2));
    EXPECT_TRUE(sinfTuliqmi(s, s.c));
    EXPECT_TRUE(ustozTuliqmi(s, s.t3));  // no lessons
    EXPECT_EQ(ustozDarslari(s, s.t2), std::vector<int>{L});
    EXPECT_EQ(familiyaDarslari(s, "Rahimova"), std::vector<int>{L});
    EXPECT_TRUE(familiyaDarslari(s, "Yo'q").empty());
}

TEST(PageFacts, OverviewPeriodsAndSectionWidths) {
    Sozlamalar z;
    z.navbatboshi1 = 1, z.navbatboshi2 = 9, z.navbatdarslar = 7;
    EXPECT_EQ(umumiyDavrlar(z, 1).boshi, 1);
    EXPECT_EQ(umumiyDavrlar(z, 1).soni, 7);
    EXPECT_EQ(umumiyDavrlar(z, 2).boshi, 9);
    // Periods 9 to 15 are cut at period 14, so the second shift gets 6. A fourth shift, a zero
    // start or zero lessons give none.
    EXPECT_EQ(umumiyDavrlar(z, 2).soni, 6);  // 9..14, never 15
    EXPECT_EQ(umumiyDavrlar(z, 4).soni, 0);
    z.navbatboshi3 = 0;
    EXPECT_EQ(umumiyDavrlar(z, 3).soni, 0);
    z.navbatdarslar = 0;
    EXPECT_EQ(umumiyDavrlar(z, 1).soni, 0);

    struct W {
        int w, N, kutilgan;
    };
    // The day section is cut to a multiple of the period count, as 100 becomes 98 for 7. A section
    // that is too narrow is widened, as 50 becomes 70, and with no periods the width stays as
    // given.
    for (const W& x : {W{100, 7, 98}, W{50, 7, 70}, W{70, 7, 70}, W{180, 6, 180}, W{100, 0, 100}, W{0, 0, 0}})
        EXPECT_EQ(kunBulimiKengligi(x.w, x.N), x.kutilgan) << x.w << " " << x.N;
    // Period width is the section width divided by the count, with halves rounded to even; zero
    // periods give 0.
    EXPECT_EQ(davrKengligi(98, 7), 14);
    EXPECT_EQ(davrKengligi(105, 6), 18);  // 17.5 goes to the even 18
    EXPECT_EQ(davrKengligi(99, 6), 16);   // 16.5 goes to the even 16
    EXPECT_EQ(davrKengligi(98, 0), 0);
}
