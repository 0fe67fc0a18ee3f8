#include <gtest/gtest.h>

#include "engine/editing/lock_wizard.h"
#include "engine/editing/locks.h"
#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// Two classes, four teachers, three rooms, and a lesson of every shape placed.
struct Maktab : GridMaktab {
    int c1 = sinf("5A"), c2 = sinf("5B");
    int t1 = ustoz("Aliyev"), t2 = ustoz("Botirov"), t3 = ustoz("Valiyeva"), t4 = ustoz("G'aniyev");
    int r1 = xona("101"), r2 = xona("102"), r3 = xona("103");
    int f1 = fan("Matematika"), f2 = fan("Ingliz tili");
    int birga = dars(c1, {{f2, t1, {r1}}, {f2, t2, {r2}}}, true);  // together, whole week at (1,1)
    int yakka = dars(c1, {{f1, t3, {r3}}});                          // odd at (1,2), even at (2,2) in another room
    int alohida = dars(c2, {{f2, t4, {r1}}, {f2, t1, {r2}}});        // separate groups
    int boshqa = dars(c2, {{f1, t2, {}}});                           // no room, day 3

    Maktab() {
        darsniquyish(*this, birga, 0, 1, 1, 3);
        darsniquyish(*this, yakka, 0, 1, 2, 1);
        darsniquyish(*this, yakka, 0, 2, 2, 2);
        darsniquyish(*this, alohida, 2, 2, 3, 2);  // group 2 in the even half only
        darsniquyish(*this, alohida, 1, 4, 4, 3);
        darsniquyish(*this, boshqa, 0, 3, 5, 3);
        uzgardi = 0;
    }

    int qulflar() const {  // locked class slots in the school
        int n = 0;
        for (int c = 1; c <= sinfsoni; ++c)
            for (const auto& kun : sinfbaza[c].jadval)
                for (const sinfsoattype& k : kun)
                    for (int g = 1; g <= 3; ++g) n += k.toqqulf[g] + k.juftqulf[g];
        return n;
    }
    bool qulflimi(int c, int kun, int soat, Xafta h, int g) { return k(c, kun, soat).qulf(h)[g] == 1; }
};

}  // namespace

TEST(Locks, OneGroupOfTogetherLessonLocksEveryGroupTeacherAndRoom) {
    Maktab s;
    darsniQulflash(s, s.birga, 2, 1, 1, bosilganYarim(20), true);  // whole week: both halves
    EXPECT_EQ(s.uzgardi, 1);
    for (Xafta h : {toq, juft}) {
        EXPECT_TRUE(s.qulflimi(s.c1, 1, 1, h, 1));
        EXPECT_TRUE(s.qulflimi(s.c1, 1, 1, h, 2));
        EXPECT_EQ(s.t(s.t1, 1, 1).qulf(h), 1);
        EXPECT_EQ(s.t(s.t2, 1, 1).qulf(h), 1);
        EXPECT_EQ(s.r(s.r1, 1, 1).qulf(h), 1);
        EXPECT_EQ(s.r(s.r2, 1, 1).qulf(h), 1);
    }
    EXPECT_EQ(s.qulflar(), 4);
    yashil(s);
    darsniQulflash(s, s.birga, 1, 1, 1, toq, false);
    EXPECT_EQ(s.qulflar(), 0);
    yashil(s);
}

TEST(Locks, PressedHalfPicksTheLessonWhenHalvesDiffer) {
    Maktab s;
    int even = s.dars(s.c1, {{s.f2, s.t4, {}}});
    darsniquyish(s, even, 0, 1, 2, 2);  // (1,2): odd yakka, even another lesson
    darsniQulflash(s, s.yakka, 1, 1, 2, bosilganYarim(14), true);
    EXPECT_TRUE(s.qulflimi(s.c1, 1, 2, toq, 1));
    EXPECT_FALSE(s.qulflimi(s.c1, 1, 2, juft, 1));
    darsniQulflash(s, even, 1, 1, 2, bosilganYarim(15), true);
    EXPECT_TRUE(s.qulflimi(s.c1, 1, 2, juft, 1));
    EXPECT_EQ(s.t(s.t4, 1, 2).juftqulf, 1);
    yashil(s);
}

TEST(Locks, ClassTeacherAndSchoolScopes) {
    {
        Maktab s;
        sinfniQulflash(s, s.c2, true);
        EXPECT_EQ(s.qulflar(), 1 + 2 + 2);  // alohida even, alohida both halves, boshqa both halves
        EXPECT_FALSE(s.qulflimi(s.c1, 1, 1, toq, 1));
        yashil(s);
        sinfniQulflash(s, s.c2, false);
        EXPECT_EQ(s.qulflar(), 0);
    }
    {
        Maktab s;
        ustozniQulflash(s, s.t1, true);  // group 1 of birga (so all of it) and group 2 of alohida
        EXPECT_EQ(s.qulflar(), 4 + 1);
        EXPECT_TRUE(s.qulflimi(s.c2, 2, 3, juft, 2));
        EXPECT_EQ(s.r(s.r2, 2, 3).juftqulf, 1);
        yashil(s);
    }
    {
        Maktab s;
        s.sozlamalar.ishkuni = 3;  // day 4 lies beyond the working days and keeps its flags
        maktabniQulflash(s, true);
        EXPECT_FALSE(s.qulflimi(s.c2, 4, 4, toq, 1));
        EXPECT_EQ(s.qulflar(), 4 + 1 + 1 + 1 + 2);
        yashil(s);
    }
    {
        Maktab s;  // a class without lessons still marks the document changed
        int bush = s.sinf("11A");
        sinfniQulflash(s, bush, true);
        EXPECT_EQ(s.uzgardi, 1);
        EXPECT_EQ(s.qulflar(), 0);
    }
}

TEST(LockWizard, EveryScopeTouchesExactlyTheLessonsItNames) {
    struct Holat {
        UstaDoirasi doira;
        std::vector<std::string> nomlar;
        std::vector<int> kunlar;
        int qulflar;
    };
    const Holat jadval[] = {
        {UstaDoirasi::hammasi, {}, {}, 11},
        {UstaDoirasi::sinflar, {"5A"}, {}, 4 + 2},
        {UstaDoirasi::sinflar, {"5a"}, {}, 0},  // exact, case-sensitive names
        {UstaDoirasi::kunlar, {}, {2, 3}, 1 + 1 + 2},
        {UstaDoirasi::ustozlar, {"Valiyeva", "G'aniyev"}, {}, 2 + 2},
        {UstaDoirasi::xonalar, {"102"}, {}, 4 + 1},  // group 2 of birga locks all of it
        {UstaDoirasi::fanlar, {"Matematika"}, {}, 2 + 2},
    };
    for (const Holat& h : jadval) {
        Maktab s;
        UstaTanlovi t;
        t.doira = h.doira;
        t.nomlar = h.nomlar;
        for (int kun : h.kunlar) t.kunlari[kun] = true;
        ustaniBajarish(s, UstaRejimi::qulflash, t);
        SCOPED_TRACE(int(h.doira));
        EXPECT_EQ(s.qulflar(), h.qulflar);
        EXPECT_EQ(s.uzgardi, 1);
        yashil(s);
        ustaniBajarish(s, UstaRejimi::ochish, t);
        EXPECT_EQ(s.qulflar(), 0);
    }
}

TEST(LockWizard, RoomOfOneHalfAndSubjectOfEvenGroup) {
    Maktab s;
    // By subject, a separately placed group that sits in the even half only locks the room of
    // that even half; the room's odd half is not touched.
    UstaTanlovi t;
    t.doira = UstaDoirasi::fanlar;
    t.nomlar = {"Ingliz tili"};
    s.sozlamalar.ishkuni = 2;  // alohida's group 2 in the even half of (2,3) only
    ustaniBajarish(s, UstaRejimi::qulflash, t);
    EXPECT_TRUE(s.qulflimi(s.c2, 2, 3, juft, 2));
    EXPECT_EQ(s.r(s.r2, 2, 3).juftqulf, 1);
    EXPECT_EQ(s.r(s.r2, 2, 3).toqqulf, 0);
    EXPECT_EQ(s.qulflar(), 4 + 1);
    yashil(s);
}

TEST(LockWizard, NothingChosenChangesNothing) {
    Maktab s;
    for (UstaDoirasi d : {UstaDoirasi::sinflar, UstaDoirasi::ustozlar, UstaDoirasi::kunlar, UstaDoirasi::xonalar,
                          UstaDoirasi::fanlar}) {
        UstaTanlovi t;
        t.doira = d;
        EXPECT_FALSE(tanlovBormi(t));
        ustaniBajarish(s, UstaRejimi::tozalash, t);
    }
    EXPECT_EQ(s.uzgardi, 0);
    EXPECT_EQ(s.darsbaza[s.yakka].quyilgan[1], 2);
    UstaTanlovi hammasi;
    EXPECT_TRUE(tanlovBormi(hammasi));
    EXPECT_EQ(s.tx().editing.ustaOgohlantirishlari[3], "Xafta kunlari tanlanmadi!");
}

TEST(LockWizard, EraseSparesLockedAndRemovesTheRest) {
    Maktab s;
    darsniQulflash(s, s.birga, 1, 1, 1, toq, true);
    UstaTanlovi t;  // whole school
    ustaniBajarish(s, UstaRejimi::tozalash, t);
    EXPECT_EQ(s.darsbaza[s.birga].quyilgan[1], 2);
    EXPECT_EQ(s.darsbaza[s.birga].quyilgan[2], 2);
    for (int L : {s.yakka, s.alohida, s.boshqa})
        for (int g = 1; g <= 2; ++g) EXPECT_EQ(s.darsbaza[L].quyilgan[g], 0) << L;
    yashil(s);
}
