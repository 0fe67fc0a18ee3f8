#include <gtest/gtest.h>

#include "engine/school/fixed_text.h"
#include "engine/school/school.h"

using namespace zenkora;

TEST(School, EmptyDatabaseHasOnlyEmptyRecords) {
    School s;
    EXPECT_EQ(s.sinfsoni + s.fansoni + s.xonasoni + s.ustozsoni + s.darssoni + s.zamensoni, 0);
    EXPECT_EQ(s.vakantindeks, 0);
    EXPECT_EQ(s.sinfbaza[0], sinftype{});
    EXPECT_EQ(s.darsbaza[0], darstype{});
    EXPECT_EQ(s.ustozdarslari[0].soni, 0);
    EXPECT_EQ(s.jadvalnomi, "Dars jadvali1");
    EXPECT_EQ(School(Edition::ru).jadvalnomi, "Расписание1");
}

TEST(School, FullTablesRefuseWithoutWriting) {
    School s;
    struct Table { const char* name; int (School::*add)(); int capacity; int32_t School::*count; };
    const Table tables[] = {
        {"classes", &School::yangiSinf, maxSinf, &School::sinfsoni},
        {"subjects", &School::yangiFan, maxFan, &School::fansoni},
        {"rooms", &School::yangiXona, maxXona, &School::xonasoni},
        {"teachers", &School::yangiUstoz, maxUstoz, &School::ustozsoni},
        {"lessons", &School::yangiDars, maxDars, &School::darssoni},
        {"substitutions", &School::yangiZamen, maxZamen, &School::zamensoni},
    };
    for (const Table& t : tables) {
        for (int i = 1; i <= t.capacity; ++i) ASSERT_EQ((s.*t.add)(), i) << t.name;
        EXPECT_EQ((s.*t.add)(), 0) << t.name;
        EXPECT_EQ(s.*t.count, t.capacity) << t.name;
    }
}

TEST(School, FiftyFivePupilsAtMostWhateverThePlannedNumber) {
    School s;
    int c = s.yangiSinf();
    s.sinfbaza[c].uquvchisoni = 100;
    for (int i = 1; i <= maxUquvchi; ++i) ASSERT_EQ(s.yangiUquvchi(c), i);
    EXPECT_EQ(s.yangiUquvchi(c), 0);
    EXPECT_EQ(s.yangiUquvchi(2), 0) << "a class beyond the count takes no pupil";
}

TEST(School, ResetLeavesNothingForALaterRecordToInherit) {
    School s;
    int d = s.yangiDars();
    s.darsbaza[d].haftasoat[1] = 4;
    s.darsbaza[d].quyilgan[1] = 2;
    int c = s.yangiSinf();
    s.sinfbaza[c].jadval[3][4].toqdars[1] = d;
    s.tozalash();
    EXPECT_EQ(s.yangiDars(), 1);
    EXPECT_EQ(s.darsbaza[1], darstype{});
    EXPECT_EQ(s.yangiSinf(), 1);
    EXPECT_EQ(s.sinfbaza[1], sinftype{});
}

TEST(FixedText, CapacityCountsCharactersNotBytes) {
    EXPECT_EQ(fitText("Мужской", 6), "Мужско");
    EXPECT_EQ(fitText("Erkak", 6), "Erkak");
    EXPECT_EQ(fitText("Дж", 0), "");
    EXPECT_EQ(charCount("Вакант"), 6u);
}
