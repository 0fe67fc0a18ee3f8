/*
 * Keeps the per-class, per-teacher and per-subject lists of lesson numbers, whose entries start at
 * index 1. A rebuild zeroes every count and then appends lessons 1..darssoni in order, so each
 * list stays in lesson-number order. A lesson goes into its class list once and into each teacher
 * and subject list once, however many of its groups share them.
 */
#include "engine/load/lesson_index.h"

namespace zenkora {

namespace {

// Checks only the last entry, which is enough because all groups of one lesson are appended one
// after another. Example: lesson 7 has teacher 3 in groups 1 and 2, so the second call sees
// ruyxat[soni] == 7 and adds nothing. On an empty list this reads ruyxat[0], which the rebuild
// sets to 0, and no lesson number matches it.
template <class List>
bool appendOnce(List& list, int dars, int capacity) {
    if (list.ruyxat[list.soni] == dars) return true;
    if (list.soni >= capacity) return false;
    list.ruyxat[++list.soni] = dars;
    return true;
}

}  // namespace

bool darsniRuyxatlargaQushish(School& s, int dars) {
    const darstype& d = s.darsbaza[dars];
    bool ok = true;
    if (d.sinf >= 1 && d.sinf <= maxSinf) {
        // The class list has no repeat check, because each lesson is appended to it once.
        sinfdarslaritype& list = s.sinfdarslari[d.sinf];
        if (list.soni < maxSinfDarslari)
            list.ruyxat[++list.soni] = dars;
        else
            ok = false;
    } else {
        ok = false;
    }
    for (int g = 1; g <= std::min<int>(d.guruhsoni, maxGuruh); ++g) {
        const guruhtype& gr = d.guruhlar[g];
        if (gr.ustoz >= 1)
            ok = appendOnce(s.ustozdarslari[gr.ustoz], dars, maxUstozDarslari) && ok;
        else
            ok = false;
        if (gr.fan >= 1 && gr.fan <= maxFan)
            ok = appendOnce(s.fandarslari[gr.fan], dars, maxFanDarslari) && ok;
        else
            ok = false;
    }
    return ok;
}

bool rebuildLessonLists(School& s) {
    for (auto& l : s.sinfdarslari) l.soni = 0;
    // ruyxat[0] is cleared so the repeat test in appendOnce cannot match a stale value on an empty
    // list.
    for (auto& l : s.ustozdarslari) { l.soni = 0; l.ruyxat[0] = 0; }
    for (auto& l : s.fandarslari) { l.soni = 0; l.ruyxat[0] = 0; }
    bool ok = true;
    for (int i = 1; i <= s.darssoni; ++i) ok = darsniRuyxatlargaQushish(s, i) && ok;
    return ok;
}

}  // namespace zenkora
