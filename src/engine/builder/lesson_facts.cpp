/*
 * Fills LessonFacts from a School in dependency order. Counts are clamped, per-class and
 * per-lesson facts are copied, and any class, teacher or room reference out of range becomes 0.
 * Work entries are then listed: one per lesson taught at once, otherwise one per group. Last,
 * compressed-row indexes are built from class, teacher and room to entries, and from class to
 * lessons. Lessons must be filled before entries, because entries copy group facts, and entries
 * must exist before the indexes.
 */
#include "engine/builder/lesson_facts.h"

#include <algorithm>

namespace zenkora {

namespace {

// Fills a compressed-row table from (row, item) pairs kept in insertion order.
void fillRows(Qatorlar& q, int rows, const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    // Row r's items lie in items[start[r], start[r+1]). With rows=2 and pairs (1,a),(2,b),(1,c),
    // the counts give start=[0,0,2,1], the prefix sums give [0,0,2,3], and row 1 holds a,c while
    // row 2 holds b.
    q.start.assign(rows + 2, 0);
    for (const auto& pr : pairs) ++q.start[pr.first + 1];
    for (int i = 1; i < rows + 2; ++i) q.start[i] += q.start[i - 1];
    q.items.assign(pairs.size(), 0);
    // Copies of the row starts act as write cursors, so items keep their insertion order within
    // each row.
    std::vector<int32_t> fill(q.start.begin(), q.start.end() - 1);
    for (const auto& pr : pairs) q.items[fill[pr.first]++] = pr.second;
}

}  // namespace

void LessonFacts::build(const School& s) {
    // Clamping keeps the loops below within the fixed per-kind maxima.
    sinfsoni = std::clamp<int32_t>(s.sinfsoni, 0, maxSinf);
    ustozsoni = std::clamp<int32_t>(s.ustozsoni, 0, maxUstoz);
    xonasoni = std::clamp<int32_t>(s.xonasoni, 0, maxXona);
    darssoni = std::clamp<int32_t>(s.darssoni, 0, maxDars);
    const int32_t fansoni = std::clamp<int32_t>(s.fansoni, 0, maxFan);

    sinf.assign(sinfsoni + 1, SinfFakt{});
    for (int c = 1; c <= sinfsoni; ++c) {
        const sinftype& r = s.sinfbaza[c];
        SinfFakt& f = sinf[c];
        // Out-of-range shifts fall back to 1; feasibility uses navbat as an index into
        // izlashboshi, whose slots 1..3 are used.
        f.navbat = (r.navbat >= 1 && r.navbat <= 3) ? r.navbat : 1;
        f.kunlikmin = r.kunlikmin;
        f.kunlikmax = r.kunlikmax;
        f.sinf89 = !r.nomi.empty() && (r.nomi[0] == '8' || r.nomi[0] == '9');
    }

    dars.assign(darssoni + 1, DarsFakt{});
    for (int i = 1; i <= darssoni; ++i) {
        const darstype& d = s.darsbaza[i];
        DarsFakt& f = dars[i];
        f.sinf = (d.sinf >= 1 && d.sinf <= sinfsoni) ? d.sinf : 0;
        f.guruhsoni = std::min<int32_t>(d.guruhsoni, maxGuruh);
        f.birvaqtda = d.birvaqtda == 1;
        f.juftlik = juftlikQoidasi(d.juftligi);
        for (int g = 1; g <= f.guruhsoni; ++g) {
            const guruhtype& gr = d.guruhlar[g];
            GuruhFakt& gf = f.guruh[g];
            // A teacher of 0 means none; murakkablik is looked up only when fan is a valid subject
            // number.
            gf.ustoz = (gr.ustoz >= 1 && gr.ustoz <= ustozsoni) ? gr.ustoz : 0;
            gf.fan = gr.fan;
            gf.murakkablik = (gr.fan >= 1 && gr.fan <= fansoni) ? s.fanbaza[gr.fan].murakkablik : 0;
            gf.taqiqfan = gr.taqiqfan;
            gf.urni = urinQoidasi(gr.urni);
            gf.xonasoni = 0;
            // Only rooms within range are kept, packed from index 0 of gf.xona, unlike the 1-based
            // gr.xona.
            for (int k = 1; k <= std::min<int>(gr.biriktirilgan, maxBiriktirilgan); ++k)
                if (gr.xona[k] >= 1 && gr.xona[k] <= xonasoni) gf.xona[gf.xonasoni++] = gr.xona[k];
        }
    }

    // Entries in the order the work list numbers them.
    // Counted first: grown entry by entry, the table would hold up to twice its size for
    // the whole search.
    std::size_t entries = 1;
    // Starts at 1 for the empty entry at index 0, then adds one entry per simultaneous lesson or
    // one per group.
    for (int i = 1; i <= darssoni; ++i) entries += dars[i].birvaqtda ? 1 : static_cast<std::size_t>(dars[i].guruhsoni);
    ish.clear();
    ish.reserve(entries);
    ish.emplace_back();
    birinchiish.assign(darssoni + 1, 0);
    for (int i = 1; i <= darssoni; ++i) {
        const DarsFakt& f = dars[i];
        // Lessons without a class or groups still get entries, which keeps the numbering intact,
        // but fits rejects them and the teacher and room indexes skip them.
        const bool lessonOk = f.sinf != 0 && f.guruhsoni >= 1;
        auto add = [&](int g) {
            IshFakt e;
            e.dars = i;
            e.guruh = g;
            e.sinf = f.sinf;
            // Group 0 stands for the whole lesson, covering groups 1..guruhsoni and taking its
            // subject facts from group 1.
            e.gBosh = g == 0 ? 1 : g;
            e.gOxir = g == 0 ? f.guruhsoni : g;
            e.yaroqli = lessonOk;
            const GuruhFakt& gf = f.guruh[g == 0 ? 1 : g];
            e.fan = gf.fan;
            e.murakkablik = gf.murakkablik;
            e.urni = gf.urni;
            ish.push_back(e);
        };
        if (f.birvaqtda) {
            birinchiish[i] = static_cast<int32_t>(ish.size());
            add(0);
        } else {
            birinchiish[i] = static_cast<int32_t>(ish.size());
            for (int g = 1; g <= f.guruhsoni; ++g) add(g);
        }
    }
    ishsoni = static_cast<int32_t>(ish.size()) - 1;

    std::vector<std::pair<int32_t, int32_t>> pc, pl, pt, pr;
    ustozRuyxatSigimi.assign(ustozsoni + 1, 0);
    // ustozRuyxatSigimi counts every group with a teacher, repeats included; pt lists each teacher
    // once per entry.
    for (int k = 1; k <= ishsoni; ++k) {
        const IshFakt& e = ish[k];
        // The class index also holds entries that are not yaroqli, as long as they have a class.
        if (e.sinf != 0) pc.emplace_back(e.sinf, k);
        if (!e.yaroqli) continue;
        std::array<int32_t, 3> seenT{};
        int nt = 0;
        std::vector<int32_t> rooms;
        for (int g = e.gBosh; g <= e.gOxir; ++g) {
            const GuruhFakt& gf = dars[e.dars].guruh[g];
            if (gf.ustoz != 0) {
                ++ustozRuyxatSigimi[gf.ustoz];
                if (std::find(seenT.begin(), seenT.begin() + nt, gf.ustoz) == seenT.begin() + nt) {
                    seenT[nt++] = gf.ustoz;
                    pt.emplace_back(gf.ustoz, k);
                }
            }
            for (int r = 0; r < gf.xonasoni; ++r)
                if (std::find(rooms.begin(), rooms.end(), gf.xona[r]) == rooms.end()) rooms.push_back(gf.xona[r]);
        }
        // Rooms shared by several groups of one entry are listed once.
        for (int32_t r : rooms) pr.emplace_back(r, k);
    }
    for (int i = 1; i <= darssoni; ++i)
        if (dars[i].sinf != 0) pl.emplace_back(dars[i].sinf, i);
    // Rows are numbered from 1, so row 0 of each table stays empty.
    fillRows(sinfIshlari, sinfsoni, pc);
    fillRows(sinfDarslari, sinfsoni, pl);
    fillRows(ustozIshlari, ustozsoni, pt);
    fillRows(xonaIshlari, xonasoni, pr);
}

}  // namespace zenkora
