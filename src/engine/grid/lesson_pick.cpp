/*
 * Finds which placed lesson, group and half a pointer in a class or teacher cell points at. A
 * class cell is cut into equal group columns by rounded widths, and the top 15 pixels stand for
 * the odd half.
 */
#include "engine/grid/lesson_pick.h"

#include <cmath>

#include "engine/grid/cells.h"

namespace zenkora {

namespace {
// nearbyint uses the current rounding mode, which by default rounds half to even. With eni 45,
// 22.5 becomes 22, so x = 22 is group 1 and x = 23 is group 2.
int nearestEven(double v) { return static_cast<int>(std::nearbyint(v)); }  // default rounding: half to even
}  // namespace

int guruhOrni(int n, int x, int eni) {
    if (n == 2) return x <= nearestEven(eni / 2.0) ? 1 : 2;
    if (n == 3) {
        const int r3 = nearestEven(eni / 3.0);
        return x <= r3 ? 1 : x <= 2 * r3 ? 2 : 3;
    }
    return 1;
}

DarsTanlov sinfdarsinitopish(const School& s, int sinf, int kun, int soat, int x, int y, int eni) {
    DarsTanlov t;
    const sinftype* c = sinfi(s, sinf);
    if (!c || !darsKatagi(kun, soat)) return t;
    const sinfsoattype& k = c->jadval[static_cast<std::size_t>(kun)][static_cast<std::size_t>(soat)];
    auto valid = [](int n) { return n >= 1 && n <= maxGuruh; };
    // When both halves hold the same number of groups and slot g holds one lesson in both, it is
    // picked whole (both halves, drag kind 2). When both are empty, this gives lesson 0 with half
    // kind 3.
    if (valid(k.toqsoni) && k.toqsoni == k.juftsoni) {
        const int g = guruhOrni(k.toqsoni, x, eni);
        const auto gi = static_cast<std::size_t>(g);
        if (k.toqdars[gi] == k.juftdars[gi]) return {k.toqdars[gi], k.toqdars[gi] ? g : 0, 3, 2};
        const Xafta h = y < 15 ? toq : juft;
        return {k.dars(h)[gi], k.dars(h)[gi] ? g : 0, h, 1};
    }
    // With different group counts the half under the pointer decides first, and then the column
    // within it.
    const Xafta h = y < 15 ? toq : juft;
    if (!valid(k.soni(h))) return t;
    const int g = guruhOrni(k.soni(h), x, eni);
    const int d = k.dars(h)[static_cast<std::size_t>(g)];
    return {d, d ? g : 0, h, 1};
}

DarsTanlov ustozdarsinitopish(const School& s, int ustoz, int kun, int soat, int y) {
    DarsTanlov t;
    const ustoztype* u = ustozi(s, ustoz);
    if (!u || !darsKatagi(kun, soat)) return t;
    const soattype& k = u->jadval[static_cast<std::size_t>(kun)].soatlar[static_cast<std::size_t>(soat)];
    // Both halves with one lesson in one room are picked whole; the groups of the two halves are
    // not compared.
    if (k.toqdars == k.juftdars && k.toqxona == k.juftxona)
        return k.toqdars ? DarsTanlov{k.toqdars, k.toqguruh, 3, 2} : t;
    const Xafta h = y < 15 ? toq : juft;
    const int d = h == toq ? k.toqdars : k.juftdars;
    const int g = h == toq ? k.toqguruh : k.juftguruh;
    return d ? DarsTanlov{d, g, h, 1} : t;
}

}  // namespace zenkora
