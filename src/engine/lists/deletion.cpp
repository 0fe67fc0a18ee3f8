/*
 * Deletes records from the four dense tables and decides when a deletion is refused. Each table's
 * remover rewrites every reference with yangiRaqam first, then moves the last record L into the
 * freed slot k and clears slot L, so references are rewritten while both slots still hold their
 * old contents. ruyxatdanUchirish resolves each selected name in turn, asks uchirishRadi, passes
 * any refusal to the optional callback, and otherwise removes the record. The lesson-index lists
 * are rebuilt once at the end, except after rooms.
 */
#include "engine/lists/deletion.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/lists/room_refs.h"
#include "engine/load/lesson_index.h"
#include "engine/school/edition_words.h"
#include "engine/school/name_compare.h"

namespace zenkora {

namespace {

// Renumbers one reference in place and casts back to the field's own type. With k=3 and L=7, 3
// becomes 0, 7 becomes 3 and 5 stays 5.
template <class T>
void raqam(T& ref, int k, int L) {
    ref = static_cast<T>(yangiRaqam(ref, k, L));
}

// Every group of every lesson, used or not, so no stale number survives in a spare group.
template <class F>
void guruhlar(School& s, F f) {
    for (int L = 1; L <= s.darssoni; ++L)
        for (int g = 1; g <= maxGuruh; ++g) f(s.darsbaza[L].guruhlar[g]);
}

template <class F>
void zamenalar(School& s, F f) {
    // The stored count is clamped to maxZamen, so a count larger than the table never indexes past
    // it.
    for (int z = 1; z <= std::min<int>(s.zamensoni, maxZamen); ++z) f(s.zamenbaza[z]);
}

template <class F>
bool zamenaNomlaydi(const School& s, F f) {
    // Stops at the first substitution the predicate accepts.
    for (int z = 1; z <= std::min<int>(s.zamensoni, maxZamen); ++z)
        if (f(s.zamenbaza[z])) return true;
    return false;
}

template <class F>
bool guruhNomlaydi(const School& s, F f) {
    // Unlike guruhlar, only the groups a lesson uses (up to guruhSoni) are checked, so a number
    // left in a spare group does not refuse a deletion.
    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        for (int g = 1; g <= guruhSoni(d); ++g)
            if (f(d.guruhlar[g])) return true;
    }
    return false;
}

// References in lessons and substitutions are renumbered before the records move. Each subject's
// uquvreja column for k then takes L's hours, or 0 when k was itself the last, and column L is
// zeroed either way.
void sinfniUchirish(School& s, int k) {
    const int L = s.sinfsoni;
    for (int d = 1; d <= s.darssoni; ++d) raqam(s.darsbaza[d].sinf, k, L);
    zamenalar(s, [&](zamentype& z) { raqam(z.sinf, k, L); });
    if (k < L) {
        s.sinfbaza[k] = s.sinfbaza[L];
        s.sinfdarslari[k] = s.sinfdarslari[L];
    }
    for (fantype& f : s.fanbaza) {
        f.uquvreja[k] = k < L ? f.uquvreja[L] : 0;
        f.uquvreja[L] = 0;
    }
    s.sinfbaza[L] = sinftype{};
    s.sinfdarslari[L] = sinfdarslaritype{};
    --s.sinfsoni;
}

// Teachers' main subject, each group's subject and forbidden subject, and both subjects of every
// substitution are renumbered before the record moves.
void fanniUchirish(School& s, int k) {
    const int L = s.fansoni;
    for (int t = 1; t <= s.ustozsoni; ++t) raqam(s.ustozbaza[t].asosiyfan, k, L);
    guruhlar(s, [&](guruhtype& g) {
        raqam(g.fan, k, L);
        raqam(g.taqiqfan, k, L);
    });
    zamenalar(s, [&](zamentype& z) {
        raqam(z.eskifan, k, L);
        raqam(z.yangifan, k, L);
    });
    if (k < L) s.fanbaza[k] = s.fanbaza[L];
    s.fanbaza[L] = fantype{};
    s.fandarslari[L] = fandarslaritype{};
    --s.fansoni;
}

// The placements in room L's cells now name room k in their class and teacher cells.
void xonaJoylashuvlariniKuchirish(School& s, int L, int k) {
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const soattype& r = s.xonabaza[L].jadval[kun].soatlar[soat];
                const int dars = r.dars(h), g = r.guruh(h);
                const darstype* d = darsi(s, dars);
                // Cells with no valid lesson, or with a group outside 1..maxGuruh, are skipped.
                if (!d || g < 1 || g > maxGuruh) continue;
                if (sinftype* c = sinfi(s, d->sinf)) {
                    sinfsoattype& kt = c->jadval[kun][soat];
                    // A class or teacher cell is rewritten only while it still shows the same
                    // lesson in room L, so a cell holding another placement stays as it is.
                    if (kt.dars(h)[g] == dars && kt.xona(h)[g] == L) kt.xona(h)[g] = static_cast<uint8_t>(k);
                }
                if (ustoztype* u = ustozi(s, d->guruhlar[g].ustoz)) {
                    soattype& t = u->jadval[kun].soatlar[soat];
                    if (t.dars(h) == dars && t.xona(h) == L) t.xona(h) = static_cast<uint8_t>(k);
                }
            }
}

// Steps in order: teachers' own room, then the groups' attached rooms, then emptying room k's
// occupied cells, then substitutions, and last the move of L into k.
void xonaniUchirish(School& s, int k) {
    const int L = s.xonasoni;
    for (int t = 1; t <= s.ustozsoni; ++t) raqam(s.ustozbaza[t].asosiyxona, k, L);
    guruhlar(s, [&](guruhtype& g) {
        // Room k leaves the group's attached rooms before L is renamed to k, so the group does not
        // end with k listed twice.
        biriktirilganXonaniOlish(g, k);
        for (int j = 1; j <= maxBiriktirilgan; ++j)
            if (g.xona[j] == L) g.xona[j] = static_cast<uint8_t>(k);
    });
    // This runs while slot k still holds the deleted room's grid, before L's record is copied over
    // it.
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft})
                if (s.xonabaza[k].jadval[kun].soatlar[soat].dars(h) != 0) xonaKataginiBushatish(s, k, kun, soat, h);
    zamenalar(s, [&](zamentype& z) {
        raqam(z.eskixona, k, L);
        raqam(z.yangixona, k, L);
    });
    if (k < L) {
        // This has to come before the copy, because it reads room L's grid and matches cells
        // against L.
        xonaJoylashuvlariniKuchirish(s, L, k);
        s.xonabaza[k] = s.xonabaza[L];  // working flags, lessons, groups and locks alike
    }
    s.xonabaza[L] = xonatype{};
    --s.xonasoni;
}

void ustozniUchirish(School& s, int k) {
    const int L = s.ustozsoni;
    // The surname is a reference into slot k and is read before that slot is overwritten.
    const std::string& familiya = s.ustozbaza[k].familiya;
    if (matnbirxil(familiya, texts(Edition::uz).words.vakant) || matnbirxil(familiya, texts(Edition::ru).words.vakant))
        s.vakantindeks = 0;
    // After a reset, 0 stays 0, because k is at least 1. Otherwise the vacancy index follows the
    // move, so a vacancy teacher at L ends at k.
    s.vakantindeks = yangiRaqam(s.vakantindeks, k, L);
    guruhlar(s, [&](guruhtype& g) { raqam(g.ustoz, k, L); });
    zamenalar(s, [&](zamentype& z) {
        raqam(z.eskiustoz, k, L);
        raqam(z.yangiustoz, k, L);
    });
    if (k < L) s.ustozbaza[k] = s.ustozbaza[L];
    s.ustozbaza[L] = ustoztype{};
    s.ustozdarslari[L] = ustozdarslaritype{};
    --s.ustozsoni;
}

int soni(const School& s, RuyxatTuri tur) {
    switch (tur) {
        case RuyxatTuri::sinf: return s.sinfsoni;
        case RuyxatTuri::fan: return s.fansoni;
        case RuyxatTuri::xona: return s.xonasoni;
        case RuyxatTuri::ustoz: return s.ustozsoni;
    }
    return 0;
}

// Teachers are matched and named by surname.
const std::string& nomi(const School& s, RuyxatTuri tur, int k) {
    switch (tur) {
        case RuyxatTuri::sinf: return s.sinfbaza[k].nomi;
        case RuyxatTuri::fan: return s.fanbaza[k].nomi;
        case RuyxatTuri::xona: return s.xonabaza[k].nomi;
        case RuyxatTuri::ustoz: break;
    }
    return s.ustozbaza[k].familiya;
}

}  // namespace

// A class is refused when its lesson list is not empty or any lesson names it. Lessons are checked
// before substitutions, so darslarBor wins when both apply. Rooms are never refused.
UchirishRad uchirishRadi(const School& s, RuyxatTuri tur, int k) {
    switch (tur) {
        case RuyxatTuri::sinf: {
            const bool darslar = s.sinfdarslari[k].soni != 0 ||
                                 std::any_of(s.darsbaza.begin() + 1, s.darsbaza.begin() + 1 + s.darssoni,
                                             [&](const darstype& d) { return d.sinf == k; });
            if (darslar) return UchirishRad::darslarBor;
            if (zamenaNomlaydi(s, [&](const zamentype& z) { return z.sinf == k; })) return UchirishRad::zamenaBor;
            return UchirishRad::yuq;
        }
        case RuyxatTuri::fan:
            if (guruhNomlaydi(s, [&](const guruhtype& g) { return g.fan == k; })) return UchirishRad::darslarBor;
            if (zamenaNomlaydi(s, [&](const zamentype& z) { return z.eskifan == k || z.yangifan == k; }))
                return UchirishRad::zamenaBor;
            return UchirishRad::yuq;
        case RuyxatTuri::ustoz:
            if (guruhNomlaydi(s, [&](const guruhtype& g) { return g.ustoz == k; })) return UchirishRad::darslarBor;
            if (zamenaNomlaydi(s, [&](const zamentype& z) { return z.eskiustoz == k || z.yangiustoz == k; }))
                return UchirishRad::zamenaBor;
            return UchirishRad::yuq;
        case RuyxatTuri::xona: break;
    }
    return UchirishRad::yuq;
}

// Returns the record's name followed by the refusal text for its table and reason. For a room the
// result is empty.
std::string radMatni(const School& s, RuyxatTuri tur, int k, UchirishRad rad) {
    const ListsTexts& t = s.tx().lists;
    const bool zamena = rad == UchirishRad::zamenaBor;
    switch (tur) {
        case RuyxatTuri::sinf: return nomi(s, tur, k) + (zamena ? t.sinfZamenadaBor : t.sinfdaYuklamaBor);
        case RuyxatTuri::fan: return nomi(s, tur, k) + (zamena ? t.fanZamenadaBor : t.fanYuklamadaBor);
        case RuyxatTuri::ustoz: return nomi(s, tur, k) + (zamena ? t.ustozZamenadaBor : t.ustozdaYuklamaBor);
        case RuyxatTuri::xona: break;
    }
    return {};
}

void yozuvniUchirish(School& s, RuyxatTuri tur, int k) {
    // An out-of-range k is ignored, including 0.
    if (k < 1 || k > soni(s, tur)) return;
    switch (tur) {
        case RuyxatTuri::sinf: sinfniUchirish(s, k); break;
        case RuyxatTuri::fan: fanniUchirish(s, k); break;
        case RuyxatTuri::xona: xonaniUchirish(s, k); break;
        case RuyxatTuri::ustoz: ustozniUchirish(s, k); break;
    }
}

// Replays the removals in the order made. Unresolved names (k=0) and refused records leave numbers
// as they are. Example: steps (k=2, L=5) then (k=4, L=4) send old 5 to 2, and old 4 to 0.
int UchirishNatija::yangiRaqami(int eski) const {
    for (const UchirishQadami& q : qadamlar)
        if (q.k != 0 && q.rad == UchirishRad::yuq) eski = yangiRaqam(eski, q.k, q.L);
    return eski;
}

UchirishNatija ruyxatdanUchirish(School& s, RuyxatTuri tur, const std::vector<std::string>& nomlar,
                                 const RadJavobi& javob) {
    UchirishNatija n;
    // The flags are set up front, even when nothing ends up deleted.
    s.uzgardi = 1;
    if (tur == RuyxatTuri::sinf) s.sinfuzgardi = 1;
    if (tur == RuyxatTuri::fan) s.rejauzgardi = 1;
    // Counts the rows after the current one; savol is true only while some remain.
    std::size_t qolgan = nomlar.size();
    for (const std::string& nom : nomlar) {
        --qolgan;
        UchirishQadami q;
        q.nomi = nom;
        // The loop keeps the last match, so of duplicate names the highest record wins. Resolving
        // at each turn is needed because earlier removals moved records.
        for (int k = 1; k <= soni(s, tur); ++k)
            if (nomi(s, tur, k) == nom) q.k = k;
        if (q.k == 0) {
            n.qadamlar.push_back(q);
            continue;
        }
        // The last record number is saved before removal so that yangiRaqami can replay the move.
        q.L = soni(s, tur);
        q.rad = uchirishRadi(s, tur, q.k);
        n.qadamlar.push_back(q);
        if (q.rad != UchirishRad::yuq) {
            const bool savol = qolgan > 0;
            // With no callback, a refusal counts as "go on". For the last row the answer is not
            // used.
            const bool davom = javob ? javob(radMatni(s, tur, q.k, q.rad), savol) : true;
            if (savol && !davom) {
                n.tuxtatildi = true;
                break;
            }
            continue;
        }
        yozuvniUchirish(s, tur, q.k);
        ++n.uchirildi;
    }
    // Room deletions skip the lesson-index rebuild.
    if (tur != RuyxatTuri::xona) rebuildLessonLists(s);
    return n;
}

}  // namespace zenkora
