/*
 * Checks the lesson editor against the YukMaktab fixture. darsnitekshirish must give each refusal
 * text in its order, with "" for an accepted project, and darsniSaqlash must add, change or refuse
 * lessons, leaving the data untouched on refusal. It also checks the grid class picker and the
 * room choice's plain and Ctrl clicks. Every test and every table row starts from a fresh fixture.
 */
#include <gtest/gtest.h>

#include "engine/grid/placement.h"
#include "engine/load/class_picker.h"
#include "engine/load/lesson_editor.h"
#include "engine/load/room_choice.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// One-group rows with no room, "-" in taqiqfan and urni, and daftar off, which are the field order
// loyiha reads at 463–465.
const GuruhLoyihasi karimov{"Matematika", "Karimov A.", {}, "-", "-", false};
const GuruhLoyihasi aliyev{"Fizika", "Aliyev B.", {}, "-", "-", false};
const GuruhLoyihasi sobirov{"Ona tili", "Sobirov D.", {}, "-", "-", false};

// Returns a copy of g with only the room list replaced.
GuruhLoyihasi xonali(GuruhLoyihasi g, std::vector<std::string> x) {
    g.xonalar = std::move(x);
    return g;
}

}  // namespace

// Rows start from loyiha() with one change. The first row also clears the subject yet is refused
// for the class, and the second also zeroes the hours yet is refused for the subject, which fixes
// the order of the first checks.
TEST(LessonEditor, RefusalsInTheirOrderWithTheirTexts) {
    struct Row {
        const char* nima;
        DarsLoyihasi l;
        std::string matn;
    };
    auto with = [](auto f) {
        DarsLoyihasi l = loyiha();
        f(l);
        return l;
    };
    const std::string joyYuq = " sinf o'quvchilari uchun joy yetarli emas!";
    const std::string xonaTakror =
        " xona takrorlanmoqda. Guruxchalarga esa dars bir vaqtda bo'ladi. Darsni saqlash mumkin emas!";
    const Row rows[] = {
        {"no class", with([](DarsLoyihasi& l) { l.sinfMaydoni.clear(); l.guruhlar[0].fan = "-"; }),
         "Sinf nomi tanlanmadi. Darsni saqlash mumkin emas!"},
        {"no subject", with([](DarsLoyihasi& l) { l.guruhlar[0].fan = "-"; l.soatBandi = 0; }),
         "Fan nomi tanlanmadi. Darsni saqlash mumkin emas!"},
        {"no teacher in row 2",
         with([](DarsLoyihasi& l) { l.guruhlar = {karimov, aliyev}; l.guruhlar[1].ustoz = "-"; }),
         "Ustoz tanlanmadi. Darsni saqlash mumkin emas!"},
        {"two together, one teacher",
         with([](DarsLoyihasi& l) { l.guruhlar = {karimov, karimov}; l.birvaqtda = true; }),
         "Karimov A. ustoz takroranmoqda. Darsni saqlash mumkin emas!"},
        {"two apart, one teacher", with([](DarsLoyihasi& l) { l.guruhlar = {karimov, karimov}; }), ""},
        {"two together, one room",
         with([](DarsLoyihasi& l) {
             // Groups taught together that share room 102 are refused.
             l.guruhlar = {xonali(karimov, {"102"}), xonali(aliyev, {"102"})};
             l.birvaqtda = true;
         }),
         "102" + xonaTakror},
        {"two together, the room and another",
         with([](DarsLoyihasi& l) {
             // The second group has 101 besides 102, so the shared room no longer refuses the
             // lesson.
             l.guruhlar = {xonali(karimov, {"102"}), xonali(aliyev, {"102", "101"})};
             l.birvaqtda = true;
         }),
         ""},
        {"three together, rows 2 and 3 one teacher",
         with([](DarsLoyihasi& l) { l.guruhlar = {karimov, aliyev, aliyev}; l.birvaqtda = true; }),
         "Aliyev B. ustoz takrorlanmoqda. Darsni saqlash mumkin emas!"},
        {"three together, rows 2 and 3 one room",
         with([](DarsLoyihasi& l) {
             // The repeat is found between rows 2 and 3, not only against row 1. The class comes
             // from sinfMaydoni here, with sinflar empty.
             l.guruhlar = {xonali(karimov, {"101"}), xonali(aliyev, {"104"}), xonali(sobirov, {"104"})};
             l.birvaqtda = true;
             l.sinfMaydoni = "5-B";
             l.sinflar = {};
         }),
         "104" + xonaTakror},
        {"no hours, even with Ha", with([](DarsLoyihasi& l) { l.soatBandi = 0; l.juftligi = "Ha"; }),
         "0 soatli darsni saqlashni nima keragi bor? Darsni saqlash mumkin emas!"},
        {"Ha with 1,5", with([](DarsLoyihasi& l) { l.soatBandi = 3; l.juftligi = "Ha"; }),
         "Dars juft tushsin deyilmoqda, lekin, yuklama- 1,5 soat xolos. Darsni saqlash mumkin emas!"},
        {"Ha with 3", with([](DarsLoyihasi& l) { l.soatBandi = 6; l.juftligi = "Ha"; }),
         "Dars juft tushsin deyilmoqda, lekin, yuklama juft son emas. Darsni saqlash mumkin emas!\n\r"
         "<Dars juftligi> soxasidan \"Agar\" bandini tanlang"},
        {"Ha with 4", with([](DarsLoyihasi& l) { l.soatBandi = 8; l.juftligi = "Ha"; }), ""},
        {"Ha with 6", with([](DarsLoyihasi& l) { l.soatBandi = 11; l.juftligi = "Ha"; }), ""},
        // 25 pupils in two groups: 12.5 goes to 12; 27 in two: 13.5 goes to 14.
        {"25 in two groups, 12 seats",
         with([](DarsLoyihasi& l) { l.guruhlar = {xonali(karimov, {"101"}), aliyev}; }), ""},
        {"25 in two groups, 11 seats",
         with([](DarsLoyihasi& l) { l.guruhlar = {karimov, xonali(aliyev, {"102", "103"})}; }),
         "103 xonada 5-A" + joyYuq},
        {"25 in one group, 12 seats", with([](DarsLoyihasi& l) { l.guruhlar = {xonali(karimov, {"101"})}; }),
         "101 xonada 5-A" + joyYuq},
        {"27 in two groups, 13 seats",
         with([](DarsLoyihasi& l) {
             // With two classes the refusal names the one whose group overflows: 5-B's group of 14
             // against room 104's 13 seats.
             l.sinflar = {"5-A", "5-B"};
             l.guruhlar = {xonali(karimov, {"104"}), aliyev};
         }),
         "104 xonada 5-B" + joyYuq},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nima);
        YukMaktab s;
        EXPECT_EQ(darsnitekshirish(s, r.l), r.matn);
    }
}

// The same kinds of refusals in the ru edition's wording.
TEST(LessonEditor, RussianRefusalsNameTheTeacherRoomAndSeats) {
    YukMaktab s(Edition::ru);
    DarsLoyihasi l = loyiha({karimov, karimov});
    l.birvaqtda = true;
    EXPECT_EQ(darsnitekshirish(s, l), "Повторение учителя \"Karimov A.\" Сохранить невозможно!");
    l = loyiha({xonali(karimov, {"103"}), aliyev});
    // Room 103 has 11 seats. 5-A's 25 pupils in two groups make 12, so the text names both counts.
    EXPECT_EQ(darsnitekshirish(s, l), "В кабинете 103 всего 11 мест.  Этого недостаточно для 12 учащихся.");
    l = loyiha();
    l.juftligi = "Да";
    l.soatBandi = 2;
    // soatBandi 2 with the pair choice is reported as a 1-hour load.
    EXPECT_EQ(darsnitekshirish(s, l), "Дано парное введение урока, но нагрузка в 1 час. Сохранить невозможно!");
}

// Saving with no index adds one lesson per picked class, numbered from darssoni + 1 in sinflar
// order.
TEST(LessonEditor, AddMakesOneLessonPerClassInPickerOrder) {
    YukMaktab s;
    const int c5 = s.sinf("5-V");
    const int x201 = s.xona("201", 40);
    DarsLoyihasi l = loyiha({xonali(karimov, {"201", "102"}), xonali(aliyev, {})});
    l.sinflar = {"5-A", "5-B", "5-V"};
    l.sinfMaydoni = "5-A, 5-B, 5-V";
    l.birvaqtda = true;
    l.juftligi = "Agar";
    l.soatBandi = 12;  // "7"
    l.guruhlar[0].taqiqfan = "Fizika";
    l.guruhlar[0].urni = "Birinchi";
    l.guruhlar[1].daftar = true;
    const DarsSaqlash n = darsniSaqlash(s, l);
    ASSERT_EQ(n.rad, "");
    EXPECT_EQ(n.darslar, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.darssoni, 3);
    EXPECT_EQ(s.uzgardi, 1);
    const int sinflar[] = {s.a5, s.b5, c5};
    for (int L = 1; L <= 3; ++L) {
        SCOPED_TRACE(L);
        const darstype& d = s.darsbaza[L];
        EXPECT_EQ(d.sinf, sinflar[L - 1]);
        EXPECT_EQ(d.juftligi, "Agar");
        EXPECT_EQ(d.guruhsoni, 2);
        EXPECT_EQ(d.birvaqtda, 1);
        // Item 12 is stored as 14 in slots 1 and 2, one per group. Slot 0 and the unused slot 3
        // stay 0.
        EXPECT_EQ(d.haftasoat, (std::array<uint8_t, 4>{0, 14, 14, 0}));
        EXPECT_EQ(d.quyilgan, (std::array<uint8_t, 4>{}));
        EXPECT_EQ(d.guruhlar[1].fan, s.mat);
        EXPECT_EQ(d.guruhlar[1].ustoz, s.karimov);
        // biriktirilgan counts the rooms chosen: 2 for 201 and 102, and 0 for the empty list.
        EXPECT_EQ(d.guruhlar[1].biriktirilgan, 2);
        EXPECT_EQ(d.guruhlar[1].xona[1], x201);
        EXPECT_EQ(d.guruhlar[1].xona[2], s.x102);
        EXPECT_EQ(d.guruhlar[1].taqiqfan, s.fiz);
        EXPECT_EQ(d.guruhlar[1].urni, "Birinchi");
        EXPECT_EQ(d.guruhlar[2].ustoz, s.aliyev);
        EXPECT_EQ(d.guruhlar[2].biriktirilgan, 0);
        EXPECT_EQ(d.guruhlar[2].taqiqfan, 0);
        EXPECT_EQ(d.guruhlar[2].daftar, 1);
        EXPECT_EQ(s.sinfdarslari[sinflar[L - 1]].soni, 1);
    }
    // Aliyev teaches a group in each of the three lessons, so his list gains 3.
    EXPECT_EQ(s.ustozdarslari[s.aliyev].soni, 3);
    // The same contents saved again for other classes add further lessons.
    l.sinflar = {"5-B"};
    ASSERT_EQ(darsniSaqlash(s, l).rad, "");
    EXPECT_EQ(s.darssoni, 4);
    EXPECT_EQ(s.sinfdarslari[s.b5].soni, 2);
    yashil(s);
}

TEST(LessonEditor, ChangeTakesThePlacedLessonOutOfTheTimetable) {
    YukMaktab s;
    const int L = s.dars(s.a5, {{s.mat, s.karimov, {s.x102}}});
    // The lesson is placed twice before the change.
    darsniquyish(s, L, 0, 1, 1, 3);
    darsniquyish(s, L, 0, 2, 3, 1);
    ASSERT_EQ(s.darsbaza[L].quyilgan[1], 3);
    s.uzgardi = 0;
    DarsLoyihasi l = loyiha({xonali(karimov, {"102"})});
    l.guruhlar[0].daftar = true;  // any change at all
    // Passing L makes this a change of lesson L. Its placements are then cleared from the counters
    // and from the class, teacher and room cells checked below.
    ASSERT_EQ(darsniSaqlash(s, l, L).rad, "");
    EXPECT_EQ(s.darssoni, 1);
    EXPECT_EQ(s.darsbaza[L].quyilgan[1], 0);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].daftar, 1);
    EXPECT_EQ(s.k(s.a5, 1, 1).toqsoni, 0);
    EXPECT_EQ(s.t(s.karimov, 2, 3).toqdars, 0);
    EXPECT_EQ(s.r(s.x102, 1, 1).juftdars, 0);
    EXPECT_EQ(s.uzgardi, 1);
    yashil(s);
}

// Every refusal must leave sameData true and uzgardi at 0, so the limits are checked before
// anything is written.
TEST(LessonEditor, RefusesWhatWouldNotFitAndChangesNothing) {
    struct Row {
        const char* nima;
        std::function<void(YukMaktab&)> tayyor;
        std::vector<std::string> sinflar;
        std::string matn;
    };
    const Row rows[] = {
        {"lesson table", [](YukMaktab& s) { s.darssoni = maxDars - 1; }, {"5-A", "5-B"},
         "Darslar soni 3750 tadan oshib ketadi. Buyruq bajarilmadi!"},
        {"class list",
         [](YukMaktab& s) {
             // Fills 5-B's list to maxSinfDarslari, so one more lesson for 5-B is refused.
             for (int i = 0; i < maxSinfDarslari; ++i) s.dars(s.b5, {{s.fiz, s.aliyev}});
         },
         {"5-A", "5-B"}, "5-B sinfning darslari 75 tadan oshib ketadi. Buyruq bajarilmadi!"},
        {"teacher list",
         [](YukMaktab& s) {
             for (const char* c : {"6-A", "6-B", "6-V", "6-G", "6-D", "6-E", "6-J"}) s.sinf(c);
             // The 500 lessons cycle over classes 3 to 9 through i % 7. No class gets more than
             // 72, which stays under the per-class limit of 75, so only Karimov's list is full.
             for (int i = 0; i < maxUstozDarslari; ++i) s.dars(3 + i % 7, {{s.fiz, s.karimov}});
         },
         {"5-A"}, "Karimov A. ustozning darslari 500 tadan oshib ketadi. Buyruq bajarilmadi!"},
        {"a class no record has", [](YukMaktab&) {}, {"9-Z"},
         "Darsning sinfi, fani yoki ustozi topilmadi. Buyruq bajarilmadi!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nima);
        YukMaktab s;
        r.tayyor(s);
        s.uzgardi = 0;
        const YukMaktab oldin = s;
        DarsLoyihasi l = loyiha();
        l.sinflar = r.sinflar;
        EXPECT_EQ(darsniSaqlash(s, l).rad, r.matn);
        EXPECT_TRUE(s.sameData(oldin));
        EXPECT_EQ(s.uzgardi, 0);
    }
}

// Cells are addressed by grade row and letter column 1 to 15. Row 0 and column 0 are headers.
TEST(LessonClassPicker, ScansTheFifteenLetterColumnsGradeByGrade) {
    YukMaktab s;
    const int r5 = s.sinf("5-R");  // the last letter column
    s.sinf("9-V");
    s.sinf("10-A");                // no cell for it
    SinfTanlagich t;
    t.toldirish(s);
    EXPECT_EQ(t.nomi(5, 15), "5-R");
    EXPECT_EQ(t.nomi(5, 2), "5-B");
    t.bosish(0, 0, false);  // the corner changes nothing
    t.bosish(5, 0, false);  // grade 5: every class of it
    EXPECT_EQ(t.tanlanganlar(), (std::vector<std::string>{"5-A", "5-B", "5-R"}));
    // Clicking a class cell turns 5-B off.
    t.bosish(5, 2, false);
    t.bosish(0, 3, false);  // letter V: 9-V
    EXPECT_EQ(t.maydon(), "5-A, 5-R, 9-V");
    // A header click flips each class on its own. 5-A goes off, 5-B comes on and 5-R goes off,
    // leaving 5-B and 9-V.
    t.bosish(5, 0, false);  // toggles one by one
    EXPECT_EQ(t.tanlanganlar(), (std::vector<std::string>{"5-B", "9-V"}));
    t.bosish(1, 1, false);  // an empty cell never changes
    EXPECT_FALSE(t.tanlanganmi(1, 1));

    // Change mode: one choice, moved by a click on a class; headers do nothing.
    t.bosish(5, 15, true);
    t.bosish(5, 0, true);
    EXPECT_EQ(t.maydon(), "5-R");
    // A class renamed away loses its choice.
    s.sinfbaza[r5].nomi = "6-R";
    // Refilling keeps choices only for names that still have a cell. 6-R is then picked by name,
    // while 10-A has no cell and tanla returns false.
    t.toldirish(s);
    EXPECT_TRUE(t.tanlanganlar().empty());
    EXPECT_TRUE(t.tanla("6-R"));
    EXPECT_FALSE(t.tanla("10-A"));
    EXPECT_EQ(t.maydon(), "6-R");
}

TEST(LessonRoomChoice, PlainAndCtrlClicks) {
    YukMaktab s;
    for (const char* n : {"105", "106"}) s.xona(n);
    xone x;
    // A plain click replaces the whole choice, and "-" empties it.
    x.bosish(s, "102");
    EXPECT_EQ(x.matn(), "102");
    x.bosish(s, "-");
    EXPECT_TRUE(x.nomlar.empty());
    // Ctrl clicks keep at most five rooms. Adding a sixth drops the oldest, so 101 goes.
    for (const char* n : {"101", "102", "103", "104", "105", "106"}) x.ctrlBosish(s, n);
    EXPECT_EQ(x.matn(), "102, 103, 104, 105, 106");  // the last five, in the order chosen
    x.ctrlBosish(s, "104");                           // a chosen room is dropped
    // A Ctrl click on "-" leaves the choice as it is, unlike the plain click at 742.
    x.ctrlBosish(s, "-");
    EXPECT_EQ(x.matn(), "102, 103, 105, 106");
    EXPECT_TRUE(x.bormi("105"));
    EXPECT_FALSE(x.bormi("104"));
}
