#include <gtest/gtest.h>

#include "engine/grid/placement.h"
#include "engine/load/lesson_copy.h"
#include "engine/load/lesson_transfer.h"
#include "engine/load/small_rooms.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

int lessonsOf(const School& s, int c) {
    int n = 0;
    for (int L = 1; L <= s.darssoni; ++L) n += s.darsbaza[L].sinf == c;
    return n;
}

bool placedAnywhere(const School& s, int L) {
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int p = 1; p <= soatlar; ++p)
                for (int g = 1; g <= 3; ++g)
                    if (s.sinfbaza[c].jadval[kun][p].toqdars[g] == L || s.sinfbaza[c].jadval[kun][p].juftdars[g] == L)
                        return true;
    return false;
}

}  // namespace

TEST(LessonCopy, TargetsGetUnplacedCopiesAndTheSourceKeepsItsLessons) {
    YukMaktab s;
    const int v5 = s.sinf("5-V");
    const int a1 = s.dars(s.a5, {{s.mat, s.karimov, {s.x102}}}, false, 4);
    const int a2 = s.dars(s.a5, {{s.fiz, s.aliyev}, {s.ona, s.sobirov}}, true, 2);
    const int b1 = s.dars(s.b5, {{s.ona, s.sobirov}}, false, 2);
    const int v1 = s.dars(v5, {{s.mat, s.aliyev}}, false, 2);
    darsniquyish(s, a1, 0, 1, 1, 3);
    darsniquyish(s, b1, 0, 1, 2, 3);
    darsniquyish(s, v1, 0, 2, 2, 1);
    s.darsbaza[a2].guruhlar[3].fan = s.mat;  // left over beyond the group count: not copied
    s.uzgardi = 0;

    // The source ticked as a target too: it is skipped, never emptied.
    const NusxaNatija n = darslarniNusxalash(s, s.a5, {s.b5, s.a5, v5});
    ASSERT_EQ(n.rad, "");
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_EQ(s.darssoni, 6);
    EXPECT_EQ(n.darslar, (std::vector<int>{3, 4, 5, 6}));
    // The source's lessons stay first and placed; the targets' old lessons are gone.
    EXPECT_EQ(s.darsbaza[1].sinf, s.a5);
    EXPECT_EQ(s.darsbaza[1].quyilgan[1], 2);
    EXPECT_EQ(s.darsbaza[2].sinf, s.a5);
    EXPECT_EQ(s.k(s.b5, 1, 2).toqsoni, 0);
    EXPECT_EQ(s.t(s.sobirov, 1, 2).toqdars, 0);
    EXPECT_EQ(s.t(s.aliyev, 2, 2).toqdars, 0);
    const int kutilgan[] = {s.b5, s.b5, v5, v5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const darstype& c = s.darsbaza[3 + i];
        darstype manba = s.darsbaza[1 + i % 2];
        manba.sinf = static_cast<uint8_t>(kutilgan[i]);
        manba.quyilgan = {};
        manba.guruhlar[3] = {};
        EXPECT_EQ(c, manba);
        EXPECT_FALSE(placedAnywhere(s, 3 + i));
    }
    EXPECT_EQ(lessonsOf(s, s.a5), 2);
    EXPECT_EQ(nusxaSavoli(s, s.b5, s.a5, true),
              "5-B sinfning joriy darslar ro'yxati o'chirilib, o'rniga\n\r5-A sinfning darslar ro'yxati nusxalanmoqda. Maylimi?");
    EXPECT_EQ(s.sinfdarslari[v5].soni, 2);
    yashil(s);
}

TEST(LessonCopy, RefusedWholeWhenTheCopiesWouldNotFit) {
    YukMaktab s;
    s.dars(s.a5, {{s.mat, s.karimov}});
    s.dars(s.a5, {{s.mat, s.karimov}});
    s.dars(s.b5, {{s.fiz, s.aliyev}});
    s.darssoni = maxDars;  // filler lessons of no class: the table is full
    s.uzgardi = 0;
    const YukMaktab oldin = s;
    // 5-B loses one lesson and would get two.
    EXPECT_EQ(darslarniNusxalash(s, s.a5, {s.b5}).rad, "Darslar soni 3750 tadan oshib ketadi. Buyruq bajarilmadi!");
    EXPECT_TRUE(s.sameData(oldin));
    // The other way round it fits.
    EXPECT_EQ(darslarniNusxalash(s, s.b5, {s.a5}).rad, "");
    EXPECT_EQ(s.darssoni, maxDars - 1);
}

TEST(LessonTransfer, MovesExactlyTheLessonsNamed) {
    struct Row {
        const char* nima;
        int guruhlar;       // 1, 2 apart, or 2 together
        bool birga;
        int filtr;          // 0, or the teacher the list shows (Aliyev)
        bool yangiUrgatadi; // Sobirov already teaches one of the groups
        int kutilganGuruh;  // the group that gets Sobirov, 0 = none
        bool olinadi;       // the lesson leaves the timetable
    };
    const Row rows[] = {
        {"one group", 1, false, 0, false, 1, true},
        {"one group, already his", 1, false, 0, true, 0, false},
        {"two together", 2, true, 0, false, 1, true},
        {"two together, one already his", 2, true, 0, true, 0, true},
        {"two apart", 2, false, 0, true, 1, true},
        {"two apart, filtered by Aliyev", 2, false, 1, false, 2, true},
        {"two together, filtered by Aliyev", 2, true, 1, false, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nima);
        YukMaktab s;
        const int boshqa = s.dars(s.b5, {{s.ona, s.karimov}});  // not named: untouched
        darsniquyish(s, boshqa, 0, 3, 3, 3);
        const int t1 = r.guruhlar == 1 && r.yangiUrgatadi ? s.sobirov : s.karimov;
        const int t2 = r.yangiUrgatadi ? s.sobirov : s.aliyev;
        const int L = r.guruhlar == 1 ? s.dars(s.a5, {{s.mat, t1, {s.x102}}})
                                      : s.dars(s.a5, {{s.mat, t1, {s.x102}}, {s.fiz, t2}}, r.birga);
        darsniquyish(s, L, 1, 1, 1, 3);
        if (r.guruhlar == 2 && !r.birga) darsniquyish(s, L, 2, 1, 2, 3);
        const darstype oldin = s.darsbaza[L];
        s.uzgardi = 0;
        const UtkazishNatija n = darslarniUtkazish(s, {L, L}, s.sobirov, r.filtr ? s.aliyev : 0, std::nullopt);
        ASSERT_EQ(n.rad, "");
        EXPECT_EQ(s.uzgardi, 1);
        for (int g = 1; g <= r.guruhlar; ++g)
            EXPECT_EQ(s.darsbaza[L].guruhlar[g].ustoz, g == r.kutilganGuruh ? s.sobirov : oldin.guruhlar[g].ustoz);
        EXPECT_EQ(s.darsbaza[L].guruhlar[1].xona[1], s.x102);  // rooms kept
        EXPECT_EQ(placedAnywhere(s, L), !r.olinadi);
        if (r.olinadi) {
            EXPECT_EQ(s.darsbaza[L].quyilgan, (std::array<uint8_t, 4>{}));
        }
        EXPECT_EQ(n.utkazildi, r.kutilganGuruh ? std::vector<int>{L} : std::vector<int>{});
        EXPECT_EQ(s.darsbaza[boshqa].quyilgan[1], 2);
        EXPECT_EQ(s.darsbaza[boshqa].guruhlar[1].ustoz, s.karimov);
        yashil(s);
    }
}

TEST(LessonTransfer, RoomsRefusalsAndCapacity) {
    YukMaktab s;
    const int L = s.dars(s.a5, {{s.mat, s.karimov, {s.x101, s.x102}}});
    // New rooms: the count follows the choice; entries after it stay as they were.
    ASSERT_EQ(darslarniUtkazish(s, {L}, s.aliyev, 0, std::vector<std::string>{"104"}).rad, "");
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].ustoz, s.aliyev);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].biriktirilgan, 1);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].xona[1], s.x104);
    // No room at all ("Qo'lda topshiriladi").
    ASSERT_EQ(darslarniUtkazish(s, {L}, s.karimov, 0, std::vector<std::string>{}).rad, "");
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].biriktirilgan, 0);

    // To the teacher the list is filtered by: refused, nothing changes.
    s.uzgardi = 0;
    EXPECT_EQ(darslarniUtkazish(s, {L}, s.aliyev, s.aliyev, std::nullopt).rad,
              "Ustozning darsini o'zidan-o'ziga o'tkazishni nima keragi bor?");
    EXPECT_EQ(s.uzgardi, 0);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].ustoz, s.karimov);

    // A teacher whose list is full takes no more.
    YukMaktab t;
    for (int i = 0; i < 7; ++i) t.sinf("6-" + std::string(1, static_cast<char>('A' + i)));
    for (int i = 0; i < maxUstozDarslari; ++i) t.dars(3 + i % 7, {{t.fiz, t.aliyev}});
    const int M = t.dars(t.a5, {{t.mat, t.karimov}});
    const YukMaktab oldin = t;
    EXPECT_EQ(darslarniUtkazish(t, {M}, t.aliyev, 0, std::nullopt).rad,
              "Aliyev B. ustozning darslari 500 tadan oshib ketadi. Buyruq bajarilmadi!");
    EXPECT_TRUE(t.sameData(oldin));
}

// The copies keep the rooms of the lessons they copy, also where a room seats fewer than
// the target's group; the user is told which lessons and rooms, in the edition's words.
TEST(LessonCopy, CopiesKeepTheirRoomsAndTheSmallOnesAreNamed) {
    struct Row {
        Edition ed;
        std::vector<std::string> manba, qatorlar;
        std::string oxiri;  // the message's last line when only one line is shown
    };
    const Row rows[] = {
        {Edition::uz,
         {"5-A sinf, Karimov A., Matematika, 101 (joylar soni: 12, o'quvchilar soni: 25)",
          "5-A sinf, Sobirov D., Ona tili, 103 (joylar soni: 11, o'quvchilar soni: 12)"},
         {"5-B sinf, Karimov A., Matematika, 101 (joylar soni: 12, o'quvchilar soni: 27)",
          "5-B sinf, Aliyev B., Fizika, 104 (joylar soni: 13, o'quvchilar soni: 14)",
          "5-B sinf, Sobirov D., Ona tili, 103 (joylar soni: 11, o'quvchilar soni: 14), "
          "104 (joylar soni: 13, o'quvchilar soni: 14)"},
         "... va yana 2 ta dars guruhi."},
        {Edition::ru,
         {"5-A класс, Karimov A., Matematika, 101 (мест: 12, учащихся: 25)",
          "5-A класс, Sobirov D., Ona tili, 103 (мест: 11, учащихся: 12)"},
         {"5-B класс, Karimov A., Matematika, 101 (мест: 12, учащихся: 27)",
          "5-B класс, Aliyev B., Fizika, 104 (мест: 13, учащихся: 14)",
          "5-B класс, Sobirov D., Ona tili, 103 (мест: 11, учащихся: 14), 104 (мест: 13, учащихся: 14)"},
         "... и ещё групп уроков: 2."},
    };
    for (const Row& r : rows) {
        YukMaktab s(r.ed);
        // 5-A's 25 pupils fit 12 a group in the 13-seat room; 5-B's 27 bring 14.
        const int bir = s.dars(s.a5, {{s.mat, s.karimov, {s.x102, s.x101}}});
        const int ikki = s.dars(s.a5, {{s.fiz, s.aliyev, {s.x104}}, {s.ona, s.sobirov, {s.x103, s.x104}}}, true);
        EXPECT_EQ(kichikXonalar(s, {bir, ikki, bir}), r.manba);

        const NusxaNatija n = darslarniNusxalash(s, s.a5, {s.b5});
        ASSERT_EQ(n.rad, "");
        for (int L : n.darslar) EXPECT_EQ(s.darsbaza[L].guruhlar[1].biriktirilgan, L == n.darslar.front() ? 2 : 1);
        EXPECT_EQ(s.darsbaza[n.darslar.back()].guruhlar[2].biriktirilgan, 2);
        const std::vector<std::string> q = kichikXonalar(s, n.darslar);
        EXPECT_EQ(q, r.qatorlar);
        const std::string xabar = kichikXonalarXabari(s, q, 1);
        EXPECT_EQ(xabar, s.tx().loadWizards.kichikXonalar + "\n" + r.qatorlar[0] + "\n" + r.oxiri);
        EXPECT_EQ(kichikXonalarXabari(s, {}), "");
    }
}
