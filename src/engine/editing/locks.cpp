/*
 * Sets or clears lock flags on placed lessons. Every command funnels into qulfQoidasi, which
 * expands a together-lesson to all its groups and calls guruhniQulfla for each. guruhniQulfla
 * writes the flag to the class slot, then to the teacher and room cells that still hold the same
 * lesson and group. The wider commands walk class or teacher grids over the working days, and
 * darsniQulflash decides whether one half or both are meant.
 */
#include "engine/editing/locks.h"

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Does nothing once the class slot no longer holds L. The teacher is the group's own and the room
// is the one the class slot records; each is written only when its cell holds L and g in half h.
void guruhniQulfla(School& s, const darstype& d, int L, int g, int kun, int soat, Xafta h, uint8_t v) {
    sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
    if (k.dars(h)[g] != L) return;
    k.qulf(h)[g] = v;
    if (ustoztype* u = ustozi(s, d.guruhlar[g].ustoz)) {
        soattype& tk = u->jadval[kun].soatlar[soat];
        if (tk.dars(h) == L && tk.guruh(h) == g) tk.qulf(h) = v;
    }
    if (xonatype* r = xonasi(s, k.xona(h)[g])) {
        soattype& rk = r->jadval[kun].soatlar[soat];
        if (rk.dars(h) == L && rk.guruh(h) == g) rk.qulf(h) = v;
    }
}

}  // namespace

// Example: `ishkuni` 5 gives 5, while a value above ishKunlari is capped at ishKunlari.
int ishKunlariSoni(const School& s) { return std::min<int>(s.sozlamalar.ishkuni, ishKunlari); }

void qulfQoidasi(School& s, int dars, int guruh, int kun, int soat, Xafta h, bool qulf) {
    const darstype* d = darsi(s, dars);
    // Bad numbers return silently; `guruh` is bounded before it indexes any slot.
    if (!d || !sinfi(s, d->sinf) || !katakBor(kun, soat) || guruh < 1 || guruh > maxGuruh) return;
    const int dan = birgami(*d) ? 1 : guruh;
    const int gacha = birgami(*d) ? guruhSoni(*d) : guruh;
    for (int g = dan; g <= gacha; ++g) guruhniQulfla(s, *d, dars, g, kun, soat, h, qulf ? 1 : 0);
}

void darsniQulflash(School& s, int dars, int guruh, int kun, int soat, Xafta bosilgan, bool qulf) {
    // uzgardi is set before the checks, so an invalid pick still marks the school changed.
    s.uzgardi = 1;
    const darstype* d = darsi(s, dars);
    if (!d || !sinfi(s, d->sinf) || !katakBor(kun, soat) || guruh < 1 || guruh > maxGuruh) return;
    const sinfsoattype& k = s.sinfbaza[d->sinf].jadval[kun][soat];
    // Equal odd and even lesson numbers in the slot mean a whole-week placement, so both halves
    // change. When both halves are empty, guruhniQulfla changes nothing.
    if (k.toqdars[guruh] == k.juftdars[guruh]) {
        for (Xafta h : {toq, juft}) qulfQoidasi(s, dars, guruh, kun, soat, h, qulf);
    } else {
        qulfQoidasi(s, dars, guruh, kun, soat, bosilgan, qulf);
    }
}

void sinfniQulflash(School& s, int sinf, bool qulf) {
    s.uzgardi = 1;
    if (!sinfi(s, sinf)) return;
    for (int kun = 1; kun <= ishKunlariSoni(s); ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const sinfsoattype& k = s.sinfbaza[sinf].jadval[kun][soat];
                const int n = std::clamp(k.soni(h), 0, maxGuruh);
                for (int g = 1; g <= n; ++g)
                    if (k.dars(h)[g] > 0) qulfQoidasi(s, k.dars(h)[g], g, kun, soat, h, qulf);
            }
}

void maktabniQulflash(School& s, bool qulf) {
    for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) sinfniQulflash(s, c, qulf);
    // Each per-class call sets uzgardi already; this line covers a school with no classes.
    s.uzgardi = 1;
}

void ustozniQulflash(School& s, int ustoz, bool qulf) {
    s.uzgardi = 1;
    if (!ustozi(s, ustoz)) return;
    for (int kun = 1; kun <= ishKunlariSoni(s); ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const soattype& tk = s.ustozbaza[ustoz].jadval[kun].soatlar[soat];
                // The group is taken from the teacher cell, so each group is reached through its
                // own teacher; for a together-lesson, qulfQoidasi reaches every group from any one
                // of them.
                if (tk.dars(h) != 0) qulfQoidasi(s, tk.dars(h), tk.guruh(h), kun, soat, h, qulf);
            }
}

}  // namespace zenkora
