/*
 * Transfers lessons to a teacher in two phases. First it builds changed copies and runs the
 * capacity test on only the copies that differ, so a refusal leaves the school untouched. Then it
 * unplaces the lessons marked to leave the timetable and writes the copies back. Each copy keeps
 * the placement count that the unplacing produced. The lesson-index lists are rebuilt at the end
 * because the teacher lists change.
 */
#include "engine/load/lesson_transfer.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/load/lesson_index.h"
#include "engine/load/lesson_unplace.h"
#include "engine/load/load_capacity.h"
#include "engine/load/name_lookup.h"

namespace zenkora {

namespace {

bool urgatadi(const darstype& d, int ustoz) {
    for (int g = 1; g <= guruhSoni(d); ++g)
        if (d.guruhlar[g].ustoz == ustoz) return true;
    return false;
}

// The group that receives the teacher, 0 when the lesson stays as it is; `olinadi` tells
// whether the lesson leaves the timetable.
int qaysiGuruh(const darstype& d, int ustoz, int filtr, bool& olinadi) {
    const int n = guruhSoni(d);
    olinadi = false;
    if (n == 0) return 0;
    if (n == 1) {
        olinadi = d.guruhlar[1].ustoz != ustoz;
        return olinadi ? 1 : 0;
    }
    olinadi = true;
    if (birgami(d) && urgatadi(d, ustoz)) return 0;
    if (filtr != 0)
        for (int g = 1; g <= n; ++g)
            if (d.guruhlar[g].ustoz == filtr) return g;
    return 1;
}

// With no rooms given, only the teacher changes. The room count is capped at maxBiriktirilgan. A
// name xonaNomidan cannot find leaves the room number that slot held before.
void guruhniBerish(const School& s, darstype& d, int g, int ustoz, const std::optional<std::vector<std::string>>& xonalar) {
    guruhtype& gr = d.guruhlar[g];
    gr.ustoz = static_cast<uint8_t>(ustoz);
    if (!xonalar) return;
    gr.biriktirilgan = static_cast<uint8_t>(std::min<std::size_t>(xonalar->size(), maxBiriktirilgan));
    for (int k = 1; k <= gr.biriktirilgan; ++k)
        if (const int x = xonaNomidan(s, (*xonalar)[k - 1]); x != 0) gr.xona[k] = static_cast<uint8_t>(x);
}

}  // namespace

UtkazishNatija darslarniUtkazish(School& s, const std::vector<int>& darslar, int ustoz, int filtr,
                                 const std::optional<std::vector<std::string>>& xonalar) {
    // The two refusals are checked before any record is read: a transfer to the filter teacher
    // itself, then a teacher number that names nobody.
    if (filtr != 0 && filtr == ustoz) return {s.tx().load.uzigaUtkazish, {}};
    if (!ustozi(s, ustoz)) return {s.tx().load.sigimNomsiz, {}};

    std::vector<int> tartib;
    std::vector<darstype> yangilar;
    std::vector<bool> joydan;
    for (int L : darslar) {
        // Unknown and repeated numbers are skipped, so `tartib`, `yangilar` and `joydan` stay
        // parallel, one index per distinct lesson.
        if (!darsi(s, L) || std::find(tartib.begin(), tartib.end(), L) != tartib.end()) continue;
        tartib.push_back(L);
        darstype d = s.darsbaza[L];
        bool ol = false;
        if (const int g = qaysiGuruh(d, ustoz, filtr, ol); g != 0) guruhniBerish(s, d, g, ustoz, xonalar);
        joydan.push_back(ol);
        yangilar.push_back(d);
    }
    // Only the records that change are tested, so a damaged record left alone blocks nothing.
    std::vector<int> uzgaradi;
    std::vector<darstype> tekshirYangi;
    for (std::size_t i = 0; i < yangilar.size(); ++i)
        if (!(yangilar[i] == s.darsbaza[tartib[i]])) {
            uzgaradi.push_back(tartib[i]);
            tekshirYangi.push_back(yangilar[i]);
        }
    if (SigimNatija n = sigimniTekshirish(s, uzgaradi, tekshirYangi); !n.sigadi()) return {sigimMatni(s, n), {}};

    s.uzgardi = 1;
    UtkazishNatija natija{{}, uzgaradi};
    for (std::size_t i = 0; i < tartib.size(); ++i) {
        const int L = tartib[i];
        if (joydan[i]) darsniJadvaldanOlish(s, L);
        // darsniJadvaldanOlish updates the stored record's `quyilgan`, so the copy's older value
        // would be stale. The value from the stored record is carried over onto the copy.
        const auto quyilgan = s.darsbaza[L].quyilgan;  // what the removal left
        s.darsbaza[L] = yangilar[i];
        s.darsbaza[L].quyilgan = quyilgan;
    }
    rebuildLessonLists(s);
    return natija;
}

}  // namespace zenkora
