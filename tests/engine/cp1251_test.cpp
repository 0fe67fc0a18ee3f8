/*
 * Checks the conversion between CP1251 bytes and UTF-8. Every byte must decode to a character and
 * encode back to itself. The listed letters and signs must match fixed byte strings in both
 * directions. Characters the code page lacks, and malformed UTF-8, must come out as question
 * marks, with cp1251daYoziladi reporting false.
 */
#include <gtest/gtest.h>

#include "engine/document/cp1251.h"

using namespace zenkora;

TEST(Cp1251, EveryByteDecodesAndEncodesBackToItself) {
    std::string all;
    // All 256 byte values go in, including the NUL that std::string keeps, so the round trip
    // covers the whole table.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1251ToUtf8(all);
    EXPECT_TRUE(cp1251daYoziladi(utf8));
    EXPECT_EQ(utf8ToCp1251(utf8), all);
}

TEST(Cp1251, LettersAndSignsOfTheCodePage) {
    struct Case { const char* utf8; const char* bytes; };
    const Case cases[] = {
        {"Abc 09", "Abc 09"},
        {"Школа", "\xD8\xEA\xEE\xEB\xE0"},
        {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8"},
        {"Ўў№«»€", "\xA1\xA2\xB9\xAB\xBB\x88"},
        {"ЄєІіЇїҐґ", "\xAA\xBA\xB2\xB3\xAF\xBF\xA5\xB4"},
        {"‘’“”–—…", "\x91\x92\x93\x94\x96\x97\x85"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(cp1251ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Cp1251, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    struct Case { std::string utf8; std::string bytes; };
    // A character outside the page becomes one question mark. A malformed sequence becomes one
    // mark per byte, as the two-byte overlong and the three-byte surrogate show.
    const Case cases[] = {
        {"Ёқубов", "\xA8?\xF3\xE1\xEE\xE2"},            // Uzbek Cyrillic qa
        {"Oʻgʻil ☺ 𝄞", "O?g?il ? ?"},                 // the Uzbek turned comma U+02BB
        {std::string("a\x80z"), "a?z"},                  // stray continuation byte
        {std::string("a\xD0"), "a?"},                    // cut sequence
        {std::string("\xC0\xAF"), "??"},                 // overlong "/"
        {std::string("\xED\xA0\x80"), "???"},            // surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
        EXPECT_FALSE(cp1251daYoziladi(c.utf8)) << c.utf8;
    }
}
