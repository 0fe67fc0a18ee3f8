/*
 * Fills a 9 × 15 grid of class cells from the school's class table and tracks which cells are
 * chosen. `toldirish` must run before the others, because `bosish` chooses only cells that hold a
 * name and `tanla` matches by name. Presses either toggle cells or move a single choice.
 * `tanlanganlar` reads the chosen names out grade by grade and letter by letter, and `maydon`
 * joins that list into the class field's text.
 */
#include "engine/load/class_picker.h"

#include "engine/grid/cells.h"
#include "engine/lists/class_names.h"

namespace zenkora {

void SinfTanlagich::toldirish(const School& s) {
    // Wipes every name first, so a class no longer in the table leaves no cell behind.
    for (auto& r : nomlar_) r.fill({});
    // A class spelled with this edition's letter keeps its cell; one spelled with the other
    // edition's letter in that place takes the cell when it is free.
    for (bool uzi : {true, false})
        for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) {
            const std::string& n = s.sinfbaza[c].nomi;
            int d = 0, k = 0;
            // The first pass takes only names spelled exactly as the cell's own name for this
            // edition. The second pass takes the remaining names that still map to a cell.
            if (!sinfKatagi(s.tx(), n, d, k) || (n == sinfNomi(s.tx(), d, k)) != uzi) continue;
            // In the first pass a name overwrites its cell. In the second pass it only fills a
            // cell that is still empty, so the own-edition spelling always wins.
            if (uzi || nomlar_[d][k].empty()) nomlar_[d][k] = n;
        }
    // Drops any choice whose cell lost its name. Every chosen cell therefore holds a non-empty
    // name.
    for (int d = 0; d <= darajalar; ++d)
        for (int k = 0; k <= harflar; ++k) tanlangan_[d][k] = tanlangan_[d][k] && !nomlar_[d][k].empty();
}

void SinfTanlagich::bosish(int daraja, int harf, bool yakka) {
    // A press outside 0..9 by 0..15 is ignored.
    if (daraja < 0 || daraja > darajalar || harf < 0 || harf > harflar) return;
    auto almashtir = [&](int d, int k) {
        if (!nomlar_[d][k].empty()) tanlangan_[d][k] = !tanlangan_[d][k];
    };
    if (yakka) {
        // In change mode, a header or an empty cell leaves the current choice untouched.
        if (daraja == 0 || harf == 0 || nomlar_[daraja][harf].empty()) return;
        for (auto& r : tanlangan_) r.fill(false);
        tanlangan_[daraja][harf] = true;
    } else if (daraja != 0 && harf != 0) {
        almashtir(daraja, harf);
    } else if (harf == 0 && daraja != 0) {
        // A grade header flips each of its cells separately rather than setting them all. Example:
        // 9-A chosen and 9-B not gives 9-A off and 9-B on.
        for (int k = 1; k <= harflar; ++k) almashtir(daraja, k);
    } else if (daraja == 0 && harf != 0) {
        for (int d = 1; d <= darajalar; ++d) almashtir(d, harf);
    }
}

bool SinfTanlagich::tanla(const std::string& nomi) {
    for (int d = 1; d <= darajalar; ++d)
        for (int k = 1; k <= harflar; ++k)
            if (!nomi.empty() && nomlar_[d][k] == nomi) {
                // Only the first match is chosen, and the other choices stay as they are.
                tanlangan_[d][k] = true;
                return true;
            }
    return false;
}

void SinfTanlagich::tozalash() {
    for (auto& r : tanlangan_) r.fill(false);
}

std::vector<std::string> SinfTanlagich::tanlanganlar() const {
    std::vector<std::string> v;
    for (int d = 1; d <= darajalar; ++d)
        for (int k = 1; k <= harflar; ++k)
            if (tanlangan_[d][k]) v.push_back(nomlar_[d][k]);
    return v;
}

std::string SinfTanlagich::maydon() const {
    std::string m;
    for (const std::string& n : tanlanganlar()) {
        // Example: chosen 5-A and 7-B give "5-A, 7-B". No choice gives the empty string.
        if (!m.empty()) m += ", ";
        m += n;
    }
    return m;
}

}  // namespace zenkora
