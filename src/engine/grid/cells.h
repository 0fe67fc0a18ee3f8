#pragma once
// Bounds-checked access to the week-grid cells and the halves of a half kind.
// Every index that comes from a cell or a lesson record is checked here, so a
// damaged document can make a routine do nothing but never read past a table.
#include <algorithm>
#include <span>

#include "engine/school/school.h"

namespace zenkora {

// Half kind: which week halves an operation concerns.
inline constexpr int toqYarmi = 1;     // the odd-week half
inline constexpr int juftYarmi = 2;    // the even-week half
inline constexpr int ikkalaYarmi = 3;  // both halves

// The halves of a half kind, odd before even; empty for any other value.
inline std::span<const Xafta> yarimlar(int xaftaturi) {
    static constexpr Xafta t[] = {toq}, j[] = {juft}, b[] = {toq, juft};
    switch (xaftaturi) {
        case toqYarmi: return t;
        case juftYarmi: return j;
        case ikkalaYarmi: return b;
        default: return {};
    }
}

// A day and period that the stored grids have (days 1..7, periods 0..15).
inline bool katakBor(int kun, int soat) { return kun >= 1 && kun <= kunlar && soat >= 0 && soat < davrlar; }
// A day and period that take lessons (days 1..6, periods 1..14).
inline bool darsKatagi(int kun, int soat) { return kun >= 1 && kun <= ishKunlari && soat >= 1 && soat <= soatlar; }

inline int sigim(int soni, std::size_t jadval) { return std::min<int>(soni, static_cast<int>(jadval) - 1); }

inline darstype* darsi(School& s, int d) { return d >= 1 && d <= sigim(s.darssoni, s.darsbaza.size()) ? &s.darsbaza[d] : nullptr; }
inline const darstype* darsi(const School& s, int d) {
    return d >= 1 && d <= sigim(s.darssoni, s.darsbaza.size()) ? &s.darsbaza[d] : nullptr;
}
inline sinftype* sinfi(School& s, int c) { return c >= 1 && c <= sigim(s.sinfsoni, s.sinfbaza.size()) ? &s.sinfbaza[c] : nullptr; }
inline const sinftype* sinfi(const School& s, int c) {
    return c >= 1 && c <= sigim(s.sinfsoni, s.sinfbaza.size()) ? &s.sinfbaza[c] : nullptr;
}
inline ustoztype* ustozi(School& s, int t) { return t >= 1 && t <= sigim(s.ustozsoni, s.ustozbaza.size()) ? &s.ustozbaza[t] : nullptr; }
inline const ustoztype* ustozi(const School& s, int t) {
    return t >= 1 && t <= sigim(s.ustozsoni, s.ustozbaza.size()) ? &s.ustozbaza[t] : nullptr;
}
inline xonatype* xonasi(School& s, int r) { return r >= 1 && r <= sigim(s.xonasoni, s.xonabaza.size()) ? &s.xonabaza[r] : nullptr; }
inline const xonatype* xonasi(const School& s, int r) {
    return r >= 1 && r <= sigim(s.xonasoni, s.xonabaza.size()) ? &s.xonabaza[r] : nullptr;
}

// The group count of a lesson as the grids use it: 1..3, or 0 when the record holds none usable.
inline int guruhSoni(const darstype& d) { return d.guruhsoni >= 1 && d.guruhsoni <= maxGuruh ? d.guruhsoni : 0; }
// Whether the groups of a lesson go into one slot together.
inline bool birgami(const darstype& d) { return d.birvaqtda == 1 && guruhSoni(d) > 1; }

}  // namespace zenkora
