/*
 * Checks that rebuildLessonLists fills each class, teacher and subject lesson list from the lesson
 * table in table order, one entry per lesson, starts the lists afresh on each rebuild, and returns
 * false once a class list is full.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/load/lesson_index.h"

using namespace zenkora;

namespace {

struct Group { int fan, ustoz; };

// Appends a lesson through yangiDars and fills its groups from slot 1, since group slots here
// start at 1.
void addLesson(School& s, int sinf, std::vector<Group> groups) {
    int d = s.yangiDars();
    s.darsbaza[d].sinf = sinf;
    s.darsbaza[d].guruhsoni = groups.size();
    for (size_t g = 0; g < groups.size(); ++g) {
        s.darsbaza[d].guruhlar[g + 1].fan = groups[g].fan;
        s.darsbaza[d].guruhlar[g + 1].ustoz = groups[g].ustoz;
    }
}

// Lists keep their entries in ruyxat[1..soni], so slot 0 is skipped.
template <class List>
std::vector<int> entries(const List& l) { return {l.ruyxat.begin() + 1, l.ruyxat.begin() + 1 + l.soni}; }

}  // namespace

TEST(LessonIndex, EachLessonOnceInTableOrder) {
    School s;
    s.sinfsoni = 2; s.ustozsoni = 3; s.fansoni = 3;
    addLesson(s, 1, {{1, 1}});
    addLesson(s, 1, {{2, 2}, {3, 2}});  // same teacher, two subjects
    addLesson(s, 2, {{1, 3}});
    addLesson(s, 2, {{1, 2}});
    ASSERT_TRUE(rebuildLessonLists(s));
    EXPECT_EQ(entries(s.sinfdarslari[1]), (std::vector<int>{1, 2}));
    EXPECT_EQ(entries(s.sinfdarslari[2]), (std::vector<int>{3, 4}));
    // Teacher 2 teaches both groups of lesson 2, yet that lesson is listed only once.
    EXPECT_EQ(entries(s.ustozdarslari[2]), (std::vector<int>{2, 4}));
    EXPECT_EQ(entries(s.fandarslari[1]), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(entries(s.fandarslari[3]), (std::vector<int>{2}));

    // A rebuild after lessons change starts the lists afresh.
    s.darssoni = 1;
    ASSERT_TRUE(rebuildLessonLists(s));
    EXPECT_EQ(s.ustozdarslari[2].soni, 0);
    EXPECT_EQ(entries(s.fandarslari[1]), (std::vector<int>{1}));
}

TEST(LessonIndex, AFullListIsNeverOverrun) {
    School s;
    s.sinfsoni = 1; s.ustozsoni = 1; s.fansoni = 1;
    for (int i = 0; i < maxSinfDarslari + 3; ++i) addLesson(s, 1, {{1, 1}});
    EXPECT_FALSE(rebuildLessonLists(s));
    EXPECT_EQ(s.sinfdarslari[1].soni, maxSinfDarslari);
    // The last slot holds lesson maxSinfDarslari, so the three extra lessons were dropped rather
    // than written past the end.
    EXPECT_EQ(s.sinfdarslari[1].ruyxat[maxSinfDarslari], maxSinfDarslari);
}
