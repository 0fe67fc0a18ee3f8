/*
 * Builds and edits the two-week working-time grids: a class's default time from the start of its
 * shift, a teacher's full time, and the effect of one pencil stroke. A paint stroke becomes cells
 * through buyashKataklari, clipped to the working days and the given band of periods.
 * chiziqniChizish then writes the pencil value into the odd grid, the even grid or both.
 */
#include "engine/lists/working_time.h"

#include <algorithm>

#include "engine/settings/settings_rules.h"

namespace zenkora {

IshVaqti sinfStandartIshVaqti(const Sozlamalar& z, int navbat, int kunlikmax) {
    IshVaqti v;
    const int b = navbatBoshi(z, navbat);
    // A shift start below 1 gives a grid with no working period.
    if (b < 1) return v;
    const int ishkuni = std::clamp<int>(z.ishkuni, 0, ishKunlari);
    for (int kun = 1; kun <= ishkuni; ++kun)
        for (int soat = b; soat <= std::min(b + kunlikmax - 1, soatlar); ++soat) v.toq[kun][soat] = v.juft[kun][soat] = true;
    return v;
}

IshVaqti tuliqIshVaqti(int ishkuni) {
    IshVaqti v;
    for (int kun = 1; kun <= std::clamp(ishkuni, 0, ishKunlari); ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) v.toq[kun][soat] = v.juft[kun][soat] = true;
    return v;
}

std::vector<GridKatak> buyashKataklari(int ustun, int qator, int ishkuni, int bandBoshi, int bandOxiri) {
    std::vector<GridKatak> k;
    // The days are clamped to 0..kunlar and the band to 1..14 before any cell is made.
    const int W = std::clamp(ishkuni, 0, kunlar);
    const int b = std::max(bandBoshi, 1), e = std::min(bandOxiri, soatlar);
    if (ustun < 0 || ustun > W || qator < 0 || qator > soatlar) return k;
    // A header value of 0 stands for all working days or the whole band.
    const int kun1 = ustun == 0 ? 1 : ustun, kun2 = ustun == 0 ? W : ustun;
    const int soat1 = qator == 0 ? b : qator, soat2 = qator == 0 ? e : qator;
    // A single cell outside the band gives nothing: with band 7..12, pressing period 3 runs from 7
    // to 3 and makes no cell.
    for (int kun = kun1; kun <= kun2; ++kun)
        for (int soat = std::max(soat1, b); soat <= std::min(soat2, e); ++soat) k.push_back({kun, soat});
    return k;
}

void chiziqniChizish(IshVaqti& v, const IshChizigi& c, int ishkuni, int bandBoshi, int bandOxiri) {
    switch (c.tur) {
        case IshChizigi::Tur::toqdanJuftga:
            v.juft = v.toq;
            return;
        case IshChizigi::Tur::juftdanToqqa:
            v.toq = v.juft;
            return;
        case IshChizigi::Tur::buyash:
            break;
    }
    for (const GridKatak& k : buyashKataklari(c.ustun, c.qator, ishkuni, bandBoshi, bandOxiri)) {
        // With ikkalasi ticked, the pencil value goes into both grids, whichever grid was pressed.
        if (c.hafta == toq || c.ikkalasi) v.toq[k.kun][k.soat] = c.ishlaydi;
        if (c.hafta == juft || c.ikkalasi) v.juft[k.kun][k.soat] = c.ishlaydi;
    }
}

}  // namespace zenkora
