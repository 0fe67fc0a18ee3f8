#include "engine/load/class_picker.h"

#include "engine/grid/cells.h"

namespace zenkora {

void SinfTanlagich::toldirish(const School& s) {
    for (auto& r : nomlar_) r.fill({});
    const auto& h = s.tx().shell.sinfHarflari;
    for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) {
        const std::string& n = s.sinfbaza[c].nomi;
        if (n.size() < 3 || n[0] < '1' || n[0] > '9' || n[1] != '-') continue;
        for (int k = 1; k <= harflar; ++k)
            if (n.compare(2, std::string::npos, h[k - 1]) == 0) nomlar_[n[0] - '0'][k] = n;
    }
    for (int d = 0; d <= darajalar; ++d)
        for (int k = 0; k <= harflar; ++k) tanlangan_[d][k] = tanlangan_[d][k] && !nomlar_[d][k].empty();
}

void SinfTanlagich::bosish(int daraja, int harf, bool yakka) {
    if (daraja < 0 || daraja > darajalar || harf < 0 || harf > harflar) return;
    auto almashtir = [&](int d, int k) {
        if (!nomlar_[d][k].empty()) tanlangan_[d][k] = !tanlangan_[d][k];
    };
    if (yakka) {
        if (daraja == 0 || harf == 0 || nomlar_[daraja][harf].empty()) return;
        for (auto& r : tanlangan_) r.fill(false);
        tanlangan_[daraja][harf] = true;
    } else if (daraja != 0 && harf != 0) {
        almashtir(daraja, harf);
    } else if (harf == 0 && daraja != 0) {
        for (int k = 1; k <= harflar; ++k) almashtir(daraja, k);
    } else if (daraja == 0 && harf != 0) {
        for (int d = 1; d <= darajalar; ++d) almashtir(d, harf);
    }
}

bool SinfTanlagich::tanla(const std::string& nomi) {
    for (int d = 1; d <= darajalar; ++d)
        for (int k = 1; k <= harflar; ++k)
            if (!nomi.empty() && nomlar_[d][k] == nomi) {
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
        if (!m.empty()) m += ", ";
        m += n;
    }
    return m;
}

}  // namespace zenkora
