/*
 * Checks the values the lesson editor fills its fields with, each time on a fresh YukMaktab
 * fixture. It covers the order of teachers offered for a subject, the hours item for a class and
 * subject, a teacher's own room, whether a vacancy exists, and loading a stored lesson back so
 * that saving it changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/load/lesson_editor.h"
#include "engine/load/lesson_editor_lists.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

// Teachers whose asosiyfan is the subject come first, in the order of qatorlar, then "-", then the
// rest in table order. Sobirov and Karimov both have fiz, and qatorlar lists Sobirov first, which
// is why Aliyev comes after "-".
TEST(LessonEditorLists, MainSubjectTeachersFirstInRowOrderThenTheRestInTableOrder) {
    YukMaktab s;
    s.ustozbaza[s.karimov].asosiyfan = static_cast<uint8_t>(s.fiz);
    s.ustozbaza[s.sobirov].asosiyfan = static_cast<uint8_t>(s.fiz);
    s.ustozbaza[s.aliyev].asosiyfan = static_cast<uint8_t>(s.mat);
    // Working marks the document holds from an earlier session play no part in the lists.
    s.ustozbaza[s.aliyev].belgi = 1;
    s.ustozbaza[s.sobirov].belgi = 1;
    // The lists page shows Sobirov above Karimov.
    const std::vector<std::string> qatorlar = {"Sobirov D.", "Aliyev B.", "Karimov A."};
    // The belgi marks set above change nothing, so the order rests on asosiyfan and qatorlar
    // alone.
    EXPECT_EQ(fanUstozlari(s, "Fizika", qatorlar),
              (std::vector<std::string>{"Sobirov D.", "Karimov A.", "-", "Aliyev B."}));
    // A subject nobody teaches as main subject: "-" first, then the whole table.
    EXPECT_EQ(fanUstozlari(s, "Ona tili", qatorlar),
              (std::vector<std::string>{"-", "Karimov A.", "Aliyev B.", "Sobirov D."}));
}

TEST(LessonEditorLists, CurriculumHoursOwnRoomAndVacancy) {
    YukMaktab s;
    s.fanbaza[s.mat].uquvreja[s.a5] = 30;  // " 15"
    s.fanbaza[s.mat].uquvreja[s.b5] = 7;   // " 3,5"
    s.fanbaza[s.fiz].uquvreja[s.a5] = 11;  // no item has it
    // The stored value picks the item: 30 gives item 20 and 7 gives item 7. 11 matches no item and
    // gives 0, as do a subject with no value and the unknown class 9-Z.
    EXPECT_EQ(rejaSoatBandi(s, "5-A", "Matematika"), 20);
    EXPECT_EQ(rejaSoatBandi(s, "5-B", "Matematika"), 7);
    EXPECT_EQ(rejaSoatBandi(s, "5-A", "Fizika"), 0);
    EXPECT_EQ(rejaSoatBandi(s, "5-A", "Ona tili"), 0);
    EXPECT_EQ(rejaSoatBandi(s, "9-Z", "Matematika"), 0);

    s.ustozbaza[s.karimov].asosiyxona = static_cast<uint8_t>(s.x102);
    s.ustozbaza[s.aliyev].asosiyxona = 200;  // beyond the table: no room
    // An asosiyxona of 200 lies past the room table and gives "", the same as the "-" entry.
    EXPECT_EQ(ustozXonasi(s, "Karimov A."), "102");
    EXPECT_EQ(ustozXonasi(s, "Aliyev B."), "");
    EXPECT_EQ(ustozXonasi(s, "-"), "");

    // vakantBormi turns true only once a teacher named "Vakant" exists.
    EXPECT_FALSE(vakantBormi(s));
    s.ustoz("Vakant");
    EXPECT_TRUE(vakantBormi(s));
}

TEST(LessonEditorLists, AStoredLessonLoadsAsTheEditorSavesIt) {
    YukMaktab s;
    DarsLoyihasi l = loyiha({{"Matematika", "Karimov A.", {"102", "101"}, "Fizika", "Birinchi", true},
                             {"Fizika", "Aliyev B.", {}, "-", "Oxirgi", false}});
    l.juftligi = "Agar";
    l.soatBandi = 13;  // "8"
    l.birvaqtda = true;
    // Saves first, so the load below reads a lesson written by darsniSaqlash itself.
    const DarsSaqlash n = darsniSaqlash(s, l);
    ASSERT_TRUE(n.rad.empty()) << n.rad;
    // Loads the first lesson the save reported. Every field set on l must come back as it was.
    const DarsLoyihasi b = darsLoyihasi(s, n.darslar.at(0));
    EXPECT_EQ(b.sinfMaydoni, "5-A");
    EXPECT_EQ(b.sinflar, std::vector<std::string>{"5-A"});
    EXPECT_EQ(b.juftligi, "Agar");
    EXPECT_EQ(b.soatBandi, 13);
    EXPECT_TRUE(b.birvaqtda);
    ASSERT_EQ(b.guruhlar.size(), 2u);
    EXPECT_EQ(b.guruhlar[0].xonalar, (std::vector<std::string>{"102", "101"}));
    EXPECT_EQ(b.guruhlar[0].taqiqfan, "Fizika");
    EXPECT_EQ(b.guruhlar[0].urni, "Birinchi");
    EXPECT_TRUE(b.guruhlar[0].daftar);
    EXPECT_EQ(b.guruhlar[1].ustoz, "Aliyev B.");
    EXPECT_TRUE(b.guruhlar[1].xonalar.empty());
    EXPECT_EQ(b.guruhlar[1].taqiqfan, "");  // none set: empty, not "-"
    // Saving what was loaded rewrites the lesson unchanged.
    const darstype oldingi = s.darsbaza[n.darslar[0]];
    ASSERT_TRUE(darsniSaqlash(s, b, n.darslar[0]).rad.empty());
    EXPECT_EQ(s.darsbaza[n.darslar[0]], oldingi);

    // Index 0 and any index past darssoni load as empty projects.
    EXPECT_TRUE(darsLoyihasi(s, 0).guruhlar.empty());
    EXPECT_TRUE(darsLoyihasi(s, s.darssoni + 1).sinfMaydoni.empty());
}
