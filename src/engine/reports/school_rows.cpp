/*
 * Computes two kinds of teacher rows from the school's tables: the four day columns of the teacher
 * list and the load statement. ustozKunlari runs kunMatni over the teacher's week once per column,
 * each time with that column's own day predicate. yuklamaVaraqasi reshapes the rows of
 * tarifikatsiya into four-column rows.
 */
#include "engine/reports/school_rows.h"

#include "engine/load/load_statement.h"

namespace zenkora {

namespace {

// A day counts as off in week h when none of its periods 1..soatlar is worked in that week.
bool hechIshlamaydi(const kuntype& k, Xafta h) {
    for (int p = 1; p <= soatlar; ++p)
        if (k.soatlar[static_cast<std::size_t>(p)].ish(h)) return false;
    return true;
}

std::string kunMatni(const School& s, const ustoztype& u, bool (*kun)(const kuntype&)) {
    std::string text;
    for (int d = 1; d <= kunlar; ++d) {
        if (!kun(u.jadval[static_cast<std::size_t>(d)])) continue;
        if (!text.empty()) text += ",";
        text += s.tx().qisqakunnomlari[static_cast<std::size_t>(d)];
    }
    return text;
}

}  // namespace

UstozKunlari ustozKunlari(const School& s, int ustoz) {
    // A teacher outside 1..ustozsoni gives four empty texts, bushjoy included.
    if (ustoz < 1 || ustoz > s.ustozsoni) return {};
    const ustoztype& u = s.ustozbaza[static_cast<std::size_t>(ustoz)];
    return {kunMatni(s, u, [](const kuntype& k) { return hechIshlamaydi(k, toq); }),
            kunMatni(s, u, [](const kuntype& k) { return hechIshlamaydi(k, juft); }),
            kunMatni(s, u, [](const kuntype& k) { return k.uslubiykun == 1; }), u.bushjoy == 1 ? "+" : "-"};
}

YuklamaVaraqasi yuklamaVaraqasi(const School& s, int ustoz, int xaftalar, const std::vector<int>& sinfTartibi) {
    YuklamaVaraqasi v;
    v.ustoz = ustoz;
    for (const TarifQatori& q : tarifikatsiya(s, ustoz, xaftalar, sinfTartibi))
        v.qatorlar.push_back({q.nomer, q.fan, q.sinf, q.soat});
    return v;
}

}  // namespace zenkora
