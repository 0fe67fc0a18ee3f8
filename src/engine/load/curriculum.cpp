/*
 * Reads and writes each subject's weekly half-hours per class (`uquvreja`) and per grade from the
 * state standard (`dts`), raising `uzgardi` when the school changes. `rejaQiymati` is the grid's
 * reader. It turns bad subjects, classes out of range and values outside the hours list into 0,
 * and `rejaJadvali` builds cell texts and totals from it. The single-cell writers check their
 * subject and class (or grade) before touching a record, while clearing, copying and the
 * state-standard update sweep whole tables.
 */
#include "engine/load/curriculum.h"

#include "engine/grid/cells.h"
#include "engine/load/hour_texts.h"

namespace zenkora {

namespace {

bool fanBor(const School& s, int f) { return f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size()); }

}  // namespace

int rejaQiymati(const School& s, int fan, int sinf) {
    // The class is checked only against `maxSinf` here, so `rejaJadvali` also tests `sinfi` for
    // each column.
    if (!fanBor(s, fan) || sinf < 1 || sinf > maxSinf) return 0;
    const int v = s.fanbaza[fan].uquvreja[sinf];
    // Example: a stored 11 is outside the list (`qiymatBandi` gives -1) and counts 0, while 12 is
    // kept as 12.
    return qiymatBandi(v) >= 0 ? v : 0;
}

RejaJadvali rejaJadvali(const School& s, const std::vector<int>& fanlar, const std::vector<int>& sinflar) {
    RejaJadvali j;
    // Every cell starts empty and every total at 0, so skipped columns and zero values show as
    // empty.
    j.kataklar.assign(fanlar.size(), std::vector<std::string>(sinflar.size()));
    j.qatorJami.assign(fanlar.size(), 0);
    j.ustunJami.assign(sinflar.size(), 0);
    for (std::size_t r = 0; r < fanlar.size(); ++r)
        for (std::size_t k = 0; k < sinflar.size(); ++k) {
            if (!sinfi(s, sinflar[k])) continue;
            const int v = rejaQiymati(s, fanlar[r], sinflar[k]);
            if (v == 0) continue;
            j.kataklar[r][k] = soatMatni(v);
            // Example: 4 half-hours in one class and 3 in another make the cells " 2" and " 1,5"
            // and a row total of 7.
            j.qatorJami[r] += v;
            j.ustunJami[k] += v;
            j.jami += v;
        }
    return j;
}

bool rejaniYozish(School& s, int fan, int sinf, int qiymat) {
    // Unlike `rejaniQaytarish`, this rejects any value the hours list does not hold.
    if (!fanBor(s, fan) || !sinfi(s, sinf) || qiymatBandi(qiymat) < 0) return false;
    uint8_t& v = s.fanbaza[fan].uquvreja[sinf];
    // Rewriting the stored value leaves `uzgardi` as it was.
    if (v != qiymat) {
        v = static_cast<uint8_t>(qiymat);
        s.uzgardi = 1;
    }
    return true;
}

bool rejaniQaytarish(School& s, int fan, int sinf, uint8_t qiymat) {
    // There is no value check, so a document value outside the list can be restored exactly.
    if (!fanBor(s, fan) || !sinfi(s, sinf)) return false;
    uint8_t& v = s.fanbaza[fan].uquvreja[sinf];
    if (v != qiymat) {
        v = qiymat;
        s.uzgardi = 1;
    }
    return true;
}

void rejaniTozalash(School& s) {
    for (int f = 1; f <= sigim(s.fansoni, s.fanbaza.size()); ++f)
        for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) s.fanbaza[f].uquvreja[c] = 0;
    // The flag is set even when there was nothing to clear.
    s.uzgardi = 1;
}

void soatlarniNusxalash(School& s, int manba, const std::vector<int>& maqsadlar) {
    // The flag is raised before the source is checked, so a bad source still marks the school
    // changed.
    s.uzgardi = 1;
    if (!sinfi(s, manba)) return;
    for (int c : maqsadlar) {
        if (c == manba || !sinfi(s, c)) continue;
        // Every stored value is copied as it is, including 0 and values outside the list.
        for (int f = 1; f <= sigim(s.fansoni, s.fanbaza.size()); ++f)
            s.fanbaza[f].uquvreja[c] = s.fanbaza[f].uquvreja[manba];
    }
}

int sinfDarajasi(const std::string& nomi) {
    // Only the first character is read. Example: "10-A" gives 1 and "A-5" gives -1.
    if (nomi.empty() || nomi[0] < '0' || nomi[0] > '9') return -1;
    return nomi[0] - '0';
}

void rejaniDtsdanYangilash(School& s) {
    s.rejauzgardi = 1;
    s.uzgardi = 1;
    for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) {
        const int g = sinfDarajasi(s.sinfbaza[c].nomi);
        // Grade 0 and names without a leading digit keep their current values.
        if (g < 1 || g > 9) continue;
        for (int f = 1; f <= sigim(s.fansoni, s.fanbaza.size()); ++f) s.fanbaza[f].uquvreja[c] = s.fanbaza[f].dts[g];
    }
}

bool dtsniSaqlash(School& s, int fan, int daraja, const std::string& matn) {
    if (!fanBor(s, fan) || daraja < 1 || daraja > 9) return false;
    int v = matnQiymati(matn);
    // Empty text falls through and stores 0. Unreadable text also gives 0 but returns here,
    // leaving the value and still reporting success.
    if (v == 0 && !matn.empty()) return true;  // a text that is no hour text keeps the value
    uint8_t& d = s.fanbaza[fan].dts[daraja];
    if (d != v) {
        d = static_cast<uint8_t>(v);
        s.uzgardi = 1;
    }
    return true;
}

// Example: 9 half-hours with `bosh` 2 give "  4,5".
std::string dtsJamiMatni(long long yarim, int bosh) { return std::string(bosh, ' ') + yarimSoat(yarim); }

}  // namespace zenkora
