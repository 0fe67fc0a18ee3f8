/*
 * Converts between the 21 list positions, the half-hour values they stand for, and the texts that
 * grids and the lesson editor show. `bandQiymati` and `qiymatBandi` are inverses over the list.
 * The text builders rest on `yarimSoat`, and `matnQiymati` reads a cell text back by comparing it
 * with texts built once from the list.
 */
#include "engine/load/hour_texts.h"

#include <array>

namespace zenkora {

int bandQiymati(int band) {
    if (band < 0 || band >= soatBandlari) return 0;
    // Example: position 11 gives 12 (6 hours) and position 20 gives 30 (15 hours).
    return band <= 10 ? band : 2 * band - 10;
}

int qiymatBandi(int qiymat) {
    if (qiymat >= 0 && qiymat <= 10) return qiymat;
    // Example: 12 gives position 11 and 30 gives 20. Then 11, odd values above 10, and anything
    // past 30 give -1.
    if (qiymat >= 12 && qiymat <= 30 && qiymat % 2 == 0) return (qiymat + 10) / 2;
    return -1;
}

std::string yarimSoat(long long yarim) {
    std::string m = yarim < 0 ? std::string(1, '-') : std::string();
    // The sign is handled apart from the value, so -3 is written "-1,5".
    const long long a = yarim < 0 ? -yarim : yarim;
    m += std::to_string(a / 2);
    if (a % 2) m += ",5";
    return m;
}

std::string darsSoatBandi(int band) {
    if (band < 0 || band >= soatBandlari) return {};
    return yarimSoat(bandQiymati(band));
}

int darsSoatBandiRaqami(std::string_view matn) {
    for (int i = 0; i < soatBandlari; ++i)
        if (darsSoatBandi(i) == matn) return i;
    return -1;
}

std::string soatMatni(int qiymat) {
    const int band = qiymatBandi(qiymat);
    // Both 0 (position 0) and values outside the list (-1) give empty text.
    if (band <= 0) return {};
    std::string m(1, ' ');
    m += yarimSoat(qiymat);
    return m;
}

int matnQiymati(std::string_view matn) {
    // Read for every cell of a grid at each total: built once.
    static const std::array<std::string, soatBandlari> matnlar = [] {
        std::array<std::string, soatBandlari> m;
        // Position 0 builds the empty text, which is why the search below starts at 1.
        for (int i = 0; i < soatBandlari; ++i) m[i] = soatMatni(bandQiymati(i));
        return m;
    }();
    if (matn.empty()) return 0;
    for (int i = 1; i < soatBandlari; ++i)
        if (matnlar[i] == matn) return bandQiymati(i);
    return 0;
}

std::string jamiMatni(long long yarim, std::string_view nol) {
    // A zero total is returned exactly as `nol`, with no added space.
    if (yarim == 0) return std::string(nol);
    std::string m(1, ' ');
    m += yarimSoat(yarim);
    return m;
}

}  // namespace zenkora
