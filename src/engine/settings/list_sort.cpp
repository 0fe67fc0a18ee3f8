/*
 * Turns list cells into numbers or dates and compares them the way the list view's sort callback
 * expects: -1, 0 or 1, with the sign flipped for a negative sort key.
 */
#include "engine/settings/list_sort.h"

#include <cstdint>
#include <cstdlib>

namespace zenkora {

namespace {

int yunalish(int r, int data) { return data < 0 ? -r : r; }

template <class T>
int solishtir(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

int saralashUstuni(int data) { return std::abs(data) - 1; }

int sonQiymati(std::string_view m) {
    std::size_t i = 0;
    while (i < m.size() && m[i] == ' ') ++i;
    bool manfiy = false;
    if (i < m.size() && (m[i] == '+' || m[i] == '-')) manfiy = m[i++] == '-';
    if (i == m.size()) return 0;
    int64_t v = 0;
    for (; i < m.size(); ++i) {
        if (m[i] < '0' || m[i] > '9') return 0;
        v = v * 10 + (m[i] - '0');
        // The bound lets the magnitude reach 2147483648, so that "-2147483648" reads as INT32_MIN;
        // "2147483648" without a minus gets past this check and is turned to 0 below.
        if (v > int64_t{INT32_MAX} + 1) return 0;
    }
    if (manfiy) v = -v;
    return v > INT32_MAX ? 0 : static_cast<int>(v);
}

double sanaQiymati(std::string_view matn, const SanaFormati& format) {
    if (auto kun = sananiOqish(matn, format)) return *kun;
    return sanaRaqami(2009, 1, 1);
}

int sonbilanSolishtir(std::string_view a, std::string_view b, int data) {
    return yunalish(solishtir(sonQiymati(a), sonQiymati(b)), data);
}

int sanabilanSolishtir(std::string_view a, std::string_view b, const SanaFormati& format, int data) {
    // One millisecond expressed in days, the unit of the date numbers.
    constexpr double millisekund = 1.0 / (24.0 * 60 * 60 * 1000);
    const double x = sanaQiymati(a, format), y = sanaQiymati(b, format);
    const int r = x < y - millisekund ? -1 : x > y + millisekund ? 1 : 0;
    return yunalish(r, data);
}

}  // namespace zenkora
