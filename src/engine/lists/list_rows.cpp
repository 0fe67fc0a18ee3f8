/*
 * Builds the text cells of each list row from the stored records, or, for the teacher editor, from
 * the values being edited. Numbers become decimal text. Day sets become short day names, which
 * kunMatni joins with a separator.
 */
#include "engine/lists/list_rows.h"

#include "engine/grid/cells.h"
#include "engine/school/word_lists.h"

namespace zenkora {

namespace {
std::string son(int n) { return std::to_string(n); }

// Joins, in day order, the short names of the days for which `ish` is true, each after `oldi`,
// with `ajratgich` between them. The result is empty when no day qualifies.
template <class Ish>
std::string kunMatni(const Texts& tx, const std::string& oldi, const std::string& ajratgich, Ish ish) {
    std::string m;
    for (int d = 1; d <= kunlar; ++d) {
        if (!ish(d)) continue;
        if (!m.empty()) m += ajratgich;
        m += oldi + tx.qisqakunnomlari[d];
    }
    return m;
}
}  // namespace

std::vector<std::string> sinfQatori(const School& s, int c) {
    const sinftype& k = s.sinfbaza[c];
    return {k.nomi, son(k.navbat), son(k.uquvchisoni), son(k.kunlikmin), son(k.kunlikmax), son(c)};
}

std::vector<std::string> fanQatori(const School& s, int f) {
    const fantype& x = s.fanbaza[f];
    return {x.nomi, son(x.murakkablik), shownWord(s.tx().edition, WordList::fieldOfEducation, x.soxasi)};
}

std::vector<std::string> xonaQatori(const School& s, int r) {
    const xonatype& x = s.xonabaza[r];
    return {x.nomi, son(x.joysoni), x.bino ? son(x.bino) : std::string()};
}

std::vector<std::string> ustozQatori(const School& s, int t, const std::string& ajratgich) {
    const ustoztype& u = s.ustozbaza[t];
    const Texts& tx = s.tx();
    // A day counts as a day off in week h when none of its periods is working time in that week.
    auto dam = [&](Xafta h) {
        return [&u, h](int d) {
            for (int p = 1; p <= soatlar; ++p)
                if (u.jadval[d].soatlar[p].ish(h)) return false;
            return true;
        };
    };
    // A main subject outside 1..fansoni, or a room xonasi does not find, shows as an empty cell.
    const auto* f = u.asosiyfan >= 1 && u.asosiyfan <= s.fansoni ? &s.fanbaza[u.asosiyfan] : nullptr;
    const auto* x = xonasi(s, u.asosiyxona);
    return {u.familiya,
            u.lavozimi,
            f ? f->nomi : std::string(),
            x ? x->nomi : std::string(),
            kunMatni(tx, "", ajratgich, dam(toq)),
            kunMatni(tx, "", ajratgich, dam(juft)),
            kunMatni(tx, "", ajratgich, [&](int d) { return u.jadval[d].uslubiykun == 1; }),
            u.bushjoy == 1 ? "+" : "-"};
}

std::vector<std::string> ustozTahririQatori(const School& s, std::string_view nomi, const UstozMalumot& m,
                                            const std::string& fanMatni, const std::string& xonaMatni) {
    const Texts& tx = s.tx();
    // The grid is indexed by day and then period, and a true cell is working time, so a day with
    // no true cell is a day off.
    auto dam = [&](const auto& grid) {
        return [&grid](int d) {
            for (int p = 1; p <= soatlar; ++p)
                if (grid[d][p]) return false;
            return true;
        };
    };
    std::string uslubiy;
    // Only days 1..ishKunlari are checked, and the first character of each short day name is
    // dropped.
    for (int d = 1; d <= ishKunlari; ++d)
        if (m.uslubiykun[d]) uslubiy += (uslubiy.empty() ? "" : ", ") + tx.qisqakunnomlari[d].substr(1);
    return {std::string(nomi), m.lavozimi, fanMatni, xonaMatni, kunMatni(tx, " ", ",", dam(m.ish.toq)),
            kunMatni(tx, " ", ",", dam(m.ish.juft)), uslubiy, m.bushjoy ? " +" : " -"};
}

std::vector<std::string> uquvchiQatori(const School& s, int c, int slot, const SanaFormati& f) {
    const uquvchitype& q = s.sinfbaza[c].uquvchilar[slot];
    const Edition e = s.tx().edition;
    return {q.familiya,
            q.sinfi,
            shownWord(e, WordList::profile, q.kimu),
            q.tavsif,
            shownWord(e, WordList::pupilGender, q.jinsi),
            sanaMatni(q.tugilgansana, f),
            son(slot)};
}

}  // namespace zenkora
