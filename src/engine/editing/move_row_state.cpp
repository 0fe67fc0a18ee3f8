/*
 * Rates one lesson group against a pressed grid cell and returns a state for it. qatorHolati first
 * fixes which halves are judged: both halves, or only the pressed one, chosen through butunHafta
 * and bosilganYarim. It then checks, in order: the teacher's uslubiykun flag and working hours, or
 * the class's closed slots when the press was on a teacher grid; whether this is the lesson
 * already there; whether the teacher or the class slot is taken; and whether an attached room is
 * free.
 */
#include "engine/editing/move_row_state.h"

#include <span>

#include "engine/editing/locks.h"
#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Whether the whole week is judged, else the half pressed alone.
bool butunHafta(const School& s, const BosilganJoy& joy) {
    if (joy.ustozda) {
        const ustoztype* u = ustozi(s, joy.egasi);
        if (!u) return true;
        const soattype& tk = u->jadval[joy.kun].soatlar[joy.soat];
        // On a teacher grid a cell counts as whole-week when its odd and even lessons match, both
        // empty included; an unknown teacher also counts as whole-week.
        return tk.toqdars == tk.juftdars;
    }
    const sinftype* c = sinfi(s, joy.egasi);
    if (!c) return true;
    const sinfsoattype& k = c->jadval[joy.kun][joy.soat];
    // A press on a placed lesson compares that group's two halves. A press on an empty spot is
    // whole-week only when the cell has no lessons in either half.
    if (joy.dars != 0 && joy.guruh >= 1 && joy.guruh <= maxGuruh) {
        const auto g = static_cast<std::size_t>(joy.guruh);
        return k.toqdars[g] == k.juftdars[g];
    }
    return k.toqsoni == 0 && k.juftsoni == 0;
}

// False for an unknown room, so a bad room number is never free; every judged half must be empty.
bool xonaBushmi(const School& s, int xona, int kun, int soat, std::span<const Xafta> halves) {
    const xonatype* r = xonasi(s, xona);
    if (!r) return false;
    for (Xafta h : halves)
        if (r->jadval[kun].soatlar[soat].dars(h) != 0) return false;
    return true;
}

}  // namespace

KatakHolati qatorHolati(const School& s, const BosilganJoy& joy, int dars, int guruh) {
    const darstype* d = darsi(s, dars);
    // Bad input gives holatIsh, the same state as a free cell.
    if (!d || guruh < 1 || guruh > maxGuruh || !darsKatagi(joy.kun, joy.soat)) return holatIsh;
    const int kun = joy.kun, soat = joy.soat;
    static constexpr Xafta ikkala[] = {toq, juft}, toqi[] = {toq}, jufti[] = {juft};
    const std::span<const Xafta> halves =
        butunHafta(s, joy) ? std::span<const Xafta>(ikkala) : bosilganYarim(joy.bosishy) == toq ? toqi : jufti;
    const guruhtype& gr = d->guruhlar[static_cast<std::size_t>(guruh)];

    if (!joy.ustozda) {
        const ustoztype* t = ustozi(s, gr.ustoz);
        // The teacher's uslubiykun flag for the day wins over every later check, whatever halves
        // are judged.
        if (t && t->jadval[kun].uslubiykun == 1) return holatUslubiy;
        for (Xafta h : halves)
            if (!t || t->jadval[kun].soatlar[soat].ish(h) == 0) return holatIshEmas;
    } else {
        const sinftype* c = sinfi(s, d->sinf);
        for (Xafta h : halves)
            if (!c || c->jadval[kun][soat].yopiq(h) != 0) return holatIshEmas;
    }
    // Availability is tested first, so the lesson already in the cell shows as current only where
    // it could stand; for a together-lesson any group matches.
    if (dars == joy.dars && (birgami(*d) || guruh == joy.guruh)) return holatJoriy;
    for (Xafta h : halves) {
        if (!joy.ustozda) {
            // A taken teacher cell in any judged half makes the row busy.
            if (const ustoztype* t = ustozi(s, gr.ustoz); t && t->jadval[kun].soatlar[soat].dars(h) != 0) return holatBand;
        } else if (const sinftype* c = sinfi(s, d->sinf);
                   c && c->jadval[kun][soat].dars(h)[static_cast<std::size_t>(guruh)] != 0) {
            return holatBand;
        }
    }
    // The attached count is capped at maxBiriktirilgan; rooms are listed from index 1.
    const int biriktirilgan = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);
    if (biriktirilgan > 0) {
        bool bushi = false;
        // One free attached room is enough, and the loop stops at the first. A group with no
        // attached rooms skips this check.
        for (int i = 1; i <= biriktirilgan && !bushi; ++i) bushi = xonaBushmi(s, gr.xona[static_cast<std::size_t>(i)], kun, soat, halves);
        if (!bushi) return holatXonaBand;
    }
    return holatIsh;
}

}  // namespace zenkora
