/*
 * Applies removal lists entry by entry and works out pupils per group, with ties rounded to the
 * even neighbour.
 */
#include "engine/lists/removal_list.h"

#include "engine/grid/placement.h"

namespace zenkora {

void olibtashlashniQullash(School& s, const std::vector<olibtashlashtype>& ruyxat) {
    for (const olibtashlashtype& o : ruyxat) darsniuchirish(s, o.dars, o.guruh, o.kun, o.soat);
}

int yaxlitBulish(int uquvchi, int guruhlar) {
    if (guruhlar <= 0) return 0;
    const int q = uquvchi / guruhlar, r = uquvchi % guruhlar;
    if (2 * r > guruhlar) return q + 1;
    // On a tie the even one of q and q + 1 wins: 10 / 4 gives q 2 and r 2, so the result stays 2.
    if (2 * r == guruhlar) return q + (q % 2);
    return q;
}

}  // namespace zenkora
