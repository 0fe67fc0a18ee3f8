/*
 * Checks conversion between calendar dates and day numbers that count 1899-12-30 as day 0, and the
 * writing and reading of dates in a caller's pattern. Dates follow the Gregorian rules back to
 * year 1 with no 29 February 1900, so 1900-03-01 is day 61.
 */
#include <gtest/gtest.h>

#include "engine/document/ole_date.h"

using namespace zenkora;

TEST(OleDate, DayNumbersOfKnownDates) {
    struct Case { int y, m, d, day; };
    const Case cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61},
        {1899, 12, 29, -1}, {1800, 1, 1, -36522}, {2000, 2, 29, 36585}, {2024, 11, 5, 45601},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sanaRaqami(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(sanaQismlari(c.day), (SanaQismlari{c.y, c.m, c.d})) << c.day;
    }
}

// Walks 400 years one day at a time. Each day must map to a real date, map back to the same
// number, and either advance the day of the month by one or restart at 1.
TEST(OleDate, EveryDayOfFourCenturiesComesBack) {
    const int from = sanaRaqami(1800, 1, 1), to = sanaRaqami(2200, 1, 1);
    SanaQismlari prev = sanaQismlari(from - 1);
    for (int day = from; day < to; ++day) {
        const SanaQismlari q = sanaQismlari(day);
        ASSERT_TRUE(sanaMavjud(q.yil, q.oy, q.kun)) << day;
        ASSERT_EQ(sanaRaqami(q.yil, q.oy, q.kun), day);
        ASSERT_TRUE(q.kun == prev.kun + 1 || q.kun == 1) << day;
        prev = q;
    }
}

TEST(OleDate, ExistingDates) {
    EXPECT_TRUE(sanaMavjud(2000, 2, 29));
    EXPECT_FALSE(sanaMavjud(1900, 2, 29));
    EXPECT_TRUE(sanaMavjud(2024, 2, 29));
    EXPECT_FALSE(sanaMavjud(2023, 2, 29));
    EXPECT_FALSE(sanaMavjud(2023, 4, 31));
    EXPECT_FALSE(sanaMavjud(2023, 13, 1));
    EXPECT_FALSE(sanaMavjud(0, 1, 1));
}

TEST(OleDate, FractionsAndValuesOutOfRange) {
    // Fractions are floored, so 45601.75 stays on 5 November and -0.5 falls on the day before day
    // 0. Values beyond the range, and NaN, give an empty SanaQismlari.
    EXPECT_EQ(sanaQismlari(45601.75), (SanaQismlari{2024, 11, 5}));
    EXPECT_EQ(sanaQismlari(-0.5), (SanaQismlari{1899, 12, 29}));
    EXPECT_EQ(sanaQismlari(1e12), SanaQismlari{});
    EXPECT_EQ(sanaQismlari(std::numeric_limits<double>::quiet_NaN()), SanaQismlari{});
}

// The pattern only sets the order of the parts, and the year is written with four digits even for
// yy. A pattern that names months in words, or has no year, falls back to dd.MM.yyyy.
TEST(OleDate, WritesInTheCallersFormatAlwaysWithFourDigitYears) {
    const double d = sanaRaqami(2008, 3, 7);
    struct Case { const char* format; const char* text; };
    const Case cases[] = {
        {"dd.MM.yyyy", "07.03.2008"}, {"d.M.yyyy", "7.3.2008"}, {"M/d/yy", "3/7/2008"},
        {"yyyy-MM-dd", "2008-03-07"}, {"dd/MM/yy", "07/03/2008"}, {"d 'de' M yyyy", "7 de 3 2008"},
        {"dd MMMM yyyy", "07.03.2008"},  // month names are not a numeric date: the default
        {"", "07.03.2008"},
        {"dd.MM", "07.03.2008"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanaMatni(d, {c.format}), c.text) << c.format;
    EXPECT_EQ(sanaMatni(sanaRaqami(45, 1, 2), {"dd.MM.yyyy"}), "02.01.0045");
}

TEST(OleDate, ReadsWhatItWritesAndRefusesTheRest) {
    struct Case { const char* text; const char* format; double day; };
    const double ok = sanaRaqami(2008, 3, 7);
    const double none = -1e9;
    // Reading accepts days and months without leading zeros. A two-digit year is allowed only with
    // a yy pattern, where 08 and 29 land in the 2000s and 45 in the 1900s. Trailing text, other
    // separators, impossible dates, signs, year 0 and five-digit years are refused.
    const Case cases[] = {
        {"07.03.2008", "dd.MM.yyyy", ok}, {"7.3.2008", "dd.MM.yyyy", ok}, {"3/7/2008", "M/d/yy", ok},
        {"3/7/08", "M/d/yy", ok}, {"3/7/45", "M/d/yy", double(sanaRaqami(1945, 3, 7))},
        {"3/7/29", "M/d/yy", double(sanaRaqami(2029, 3, 7))}, {"2008-03-07", "yyyy-MM-dd", ok},
        {"07.03.08", "dd.MM.yyyy", none}, {"07.03.2008 ", "dd.MM.yyyy", none}, {"07-03-2008", "dd.MM.yyyy", none},
        {"31.02.2008", "dd.MM.yyyy", none}, {"00.01.2008", "dd.MM.yyyy", none}, {"", "dd.MM.yyyy", none},
        {"07.03.20080", "dd.MM.yyyy", none}, {"-7.03.2008", "dd.MM.yyyy", none}, {"07.03.0000", "dd.MM.yyyy", none},
    };
    for (const Case& c : cases) {
        const auto got = sananiOqish(c.text, {c.format});
        if (c.day == none)
            EXPECT_FALSE(got.has_value()) << c.text << " in " << c.format;
        else
            EXPECT_EQ(got, c.day) << c.text << " in " << c.format;
    }
}
