/*
 * Tests whether a command's removals and additions keep every fixed-size list within capacity. It
 * counts the table as it would stand, with the removed lessons dropped and the new records added,
 * and then checks only the entities the new records name. harBiriBirMarta counts a teacher or
 * subject once per lesson, the same way appendOnce fills the index lists.
 */
#include "engine/load/load_capacity.h"

#include <algorithm>

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// The distinct teachers and subjects of a record's groups, each counted once per lesson.
template <class F>
void harBiriBirMarta(const darstype& d, F f) {
    // A repeat of an earlier group's teacher or subject is passed as 0. Example: groups (teacher
    // 3, subject 2) and (teacher 3, subject 5) give f(3,2) and then f(0,5).
    const int n = guruhSoni(d);
    for (int g = 1; g <= n; ++g) {
        bool ustozOldin = false, fanOldin = false;
        for (int h = 1; h < g; ++h) {
            ustozOldin = ustozOldin || d.guruhlar[h].ustoz == d.guruhlar[g].ustoz;
            fanOldin = fanOldin || d.guruhlar[h].fan == d.guruhlar[g].fan;
        }
        f(ustozOldin ? 0 : d.guruhlar[g].ustoz, fanOldin ? 0 : d.guruhlar[g].fan);
    }
}

// A new record must name a known class, have at least one group, and give each group a known
// teacher and a subject in 1..min(fansoni, maxFan).
bool butun(const School& s, const darstype& d) {
    if (!sinfi(s, d.sinf) || guruhSoni(d) == 0) return false;
    for (int g = 1; g <= guruhSoni(d); ++g) {
        const guruhtype& gr = d.guruhlar[g];
        if (!ustozi(s, gr.ustoz) || gr.fan < 1 || gr.fan > std::min(s.fansoni, maxFan)) return false;
    }
    return true;
}

}  // namespace

SigimNatija sigimniTekshirish(const School& s, const std::vector<int>& olinadi,
                              const std::vector<darstype>& qushiladi) {
    // Incomplete records are refused before anything is counted, which keeps the later array
    // indexes valid.
    for (const darstype& d : qushiladi)
        if (!butun(s, d)) return {SigimSabab::nomsiz, 0};

    const int soni = sigim(s.darssoni, s.darsbaza.size());
    // `ketadi` drops repeated and out-of-range numbers, so each removed lesson is subtracted once.
    std::vector<bool> ketadi(soni + 1, false);
    int ketganlar = 0;
    for (int L : olinadi)
        if (L >= 1 && L <= soni && !ketadi[L]) {
            ketadi[L] = true;
            ++ketganlar;
        }
    if (soni - ketganlar + static_cast<long long>(qushiladi.size()) > maxDars) return {SigimSabab::darslar, 0};

    std::vector<int> sinflar(maxSinf + 1, 0), ustozlar(maxUstoz + 1, 0), fanlar(maxFan + 1, 0);
    auto sana = [&](const darstype& d) {
        // Stored records are counted too, and they can be damaged, so the class number is bounded
        // here.
        if (d.sinf <= maxSinf) ++sinflar[d.sinf];
        harBiriBirMarta(d, [&](int t, int f) {
            if (t >= 1 && t <= maxUstoz) ++ustozlar[t];
            if (f >= 1 && f <= maxFan) ++fanlar[f];
        });
    };
    // A rewritten lesson is listed in `olinadi` and its new record in `qushiladi`, so it is
    // counted once, under its new contents.
    for (int L = 1; L <= soni; ++L)
        if (!ketadi[L]) sana(s.darsbaza[L]);
    for (const darstype& d : qushiladi) sana(d);

    // The first new record that overfills a list is reported; within a record, class is tested
    // first, then teachers and subjects in group order.
    for (const darstype& d : qushiladi) {
        if (sinflar[d.sinf] > maxSinfDarslari) return {SigimSabab::sinf, d.sinf};
        SigimNatija n;
        harBiriBirMarta(d, [&](int t, int f) {
            if (!n.sigadi()) return;
            if (t && ustozlar[t] > maxUstozDarslari) n = {SigimSabab::ustoz, t};
            else if (f && fanlar[f] > maxFanDarslari) n = {SigimSabab::fan, f};
        });
        if (!n.sigadi()) return n;
    }
    return {};
}

// `kim` is used as a table index; it only comes from a new record that passed butun.
std::string sigimMatni(const School& s, const SigimNatija& n) {
    const LoadTexts& t = s.tx().load;
    switch (n.sabab) {
        case SigimSabab::yuq: return {};
        case SigimSabab::darslar: return t.sigimDarslar;
        case SigimSabab::sinf: return t.sigimSinfOldi + s.sinfbaza[n.kim].nomi + t.sigimSinfKeyin;
        case SigimSabab::ustoz: return t.sigimUstozOldi + s.ustozbaza[n.kim].familiya + t.sigimUstozKeyin;
        case SigimSabab::fan: return t.sigimFanOldi + s.fanbaza[n.kim].nomi + t.sigimFanKeyin;
        case SigimSabab::nomsiz: return t.sigimNomsiz;
    }
    return {};
}

}  // namespace zenkora
