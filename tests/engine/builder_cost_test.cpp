// Costs of single candidates, and the teachers' bottleneck bonus.
#include <gtest/gtest.h>

#include "builder_fixture.h"
#include "engine/builder/candidate_cost.h"
#include "engine/builder/evaluation.h"

namespace zenkora {
namespace {

using test::BGuruh;
using test::BuilderMaktab;
using test::Sinov;

PenaltyWeights zeroWeights() {
    PenaltyWeights w;
    for (int32_t* v : {&w.sinfQuyilmagan, &w.sinfKunlikOrtiq, &w.sinfKunlikKam, &w.sinfChetki, &w.sinfBushJoy,
                       &w.ustozQuyilmagan, &w.ustozBittaBush, &w.ustozKetmaKetBush, &w.ustozBittaDars,
                       &w.ustozBinoUtish, &w.ustozMetodKun, &w.gigiyena17, &w.gigiyena89, &w.murakkabChegara})
        *v = 0;
    return w;
}

TEST(BuilderCost, SingleHalfCandidateAtTheStartOfTheDay) {
    struct Case {
        const char* name;
        std::string urni;
        bool evenClosed;
        bool zero;
        int32_t cost;
    } cases[] = {
        // -difficulty 3, +W9 (hardest, first lesson), +W14 (no partner for the even half), -W10 (only fit)
        {"open even half", "-", false, false, -3 + 10 + 30 - 1000},
        {"last-position word", "Oxirgi", false, false, -3 + 10 + 30 + 30 - 1000},
        {"first-position word", "Birinchi", false, false, -3 + 10 - 30 + 30 - 1000},
        {"even half closed", "-", true, false, -3 + 10 - 30},
        {"every weight 0", "-", false, true, -3},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        BuilderMaktab s;
        const int c = s.sinf("5-A");
        if (cs.evenClosed)
            for (int d = 1; d <= 6; ++d) s.sinfbaza[c].jadval[d][1].juftyopiq = 1;
        const int L = s.dars(c, {{s.ustoz("Aliyev"), s.fan("Ona tili", 3), {}, 0, cs.urni}}, 1);
        jadvalnibaholash(s, PenaltyWeights{});  // the class's hardest difficulty
        Sinov x(s);
        const int k = x.f.birinchiish[L];
        ASSERT_EQ(ishsigadimi(x.view(), 1, 1, k), kYarimToq);
        EXPECT_EQ(nomzodnarxi(x.view(), s, cs.zero ? zeroWeights() : PenaltyWeights{}, 1, 1, k, kYarimToq), cs.cost);
    }
}

TEST(BuilderCost, FewChancesLeftMakeADoubleLessonUrgent) {
    // A class working only periods 1 and 2 of Monday: one both-halves chance in the week
    // (period 2 waits for period 1 to be filled).
    BuilderMaktab s;
    const int c = s.sinf("5-A", 1, 2);
    for (int d = 2; d <= 6; ++d)
        for (int p = 1; p <= 2; ++p) s.sinfbaza[c].jadval[d][p].toqyopiq = s.sinfbaza[c].jadval[d][p].juftyopiq = 1;
    const int t = s.ustoz("Aliyev");
    const int f = s.fan("Ona tili", 3);
    const int ha = s.dars(c, {{t, f}}, 4, "Ha");
    const int plain = s.dars(c, {{s.ustoz("Boboyev"), f}}, 4);
    jadvalnibaholash(s, PenaltyWeights{});
    Sinov x(s);
    // Base -3 +W9; the "Ha" lesson's one chance equals 4 div 4 (-2 W10); the plain one needs two.
    EXPECT_EQ(nomzodnarxi(x.view(), s, PenaltyWeights{}, 1, 1, x.f.birinchiish[ha], kToqJuft), -3 + 10 - 2000);
    EXPECT_EQ(nomzodnarxi(x.view(), s, PenaltyWeights{}, 1, 1, x.f.birinchiish[plain], kToqJuft), -3 + 10);
}

TEST(BuilderCost, BottleneckBonusRoundsHalvesToEven) {
    using cost_detail::bottleneckBonus;
    EXPECT_EQ(bottleneckBonus(4, 4, 1000), 1000);
    EXPECT_EQ(bottleneckBonus(5, 4, 1000), 500);
    EXPECT_EQ(bottleneckBonus(6, 4, 1000), 333);
    EXPECT_EQ(bottleneckBonus(7, 4, 1000), 0);
    EXPECT_EQ(bottleneckBonus(3, 4, 1000), 0);
    EXPECT_EQ(bottleneckBonus(5, 4, 5), 2);  // 2.5 goes to 2
    EXPECT_EQ(bottleneckBonus(5, 4, 7), 4);  // 3.5 goes to 4
    EXPECT_EQ(bottleneckBonus(6, 4, 5), 2);  // 1.67
}

}  // namespace
}  // namespace zenkora
