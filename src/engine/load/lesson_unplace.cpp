/*
 * Removes every placement of a lesson by scanning its class's grid over each day, period and odd
 * or even slot, and calling darsniuchirish for each group position that holds it. An unknown
 * lesson, or a lesson whose class is unknown, leaves everything as it is.
 */
#include "engine/load/lesson_unplace.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/grid/placement.h"

namespace zenkora {

void darsniJadvaldanOlish(School& s, int dars) {
    const darstype* d = darsi(s, dars);
    if (!d || !sinfi(s, d->sinf)) return;
    const int c = d->sinf;
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft})
                for (int g = 1; g <= std::clamp(s.sinfbaza[c].jadval[kun][soat].soni(h), 0, maxGuruh); ++g)
                    if (s.sinfbaza[c].jadval[kun][soat].dars(h)[g] == dars) darsniuchirish(s, dars, g, kun, soat);
}

}  // namespace zenkora
