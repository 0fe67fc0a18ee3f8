/*
 * Tests the preferences text format. yozish writes seventeen CR LF lines, ten colours followed by
 * seven numeric option lines, and uqish reads them back into a Preferences. uqish counts the lines
 * it accepted and reports through tuliq whether the text was whole. Reading stops at the first
 * empty, non-numeric or over-32-bit line and keeps every value read before it. Option lines are
 * taken by their low byte, and the weeks line only within 1 to 40; faylniUqish and faylgaYozish
 * apply the same format to a file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/settings/preferences.h"

using namespace zenkora;

namespace {

// Ends every value with CR LF, the line ending yozish writes.
std::string lines(std::initializer_list<const char*> values) {
    std::string out;
    for (const char* v : values) out += std::string(v) + "\r\n";
    return out;
}

// Sets the background, one state colour and every option line, so a round trip has a value to
// carry for each.
Preferences sample() {
    Preferences p;
    p.fonRangi = rangQiymati(200, 220, 255);
    p.ranglar[ishVaqti] = rangQiymati(1, 2, 3);
    p.shriftUlchami = 11;
    p.tovush = true;
    p.uskunalarUslubi = 3;
    p.sahifaTepada = true;
    p.miltillovchiKursorlar = false;
    p.yulliQatorlar = false;
    p.yuklamaXaftalari = 34;
    return p;
}

}  // namespace

TEST(Preferences, WritesSeventeenCrLfLinesAndReadsThemBack) {
    const Preferences p = sample();
    const std::string text = yozish(p);
    // After the ten colour lines come font size 11, sound 1, style 3, page on top 1, both cursor
    // and row flags 0, and 34 weeks, matching what sample sets.
    EXPECT_EQ(text, lines({"16768200", "16053492", "9764756", "9737471", "197121", "9737471", "9764863", "16773120",
                           "16759926", "45310", "11", "1", "3", "1", "0", "0", "34"}));
    Preferences q;
    // tuliq is true because all seventeen lines were accepted.
    EXPECT_TRUE(uqish(text, q).tuliq());
    EXPECT_EQ(q, p);
}

TEST(Preferences, WhiteStateColourIsWrittenAsNearlyWhiteButTheBackgroundStaysWhite) {
    Preferences p;
    p.fonRangi = oq;
    p.ranglar[band] = oq;
    const std::string text = yozish(p);
    Preferences q;
    uqish(text, q);
    EXPECT_EQ(q.fonRangi, 16777215);
    // A state colour of pure white is written one below white, so it reads back as 16777214 while
    // the background keeps 16777215.
    EXPECT_EQ(q.ranglar[band], 16777214);
}

TEST(Preferences, OptionLinesApplyByTheirLowByte) {
    struct Case {
        const char* font;
        const char* sound;
        const char* style;
        const char* page;
        int fontSize;
        bool soundOn;
        int styleAfter;
        bool top;
    };
    // Only the low byte counts: 300 gives font size 44 (300 - 256), 257 and -255 both end in byte
    // 1, 259 gives style 3, and the trailing 512 and 256 end in 0, turning both flags off.
    const Case cases[] = {
        {"300", "257", "4", "257", 44, true, 2, true},   // 4 keeps the style in force
        {"8", "2", "0", "0", 8, false, 2, false},        // 0 keeps it too; page 0 is at the bottom
        {"9", "1", "259", "2", 9, true, 3, false},
        {"10", "-255", "1", "1", 10, true, 1, true},
    };
    for (const Case& c : cases) {
        Preferences q;
        // A style of 2 in force beforehand shows which style lines replace it and which leave it
        // alone.
        q.uskunalarUslubi = 2;
        const std::string text =
            lines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", c.font, c.sound, c.style, c.page, "512", "256"});
        ASSERT_TRUE(uqish(text, q).tuliq());
        EXPECT_EQ(q.shriftUlchami, c.fontSize) << c.font;
        EXPECT_EQ(q.tovush, c.soundOn) << c.sound;
        EXPECT_EQ(q.uskunalarUslubi, c.styleAfter) << c.style;
        EXPECT_EQ(q.sahifaTepada, c.top) << c.page;
        EXPECT_FALSE(q.miltillovchiKursorlar);
        EXPECT_FALSE(q.yulliQatorlar);
    }
}

TEST(Preferences, DamagedOrShortFileKeepsTheValuesReadBeforeItsFault) {
    const Preferences before;  // what is in force when reading starts
    const std::string full = yozish(sample());
    struct Case {
        std::string text;
        int read;
    };
    // Each case pairs a text with the number of lines uqish must accept from it.
    const Case cases[] = {
        {"", 0},
        {full.substr(0, full.find("11\r\n")), 10},           // cut after the colours
        {lines({"123", "456", "abc", "1"}), 2},               // a word stops the reading
        {lines({"123", "", "1"}), 1},                         // so does an empty line
        {lines({"123", "99999999999"}), 1},                   // and a number beyond 32 bits
        {"123\n456\n", 2},                                     // bare line feeds are lines too
        {full + "18\r\n", 17},                                 // lines after the 17th are ignored
    };
    for (const Case& c : cases) {
        Preferences q = before;
        EXPECT_EQ(uqish(c.text, q).qatorlar, c.read) << c.text;
        Preferences expected = before;
        // The expected state comes from reading only the first read lines; the lambda steps past
        // that many line feeds, giving an empty prefix for read 0. Equality then shows that a
        // fault keeps everything read before it and applies nothing after it.
        uqish(c.text.substr(0, [&] {
                  std::size_t at = 0;
                  for (int i = 0; i < c.read; ++i) at = c.text.find('\n', at) + 1;
                  return at;
              }()),
              expected);
        EXPECT_EQ(q, expected);
        if (c.read < 10) {
            EXPECT_EQ(q.ranglar[xonaBand], before.ranglar[xonaBand]);
        }
        if (c.read < 12) {
            EXPECT_EQ(q.tovush, before.tovush);
        }
    }
    // With a word as the third line, the first two lines are applied and later colours are not.
    Preferences q = before;
    uqish(lines({"123", "456", "abc"}), q);
    EXPECT_EQ(q.fonRangi, 123);
    EXPECT_EQ(q.ranglar[shaxmat], 456);
    EXPECT_EQ(q.ranglar[barchasiQuyilgan], before.ranglar[barchasiQuyilgan]);
}

// The weeks came last: a file written before them is whole and keeps the weeks in force,
// and a number outside their range keeps them too.
TEST(Preferences, TheWeeksLineMayBeMissingAndIsTakenWithinItsRange) {
    // Sixteen lines with no weeks line: ten zero colours and six option lines.
    const std::string sixteen = lines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "8", "1", "2", "1", "1", "1"});
    struct Case {
        std::string text;
        bool whole;
        int weeks;
    };
    // Weeks from 1 to 40 are taken, while 41, 0 and -3 leave the old 25 without making the file
    // short; a word does make it short, like any unreadable line.
    const Case cases[] = {
        {sixteen, true, 25},
        {sixteen + "40\r\n", true, 40},
        {sixteen + "1\r\n", true, 1},
        {sixteen + "41\r\n", true, 25},
        {sixteen + "0\r\n", true, 25},
        {sixteen + "-3\r\n", true, 25},
        {sixteen + "yigirma\r\n", false, 25},
        {sixteen.substr(0, sixteen.size() - 3), false, 25},  // 15 lines are short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Preferences q;
        // 25 is set first so that each case can tell a kept value from a read one.
        q.yuklamaXaftalari = 25;
        EXPECT_EQ(uqish(c.text, q).tuliq(), c.whole);
        EXPECT_EQ(q.yuklamaXaftalari, c.weeks);
    }
}

TEST(Preferences, FileRoundTripAndMissingFile) {
    // The file is removed first so the missing-file case holds even if an earlier run left it
    // behind.
    const std::string path = ::testing::TempDir() + "zenkora_prefs_test.ini";
    std::remove(path.c_str());
    Preferences q;
    // A missing file gives no result at all and leaves the preferences at their defaults.
    EXPECT_FALSE(faylniUqish(path, q).has_value());
    EXPECT_EQ(q, Preferences{});
    ASSERT_TRUE(faylgaYozish(path, sample()));
    const auto read = faylniUqish(path, q);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->tuliq());
    EXPECT_EQ(q, sample());
    // Writing into a folder that does not exist fails whether or not a place for the reason is
    // given; when one is given, the reason names the full path.
    EXPECT_FALSE(faylgaYozish(::testing::TempDir() + "no_such_folder/x/Parametrlar.ini", sample()));
    std::string why;
    EXPECT_FALSE(faylgaYozish(::testing::TempDir() + "no_such_folder/x/Parametrlar.ini", sample(), &why));
    EXPECT_NE(why.find("no_such_folder/x/Parametrlar.ini"), std::string::npos) << why;
    std::remove(path.c_str());
}
