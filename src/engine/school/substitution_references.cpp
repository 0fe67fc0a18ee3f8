/*
 * Turns a deletion into a map from old numbers to new ones and rewrites the substitution table's
 * references of one kind through it. Callers build the map, often with oxirgisiniKuchirish, then
 * call zamenlarniQaytaRaqamlash for the kind whose table closed a gap.
 */
#include "engine/school/substitution_references.h"

#include <algorithm>

namespace zenkora {

YangiRaqamlar oxirgisiniKuchirish(int soni, int k) {
    // With soni 5 and k 2 the map is {0,1,0,3,4,2}: old 2 becomes none and old 5 moves to 2. When
    // k equals soni nothing moves, and a k outside 1..soni leaves every number as it was.
    YangiRaqamlar r(static_cast<std::size_t>(std::max(soni, 0)) + 1);
    for (int i = 0; i <= soni; ++i) r[i] = i;
    if (k >= 1 && k <= soni) {
        r[k] = 0;
        if (k < soni) r[soni] = k;
    }
    return r;
}

namespace {

template <class T>
void yangila(T& ref, const YangiRaqamlar& yangiRaqam) {
    const long eski = ref;
    const long yangi = eski >= 1 && eski < static_cast<long>(yangiRaqam.size()) ? yangiRaqam[eski] : 0;
    ref = static_cast<T>(yangi);
}

}  // namespace

void zamenlarniQaytaRaqamlash(School& s, ZamenMurojaati kind, const YangiRaqamlar& yangiRaqam) {
    // The count is clamped so that a count larger than the table cannot index past its end.
    const int n = std::clamp<int>(s.zamensoni, 0, static_cast<int>(s.zamenbaza.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        zamentype& z = s.zamenbaza[i];
        switch (kind) {
            case ZamenMurojaati::dars: yangila(z.dars, yangiRaqam); break;
            case ZamenMurojaati::sinf: yangila(z.sinf, yangiRaqam); break;
            case ZamenMurojaati::ustoz:
                yangila(z.eskiustoz, yangiRaqam);
                yangila(z.yangiustoz, yangiRaqam);
                break;
            case ZamenMurojaati::fan:
                yangila(z.eskifan, yangiRaqam);
                yangila(z.yangifan, yangiRaqam);
                break;
            case ZamenMurojaati::xona:
                yangila(z.eskixona, yangiRaqam);
                yangila(z.yangixona, yangiRaqam);
                break;
        }
    }
}

}  // namespace zenkora
