/*
 * Checks that matnbirxil ignores case only for Latin letters and the Cyrillic А–Я/а–я range,
 * compares everything else byte for byte, and answers the same in either argument order.
 */
#include <gtest/gtest.h>

#include "engine/school/name_compare.h"

using namespace zenkora;

TEST(NameCompare, EqualRegardlessOfCaseInLatinAndBasicCyrillic) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Ё, Ў and the other extended Cyrillic letters are not case-folded. So ёлка matches ёЛКА,
    // where the ё bytes are equal, but does not match ЁЛКА.
    const Case cases[] = {
        {"", "", true},
        {"Matematika", "MATEMATIKA", true},
        {"ona tili", "Ona Tili", true},
        {"Иванов", "ИВАНОВ", true},
        {"история", "ИСТОРИЯ", true},
        {"ёлка", "ЁЛКА", false},
        {"Ўзбек", "ўЗБЕК", false},
        {"ёлка", "ёЛКА", true},
        {"ґіїєђѓѕјљњћќџ", "ҐІЇЄЂЃЅЈЉЊЋЌЏ", false},
        {"5-A", "5-a", true},
        {"5-A", "5-Z", false},
        {"a", "1", false},
        {"Физика", "Fizika", false},
        {"A", "А", false},  // Latin A and Cyrillic А look alike but differ
        {"Kimyo", "Kimyo ", false},
        {"Kim", "Kimyo", false},
        {"Tarix", "Tari", false},
        {"ё", "е", false},
        {"1-xona", "1-XONA", true},
        {"O'qish", "O`qish", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matnbirxil(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(matnbirxil(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST(NameCompare, DamagedTextComparesByteByByteWithoutFailing) {
    // A lone lead byte is compared as a plain byte, and texts of different byte length do not
    // match.
    const std::string broken = "Ab\xD0";  // a two-byte letter cut short
    EXPECT_TRUE(matnbirxil(broken, "aB\xD0"));
    EXPECT_FALSE(matnbirxil(broken, "Ab"));
    EXPECT_FALSE(matnbirxil("\xFF", "\xFE"));
    EXPECT_FALSE(matnbirxil("\xD0", "\xD0\xB0"));
}
