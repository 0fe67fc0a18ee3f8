/*
 * Checks one class's timetable against a fixed series of rules and reports the first one broken.
 * The rules are, in order, gaps within a day, too few lessons a day, lessons not fully placed, and
 * the hardest day by summed subject difficulty. kunMurakkabligi supplies the per-day sums for the
 * last rule, and teshik and birinchiSoat serve the gap check.
 */
#include "engine/load/timetable_check.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/load/curriculum.h"

namespace zenkora {

std::array<std::array<long long, 2>, kunlar + 1> kunMurakkabligi(const School& s, int sinf) {
    std::array<std::array<long long, 2>, kunlar + 1> j{};
    const sinftype* c = sinfi(s, sinf);
    if (!c) return j;
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const sinfsoattype& k = c->jadval[kun][soat];
                // Only the first group slot holding a lesson counts for a period, so a split
                // period adds one subject's difficulty, not one per group.
                for (int g = 1; g <= std::clamp(k.soni(h), 0, maxGuruh); ++g) {
                    const darstype* d = darsi(s, k.dars(h)[g]);
                    if (!d) continue;
                    const int f = d->guruhlar[g].fan;
                    // A subject index out of range adds nothing, but the break still ends the scan
                    // of that period.
                    if (f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size())) j[kun][h == toq ? 0 : 1] += s.fanbaza[f].murakkablik;
                    break;
                }
            }
    return j;
}

namespace {

bool teshik(const sinfsoattype& k, Xafta h) {
    const int n = k.soni(h);
    // A period with no lesson counts as a gap only when yopiq is 0 for that half of the week.
    if (n == 0) return k.yopiq(h) == 0;
    // With two or three groups, any empty group slot is a gap; any other group count never is.
    if (n == 2 || n == 3)
        for (int g = 1; g <= n; ++g)
            if (k.dars(h)[g] == 0) return true;
    return false;
}

int birinchiSoat(const School& s, const sinftype& c) {
    switch (c.navbat) {
        case 2: return s.sozlamalar.navbatboshi2;
        case 3: return s.sozlamalar.navbatboshi3;
        default: return s.sozlamalar.navbatboshi1;
    }
}

}  // namespace

JadvalTekshiruvi sinfJadvaliniTekshirish(const School& s, int sinf) {
    const sinftype* c = sinfi(s, sinf);
    if (!c) return {};
    const Texts& tx = s.tx();
    const LoadTexts& t = tx.load;
    // S is the first period of the class's shift; earlier periods are not checked.
    const int S = birinchiSoat(s, *c);
    const int ishkuni = std::clamp<int>(s.sozlamalar.ishkuni, 1, ishKunlari);
    const std::string oldi = t.jadvalOldi + c->nomi;

    for (int kun = 1; kun <= ishkuni; ++kun) {
        const auto& j = c->jadval[kun];
        auto darsBor = [&](int p) { return j[p].toqsoni != 0 || j[p].juftsoni != 0; };
        for (int p = std::max(S, 1); p <= soatlar; ++p) {
            if (!teshik(j[p], toq) && !teshik(j[p], juft)) continue;
            // An empty period is reported when it is the shift's first or when a later period of
            // the day still holds a lesson, so empty periods after the last lesson are not gaps.
            // For example, with S of 1 and lessons at 1, 2 and 4, period 3 is reported.
            bool keyin = p == S;
            for (int q = p + 1; q < davrlar && !keyin; ++q) keyin = darsBor(q);
            if (keyin)
                return {JadvalHolati::bushliq, kun, p,
                        oldi + t.bushliqOrta + tx.kunnomlari[kun] + t.bushliqKun + std::to_string(p) + t.bushliqKeyin};
        }
        int darslar = 0;
        // A period counts as a lesson only when both halves of the week hold one.
        for (int p = std::max(S, 1); p <= soatlar; ++p) darslar += j[p].toqsoni != 0 && j[p].juftsoni != 0;
        if (darslar < c->kunlikmin)
            return {JadvalHolati::kam, kun, 0,
                    oldi + t.kamOrta + tx.kunnomlari[kun] + t.kamKun + std::to_string(c->kunlikmin) + t.kamKeyin};
    }

    for (int L = 1; L <= sigim(s.darssoni, s.darsbaza.size()); ++L) {
        const darstype& d = s.darsbaza[L];
        if (d.sinf != sinf) continue;
        for (int g = 1; g <= guruhSoni(d); ++g)
            if (d.quyilgan[g] != d.haftasoat[g]) return {JadvalHolati::tushmagan, 0, 0, oldi + t.tushmagan};
    }

    const int daraja = sinfDarajasi(c->nomi);
    const bool yuqori = daraja == 8 || daraja == 9;
    const int T = yuqori ? 5 : 4;
    const auto yig = kunMurakkabligi(s, sinf);
    int m = 0;
    long long v = 0;
    for (int kun = 1; kun <= ishkuni; ++kun)
        for (long long x : yig[kun])
            if (x > v || (x == v && kun > T && m != 1)) {
                m = kun;
                v = x;
            }
    // The rule fails when the hardest day is the first or the sixth, or the fifth for grades other
    // than 8 and 9.
    if (m == 1 || m == 6 || (!yuqori && m == 5))
        return {JadvalHolati::gigiyena, m, 0, t.gigiyenaOldi + tx.kunnomlari[m] + t.gigiyenaKeyin};
    return {JadvalHolati::tartibli, 0, 0, t.tartibliOldi + c->nomi + t.tartibliKeyin};
}

}  // namespace zenkora
