/*
 * Tests the curriculum code. It covers the hour texts shared by grid cells, the editor list and
 * totals, and the grid built from chosen rows and columns. It covers the edits, clearing, copying
 * and state-standard update, each of which sets uzgardi. It also covers rejadanDarslar, which
 * creates one lesson for each subject a class has in its curriculum but no lesson for yet. The
 * lesson tests start from RejaMaktab, which already holds lessons covering part of the curriculum.
 * They check the teacher, room and notebook flag of each new lesson, and that a refusal leaves the
 * school as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/load/curriculum.h"
#include "engine/load/curriculum_lessons.h"
#include "engine/load/hour_texts.h"
#include "engine/lists/teachers.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

TEST(HourTexts, OneTableForCellsTheEditorListAndTotals) {
    // Each list index maps to a value and back, and each value's text reads back as that value, so
    // cells, editor list and totals stay one table.
    for (int i = 0; i < soatBandlari; ++i) {
        SCOPED_TRACE(i);
        const int v = bandQiymati(i);
        EXPECT_EQ(qiymatBandi(v), i);
        EXPECT_EQ(matnQiymati(soatMatni(v)), v);
        EXPECT_EQ(darsSoatBandiRaqami(darsSoatBandi(i)), i);
    }
    // Values count half hours: 1 is shown as " 0,5" and 30 as " 15", and a value outside the list,
    // such as 11, has empty text.
    EXPECT_EQ(soatMatni(1), " 0,5");
    EXPECT_EQ(soatMatni(30), " 15");
    EXPECT_EQ(soatMatni(0), "");
    EXPECT_EQ(soatMatni(11), "");  // 5,5 hours is no value of the list
    EXPECT_EQ(matnQiymati(" 5,5"), 0);
    EXPECT_EQ(matnQiymati("2"), 0);  // without its leading space
    // darsSoatBandi takes a list index, not a value: index 11 reads "6" and index 20 reads "15".
    EXPECT_EQ(darsSoatBandi(11), "6");
    EXPECT_EQ(darsSoatBandi(20), "15");
    // jamiMatni shows any sum of half hours, 25 as " 12,5". Zero reads " " unless a text for zero
    // is passed.
    EXPECT_EQ(jamiMatni(25), " 12,5");
    EXPECT_EQ(jamiMatni(0), " ");
    EXPECT_EQ(jamiMatni(0, " 0"), " 0");
}

TEST(Curriculum, GridCellsAndTotalsFollowTheRowsAndColumnsGiven) {
    YukMaktab s;
    s.fanbaza[s.mat].uquvreja[s.a5] = 9;
    s.fanbaza[s.mat].uquvreja[s.b5] = 12;
    s.fanbaza[s.fiz].uquvreja[s.b5] = 1;
    s.fanbaza[s.ona].uquvreja[s.a5] = 11;  // not a value of the list: shown empty, counts 0
    // Rows in another order than the table, one row bound to no subject.
    const RejaJadvali j = rejaJadvali(s, {s.fiz, 0, s.mat, s.ona}, {s.b5, s.a5});
    EXPECT_EQ(j.kataklar[0], (std::vector<std::string>{" 0,5", ""}));
    EXPECT_EQ(j.kataklar[1], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(j.kataklar[2], (std::vector<std::string>{" 6", " 4,5"}));
    EXPECT_EQ(j.kataklar[3], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(j.qatorJami, (std::vector<long long>{1, 0, 21, 0}));
    EXPECT_EQ(j.ustunJami, (std::vector<long long>{13, 9}));
    EXPECT_EQ(j.jami, 22);
}

TEST(Curriculum, EditsClearingAndTheStandardMarkTheDocumentChanged) {
    YukMaktab s;
    s.uzgardi = 0;
    // "0,5" in two classes of one subject: the row total reads " 1".
    ASSERT_TRUE(rejaniYozish(s, s.mat, s.a5, 1));
    EXPECT_EQ(s.uzgardi, 1);
    ASSERT_TRUE(rejaniYozish(s, s.mat, s.b5, 1));
    EXPECT_EQ(jamiMatni(rejaJadvali(s, {s.mat}, {s.a5, s.b5}).qatorJami[0], " 0"), " 1");
    // Writing refuses the value 11 and column 3, and the cell keeps the 1 written first.
    EXPECT_FALSE(rejaniYozish(s, s.mat, s.a5, 11));
    EXPECT_FALSE(rejaniYozish(s, s.mat, 3, 2));
    EXPECT_EQ(s.fanbaza[s.mat].uquvreja[s.a5], 1);
    // Putting back what an edit replaced takes any value the document held.
    s.uzgardi = 0;
    // rejaniQaytarish accepts 11, which rejaniYozish refuses, so undoing can restore a cell the
    // list cannot show. It still refuses column 3.
    ASSERT_TRUE(rejaniQaytarish(s, s.mat, s.b5, 11));
    EXPECT_EQ(s.fanbaza[s.mat].uquvreja[s.b5], 11);
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_FALSE(rejaniQaytarish(s, s.mat, 3, 2));

    s.uzgardi = 0;
    // rejaniTozalash zeroes the cells and marks the document changed.
    rejaniTozalash(s);
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_EQ(s.fanbaza[s.mat].uquvreja[s.b5], 0);

    // The state standard: a cell saved, then the update.
    const int g0 = s.sinf("0-A");
    s.fanbaza[s.fiz].uquvreja[g0] = 6;
    s.fanbaza[s.fiz].uquvreja[s.a5] = 6;
    s.uzgardi = 0;
    // " 3,5" is stored in dts as 7 half hours, which the update below copies into the grade-5
    // classes.
    ASSERT_TRUE(dtsniSaqlash(s, s.mat, 5, " 3,5"));
    EXPECT_EQ(s.uzgardi, 1);
    // Text that is no list value is still accepted and saved as 0.
    ASSERT_TRUE(dtsniSaqlash(s, s.mat, 6, "garbage"));
    EXPECT_EQ(s.fanbaza[s.mat].dts[6], 0);
    s.fanbaza[s.ona].dts[6] = 4;
    ASSERT_TRUE(dtsniSaqlash(s, s.ona, 6, ""));  // "-" of the keypad empties: 0
    EXPECT_EQ(s.fanbaza[s.ona].dts[6], 0);
    s.uzgardi = 0;
    // The update rewrites the grade-5 cells from dts and sets both uzgardi and rejauzgardi. A
    // subject with no standard hours for the grade gets 0 there.
    rejaniDtsdanYangilash(s);
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_EQ(s.rejauzgardi, 1);
    for (int c : {s.a5, s.b5}) {
        EXPECT_EQ(s.fanbaza[s.mat].uquvreja[c], 7);
        EXPECT_EQ(s.fanbaza[s.fiz].uquvreja[c], 0);  // no standard hours for grade 5
    }
    EXPECT_EQ(s.fanbaza[s.fiz].uquvreja[g0], 6);  // grade 0 keeps its curriculum
    // 9 half hours read "4,5" after three spaces when the second argument is 3, and 0 with 1 reads
    // " 0".
    EXPECT_EQ(dtsJamiMatni(9, 3), "   4,5");
    EXPECT_EQ(dtsJamiMatni(0, 1), " 0");
}

TEST(Curriculum, CopyingHoursRewritesTheTargetsOnly) {
    YukMaktab s;
    const int v = s.sinf("5-V");
    s.fanbaza[s.mat].uquvreja[s.a5] = 8;
    s.fanbaza[s.fiz].uquvreja[s.b5] = 4;
    s.uzgardi = 0;
    // Every subject's a5 hours are written into each target. b5 takes mat's 8 and loses fiz's 4 to
    // a5's 0. a5, as its own target, keeps its hours, and 5-V, not listed, stays 0.
    soatlarniNusxalash(s, s.a5, {s.b5, s.a5});
    EXPECT_EQ(s.uzgardi, 1);
    EXPECT_EQ(s.fanbaza[s.mat].uquvreja[s.b5], 8);
    EXPECT_EQ(s.fanbaza[s.fiz].uquvreja[s.b5], 0);
    EXPECT_EQ(s.fanbaza[s.mat].uquvreja[s.a5], 8);
    EXPECT_EQ(s.fanbaza[s.mat].uquvreja[v], 0);
}

namespace {

// 5-A (30 pupils) and 6-A (20) with a curriculum and some lessons already there.
struct RejaMaktab : GridMaktab {
    // Indexes of the classes, subjects, rooms and teachers the constructor creates, in the order
    // it creates them.
    int a5, a6, mat, ona, fiz, ona2, t1, t2, t3, r35, r25;
    RejaMaktab() {
        a5 = sinf("5-A", 30);
        a6 = sinf("6-A", 20);
        mat = fan("Matematika");
        ona = fan("Ona tili");
        fiz = fan("Fizika");
        ona2 = fan("ona tili");  // the notebook flag goes by the exact name
        r35 = xona("35", 35);
        r25 = xona("25", 25);
        t1 = ustoz("T1");
        t2 = ustoz("T2");
        t3 = ustoz("T3");
        // t1 and t2 share the main subject mat but have different main rooms, r35 and r25. The
        // tests can see which teacher is chosen and whether that teacher's room fits the class.
        ustozbaza[t1].asosiyfan = mat;
        ustozbaza[t1].asosiyxona = r35;
        ustozbaza[t2].asosiyfan = mat;  // the higher index wins
        ustozbaza[t2].asosiyxona = r25;
        ustozbaza[t3].asosiyfan = ona;
        auto reja = [&](int f, int c, int v) { fanbaza[f].uquvreja[c] = static_cast<uint8_t>(v); };
        reja(mat, a5, 8);
        reja(ona, a5, 6);
        reja(fiz, a5, 4);
        reja(ona2, a5, 2);
        reja(mat, a6, 10);
        reja(fiz, a6, 4);
        dars(a5, {{fiz, t3}}, false, 2);                 // partly covered: nothing more
        dars(a6, {{fiz, t1}, {fiz, t3}}, false, 4);      // covered inside a two-group lesson
    }
};

}  // namespace

TEST(LessonsFromCurriculum, ExactlyTheUncoveredSubjects) {
    RejaMaktab s;
    // vakantQushish adds the vacancy teacher after t1, t2 and t3, so its index is 4.
    const int vakant = (vakantQushish(s), s.vakantindeks);
    ASSERT_EQ(vakant, 4);
    s.uzgardi = 0;
    // The fixture's two lessons take indexes 1 and 2, so the new ones are 3 to 6. fiz gets none in
    // either class because fiz lessons already exist there.
    const RejadanNatija n = rejadanDarslar(s);
    ASSERT_EQ(n.rad, "");
    struct Kutilgan { int sinf, fan, ustoz, soat, xona, daftar; };
    // No teacher has ona2 as main subject, since ona is a different subject, so ona2 goes to the
    // vacancy teacher. Only ona gets the notebook flag. 6-A's 20 pupils fit r25, so that lesson
    // has r25 attached.
    const Kutilgan k[] = {
        {s.a5, s.mat, s.t2, 8, 0, 0},        // 30 pupils do not fit the teacher's 25 seats
        {s.a5, s.ona, s.t3, 6, 0, 1},
        {s.a5, s.ona2, vakant, 2, 0, 0},
        {s.a6, s.mat, s.t2, 10, s.r25, 0},
    };
    ASSERT_EQ(n.darslar, (std::vector<int>{3, 4, 5, 6}));
    ASSERT_EQ(s.darssoni, 6);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const darstype& d = s.darsbaza[3 + i];
        EXPECT_EQ(d.sinf, k[i].sinf);
        // Each new lesson has one group whose weekly hours equal the curriculum cell, and group 2
        // keeps its default value.
        EXPECT_EQ(d.juftligi, "Agar");
        EXPECT_EQ(d.guruhsoni, 1);
        EXPECT_EQ(d.birvaqtda, 0);
        EXPECT_EQ(d.haftasoat[1], k[i].soat);
        EXPECT_EQ(d.quyilgan[1], 0);
        EXPECT_EQ(d.guruhlar[1].fan, k[i].fan);
        EXPECT_EQ(d.guruhlar[1].ustoz, k[i].ustoz);
        EXPECT_EQ(d.guruhlar[1].biriktirilgan, k[i].xona ? 1 : 0);
        EXPECT_EQ(d.guruhlar[1].xona[1], k[i].xona);
        EXPECT_EQ(d.guruhlar[1].urni, "-");
        EXPECT_EQ(d.guruhlar[1].taqiqfan, 0);
        EXPECT_EQ(d.guruhlar[1].daftar, k[i].daftar);
        EXPECT_EQ(d.guruhlar[2], guruhtype{});
    }
    EXPECT_EQ(s.uzgardi, 1);
    // 5-A's list holds its earlier lesson and the three new ones.
    EXPECT_EQ(s.sinfdarslari[s.a5].soni, 4);
    yashil(s);
    // Run again: everything is covered now.
    EXPECT_TRUE(rejadanDarslar(s).darslar.empty());
    EXPECT_EQ(s.darssoni, 6);
}

// The lessons created for the language subjects get the notebook mark under either
// edition's catalogue names, whichever edition creates them; the name must match exactly.
TEST(LessonsFromCurriculum, NotebookMarkForEitherEditionsLanguageSubjects) {
    const std::pair<const char*, int> fanlar[] = {
        {"Ona tili", 1},       {"Rus tili", 1},        {"Ingliz tili", 1},     {"Русский язык", 1},
        {"Узбекиский язык", 1}, {"Англиский язык", 1}, {"русский язык", 0}, {"Математика", 0},
    };
    for (Edition e : {Edition::uz, Edition::ru}) {
        GridMaktab s(e);
        const int c = s.sinf("5-A", 20);
        for (const auto& [nomi, daftar] : fanlar) s.fanbaza[s.fan(nomi)].uquvreja[c] = 2;
        vakantQushish(s);
        const RejadanNatija n = rejadanDarslar(s);
        ASSERT_EQ(n.rad, "");
        // The class has no lessons yet, so every subject in the table gets one.
        ASSERT_EQ(n.darslar.size(), std::size(fanlar));
        // Each created lesson's subject name is looked up in the table, and its group's daftar
        // must equal the mark listed there.
        for (int L : n.darslar) {
            const guruhtype& g = s.darsbaza[L].guruhlar[1];
            const std::string& nomi = s.fanbaza[g.fan].nomi;
            SCOPED_TRACE(nomi);
            const auto* f = std::find_if(std::begin(fanlar), std::end(fanlar), [&](const auto& x) { return nomi == x.first; });
            ASSERT_NE(f, std::end(fanlar));
            EXPECT_EQ(g.daftar, f->second);
        }
    }
}

TEST(LessonsFromCurriculum, OneClassAndTheRefusals) {
    {
        RejaMaktab s;
        vakantQushish(s);
        // Limited to a6, only its mat lesson is created, at index 3.
        const RejadanNatija n = rejadanDarslar(s, s.a6);
        EXPECT_EQ(n.darslar, (std::vector<int>{3}));
        EXPECT_EQ(s.darsbaza[3].sinf, s.a6);
    }
    {
        // "ona tili" needs the vacancy teacher and there is none: nothing is created.
        RejaMaktab s;
        s.uzgardi = 0;
        // A copy kept for the sameData comparison after the refusal.
        const RejaMaktab oldin = s;
        EXPECT_EQ(rejadanDarslar(s).rad, "\"Vakant\" ustozni qo'shib bo'lmadi. Darslar yaratilmadi!");
        EXPECT_TRUE(s.sameData(oldin));
        EXPECT_EQ(s.uzgardi, 0);
        // Another class alone needs no vacancy.
        EXPECT_EQ(rejadanDarslar(s, s.a6).rad, "");
    }
    {
        RejaMaktab s;
        vakantQushish(s);
        // 5-A already holds one lesson, so it now has maxSinfDarslari - 1. Its three uncovered
        // subjects would take it past the limit, so the whole run is refused.
        for (int i = 0; i < maxSinfDarslari - 2; ++i) s.dars(s.a5, {{s.fiz, s.t1}}, false, 2);
        const RejaMaktab oldin = s;
        EXPECT_EQ(rejadanDarslar(s).rad, "5-A sinfning darslari 75 tadan oshib ketadi. Buyruq bajarilmadi!");
        EXPECT_TRUE(s.sameData(oldin));
    }
}
