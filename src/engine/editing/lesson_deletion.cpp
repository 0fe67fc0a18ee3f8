/*
 * Deletes lessons in three passes. It marks the valid, distinct numbers, removes every placement
 * of each marked lesson, then compacts the table by moving each surviving lesson down to the next
 * free number and renumbering its placements. The old-to-new map built during compaction, with 0
 * for deleted lessons, then renumbers the substitutions. The lesson-index lists are rebuilt last.
 */
#include "engine/editing/lesson_deletion.h"

#include "engine/grid/cells.h"
#include "engine/grid/placement.h"
#include "engine/load/lesson_index.h"
#include "engine/school/substitution_references.h"

namespace zenkora {

namespace {

// Calls f(slot, day, period) for every slot of lesson L's class grid that holds L, by the scan
// the removal and renumbering callers use: days 1..6, periods 1..14, odd slots then even slots.
template <class F>
void slotlari(School& s, int L, F f) {
    const darstype* d = darsi(s, L);
    if (!d || !sinfi(s, d->sinf)) return;
    const int c = d->sinf;
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const sinfsoattype& k = s.sinfbaza[c].jadval[kun][soat];
                const int n = std::clamp(k.soni(h), 0, maxGuruh);
                for (int g = 1; g <= n; ++g)
                    if (k.dars(h)[g] == L) f(g, kun, soat);
            }
}

}  // namespace

int yuklamaniuchirish(School& s, const std::vector<int>& darslar) {
    const int soni = sigim(s.darssoni, s.darsbaza.size());
    // Index 0 is unused; lessons are numbered from 1.
    std::vector<bool> uchir(soni + 1, false);
    int nechta = 0;
    for (int L : darslar)
        if (L >= 1 && L <= soni && !uchir[L]) {
            uchir[L] = true;
            ++nechta;
        }
    // With nothing valid to delete, the table, the substitutions and uzgardi stay untouched.
    if (nechta == 0) return 0;
    for (int L = 1; L <= soni; ++L)
        if (uchir[L]) slotlari(s, L, [&](int g, int kun, int soat) { darsniuchirish(s, L, g, kun, soat); });

    int yangi = 0;
    // Example: deleting {2} from four lessons gives 1→1, 3→2, 4→3 and leaves 2 mapped to 0; yangi
    // ends at 3.
    YangiRaqamlar yangiRaqam(soni + 1, 0);
    for (int eski = 1; eski <= soni; ++eski) {
        if (uchir[eski]) continue;
        ++yangi;
        yangiRaqam[eski] = yangi;
        // A lesson that keeps its number needs no move; this holds for every lesson before the
        // first deleted one.
        if (yangi == eski) continue;
        // Placements are renumbered before the record is copied down, while slotlari can still
        // find eski's class through darsi(s, eski).
        slotlari(s, eski, [&](int g, int kun, int soat) { darsraqaminialmashtirish(s, eski, yangi, g, kun, soat); });
        s.darsbaza[yangi] = s.darsbaza[eski];
    }
    // Entries past the new count are reset to empty records.
    for (int L = yangi + 1; L <= soni; ++L) s.darsbaza[L] = darstype{};
    s.darssoni = yangi;
    zamenlarniQaytaRaqamlash(s, ZamenMurojaati::dars, yangiRaqam);
    rebuildLessonLists(s);
    s.uzgardi = 1;
    return nechta;
}

}  // namespace zenkora
