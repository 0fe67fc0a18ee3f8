/*
 * Lists candidate substitutes for a slot. almashtiruvchilar first checks that the slot has a day
 * and period, then sends filters 2 and 4 to shuSinfga and boshqaGuruh, and for the other filters
 * tests every teacher's day grid through tanlanadimi. UstozKuni reads one teacher's day in one
 * week half; a period counts as free when the teacher works it and has no group in it.
 */
#include "engine/substitutions/substitute_teachers.h"

#include <algorithm>

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

struct UstozKuni {
    const kuntype& k;
    Xafta h;
    bool ishlaydi(int p) const { return k.soatlar[p].ish(h) == 1; }
    bool darsBor(int p) const { return k.soatlar[p].guruh(h) != 0; }
    bool bush(int p) const { return ishlaydi(p) && !darsBor(p); }
};

bool tanlanadimi(ZamenFiltri f, const UstozKuni& u, int P) {
    switch (f) {
        case ZamenFiltri::darchali:
            // Excluding the first and last periods keeps P - 1 and P + 1 inside the day.
            return P != 1 && P != soatlar && u.bush(P) && u.darsBor(P - 1) && u.darsBor(P + 1);
        case ZamenFiltri::yondosh:
            return u.bush(P) && (u.darsBor(P - 1) || u.darsBor(P + 1));
        case ZamenFiltri::shuKuni: {
            if (!u.bush(P)) return false;
            for (int p = 1; p <= soatlar; ++p)
                if (u.darsBor(p)) return true;
            return false;
        }
        // This filter ignores the period and whether the teacher is free.
        case ZamenFiltri::uslubiyKun: return u.k.uslubiykun == 1;
        case ZamenFiltri::barchaBush: return u.bush(P);
        default: return false;
    }
}

std::vector<int> shuSinfga(const School& s, const ZamenJoyi& joy, Xafta h) {
    std::vector<int> r;
    if (joy.sinf == 0) return r;
    const sinfdarslaritype& ruyxat = s.sinfdarslari[joy.sinf];
    // The stored count is clamped so that a damaged count never reads past the lesson list.
    const int n = std::clamp<int>(ruyxat.soni, 0, maxSinfDarslari);
    for (int i = 1; i <= n; ++i) {
        const darstype* d = darsi(s, ruyxat.ruyxat[i]);
        if (!d) continue;
        for (int g = 1; g <= guruhSoni(*d); ++g) {
            const int t = d->guruhlar[g].ustoz;
            const ustoztype* u = ustozi(s, t);
            if (!u) continue;
            const kuntype& kun = u->jadval[joy.kun];
            if (kun.uslubiykun == 1 || !UstozKuni{kun, h}.bush(joy.soat)) continue;
            // Two teachers never share a name, so the name test is the identity test.
            const bool bor = std::any_of(r.begin(), r.end(), [&](int o) { return s.ustozbaza[o].familiya == u->familiya; });
            if (!bor) r.push_back(t);
        }
    }
    return r;
}

std::vector<int> boshqaGuruh(const School& s, const ZamenJoyi& joy, Xafta h) {
    std::vector<int> r;
    const darstype* d = darsi(s, joy.dars);
    if (!d || guruhSoni(*d) < 2) return r;
    // The class's slot holds one lesson per group; group g's teacher is read from the lesson in
    // that slot, which can differ from the lesson being substituted.
    const sinfsoattype& k = s.sinfbaza[joy.sinf].jadval[joy.kun][joy.soat];
    for (int g = 1; g <= guruhSoni(*d); ++g) {
        if (g == joy.guruh) continue;
        const darstype* L = darsi(s, k.dars(h)[g]);
        if (!L) continue;
        const int t = L->guruhlar[g].ustoz;
        // There is no duplicate check, so a teacher who teaches two of the other groups appears
        // twice.
        if (ustozi(s, t)) r.push_back(t);
    }
    return r;
}

}  // namespace

std::vector<int> almashtiruvchilar(const School& s, ZamenFiltri filtr, const ZamenJoyi& joy, Xafta h) {
    if (!darsKatagi(joy.kun, joy.soat)) return {};
    if (filtr == ZamenFiltri::shuSinfga) return shuSinfga(s, joy, h);
    if (filtr == ZamenFiltri::boshqaGuruh) return boshqaGuruh(s, joy, h);
    std::vector<int> r;
    for (int t = 1; t <= sigim(s.ustozsoni, s.ustozbaza.size()); ++t)
        if (tanlanadimi(filtr, UstozKuni{s.ustozbaza[t].jadval[joy.kun], h}, joy.soat)) r.push_back(t);
    return r;
}

}  // namespace zenkora
