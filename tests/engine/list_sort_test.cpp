/*
 * Tests the list-sorting comparisons. sonbilanSolishtir reads each text as a whole integer and
 * anything else as zero, and the sign of its key sets the direction. sanabilanSolishtir reads
 * texts in a given date format and takes any unreadable or impossible date as 01.01.2009.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/settings/list_sort.h"

using namespace zenkora;

TEST(ListSort, NumbersCompareAsNumbersAndNonNumbersAsZero) {
    struct Case {
        const char* a;
        const char* b;
        int r;
    };
    // A leading space still reads as a number but a trailing one does not, "+4" equals 4, and
    // "2147483648" overflows int, so it counts as zero.
    const Case cases[] = {
        {"10", "9", 1},  {"9", "10", -1}, {"7", "7", 0},   {"", "0", 0},      {"abc", "0", 0},
        {"", "1", -1},   {"-3", "", -1},  {"3,5", "0", 0}, {" 12", "11", 1}, {"12 ", "0", 0},
        {"+4", "4", 0},  {"2147483647", "-2147483648", 1}, {"2147483648", "0", 0}, {"-", "0", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sonbilanSolishtir(c.a, c.b, 1), c.r) << c.a << " / " << c.b;
        EXPECT_EQ(sonbilanSolishtir(c.a, c.b, -1), -c.r) << c.a << " / " << c.b;
    }
}

TEST(ListSort, SortingTwiceWithOppositeKeysGivesTheTwoOrders) {
    std::vector<std::string> rows{"10", "x", "9", "", "100", "-1"};
    std::stable_sort(rows.begin(), rows.end(),
                     [](const std::string& a, const std::string& b) { return sonbilanSolishtir(a, b, 3) < 0; });
    // "x" and "" both count as zero and fall between -1 and 9; the stable sort keeps their input
    // order.
    EXPECT_EQ(rows, (std::vector<std::string>{"-1", "x", "", "9", "10", "100"}));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const std::string& a, const std::string& b) { return sonbilanSolishtir(a, b, -3) < 0; });
    EXPECT_EQ(rows, (std::vector<std::string>{"100", "10", "9", "x", "", "-1"}));
    // Both 3 and -3 name column 2, so the sign only carries the direction.
    EXPECT_EQ(saralashUstuni(3), 2);
    EXPECT_EQ(saralashUstuni(-3), 2);
}

TEST(ListSort, DatesCompareAsDatesInTheGivenFormat) {
    const SanaFormati dmy{"dd.MM.yyyy"};
    EXPECT_EQ(sanabilanSolishtir("02.01.2009", "31.12.2008", dmy), 1);
    EXPECT_EQ(sanabilanSolishtir("02.01.2009", "31.12.2008", dmy, -2), -1);
    EXPECT_EQ(sanabilanSolishtir("5.3.2010", "05.03.2010", dmy), 0);
    // A text that is not a date stands for 01.01.2009.
    EXPECT_EQ(sanabilanSolishtir("", "01.01.2009", dmy), 0);
    EXPECT_EQ(sanabilanSolishtir("kecha", "31.12.2008", dmy), 1);
    // 31 February is no date, so it counts as 01.01.2009 and comes first.
    EXPECT_EQ(sanabilanSolishtir("31.02.2010", "02.01.2009", dmy), -1);
    // The same texts read in another format.
    const SanaFormati mdy{"MM/dd/yyyy"};
    EXPECT_EQ(sanabilanSolishtir("01/02/2009", "12/31/2008", mdy), 1);
    EXPECT_EQ(sanabilanSolishtir("02.01.2009", "31.12.2008", mdy), 0);  // neither reads: both 01.01.2009
}
