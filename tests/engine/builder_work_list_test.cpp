// The work list, the reset of the trial grids and the teachers' launch counters.
#include <gtest/gtest.h>

#include "builder_fixture.h"

namespace zenkora {
namespace {

using test::BGuruh;
using test::BuilderMaktab;
using test::faqatJuft;
using test::faqatToq;
using test::ikkala;
using test::Sinov;

struct Fixture {
    BuilderMaktab s;
    int c = s.sinf("5-A");
    int t1 = s.ustoz("Aliyev"), t2 = s.ustoz("Boboyev"), t3 = s.ustoz("Valiyev");
    int f1 = s.fan("Ona tili", 3);
};

TEST(BuilderWorkList, RemaindersCountWhatIsNeitherLockedNorInTheTrial) {
    Fixture z;
    const int none = z.s.dars(z.c, {{z.t1, z.f1}}, 4);
    const int locked = z.s.dars(z.c, {{z.t2, z.f1}}, 2);
    const int loose = z.s.dars(z.c, {{z.t3, z.f1}}, 2);
    const int half = z.s.dars(z.c, {{z.t1, z.f1}}, 2);
    z.s.quy(locked, 0, 1, 1, ikkala, 0, true);
    z.s.quy(loose, 0, 1, 2, ikkala);
    z.s.quy(half, 0, 2, 1, faqatToq, 0, true);
    z.s.quy(half, 0, 2, 1, faqatJuft);
    Sinov x(z.s);
    auto q = [&](int L) { return x.w.ruyxat[x.f.birinchiish[L]].qolgan; };
    EXPECT_EQ(q(none), 4);
    EXPECT_EQ(q(locked), 0);
    EXPECT_EQ(q(loose), 2);
    EXPECT_EQ(q(half), 1);
    EXPECT_EQ(x.t.sinf[z.c][1][1].toqdars[1], locked);
    EXPECT_EQ(x.t.sinf[z.c][1][2], sinfsoattype{});
    EXPECT_EQ(x.t.sinf[z.c][2][1].toqsoni, 1);
    EXPECT_EQ(x.t.sinf[z.c][2][1].juftsoni, 0);
    EXPECT_EQ(x.t.ustoz[z.t1][2].soatlar[1].toqdars, half);
    EXPECT_EQ(x.t.ustoz[z.t1][2].soatlar[1].juftdars, 0);
    EXPECT_EQ(z.s.darsbaza[half].birinchiish, x.f.birinchiish[half]);
}

TEST(BuilderWorkList, ParallelGroupsReturnEachSlotToItsOwnGroupEntry) {
    Fixture z;
    const int t4 = z.s.ustoz("Gofurov");
    const int A = z.s.dars(z.c, {{z.t1, z.f1}, {z.t2, z.f1}}, 2, "-", false);
    const int B = z.s.dars(z.c, {{z.t3, z.f1}, {t4, z.f1}}, 2, "-", false);
    z.s.quy(A, 1, 1, 1, faqatToq);
    z.s.quy(B, 2, 1, 1, faqatToq, 0, true);
    Sinov x(z.s);
    EXPECT_EQ(x.w.ishsoni, 4);
    EXPECT_EQ(x.w.ruyxat[x.f.birinchiish[A]].qolgan, 2);      // group 1 of A: its half came back
    EXPECT_EQ(x.w.ruyxat[x.f.birinchiish[A] + 1].qolgan, 2);  // group 2 of A: nothing placed
    EXPECT_EQ(x.w.ruyxat[x.f.birinchiish[B] + 1].qolgan, 1);  // group 2 of B: locked half stays
    // The half keeps its group count and only the locked slot.
    const sinfsoattype& cell = x.t.sinf[z.c][1][1];
    EXPECT_EQ(cell.toqsoni, 2);
    EXPECT_EQ(cell.toqdars[1], 0);
    EXPECT_EQ(cell.toqdars[2], B);
}

TEST(BuilderWorkList, LoweredHoursNeverLeaveANegativeOrInflatedRemainder) {
    Fixture z;
    const int loose = z.s.dars(z.c, {{z.t1, z.f1}}, 4);
    const int locked = z.s.dars(z.c, {{z.t2, z.f1}}, 4);
    z.s.quy(loose, 0, 1, 1, ikkala);
    z.s.quy(loose, 0, 1, 2, ikkala);
    z.s.quy(locked, 0, 2, 1, ikkala, 0, true);
    z.s.quy(locked, 0, 2, 2, ikkala, 0, true);
    z.s.darsbaza[loose].haftasoat[1] = 2;  // hours lowered below what stands in the grid
    z.s.darsbaza[locked].haftasoat[1] = 2;
    Sinov x(z.s);
    EXPECT_EQ(x.w.ruyxat[x.f.birinchiish[loose]].qolgan, 2);
    EXPECT_EQ(x.w.ruyxat[x.f.birinchiish[locked]].qolgan, 0);
}

TEST(BuilderWorkList, EverySixDaysAreResetAndDaysBeyondTheWorkingDaysOfferNoTeacher) {
    Fixture z;
    z.s.sozlamalar.ishkuni = 5;
    const int L = z.s.dars(z.c, {{z.t1, z.f1}}, 4);
    const int K = z.s.dars(z.c, {{z.t2, z.f1}}, 2);
    z.s.quy(K, 0, 6, 1, ikkala, 0, true);
    Sinov x(z.s);
    // A stale trial placement on Saturday, as an earlier search with six days would leave.
    x.t.sinf[z.c][6][2].toqsoni = 1;
    x.t.sinf[z.c][6][2].toqdars[1] = L;
    x.t.ustoz[z.t1][6].soatlar[2].toqdars = L;
    darslarniuzlashtirish(z.s, x.f, x.w);
    suxlarniuzlashtirish(z.s, x.f, x.prm, x.w, x.t);
    EXPECT_EQ(x.t.sinf[z.c][6][2], sinfsoattype{});
    EXPECT_EQ(x.t.ustoz[z.t1][6].soatlar[2].toqdars, 0);
    EXPECT_EQ(x.t.sinf[z.c][6][1].toqdars[1], K);  // the locked lesson stays
    EXPECT_EQ(x.t.ustoz[z.t1][6].soatlar[3].toqish, 0);
    EXPECT_EQ(x.t.ustoz[z.t1][5].soatlar[3].toqish, 1);
    EXPECT_EQ(ishsigadimi(x.view(), 6, 1, x.f.birinchiish[L]), 0);
}

TEST(BuilderWorkList, TeacherCountersFollowShiftWindowsMethodicalDaysAndRemainders) {
    Fixture z;
    z.s.sozlamalar.ishkuni = 2;
    const int c2 = z.s.sinf("6-A");
    z.s.sinfbaza[c2].navbat = 2;
    z.s.ustozbaza[z.t1].jadval[2].uslubiykun = 1;
    z.s.ustozbaza[z.t1].jadval[1].soatlar[3].juftish = 0;  // period 3 of Monday: odd half only
    z.s.dars(z.c, {{z.t1, z.f1}}, 4);
    z.s.dars(z.c, {{z.t1, z.f1}}, 3);
    z.s.dars(c2, {{z.t1, z.f1}}, 2);
    BuilderParams prm;
    prm.izlashboshi = {0, 1, 8, 8};
    prm.navbatdarslar = 7;
    Sinov x(z.s, prm);
    std::vector<UstozHisob> h;
    ustozHisoblagichlari(z.s, x.f, x.prm, x.w, x.t, h);
    // Monday only (Tuesday is methodical): shift 1 sees periods 1..7, shift 2 periods 8..14.
    EXPECT_EQ(h[z.t1].tuliqbush[1], 6);
    EXPECT_EQ(h[z.t1].yarimbush[1], 1);
    EXPECT_EQ(h[z.t1].tuliqbush[2], 7);
    EXPECT_EQ(h[z.t1].tuliqdars[1], 2);  // 4 half-hours; the odd 3 adds nothing here
    EXPECT_EQ(h[z.t1].yarimdars[1], 1);
    EXPECT_EQ(h[z.t1].tuliqdars[2], 1);
    EXPECT_EQ(z.s.ustozbaza[z.t1].tuliqbush, h[z.t1].tuliqbush);
}

}  // namespace
}  // namespace zenkora
