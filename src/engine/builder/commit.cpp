#include "engine/builder/commit.h"

#include <algorithm>
#include <vector>

namespace zenkora {

void sinovniqabulqilish(School& s, const LessonFacts& f, const TrialGrids& t) {
    std::vector<std::array<int32_t, maxGuruh + 1>> placed(f.darssoni + 1);
    for (int c = 1; c <= f.sinfsoni; ++c) {
        SinfJadval& A = s.sinfbaza[c].jadval;
        const SinfJadval& T = t.sinf[c];
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                sinfsoattype& a = A[d][p];
                const sinfsoattype& x = T[d][p];
                a.toqsoni = x.toqsoni;
                a.juftsoni = x.juftsoni;
                a.toqdars = x.toqdars;
                a.juftdars = x.juftdars;
                a.toqxona = x.toqxona;
                a.juftxona = x.juftxona;
                for (Xafta h : {toq, juft})
                    for (int k = 1; k <= std::min<int32_t>(x.soni(h), maxGuruh); ++k) {
                        const int32_t L = x.dars(h)[k];
                        if (L >= 1 && L <= f.darssoni) ++placed[L][k];
                    }
            }
    }
    // Teacher and room cells take the placed lessons of the trial; their working flags
    // and locks stay those of the accepted tables.
    const auto copyPlacements = [](HaftaJadval& accepted, const HaftaJadval& trial) {
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                soattype& a = accepted[d].soatlar[p];
                const soattype& x = trial[d].soatlar[p];
                for (Xafta h : {toq, juft}) {
                    a.dars(h) = x.dars(h);
                    a.guruh(h) = x.guruh(h);
                    a.xona(h) = x.xona(h);
                }
            }
    };
    for (int u = 1; u <= f.ustozsoni; ++u) copyPlacements(s.ustozbaza[u].jadval, t.ustoz[u]);
    for (int r = 1; r <= f.xonasoni; ++r) copyPlacements(s.xonabaza[r].jadval, t.xona[r]);
    // Counted from the grids rather than from the remainders, so the placed counts agree
    // with the cells even where a lesson's required hours are below what is locked.
    for (int i = 1; i <= f.darssoni; ++i)
        for (int g = 1; g <= f.dars[i].guruhsoni; ++g)
            s.darsbaza[i].quyilgan[g] = static_cast<uint8_t>(std::min(placed[i][g], 255));
    s.uzgardi = 1;
}

}  // namespace zenkora
