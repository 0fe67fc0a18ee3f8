/*
 * Erases placed lessons by walking class or teacher grids and handing each placement to
 * qulfsizniUchirish, which checks locks half by half before calling darsniuchirish. The class
 * clear and the whole-timetable clear share one walk over days, periods, both halves and the
 * filled slots of each cell. The teacher clear walks the teacher's own cells instead. Only the
 * whole-timetable clear calls darsniuchirish directly and so never looks at lock flags.
 */
#include "engine/editing/erase.h"

#include "engine/grid/cells.h"
#include "engine/grid/placement.h"

namespace zenkora {

namespace {

// Whether half h of the placement at (kun, soat) is locked. A lesson whose groups go together
// checks slots 1..guruhSoni, any other lesson only slot `guruh`. A slot counts only while it still
// holds `dars`.
bool yarimQulflimi(const School& s, const darstype& d, int dars, int guruh, int kun, int soat, Xafta h) {
    const sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
    const int dan = birgami(d) ? 1 : guruh;
    const int gacha = birgami(d) ? guruhSoni(d) : guruh;
    for (int g = dan; g <= gacha; ++g)
        if (k.dars(h)[g] == dars && k.qulf(h)[g] != 0) return true;
    return false;
}

// The class-cell pass shared by the class clear and the whole-timetable clear.
template <class Uchir>
void sinfniAylan(School& s, int sinf, Uchir uchir) {
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const sinfsoattype& k = s.sinfbaza[sinf].jadval[kun][soat];
                // The count is clamped to 0..maxGuruh, so the group loop stays inside the slot
                // array whatever the stored count is.
                const int n = std::clamp(k.soni(h), 0, maxGuruh);
                for (int g = 1; g <= n; ++g)
                    if (k.dars(h)[g] > 0) uchir(k.dars(h)[g], g, kun, soat, h);
            }
}

}  // namespace

bool qulfsizniUchirish(School& s, int dars, int guruh, int kun, int soat, Xafta tashrif) {
    const darstype* d = darsi(s, dars);
    if (!d || !sinfi(s, d->sinf) || !katakBor(kun, soat) || guruh < 1 || guruh > maxGuruh) return false;
    const sinfsoattype& k = s.sinfbaza[d->sinf].jadval[kun][soat];
    // The visited half must hold the lesson and be unlocked, else nothing is removed at all, not
    // even an unlocked partner half.
    if (k.dars(tashrif)[guruh] != dars || yarimQulflimi(s, *d, dars, guruh, kun, soat, tashrif)) return false;
    bool bor = false;
    for (Xafta h : {toq, juft})
        if (!yarimQulflimi(s, *d, dars, guruh, kun, soat, h)) bor = darsniuchirish(s, dars, guruh, kun, soat, h) || bor;
    return bor;
}

void sinfniTozalash(School& s, int sinf) {
    // uzgardi is set before the class check, so an invalid class number still marks the school
    // changed.
    s.uzgardi = 1;
    if (!sinfi(s, sinf)) return;
    sinfniAylan(s, sinf, [&](int L, int g, int kun, int soat, Xafta h) { qulfsizniUchirish(s, L, g, kun, soat, h); });
}

void ustozniTozalash(School& s, int ustoz) {
    // As in the class clear, an invalid teacher still marks the school changed.
    s.uzgardi = 1;
    if (!ustozi(s, ustoz)) return;
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const soattype& tk = s.ustozbaza[ustoz].jadval[kun].soatlar[soat];
                // The teacher cell's own lock flag skips locked halves early; qulfsizniUchirish
                // still checks the class slots.
                if (tk.dars(h) != 0 && tk.qulf(h) == 0) qulfsizniUchirish(s, tk.dars(h), tk.guruh(h), kun, soat, h);
            }
}

void jadvalniTozalash(School& s) {
    for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c)
        sinfniAylan(s, c, [&](int L, int g, int kun, int soat, Xafta) { darsniuchirish(s, L, g, kun, soat); });
}

}  // namespace zenkora
