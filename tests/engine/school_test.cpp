/*
 * Tests for the School record tables. A new School starts empty, with zero counts and default
 * records. Each adder hands out numbers 1 to its table's capacity and then refuses with 0.
 * tozalash restores every record to the state a new School has, including leftovers behind the
 * counts. sameData compares only records and entries in use, and leaves out what the builder works
 * out. The fixed-width text helpers count characters rather than bytes.
 */
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "engine/builder/evaluation.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/samples/school_generator.h"
#include "engine/school/fixed_text.h"
#include "engine/school/school.h"

using namespace zenkora;

// Record 0 of each table is checked against a default value, and the initial table name depends on
// the edition.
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
    // A member-function pointer for the adder and a data-member pointer for the count let one loop
    // drive all six tables.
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
        // ASSERT stops at the first wrong number, since every later expectation in the table would
        // be off by it.
        for (int i = 1; i <= t.capacity; ++i) ASSERT_EQ((s.*t.add)(), i) << t.name;
        // One past capacity the adder returns 0, and the count stays at capacity rather than
        // growing past the array.
        EXPECT_EQ((s.*t.add)(), 0) << t.name;
        EXPECT_EQ(s.*t.count, t.capacity) << t.name;
    }
}

TEST(School, FiftyFivePupilsAtMostWhateverThePlannedNumber) {
    School s;
    int c = s.yangiSinf();
    s.sinfbaza[c].uquvchisoni = 100;
    // The planned count of 100 does not raise the cap: adding stops at maxUquvchi.
    for (int i = 1; i <= maxUquvchi; ++i) ASSERT_EQ(s.yangiUquvchi(c), i);
    EXPECT_EQ(s.yangiUquvchi(c), 0);
    // Only class 1 exists, so class 2 is past sinfsoni and is refused.
    EXPECT_EQ(s.yangiUquvchi(2), 0) << "a class beyond the count takes no pupil";
}

TEST(School, ResetLeavesNothingForALaterRecordToInherit) {
    School s;
    int d = s.yangiDars();
    s.darsbaza[d].haftasoat[1] = 4;
    s.darsbaza[d].quyilgan[1] = 2;
    int c = s.yangiSinf();
    s.sinfbaza[c].jadval[3][4].toqdars[1] = d;
    // The lesson's hours and the class grid cell are dirtied first, so a record reissued as number
    // 1 would show them if reset only zeroed the counts.
    s.tozalash();
    EXPECT_EQ(s.yangiDars(), 1);
    EXPECT_EQ(s.darsbaza[1], darstype{});
    EXPECT_EQ(s.yangiSinf(), 1);
    EXPECT_EQ(s.sinfbaza[1], sinftype{});
}

// "Мужской" is 7 Cyrillic letters (14 UTF-8 bytes) and is cut to 6 letters. "Erkak" (5) fits in 6
// untouched. A capacity of 0 gives an empty string.
TEST(FixedText, CapacityCountsCharactersNotBytes) {
    EXPECT_EQ(fitText("Мужской", 6), "Мужско");
    EXPECT_EQ(fitText("Erkak", 6), "Erkak");
    EXPECT_EQ(fitText("Дж", 0), "");
    EXPECT_EQ(charCount("Вакант"), 6u);
}

TEST(School, ResetOfAFullSchoolLeavesEveryRecordAsANewSchoolHasIt) {
    School s = makeFullCapacitySchool(Edition::uz, 3);
    // Leftovers behind the counts and the builder's scratch go as well.
    s.darsbaza[maxDars].birinchiish = 9;
    s.ustozbaza[7].tuliqnomzod.ruyxat[1] = {1, 2, 3};
    s.ustozbaza[8].yarimbush[2] = 4;
    s.ustozbaza[9].tuliqdars[3] = 2;
    s.ustozbaza[9].yarimnomzod.soni[1] = 1;
    s.ustozbaza[9].yarimnomzod.ruyxat[3] = {4};
    s.zamenbaza[maxZamen].dars = 5;
    s.sinfdarslari[0].ruyxat[3] = 6;
    s.tozalash();
    const School fresh;
    EXPECT_EQ(s.sinfbaza, fresh.sinfbaza);
    EXPECT_EQ(s.fanbaza, fresh.fanbaza);
    EXPECT_EQ(s.xonabaza, fresh.xonabaza);
    EXPECT_EQ(s.darsbaza, fresh.darsbaza);
    EXPECT_EQ(s.zamenbaza, fresh.zamenbaza);
    EXPECT_EQ(s.sinfdarslari, fresh.sinfdarslari);
    EXPECT_EQ(s.ustozdarslari, fresh.ustozdarslari);
    EXPECT_EQ(s.fandarslari, fresh.fandarslari);
    for (int t = 0; t <= maxUstoz; ++t) {
        const ustoztype& u = s.ustozbaza[t];
        ASSERT_EQ(u, ustoztype{}) << t;
        // A zero capacity shows the candidate vectors were released, not merely cleared, since
        // clear() keeps the allocation.
        ASSERT_EQ(u.tuliqnomzod.ruyxat[1].capacity(), 0u) << t;
        ASSERT_EQ(u.yarimnomzod.ruyxat[3].capacity(), 0u) << t;
        ASSERT_EQ(u.yarimnomzod.soni, (std::array<int32_t, 4>{})) << t;
        ASSERT_EQ(u.yarimbush, (std::array<int32_t, 4>{})) << t;
        ASSERT_EQ(u.tuliqdars, (std::array<int32_t, 4>{})) << t;
    }
    EXPECT_EQ(s.darsbaza[maxDars].birinchiish, 0);
    EXPECT_EQ(s.sinfsoni + s.fansoni + s.xonasoni + s.ustozsoni + s.darssoni + s.zamensoni, 0);
}

TEST(School, SameDataLooksOnlyAtWhatIsInUse) {
    School a = doctest::boyMaktab(), b = doctest::boyMaktab();
    // The two schools come from separate calls to the same sample, so they must start out equal.
    ASSERT_TRUE(a.sameData(b));
    // Leftovers behind every count: pupils, groups, attached rooms, curriculum of classes
    // that do not exist, list entries, whole records.
    b.sinfbaza[1].uquvchilar[maxUquvchi].familiya = "eski";
    b.darsbaza[2].guruhlar[3].ustoz = 9;
    b.darsbaza[2].haftasoat[3] = 7;
    b.darsbaza[2].guruhlar[1].xona[5] = 4;
    b.fanbaza[1].uquvreja[maxSinf] = 6;
    b.ustozdarslari[1].ruyxat[maxUstozDarslari] = 5;
    b.xonabaza[maxXona].nomi = "eski";
    EXPECT_TRUE(a.sameData(b));
    // What is in use still counts.
    b.darsbaza[2].guruhlar[1].xona[1] = 3;
    EXPECT_FALSE(a.sameData(b));
}

TEST(School, SameDataLeavesOutWhatTheBuilderWorksOut) {
    // The builder scores a school on the school itself; what it works out for that is not
    // stored, so the school is still the one its document holds.
    const School stored = doctest::boyMaktab();
    School scored = stored;
    jadvalnibaholash(scored, scored.jarimalar);
    // This guards the test itself: evaluation must change murakkab, or the sameData check below
    // would prove nothing.
    ASSERT_NE(scored.sinfdarslari[1].murakkab, stored.sinfdarslari[1].murakkab);
    EXPECT_TRUE(scored.sameData(stored));
    // The document is written and read back, and the result must equal the scored school under
    // sameData.
    ReadResult back = jadvalniOqish(jadvalMatni(scored), scored.tx().edition, SanaFormati{});
    ASSERT_TRUE(back.school);
    EXPECT_TRUE(back.school->sameData(scored));
}
