#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/lists/list_order.h"

using namespace zenkora;

namespace {
int ishora(int x) { return (x > 0) - (x < 0); }
}  // namespace

TEST(ListOrder, LatinCaseAsideOtherBytesByTheirCode1251) {
    struct Row {
        const char* a;
        const char* b;
        int natija;
    };
    const Row rows[] = {
        {"matematika", "MATEMATIKA", 0},  // Latin letters without regard to case
        {"Fizika", "fizika ", -1},        // a proper prefix first
        {"10", "2", -1},                  // digits as text: "10" before "2"
        {"Z", "a", 1},                    // z after a, case aside
        {"Яблоко", "яблоко", -1},         // Cyrillic case counts: Я is 0xDF, я 0xFF
        {"Ёж", "Жук", -1},                // Ё is 0xA8, before every other Cyrillic letter
        {"Zebra", "Арбуз", -1},           // every Latin letter before the Cyrillic ones
        {"", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " | " + r.b);
        EXPECT_EQ(ishora(matnlarniSolishtir(r.a, r.b)), r.natija);
        EXPECT_EQ(ishora(matnlarniSolishtir(r.b, r.a)), -r.natija);
    }
}
