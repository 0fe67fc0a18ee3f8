// Fewer shifts or fewer lessons per shift change no class; the classes left beyond the new
// setting are named for the user.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/document/document_format.h"
#include "engine/settings/classes_beyond_settings.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// 1-A in shift 1 with 3..5 lessons a day, 2-A in shift 2 with 4..6, 3-A in shift 3 with
// 5..7, 4-A in shift 1 with 7..5 (its fewest above its most).
GridMaktab uchNavbat(Edition e = Edition::uz) {
    // Three shifts of 7 lessons, so that each row of the test below lowers one of these two
    // settings or neither.
    GridMaktab s(e);
    s.sozlamalar.navbatsoni = 3;
    s.sozlamalar.navbatdarslar = 7;
    const struct { const char* nomi; int navbat, kam, kup; } sinflar[] = {
        {"1-A", 1, 3, 5}, {"2-A", 2, 4, 6}, {"3-A", 3, 5, 7}, {"4-A", 1, 7, 5}};
    for (const auto& k : sinflar) {
        sinftype& c = s.sinfbaza[s.sinf(k.nomi)];
        c.navbat = static_cast<uint8_t>(k.navbat);
        c.kunlikmin = static_cast<uint8_t>(k.kam);
        c.kunlikmax = static_cast<uint8_t>(k.kup);
    }
    return s;
}

// Keeps the order of the index list, so the comparisons also check the order in which classes are
// named.
std::vector<std::string> nomlar(const School& s, const std::vector<int>& sinflar) {
    std::vector<std::string> v;
    for (int c : sinflar) v.push_back(s.sinfbaza[c].nomi);
    return v;
}

}  // namespace

// A class is named for lessons when either its fewest or its most lessons exceed the new count.
// With 6 lessons, 3-A is named for its most (7) and 4-A for its fewest (7, above its most of 5).
TEST(ClassesBeyondSettings, OnlyALoweredSettingNamesClasses) {
    using V = std::vector<std::string>;
    struct Row { const char* what; int navbatsoni, navbatdarslar; V navbati, darslari; };
    const Row rows[] = {
        {"unchanged", 3, 7, {}, {}},
        {"more lessons", 3, 10, {}, {}},
        {"two shifts", 2, 7, {"3-A"}, {}},
        {"one shift", 1, 7, {"2-A", "3-A"}, {}},
        {"six lessons", 3, 6, {}, {"3-A", "4-A"}},
        {"four lessons and one shift", 1, 4, {"2-A", "3-A"}, {"1-A", "2-A", "3-A", "4-A"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const GridMaktab s = uchNavbat();
        Sozlamalar yangi = s.sozlamalar;
        yangi.navbatsoni = static_cast<uint8_t>(r.navbatsoni);
        yangi.navbatdarslar = static_cast<uint8_t>(r.navbatdarslar);
        const SozlamadanTashqari t = sozlamadanTashqariSinflar(s, s.sozlamalar, yangi);
        EXPECT_EQ(nomlar(s, t.navbati), r.navbati);
        EXPECT_EQ(nomlar(s, t.darslari), r.darslari);
        // bush holds exactly when both lists are empty, and the message is empty exactly then.
        EXPECT_EQ(t.bush(), r.navbati.empty() && r.darslari.empty());
        EXPECT_EQ(sozlamadanTashqariXabari(s, t).empty(), t.bush());
    }
    // Raised again, nothing is beyond; and a setting that was already low names nobody anew.
    const GridMaktab s = uchNavbat();
    Sozlamalar bir = s.sozlamalar;
    bir.navbatsoni = 1;
    EXPECT_TRUE(sozlamadanTashqariSinflar(s, bir, s.sozlamalar).bush());
    // The old and new settings are compared: keeping an already low setting names no one, even
    // though classes sit in shifts beyond it.
    EXPECT_TRUE(sozlamadanTashqariSinflar(s, bir, bir).bush());
}

TEST(ClassesBeyondSettings, MessageNamesTheNewSettingsAndTheClassesInEachEdition) {
    for (Edition e : {Edition::uz, Edition::ru}) {
        SCOPED_TRACE(static_cast<int>(e));
        GridMaktab s = uchNavbat(e);
        // Twelve more shift-3 classes, K5..K16, so the shift list runs past one line.
        for (int c = 5; c <= 16; ++c) {
            sinftype& k = s.sinfbaza[s.sinf("K" + std::to_string(c))];
            k.navbat = 3;
            k.kunlikmax = 7;
        }
        Sozlamalar yangi = s.sozlamalar;
        yangi.navbatsoni = 2;
        yangi.navbatdarslar = 6;
        const std::string x = sozlamadanTashqariXabari(s, sozlamadanTashqariSinflar(s, s.sozlamalar, yangi));
        const SettingsTexts& t = s.tx().settings;
        // Each heading is searched for with the new value filled into its template: "2" shifts and
        // "6" lessons.
        const std::size_t navbat = x.find(xabarTuzish(t.navbatiTashqari, "2"));
        const std::size_t darslar = x.find(xabarTuzish(t.darslariTashqari, "6"));
        ASSERT_NE(navbat, std::string::npos) << x;
        ASSERT_NE(darslar, std::string::npos) << x;
        EXPECT_LT(navbat, darslar);
        EXPECT_NE(x.find(t.tashqariOxiri), std::string::npos);
        // Shift 3 holds 3-A and the twelve classes added: thirteen names, ten to a line.
        const std::string navbatQismi = x.substr(navbat, darslar - navbat);
        EXPECT_NE(navbatQismi.find("3-A, K5"), std::string::npos) << navbatQismi;
        // Thirteen names need twelve commas. The line break follows a comma, so it adds none.
        EXPECT_EQ(std::count(navbatQismi.begin(), navbatQismi.end(), ','), 12);
        EXPECT_NE(navbatQismi.find(",\n\r"), std::string::npos);
        EXPECT_EQ(navbatQismi.find("1-A"), std::string::npos);
        EXPECT_EQ(navbatQismi.find("2-A"), std::string::npos);
        // 4-A stays in shift 1 but has a fewest of 7, above 6, so it is named after the lessons
        // heading.
        EXPECT_NE(x.find("4-A", darslar), std::string::npos);
    }
}
