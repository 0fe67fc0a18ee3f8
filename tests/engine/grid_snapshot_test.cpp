// The compact copy of trial grids that constructions compare their start with.
#include <gtest/gtest.h>

#include <functional>

#include "engine/builder/grid_snapshot.h"

using namespace zenkora;

namespace {

// Working teachers and rooms, closed days and a few placements: runs of zeros of every
// length between bytes that are set, single zeros among them included.
TrialGrids startGrids() {
    TrialGrids t;
    // Sizes the class, teacher and room tables. The cases below index up to class 3, teacher 3 and
    // room 2, and room 2 holds the last byte.
    t.resize(3, 4, 2);
    // Sets both flags for every period of class 2 on day index kunlar.
    for (int p = 1; p <= soatlar; ++p) t.sinf[2][kunlar][p].toqyopiq = t.sinf[2][kunlar][p].juftyopiq = 1;
    // Every teacher and room from index 1 gets the first flag set, and juftish is cleared where p
    // is a multiple of 3. So period 7 holds a set byte to take away, and period 6 holds a zero to
    // set.
    for (auto* table : {&t.ustoz, &t.xona})
        for (std::size_t u = 1; u < table->size(); ++u)
            for (int d = 1; d <= ishKunlari; ++d)
                for (int p = 1; p <= soatlar; ++p) {
                    (*table)[u][d].soatlar[p].toqish = 1;
                    (*table)[u][d].soatlar[p].juftish = p % 3 == 0 ? 0 : 1;
                }
    // A single placement, lesson 300, in a class cell and in a teacher cell. The cases change it
    // to 301 and clear it.
    t.sinf[1][2][3].toqsoni = 1;
    t.sinf[1][2][3].toqdars[1] = 300;
    t.ustoz[2][2].soatlar[3].toqdars = 300;
    t.ustoz[2][2].soatlar[3].toqqulf = 1;
    return t;
}

}  // namespace

TEST(GridSnapshot, TellsTheGridsItWasTakenOfFromEveryOther) {
    struct Case {
        const char* what;
        std::function<void(TrialGrids&)> change;
        bool same;
    };
    // Every case runs on a fresh copy of start. Only the unchanged grids and a copy-constructed
    // one may compare equal.
    const Case cases[] = {
        {"nothing changed", [](TrialGrids&) {}, true},
        {"a copy", [](TrialGrids& t) { t = TrialGrids(t); }, true},
        {"a placement in an empty cell", [](TrialGrids& t) { t.sinf[3][4][5].juftdars[2] = 1; }, false},
        {"the first byte", [](TrialGrids& t) { t.sinf[0][0][0].toqyopiq = 1; }, false},
        {"the last byte", [](TrialGrids& t) { t.xona[2][kunlar].soatlar[davrlar - 1].juftqulf = 1; }, false},
        {"a working half taken away", [](TrialGrids& t) { t.ustoz[3][4].soatlar[7].juftish = 0; }, false},
        {"a free half given", [](TrialGrids& t) { t.ustoz[3][4].soatlar[6].juftish = 1; }, false},
        {"a placement's lesson", [](TrialGrids& t) { t.sinf[1][2][3].toqdars[1] = 301; }, false},
        {"a placement gone", [](TrialGrids& t) { t.ustoz[2][2].soatlar[3].toqdars = 0; }, false},
        {"one class more", [](TrialGrids& t) { t.sinf.emplace_back(); }, false},
        {"a teacher fewer and a room more",
         [](TrialGrids& t) {
             // The total count of tables stays the same, so only a comparison of each table's own
             // size tells this case apart.
             t.xona.push_back(t.ustoz.back());
             t.ustoz.pop_back();
         },
         false},
    };
    GridSnapshot snapshot;
    const TrialGrids start = startGrids();
    // A snapshot taken of nothing matches no grids.
    EXPECT_FALSE(snapshot.sameAs(start)) << "nothing taken yet";
    snapshot.take(start);
    for (const Case& c : cases) {
        TrialGrids t = start;
        c.change(t);
        EXPECT_EQ(snapshot.sameAs(t), c.same) << c.what;
        // Each changed shape, when snapshotted itself, must match itself too.
        GridSnapshot again;
        again.take(t);
        EXPECT_TRUE(again.sameAs(t)) << c.what << ", taken afresh";
    }
    // The raw size of every table's cells. The snapshot has to come to less than a quarter of it.
    const std::size_t gridBytes = start.sinf.size() * sizeof(SinfJadval) +
                                  (start.ustoz.size() + start.xona.size()) * sizeof(HaftaJadval);
    EXPECT_LT(snapshot.bytes() * 4, gridBytes) << "the copy is a fraction of the grids";
}
