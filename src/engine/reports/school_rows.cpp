#include "engine/reports/school_rows.h"

#include <algorithm>
#include <array>

namespace zenkora {

namespace {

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

std::string yarimSoat(long long n) { return n % 2 == 0 ? std::to_string(n / 2) : std::to_string((n - 1) / 2) + ",5"; }

}  // namespace

UstozKunlari ustozKunlari(const School& s, int ustoz) {
    if (ustoz < 1 || ustoz > s.ustozsoni) return {};
    const ustoztype& u = s.ustozbaza[static_cast<std::size_t>(ustoz)];
    return {kunMatni(s, u, [](const kuntype& k) { return hechIshlamaydi(k, toq); }),
            kunMatni(s, u, [](const kuntype& k) { return hechIshlamaydi(k, juft); }),
            kunMatni(s, u, [](const kuntype& k) { return k.uslubiykun == 1; }), u.bushjoy == 1 ? "+" : "-"};
}

std::string yuklamaSoatMatni(long long w, long long h) {
    return yarimSoat(w) + " / " + yarimSoat(h) + (h % 2 == 0 ? "" : " ");
}

YuklamaVaraqasi yuklamaVaraqasi(const School& s, int ustoz, int xaftalar, const std::vector<int>& sinfTartibi) {
    const ReportsTexts& t = s.tx().reports;
    YuklamaVaraqasi v;
    v.ustoz = ustoz;
    long long H = 0, W = 0;
    if (ustoz >= 1 && ustoz <= s.ustozsoni) {
        const ustozdarslaritype& list = s.ustozdarslari[static_cast<std::size_t>(ustoz)];
        const int soni = std::min<int>(list.soni, maxUstozDarslari);
        for (int c : sinfTartibi) {
            if (c < 1 || c > s.sinfsoni) continue;
            std::array<long long, maxFan + 1> yigindi{};
            for (int i = 1; i <= soni; ++i) {
                const int L = list.ruyxat[static_cast<std::size_t>(i)];
                if (L < 1 || L > s.darssoni) continue;
                const darstype& d = s.darsbaza[static_cast<std::size_t>(L)];
                if (d.sinf != c) continue;
                for (int g = 1; g <= std::min<int>(d.guruhsoni, maxGuruh); ++g) {
                    const guruhtype& gr = d.guruhlar[static_cast<std::size_t>(g)];
                    if (gr.ustoz == ustoz && gr.fan <= maxFan) yigindi[gr.fan] += d.haftasoat[1];
                }
            }
            for (int f = 1; f <= s.fansoni; ++f) {
                const long long h = yigindi[static_cast<std::size_t>(f)];
                if (h == 0) continue;
                const long long w = h * xaftalar;
                v.qatorlar.push_back({std::to_string(v.qatorlar.size() + 1), s.fanbaza[static_cast<std::size_t>(f)].nomi,
                                      s.sinfbaza[static_cast<std::size_t>(c)].nomi, yuklamaSoatMatni(w, h)});
                W += w;
                H += h;
            }
        }
    }
    v.qatorlar.push_back({"", "", t.tarifikatsiyaJami, yuklamaSoatMatni(W, H)});
    for (const std::string& izoh : t.tarifikatsiyaIzoh) v.qatorlar.push_back({"", izoh, "", ""});
    return v;
}

}  // namespace zenkora
