// The one rule for typed and pasted texts: what the document cannot hold does not get in.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "engine/document/cp1251.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_text_rule.h"
#include "engine/document/document_writer.h"

using namespace zenkora;

TEST(DocumentTextRule, ApostrophesBecomePlainAndOtherCharactersOutsideTheCodePageAreLeftOut) {
    // kept is the text that stays after the rule is applied. refused holds only the first
    // character left out: for "Ғулом Ҳамид" both Ғ and Ҳ are dropped, but only Ғ is reported.
    struct Case { const char* typed; const char* kept; const char* refused; };
    const Case cases[] = {
        {"O\u02BBzbekiston", "O'zbekiston", ""},
        {"ma\u02BCno \u2018a\u2019", "ma'no 'a'", ""},
        {"Қарши", "арши", "Қ"},
        {"Ғулом Ҳамид", "улом амид", "Ғ"},
        {"Maktab 😀", "Maktab ", "😀"},
        {"学校 12", " 12", "学"},
        {"Школа №5 «Зенит» — ёлка", "Школа №5 «Зенит» — ёлка", ""},
        {"qator\tbo'linishi\n", "qator bo'linishi ", ""},
        {"bad \xC3 byte", "bad  byte", "\xEF\xBF\xBD"},
        {"", "", ""},
    };
    // Tab and newline become spaces. An invalid UTF-8 byte is dropped and reported as U+FFFD.
    // Letters that cp1251 holds, such as ё, №, « » and —, pass unchanged.
    for (const Case& c : cases) {
        const HujjatMatni r = hujjatMatniga(c.typed);
        EXPECT_EQ(r.matn, c.kept) << c.typed;
        EXPECT_EQ(r.radEtilgan, c.refused) << c.typed;
        // Whatever the rule keeps must be writable in cp1251, the empty text included.
        EXPECT_TRUE(cp1251daYoziladi(r.matn)) << c.typed;
    }
}

// Texts that have passed the rule must survive a write and a read of the document unchanged.
TEST(DocumentTextRule, WhatTheRuleKeepsComesBackFromTheDocumentAsItWas) {
    School s = doctest::kichikMaktab();
    s.sozlamalar.viloyatnomi = hujjatMatniga("O\u02BBzbekiston Respublikasi").matn;
    s.ustozbaza[1].familiya = hujjatMatniga("Ғаниев Қ.").matn;
    ReadResult r = jadvalniOqish(jadvalMatni(s), Edition::uz, {});
    ASSERT_TRUE(r.school);
    // The modifier apostrophe has become a plain one before saving, so the plain form is what
    // comes back.
    EXPECT_EQ(r.school->sozlamalar.viloyatnomi, "O'zbekiston Respublikasi");
    EXPECT_EQ(r.school->ustozbaza[1].familiya, s.ustozbaza[1].familiya);
    EXPECT_TRUE(r.school->sameData(s));
}
