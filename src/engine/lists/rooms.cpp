/*
 * Keeps the room table: it adds rooms from a comma-separated name list, changes the seats,
 * building and name of chosen rooms, and runs the seat check that detaches a room from lessons it
 * can no longer seat. A name is cut to its field before every duplicate test. Numbers pass through
 * baytOraligi before they are stored as bytes. A change of seats runs xonaUrinlariniTekshirish
 * with the new count before that count is written, and the check clears both the groups' attached
 * rooms and the room's grid cells through the room_refs helpers.
 */
#include "engine/lists/rooms.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/lists/names.h"
#include "engine/lists/room_refs.h"
#include "engine/school/field_ranges.h"
#include "engine/school/fixed_text.h"
#include "engine/school/name_compare.h"

namespace zenkora {

int xonaTakrori(const School& s, std::string_view nomi, const std::vector<int>& tashqari) {
    for (int r = 1; r <= s.xonasoni; ++r)
        if (std::find(tashqari.begin(), tashqari.end(), r) == tashqari.end() && matnbirxil(s.xonabaza[r].nomi, nomi))
            return r;
    return 0;
}

std::vector<NomNatijasi> xonalarniQushish(School& s, std::string_view matn, int joysoni, int bino) {
    std::vector<NomNatijasi> natija;
    for (const std::string& butun : nomlarniAjratish(matn)) {
        // The name is cut before the duplicate test, so two names that differ only beyond the
        // field length count as the same room.
        const std::string nomi = fitText(butun, cap::xonaNomi);
        if (xonaTakrori(s, nomi)) {
            natija.push_back({nomi, NomHolati::takror, 0});
            continue;
        }
        const int r = s.yangiXona();
        // A full table ends the pass: this name is reported as tuldi and the names after it are
        // not reported at all.
        if (r == 0) {
            natija.push_back({nomi, NomHolati::tuldi, 0});
            break;
        }
        xonatype& x = s.xonabaza[r];
        // The slot starts from a default record, so no earlier value survives into the new room.
        x = xonatype{};
        x.nomi = nomi;
        x.joysoni = static_cast<uint8_t>(baytOraligi.chegarala(joysoni));
        x.bino = static_cast<uint8_t>(baytOraligi.chegarala(bino));
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) x.jadval[kun].soatlar[soat].toqish = x.jadval[kun].soatlar[soat].juftish = 1;
        s.uzgardi = 1;
        natija.push_back({nomi, NomHolati::qushildi, r});
    }
    return natija;
}

bool xonalarniUzgartirish(School& s, const std::vector<int>& xonalar, const std::string* nomi,
                          std::optional<int> joysoni, std::optional<int> bino) {
    std::string kesilgan;
    if (nomi) {
        // Only one room is renamed at a time: the name it holds now may be longer than the field.
        const bool bitta = xonalar.size() == 1 && xonasi(s, xonalar.front());
        kesilgan = keptText(*nomi, cap::xonaNomi, bitta ? s.xonabaza[xonalar.front()].nomi : std::string());
        // The rooms being changed are left out of the test, so a room may keep its own name in
        // another letter case. A clash returns before any room is touched.
        if (xonaTakrori(s, kesilgan, xonalar)) return false;
    }
    for (int r : xonalar) {
        // Numbers that name no room are skipped, and uzgardi is set only when at least one room is
        // real.
        if (!xonasi(s, r)) continue;
        s.uzgardi = 1;
        xonatype& x = s.xonabaza[r];
        if (joysoni) {
            const int joy = baytOraligi.chegarala(*joysoni);
            // Seats left as they were take nothing away: what they seat was decided before.
            if (joy != x.joysoni) xonaUrinlariniTekshirish(s, r, joy);
            x.joysoni = static_cast<uint8_t>(joy);
        }
        if (bino) x.bino = static_cast<uint8_t>(baytOraligi.chegarala(*bino));
        if (nomi) x.nomi = kesilgan;
    }
    return true;
}

void xonaUrinlariniTekshirish(School& s, int xona, int joysoni) {
    if (!xonasi(s, xona)) return;
    // Pupils per group are compared unrounded: 30 pupils in 2 groups give 15, which does not fit
    // 14 seats. A missing class, or a lesson with no groups, always fits.
    auto sigmaydi = [&](const darstype& d) {
        const sinftype* c = sinfi(s, d.sinf);
        const int g = guruhSoni(d);
        return c && g > 0 && static_cast<double>(c->uquvchisoni) / g > joysoni;
    };
    for (int L = 1; L <= s.darssoni; ++L) {
        darstype& d = s.darsbaza[L];
        if (!sigmaydi(d)) continue;
        // Every group of such a lesson loses the room, since they all share the same per-group
        // count.
        for (int g = 1; g <= guruhSoni(d); ++g) biriktirilganXonaniOlish(d.guruhlar[g], xona);
    }
    // Each half of every cell of the room's grid is then judged by the lesson standing there.
    // Placements of lessons that fit stay where they are.
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const darstype* d = darsi(s, s.xonabaza[xona].jadval[kun].soatlar[soat].dars(h));
                if (d && sigmaydi(*d)) xonaKataginiBushatish(s, xona, kun, soat, h);
            }
}

}  // namespace zenkora
