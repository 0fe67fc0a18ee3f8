/*
 * Orders list texts by converting both to code page 1251 and comparing byte by byte, with only A–Z
 * folded to lower case. When one text is a prefix of the other, the shorter sorts first: "ab"
 * before "abc".
 */
#include "engine/lists/list_order.h"

#include <string>

#include "engine/document/cp1251.h"

namespace zenkora {

namespace {
unsigned char kichik(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }
}  // namespace

int matnlarniSolishtir(std::string_view a, std::string_view b) {
    const std::string x = utf8ToCp1251(a), y = utf8ToCp1251(b);
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int d = kichik(static_cast<unsigned char>(x[i])) - kichik(static_cast<unsigned char>(y[i]));
        if (d != 0) return d;
    }
    return static_cast<int>(x.size() > y.size()) - static_cast<int>(x.size() < y.size());
}

}  // namespace zenkora
