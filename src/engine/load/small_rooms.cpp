/*
 * Finds attached rooms that are too small for a lesson group and turns them into message lines.
 * kichikXonalar visits each lesson once and derives the group size from the class's pupils and the
 * lesson's group count. It asks kichikXonalari for each group's too-small rooms and writes one
 * line per group that has any. kichikXonalarXabari then caps those lines into a single message.
 */
#include "engine/load/small_rooms.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/lists/removal_list.h"
#include "engine/substitutions/substitution_slot.h"

namespace zenkora {

std::vector<int> kichikXonalari(const School& s, const guruhtype& gr, int kerak) {
    std::vector<int> xonalar;
    // The attached count is clamped to 0..maxBiriktirilgan, so an out-of-range count never reads
    // past the room slots.
    for (int j = 1; j <= std::clamp<int>(gr.biriktirilgan, 0, maxBiriktirilgan); ++j) {
        const int x = gr.xona[j];
        if (xonasi(s, x) && s.xonabaza[x].joysoni < kerak) xonalar.push_back(x);
    }
    return xonalar;
}

std::vector<std::string> kichikXonalar(const School& s, const std::vector<int>& darslar) {
    const Texts& tx = s.tx();
    const LoadWizardsTexts& t = tx.loadWizards;
    std::vector<std::string> qatorlar;
    std::vector<int> kurilgan;
    for (int L : darslar) {
        const darstype* d = darsi(s, L);
        // A repeated lesson number is skipped, so each lesson yields its lines once.
        if (!d || std::find(kurilgan.begin(), kurilgan.end(), L) != kurilgan.end()) continue;
        kurilgan.push_back(L);
        const sinftype* k = sinfi(s, d->sinf);
        const int G = guruhSoni(*d);
        if (!k || G == 0) continue;
        // kerak is the pupils per group; lessons with G of 0 were skipped above, so the divisor is
        // never zero.
        const int kerak = yaxlitBulish(k->uquvchisoni, G);
        for (int g = 1; g <= G; ++g) {
            const guruhtype& gr = d->guruhlar[g];
            const std::vector<int> xonalar = kichikXonalari(s, gr, kerak);
            if (xonalar.empty()) continue;
            std::string qator = k->nomi + tx.lists.xonaQatoriSinf + ustozNomi(s, gr.ustoz) + ", " + fanNomi(s, gr.fan);
            for (int x : xonalar)
                qator += ", " + s.xonabaza[x].nomi + t.kichikXonaJoy + std::to_string(s.xonabaza[x].joysoni) +
                         t.kichikXonaUquvchi + std::to_string(kerak) + ")";
            qatorlar.push_back(qator);
        }
    }
    return qatorlar;
}

std::string kichikXonalarXabari(const School& s, const std::vector<std::string>& qatorlar, std::size_t kupi) {
    if (qatorlar.empty()) return {};
    const LoadWizardsTexts& t = s.tx().loadWizards;
    std::string xabar = t.kichikXonalar;
    // Only the first kupi lines are listed: with 15 lines and kupi 12, the tail tells of 3 more.
    const std::size_t n = std::min(qatorlar.size(), kupi);
    for (std::size_t i = 0; i < n; ++i) xabar += "\n" + qatorlar[i];
    if (qatorlar.size() > n)
        xabar += "\n" + t.kichikXonalarYana1 + std::to_string(qatorlar.size() - n) + t.kichikXonalarYana2;
    return xabar;
}

}  // namespace zenkora
