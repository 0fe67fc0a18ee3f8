/*
 * Builds what the lesson editor offers and shows, reading the school tables and changing nothing.
 * Subject, teacher, class and room numbers are checked before use, and any number that names
 * nothing becomes an empty name. fanUstozlari orders teachers by the caller's list and then by
 * table order. darsLoyihasi turns a stored record back into editor contents, mapping stored codes
 * to the edition's words and the weekly value to its position in the hours list.
 */
#include "engine/load/lesson_editor_lists.h"

#include "engine/grid/cells.h"
#include "engine/load/hour_texts.h"
#include "engine/load/name_lookup.h"
#include "engine/school/edition_words.h"

namespace zenkora {

namespace {

// A subject number counts only from 1 up to the limit sigim gives from the subject count and the
// table size, so 0 and stale numbers give null.
const fantype* fanga(const School& s, int f) {
    return f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size()) ? &s.fanbaza[f] : nullptr;
}

// An unset forbidden subject, stored as 0, comes back as an empty name.
std::string fanNomiYoki(const School& s, int f) {
    const fantype* r = fanga(s, f);
    return r ? r->nomi : std::string();
}

}  // namespace

// If `fan` names no subject, no teacher matches, so the list starts with "-" and then holds every
// teacher in table order.
std::vector<std::string> fanUstozlari(const School& s, std::string_view fan, const std::vector<std::string>& qatorTartibi) {
    const int soni = sigim(s.ustozsoni, s.ustozbaza.size());
    // Indexed by teacher number, so slot 0 stays unused; it also keeps a name repeated in
    // `qatorTartibi` from being listed twice.
    std::vector<bool> birinchi(static_cast<std::size_t>(soni) + 1, false);  // listed before "-"
    std::vector<std::string> v;
    for (const std::string& nomi : qatorTartibi) {
        const int t = ustozNomidan(s, nomi);
        if (t < 1 || t > soni || birinchi[static_cast<std::size_t>(t)]) continue;
        const fantype* asosiy = fanga(s, s.ustozbaza[t].asosiyfan);
        if (!asosiy || asosiy->nomi != fan) continue;
        birinchi[static_cast<std::size_t>(t)] = true;
        v.push_back(nomi);
    }
    v.push_back(s.tx().words.chiziq);
    for (int t = 1; t <= soni; ++t)
        if (!birinchi[static_cast<std::size_t>(t)]) v.push_back(s.ustozbaza[t].familiya);
    return v;
}

bool vakantBormi(const School& s) { return vakantUstoz(s) != 0; }

// Gives 0 for an unknown class or subject, a class beyond the curriculum row, and a value that is
// not in the hours list (qiymatBandi negative).
int rejaSoatBandi(const School& s, std::string_view sinf, std::string_view fan) {
    const int c = sinfNomidan(s, sinf), f = fanNomidan(s, fan);
    if (c == 0 || f == 0 || c >= static_cast<int>(s.fanbaza[f].uquvreja.size())) return 0;
    const int band = qiymatBandi(s.fanbaza[f].uquvreja[c]);
    return band < 0 ? 0 : band;
}

std::string ustozXonasi(const School& s, std::string_view ustoz) {
    const ustoztype* u = ustozi(s, ustozNomidan(s, ustoz));
    const xonatype* x = u ? xonasi(s, u->asosiyxona) : nullptr;
    return x ? x->nomi : std::string();
}

// An unknown lesson number returns default contents: empty fields, position 0 and no groups.
DarsLoyihasi darsLoyihasi(const School& s, int dars) {
    DarsLoyihasi l;
    const darstype* d = darsi(s, dars);
    if (!d) return l;
    if (const sinftype* c = sinfi(s, d->sinf)) {
        l.sinfMaydoni = c->nomi;
        l.sinflar = {c->nomi};
    }
    l.juftligi = juftlikKurinishi(s.tx().words, d->juftligi);
    // The position is taken from haftasoat[1]; a value the hours list lacks falls back to position
    // 0.
    const int band = qiymatBandi(d->haftasoat[1]);
    l.soatBandi = band < 0 ? 0 : band;
    l.birvaqtda = d->birvaqtda == 1;
    for (int g = 1; g <= guruhSoni(*d); ++g) {
        const guruhtype& r = d->guruhlar[g];
        GuruhLoyihasi gl;
        gl.fan = fanNomiYoki(s, r.fan);
        const ustoztype* u = ustozi(s, r.ustoz);
        gl.ustoz = u ? u->familiya : std::string();
        // At most maxBiriktirilgan rooms are read; unknown room numbers are skipped, so the list
        // can be shorter than `biriktirilgan`.
        for (int k = 1; k <= r.biriktirilgan && k <= maxBiriktirilgan; ++k)
            if (const xonatype* x = xonasi(s, r.xona[k])) gl.xonalar.push_back(x->nomi);
        gl.taqiqfan = fanNomiYoki(s, r.taqiqfan);
        gl.urni = urinKurinishi(s.tx().words, r.urni);
        gl.daftar = r.daftar == 1;
        l.guruhlar.push_back(gl);
    }
    return l;
}

}  // namespace zenkora
