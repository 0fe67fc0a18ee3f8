/*
 * Decides which lessons the loads page lists and turns each into rows. ruyxati exposes an entity's
 * lesson-index list as a span, so these results are only as current as the last
 * rebuildLessonLists. ruyxatDarslari filters those spans, darsqatori formats one lesson into
 * 14-column rows, and ruyxatJami totals the listed lessons' weekly half-hours.
 */
#include "engine/load/lesson_list.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/load/hour_texts.h"
#include "engine/school/edition_words.h"

namespace zenkora {

namespace {

// The span starts at element 1 because slot 0 is not an entry. The count is clamped to
// 0..capacity, so a negative count gives an empty span and an oversized one is cut.
template <class List>
std::span<const int32_t> yozuvlar(const List& l, int sigimi) {
    return {l.ruyxat.data() + 1, static_cast<std::size_t>(std::clamp<int>(l.soni, 0, sigimi))};
}

// An unknown class, teacher or subject number gives an empty span.
std::span<const int32_t> ruyxati(const School& s, Guruhlash g, int i) {
    switch (g) {
        case Guruhlash::sinf:
            if (sinfi(s, i)) return yozuvlar(s.sinfdarslari[i], maxSinfDarslari);
            break;
        case Guruhlash::ustoz:
            if (ustozi(s, i)) return yozuvlar(s.ustozdarslari[i], maxUstozDarslari);
            break;
        case Guruhlash::fan:
            if (i >= 1 && i <= sigim(s.fansoni, s.fandarslari.size())) return yozuvlar(s.fandarslari[i], maxFanDarslari);
            break;
    }
    return {};
}

// In " [Hammasi]" mode a lesson with several groups appears in several teacher or subject lists.
// It is kept only under its first group's teacher or subject, so it shows once. Each lesson sits
// in exactly one class list, so classes always accept it.
bool birinchiGuruhi(const darstype& d, Guruhlash g, int i) {
    switch (g) {
        case Guruhlash::sinf: return true;
        case Guruhlash::ustoz: return d.guruhlar[1].ustoz == i;
        case Guruhlash::fan: return d.guruhlar[1].fan == i;
    }
    return false;
}

// The ", " is added before checking the room, so an unknown room number leaves an empty name
// between separators.
std::string xonalari(const School& s, const guruhtype& gr) {
    std::string m;
    for (int k = 1; k <= std::min<int>(gr.biriktirilgan, maxBiriktirilgan); ++k) {
        if (k > 1) m += ", ";
        if (const xonatype* x = xonasi(s, gr.xona[k])) m += x->nomi;
    }
    return m;
}

}  // namespace

// With a chosen entity, every lesson in its list whose number is valid is shown, including lessons
// where only a later group belongs to it.
std::vector<int> ruyxatDarslari(const School& s, Guruhlash g, int tanlov, const std::vector<int>& tartib) {
    std::vector<int> d;
    if (tanlov != 0) {
        for (int L : ruyxati(s, g, tanlov))
            if (darsi(s, L)) d.push_back(L);
        return d;
    }
    for (int i : tartib)
        for (int L : ruyxati(s, g, i))
            if (const darstype* r = darsi(s, L); r && birinchiGuruhi(*r, g, i)) d.push_back(L);
    return d;
}

// The first row carries the running number, class, hours and pairing. Columns 4 and 5 are filled
// only when there are several groups, and then column 5 holds the group number: "1" here and g on
// later rows. A lesson with no groups gives that single row, without the hidden columns.
std::vector<SyukQatori> darsqatori(const School& s, int dars, int nomer) {
    // Named strings, not literals: g++ 12 warns falsely (-Wrestrict) on a literal assigned here.
    static const std::string plyus = "+", minus = "-", bir = "1";
    std::vector<SyukQatori> q;
    const darstype* d = darsi(s, dars);
    if (!d) return q;
    const std::string nomerMatni = std::to_string(nomer), darsMatni = std::to_string(dars);
    const int n = guruhSoni(*d);
    SyukQatori bosh;
    bosh[0] = nomerMatni;
    if (const sinftype* c = sinfi(s, d->sinf)) bosh[1] = c->nomi;
    bosh[2] = yarimSoat(d->haftasoat[1]);
    bosh[3] = juftlikKurinishi(s.tx().words, d->juftligi);
    if (n > 1) {
        bosh[4] = d->birvaqtda == 1 ? plyus : minus;
        bosh[5] = bir;
    }
    if (n == 0) {
        q.push_back(bosh);
        return q;
    }
    for (int g = 1; g <= n; ++g) {
        // Later rows start blank so the class, hours and pairing are not repeated.
        SyukQatori r = g == 1 ? bosh : SyukQatori{};
        if (g > 1) r[5] = std::to_string(g);
        const guruhtype& gr = d->guruhlar[g];
        if (gr.fan >= 1 && gr.fan <= maxFan) r[6] = s.fanbaza[gr.fan].nomi;
        if (const ustoztype* u = ustozi(s, gr.ustoz)) r[7] = u->familiya;
        r[8] = xonalari(s, gr);
        if (gr.taqiqfan >= 1 && gr.taqiqfan <= maxFan) r[9] = s.fanbaza[gr.taqiqfan].nomi;
        r[10] = urinKurinishi(s.tx().words, gr.urni);
        r[11] = gr.daftar ? plyus : minus;
        r[sekretUstuni] = darsMatni;
        r[nomerrUstuni] = nomerMatni;
        q.push_back(std::move(r));
    }
    return q;
}

// Summed as long long; numbers that name no lesson are skipped.
long long ruyxatJami(const School& s, const std::vector<int>& darslar) {
    long long j = 0;
    for (int L : darslar)
        if (const darstype* d = darsi(s, L)) j += d->haftasoat[1];
    return j;
}

}  // namespace zenkora
