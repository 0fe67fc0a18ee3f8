#include "engine/shell/name_compare.h"

#include <cstdint>

namespace zenkora {

namespace {

// The next character of a UTF-8 text. A byte that does not begin a well-formed
// sequence stands for itself (kept apart from every real character), so damaged text
// still compares byte by byte instead of failing.
char32_t keyingiBelgi(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    const int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (n > 0) {
        char32_t cp = c & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n && ok; ++k) {
            if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b(i + k) & 0x3F);
        }
        if (ok) {
            i += n + 1;
            return cp;
        }
    }
    ++i;
    return n == 0 ? char32_t{c} : char32_t{0x110000u + c};  // outside Unicode: an undecodable byte
}

// Upper case of the Latin letters and of the 32 basic Cyrillic letters а..я. The other
// Cyrillic letters of the code page (ё, ў, і …) keep their case, as the program always
// compared them, so names that stored documents hold as distinct stay distinct.
char32_t bosh(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я
    return c;
}

}  // namespace

bool matnbirxil(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (bosh(keyingiBelgi(a, i)) != bosh(keyingiBelgi(b, j))) return false;
    return i == a.size() && j == b.size();
}

}  // namespace zenkora
