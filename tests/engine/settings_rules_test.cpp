/*
 * Tests for the settings rules: the period band of a shift, resetting to the standard working
 * time, clamping numbers into range, and the writers that mark the document changed only on a real
 * change.
 */
#include <gtest/gtest.h>

#include "engine/settings/settings_rules.h"

using namespace zenkora;

// The band runs from the start to start + lessons - 1, capped at period 14. For example 8+7 gives
// 8..14, 9+6 would reach 14, and 14+10 gives just 14.
TEST(SettingsRules, ShiftBandNeverPassesTheLastPeriod) {
    struct Case { int boshi, darslar, kutilganBoshi, kutilganOxiri; };
    const Case cases[] = {
        {1, 7, 1, 7},
        {8, 7, 8, 14},
        {14, 10, 14, 14},  // a late shift with many lessons stops at period 14
        {9, 6, 9, 14},
    };
    for (const Case& c : cases) {
        DavrOraligi r = navbatDavrlari(c.boshi, c.darslar);
        EXPECT_EQ(r.boshi, c.kutilganBoshi) << c.boshi << "+" << c.darslar;
        EXPECT_EQ(r.oxiri, c.kutilganOxiri) << c.boshi << "+" << c.darslar;
    }
    // Zero lessons give an empty band.
    EXPECT_TRUE(navbatDavrlari(3, 0).bush());
}

TEST(SettingsRules, ShiftBandUsesTheShiftsOwnStart) {
    Sozlamalar s;
    s.navbatboshi1 = 1;
    s.navbatboshi2 = 7;
    s.navbatboshi3 = 14;
    // Shift 2 starts at navbatboshi2 = 7, so 6 lessons cover 7..12.
    EXPECT_EQ(navbatDavrlari(s, 2, 6).boshi, 7);
    EXPECT_EQ(navbatDavrlari(s, 2, 6).oxiri, 12);
    EXPECT_EQ(navbatDavrlari(s, 3, 10).oxiri, 14);
    // Shift numbers outside 1..3 give an empty band.
    EXPECT_TRUE(navbatDavrlari(s, 4, 6).bush());
    EXPECT_TRUE(navbatDavrlari(s, 0, 6).bush());
}

TEST(SettingsRules, StandartResetsWorkingTimeAndKeepsNames) {
    Sozlamalar s;
    s.viloyatnomi = "Toshkent";
    s.ishkuni = 5;
    s.navbatsoni = 3;
    s.navbatboshi3 = 12;
    s.navbatdarslar = 4;
    // Only working-time fields are reset to 6 days, 1 shift, starts 1/5/8 and 7 lessons, while the
    // region name survives.
    Sozlamalar r = standartIshVaqti(s);
    EXPECT_EQ(r.viloyatnomi, "Toshkent");
    EXPECT_EQ(r.ishkuni, 6);
    EXPECT_EQ(r.navbatsoni, 1);
    EXPECT_EQ(r.navbatboshi1, 1);
    EXPECT_EQ(r.navbatboshi2, 5);
    EXPECT_EQ(r.navbatboshi3, 8);
    EXPECT_EQ(r.navbatdarslar, 7);
}

TEST(SettingsRules, OutOfRangeNumbersAreBroughtIntoRange) {
    Sozlamalar s;
    s.ishkuni = 0;
    s.navbatsoni = 9;
    s.navbatboshi2 = 1;
    s.navbatboshi3 = 200;
    s.navbatdarslar = 255;
    // Worked cases: days 0→1, shifts 9→3, second start 1→3, third start 200→14, lessons 255→10.
    Sozlamalar r = chegaralangan(s);
    EXPECT_EQ(r.ishkuni, 1);
    EXPECT_EQ(r.navbatsoni, 3);
    EXPECT_EQ(r.navbatboshi2, 3);
    EXPECT_EQ(r.navbatboshi3, 14);
    EXPECT_EQ(r.navbatdarslar, 10);
}

TEST(SettingsRules, OnlyARealChangeMarksTheDocument) {
    School school;
    // Writing back the current settings returns false and leaves uzgardi at 0.
    EXPECT_FALSE(sozlamalarniYozish(school, school.sozlamalar));
    EXPECT_EQ(school.uzgardi, 0);
    Sozlamalar s = school.sozlamalar;
    s.direktornomi = "Karimov A.";
    EXPECT_TRUE(sozlamalarniYozish(school, s));
    EXPECT_EQ(school.uzgardi, 1);
    EXPECT_EQ(school.sozlamalar.direktornomi, "Karimov A.");

    // uzgardi is cleared again so the lesson-times check starts from an unmarked document.
    school.uzgardi = 0;
    DarsVaqtlari v = school.darsvaqtlari;
    EXPECT_FALSE(darsVaqtlariniYozish(school, v));
    EXPECT_EQ(school.uzgardi, 0);
    v[14] = "19:00-19:45";
    EXPECT_TRUE(darsVaqtlariniYozish(school, v));
    EXPECT_EQ(school.uzgardi, 1);
    EXPECT_EQ(school.darsvaqtlari[14], "19:00-19:45");
}
