/*
 * Copies a source class's lessons onto target classes. `darslarniNusxalash` removes duplicate
 * targets and gathers the source's lessons and every lesson the targets hold. It builds all copies
 * with `nusxa`, then runs the capacity check with the targets' lessons counted as removed. Only
 * when the copies fit does it delete those lessons, append the copies and rebuild the lesson
 * lists. `nusxaSavoli` builds the confirmation text for a single target.
 */
#include "engine/load/lesson_copy.h"

#include <algorithm>

#include "engine/editing/lesson_deletion.h"
#include "engine/grid/cells.h"
#include "engine/load/lesson_index.h"
#include "engine/load/load_capacity.h"

namespace zenkora {

namespace {

// Carries over the lesson's rules and groups but none of its placements, and gives the copy the
// target's class.
darstype nusxa(const darstype& d, int sinf) {
    darstype n;
    n.sinf = static_cast<uint8_t>(sinf);
    n.juftligi = d.juftligi;
    n.haftasoat = d.haftasoat;
    n.birvaqtda = d.birvaqtda;
    n.guruhsoni = d.guruhsoni;
    // Groups past the lesson's group count keep their default values.
    for (int g = 1; g <= guruhSoni(d); ++g) {
        const guruhtype& a = d.guruhlar[g];
        guruhtype& b = n.guruhlar[g];
        b.fan = a.fan;
        b.ustoz = a.ustoz;
        // The room count is capped at `maxBiriktirilgan`, so the loop below never reads past the
        // room slots.
        b.biriktirilgan = std::min<uint8_t>(a.biriktirilgan, maxBiriktirilgan);
        for (int k = 1; k <= b.biriktirilgan; ++k) b.xona[k] = a.xona[k];
        b.taqiqfan = a.taqiqfan;
        b.urni = a.urni;
        b.daftar = a.daftar;
    }
    return n;
}

}  // namespace

std::string nusxaSavoli(const School& s, int maqsad, int manba, bool darslar) {
    const LoadTexts& t = s.tx().load;
    const sinftype* a = sinfi(s, maqsad);
    const sinftype* b = sinfi(s, manba);
    // A missing class contributes an empty name. `darslar` picks the lesson wording or the hours
    // wording.
    return (a ? a->nomi : std::string()) + t.nusxaMaqsad[darslar] + (b ? b->nomi : std::string()) + t.nusxaManba[darslar];
}

NusxaNatija darslarniNusxalash(School& s, int manba, const std::vector<int>& maqsadlar) {
    // The flag is raised before any check, even when nothing ends up copied.
    s.uzgardi = 1;
    std::vector<int> sinflar;
    for (int c : maqsadlar)
        if (c != manba && sinfi(s, c) && std::find(sinflar.begin(), sinflar.end(), c) == sinflar.end())
            sinflar.push_back(c);
    // A missing source or no valid target returns an empty result: no refusal and no lessons.
    if (!sinfi(s, manba) || sinflar.empty()) return {};

    const int soni = sigim(s.darssoni, s.darsbaza.size());
    std::vector<int> manbaDarslari, olinadi;
    for (int L = 1; L <= soni; ++L) {
        const int c = s.darsbaza[L].sinf;
        if (c == manba) manbaDarslari.push_back(L);
        else if (std::find(sinflar.begin(), sinflar.end(), c) != sinflar.end()) olinadi.push_back(L);
    }
    std::vector<darstype> nusxalar;
    // Copies are ordered target by target, each in the source's lesson order.
    for (int c : sinflar)
        for (int L : manbaDarslari) nusxalar.push_back(nusxa(s.darsbaza[L], c));
    // The targets' current lessons count as removed in the capacity check, since they are about to
    // be deleted.
    if (SigimNatija n = sigimniTekshirish(s, olinadi, nusxalar); !n.sigadi()) return {sigimMatni(s, n), {}};

    // Deletion happens only after the check has passed, and before the copies are appended.
    yuklamaniuchirish(s, olinadi);
    NusxaNatija natija;
    for (const darstype& d : nusxalar) {
        const int L = s.yangiDars();
        s.darsbaza[L] = d;
        natija.darslar.push_back(L);
    }
    rebuildLessonLists(s);
    return natija;
}

}  // namespace zenkora
