/*
 * Checks the teaching-load statement, the table rows of one lesson, and the lesson lists grouped
 * by class, teacher or subject. The fixture's hours are half-hours per week, so 5 is shown as 2,5,
 * and the statement multiplies them by the number of weeks. The last test runs every grouping over
 * a generated school of 600 lessons and checks that each lesson is listed once and that the totals
 * agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/load/hour_texts.h"
#include "engine/load/lesson_list.h"
#include "engine/load/load_statement.h"
#include "engine/samples/school_generator.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

TEST(LoadStatement, RowsByClassThenSubjectWithTotalAndNotes) {
    YukMaktab s;
    // Over 34 weeks, 5 half-hours a week give 170 half-hours, shown as 85 / 2,5. A fractional
    // value carries a trailing space.
    s.dars(s.b5, {{s.mat, s.karimov}}, false, 5);
    s.dars(s.a5, {{s.fiz, s.karimov}, {s.fiz, s.karimov}}, false, 2);  // both groups his: counted twice
    s.dars(s.a5, {{s.mat, s.karimov}, {s.ona, s.aliyev}}, false, 4);    // Aliyev's group adds nothing
    s.dars(s.a5, {{s.ona, s.aliyev}}, false, 6);
    // The expected rows are one per Karimov group: 5-A before 5-B, and within 5-A Matematika
    // before Fizika. Then comes the total, 68 + 68 + 85 = 221 and 2 + 2 + 2,5 = 6,5, followed by
    // the note rows.
    const auto q = tarifikatsiya(s, s.karimov, 34, {s.a5, s.b5});
    ASSERT_EQ(q.size(), 7u);
    auto row = [&](int i) { return std::vector<std::string>{q[i].nomer, q[i].fan, q[i].sinf, q[i].soat}; };
    EXPECT_EQ(row(0), (std::vector<std::string>{"1", "Matematika", "5-A", "68 / 2"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"2", "Fizika", "5-A", "68 / 2"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"3", "Matematika", "5-B", "85 / 2,5 "}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "", "Jami:", "221 / 6,5 "}));
    EXPECT_EQ(row(4), (std::vector<std::string>{"", "Eslatma:", "", ""}));
    EXPECT_EQ(q[6].fan, "Qiyshiq chiziqdan keyingi son yuklamadagi soatga teng.");
    EXPECT_EQ(tarifSoati(175, 5), "87,5 / 2,5 ");

    // A teacher with no lessons still gets the total and note rows, filled with zeros.
    const auto bush = tarifikatsiya(s, s.sobirov, 34, {s.a5, s.b5});
    ASSERT_EQ(bush.size(), 4u);
    EXPECT_EQ(bush[0].soat, "0 / 0");
    YukMaktab r(Edition::ru);
    EXPECT_EQ(tarifikatsiya(r, r.karimov, 10, {})[0].sinf, "Всего:");
}

TEST(LessonList, RowsOfALessonAndWhereItIsListed) {
    YukMaktab s;
    const int L1 = s.dars(s.b5, {{s.mat, s.karimov, {s.x101, s.x102}}}, false, 7);
    const int L2 = s.dars(s.a5, {{s.fiz, s.aliyev}, {s.mat, s.karimov}, {s.ona, s.sobirov}}, true, 4);
    s.darsbaza[L2].juftligi = "Agar";
    s.darsbaza[L2].guruhlar[2].taqiqfan = static_cast<uint8_t>(s.fiz);
    s.darsbaza[L2].guruhlar[2].urni = "Oxirgi";
    s.darsbaza[L2].guruhlar[3].daftar = 1;
    const int L3 = s.dars(s.a5, {{s.ona, s.sobirov}}, false, 2);

    // Only the first row of a lesson carries its number, class, weekly hours, pairing text and
    // together flag. guruhlar is indexed from 1, so guruhlar[2] is the Matematika group shown in
    // the second row.
    const auto q = darsqatori(s, L2, 5);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0], (SyukQatori{"5", "5-A", "2", "Agar", "+", "1", "Fizika", "Aliyev B.", "", "", "", "-", "2", "5"}));
    EXPECT_EQ(q[1], (SyukQatori{"", "", "", "", "", "2", "Matematika", "Karimov A.", "", "Fizika", "Oxirgi", "-", "2", "5"}));
    EXPECT_EQ(q[2][11], "+");
    EXPECT_EQ(q[2][nomerrUstuni], "5");
    const auto b = darsqatori(s, L1, 1);
    ASSERT_EQ(b.size(), 1u);
    // Here 7 half-hours show as 3,5 without the trailing space the statement adds. A lesson not
    // taught together leaves the flag column empty.
    EXPECT_EQ(b[0][2], "3,5");
    EXPECT_EQ(b[0][4], "");
    EXPECT_EQ(b[0][8], "101, 102");

    // By teacher, " [Hammasi]": a lesson appears once, under its first group's teacher.
    const std::vector<int> ustozlar = {s.aliyev, s.karimov, s.sobirov};
    EXPECT_EQ(ruyxatDarslari(s, Guruhlash::ustoz, 0, ustozlar), (std::vector<int>{L2, L1, L3}));
    // With one teacher chosen, a lesson is listed if any of its groups is his, in lesson order.
    EXPECT_EQ(ruyxatDarslari(s, Guruhlash::ustoz, s.karimov, ustozlar), (std::vector<int>{L1, L2}));
    EXPECT_EQ(ruyxatDarslari(s, Guruhlash::sinf, 0, {s.a5, s.b5}), (std::vector<int>{L2, L3, L1}));
    EXPECT_EQ(ruyxatDarslari(s, Guruhlash::fan, s.ona, {}), (std::vector<int>{L2, L3}));
    const auto barcha = ruyxatDarslari(s, Guruhlash::fan, 0, {s.mat, s.fiz, s.ona});
    EXPECT_EQ(barcha, (std::vector<int>{L1, L2, L3}));
    // The total is 7 + 4 + 2 = 13 half-hours, which is 6,5 hours. substr(1) drops the first
    // character of jamiMatni's text.
    EXPECT_EQ(jamiMatni(ruyxatJami(s, barcha)).substr(1) + " soat", "6,5 soat");
}

TEST(LessonList, TheSampleSchoolListsEveryLessonOnceInEachGrouping) {
    const School s = makeMidSizeSchool(Edition::uz, 1);
    ASSERT_EQ(s.darssoni, 600);
    auto birdan = [](int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(i);
        return v;
    };
    long long jami = 0;
    // The expected total sums haftasoat[1], the first group's weekly hours, over every lesson.
    for (int L = 1; L <= s.darssoni; ++L) jami += s.darsbaza[L].haftasoat[1];
    for (auto [g, n] : {std::pair{Guruhlash::sinf, s.sinfsoni}, {Guruhlash::ustoz, s.ustozsoni}, {Guruhlash::fan, s.fansoni}}) {
        SCOPED_TRACE(static_cast<int>(g));
        std::vector<int> d = ruyxatDarslari(s, g, 0, birdan(n));
        EXPECT_EQ(ruyxatJami(s, d), jami);
        std::sort(d.begin(), d.end());
        EXPECT_EQ(d, birdan(600));
    }
}
