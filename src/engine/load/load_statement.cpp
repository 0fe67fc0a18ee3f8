/*
 * Builds a teacher's tarification statement. It first sums haftasoat[1] into each (class, subject)
 * cell for every group the teacher teaches. Then it writes one numbered row per nonzero cell, with
 * classes in the given order and subjects in table order. A total row and the edition's note rows
 * follow.
 */
#include "engine/load/load_statement.h"

#include "engine/grid/cells.h"
#include "engine/load/hour_texts.h"

namespace zenkora {

// `w` is the total over the weeks and `h` the weekly value, both in half-hours. When `h` is odd, a
// trailing space is added.
std::string tarifSoati(long long w, long long h) {
    return yarimSoat(w) + " / " + yarimSoat(h) + (h % 2 ? " " : "");
}

std::vector<TarifQatori> tarifikatsiya(const School& s, int ustoz, int xaftalar, const std::vector<int>& sinfTartibi) {
    // Half-hours per (class, subject) that this teacher's groups carry.
    std::vector<std::vector<long long>> yig(maxSinf + 1, std::vector<long long>(maxFan + 1, 0));
    if (ustozi(s, ustoz))
        for (int L = 1; L <= sigim(s.darssoni, s.darsbaza.size()); ++L) {
            const darstype& d = s.darsbaza[L];
            if (!sinfi(s, d.sinf)) continue;
            // Each of the teacher's groups adds the lesson's value, so two groups of one subject
            // in one lesson count twice.
            for (int g = 1; g <= guruhSoni(d); ++g) {
                const guruhtype& gr = d.guruhlar[g];
                if (gr.ustoz == ustoz && gr.fan >= 1 && gr.fan <= maxFan) yig[d.sinf][gr.fan] += d.haftasoat[1];
            }
        }
    std::vector<TarifQatori> q;
    long long H = 0, W = 0;
    for (int c : sinfTartibi) {
        if (!sinfi(s, c)) continue;
        for (int f = 1; f <= sigim(s.fansoni, s.fanbaza.size()); ++f) {
            const long long h = yig[c][f];
            if (h == 0) continue;
            // The total is the weekly value times `xaftalar`; an unknown teacher leaves every cell
            // 0, giving only the total and note rows.
            const long long w = h * xaftalar;
            // The running number is the row count plus one, so numbering starts at 1 and has no
            // gaps.
            q.push_back({std::to_string(q.size() + 1), s.fanbaza[f].nomi, s.sinfbaza[c].nomi, tarifSoati(w, h)});
            H += h;
            W += w;
        }
    }
    const LoadTexts& t = s.tx().load;
    q.push_back({"", "", t.jami, tarifSoati(W, H)});
    for (const std::string& e : t.eslatma) q.push_back({"", e, "", ""});
    return q;
}

}  // namespace zenkora
