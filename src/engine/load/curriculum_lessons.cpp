/*
 * Creates lessons from the curriculum for each class-subject pair that has hours but no lesson
 * giving it any load. `qoplanganBirliklar` totals the load existing lessons give each pair.
 * `rejadanDarslar` builds all new single-group records first and checks the whole batch with
 * `sigimniTekshirish`. Only after that does it append them with `yangiDars` and rebuild the lesson
 * lists, so a refusal leaves the school untouched.
 */
#include "engine/load/curriculum_lessons.h"

#include "engine/grid/cells.h"
#include "engine/load/curriculum.h"
#include "engine/load/lesson_index.h"
#include "engine/load/load_capacity.h"

namespace zenkora {

std::vector<std::vector<long long>> qoplanganBirliklar(const School& s) {
    // The table is indexed directly by class and subject number, from 0 to `maxSinf` and `maxFan`.
    std::vector<std::vector<long long>> q(maxSinf + 1, std::vector<long long>(maxFan + 1, 0));
    for (int L = 1; L <= sigim(s.darssoni, s.darsbaza.size()); ++L) {
        const darstype& d = s.darsbaza[L];
        const int n = guruhSoni(d);
        // Lessons of classes not in the table, and lessons with no groups, add nothing.
        if (!sinfi(s, d.sinf) || n == 0) continue;
        for (int g = 1; g <= n; ++g) {
            const int f = d.guruhlar[g].fan;
            // Multiplying by 6 keeps the share exact for one, two or three groups. Example: a
            // two-group lesson with 4 half-hours in a group adds 4·6/2 = 12 units.
            if (f >= 1 && f <= maxFan) q[d.sinf][f] += d.haftasoat[g] * 6 / n;
        }
    }
    return q;
}

namespace {

// The teacher a created lesson gets: the last with that main subject, else the vacancy.
int ustozTanlash(const School& s, int fan) {
    int t = 0;
    // A later index overwrites an earlier one, so the highest-indexed match wins.
    for (int u = 1; u <= sigim(s.ustozsoni, s.ustozbaza.size()); ++u)
        if (s.ustozbaza[u].asosiyfan == fan) t = u;
    // The vacancy index is used only when it names a teacher. Otherwise 0 signals that there is
    // none.
    return t != 0 ? t : (ustozi(s, s.vakantindeks) ? s.vakantindeks : 0);
}

darstype yangiDars(const School& s, int c, int f, int ustoz) {
    darstype d;
    d.sinf = static_cast<uint8_t>(c);
    d.juftligi = s.tx().words.agar;
    d.guruhsoni = 1;
    // The raw curriculum value is copied. A pair reaches this point only when `rejaQiymati` is
    // non-zero, so the value is one the list holds.
    d.haftasoat[1] = s.fanbaza[f].uquvreja[c];
    guruhtype& g = d.guruhlar[1];
    g.fan = static_cast<uint8_t>(f);
    g.ustoz = static_cast<uint8_t>(ustoz);
    const int xona = s.ustozbaza[ustoz].asosiyxona;
    // The teacher's main room is bound only when it exists and seats the class's pupils. Otherwise
    // the group gets no room.
    if (const xonatype* x = xonasi(s, xona); x && s.sinfbaza[c].uquvchisoni <= x->joysoni) {
        g.biriktirilgan = 1;
        g.xona[1] = static_cast<uint8_t>(xona);
    }
    g.urni = s.tx().words.chiziq;
    // Either edition's language subjects: a document keeps the names of the edition that
    // made its subject list, whichever edition creates the lessons.
    for (Edition e : {Edition::uz, Edition::ru})
        for (const std::string& nomi : texts(e).load.daftarliFanlar)
            if (s.fanbaza[f].nomi == nomi) g.daftar = 1;
    return d;
}

}  // namespace

RejadanNatija rejadanDarslar(School& s, int sinf) {
    const auto qoplangan = qoplanganBirliklar(s);
    std::vector<darstype> yangilar;
    for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) {
        if (sinf != 0 && c != sinf) continue;
        for (int f = 1; f <= sigim(s.fansoni, s.fanbaza.size()); ++f) {
            // Any covering load at all, even a partial one, skips the pair.
            if (rejaQiymati(s, f, c) == 0 || qoplangan[c][f] != 0) continue;
            const int t = ustozTanlash(s, f);
            // A single pair without a teacher refuses the whole command, discarding the records
            // already collected.
            if (t == 0) return {s.tx().load.vakantYuq, {}};
            yangilar.push_back(yangiDars(s, c, f, t));
        }
    }
    // The check runs before anything is added, with no lesson listed for removal.
    if (SigimNatija n = sigimniTekshirish(s, {}, yangilar); !n.sigadi()) return {sigimMatni(s, n), {}};
    RejadanNatija natija;
    for (const darstype& d : yangilar) {
        const int L = s.yangiDars();
        s.darsbaza[L] = d;
        natija.darslar.push_back(L);
    }
    // The flag is raised only when something was created, but the lists are rebuilt either way.
    if (!yangilar.empty()) s.uzgardi = 1;
    rebuildLessonLists(s);
    return natija;
}

}  // namespace zenkora
