#include "engine/school/name_compare.h"

#include <cstdint>

#include "engine/school/utf8.h"

namespace zenkora {

namespace {

// The next character; a byte that does not begin a well-formed sequence stands for
// itself, kept apart from every real character, so damaged text still compares byte by byte.
char32_t keyingiBelgi(std::string_view s, std::size_t& i) {
    const long c = utf8Belgi(s, i);
    return c >= 0 ? static_cast<char32_t>(c) : char32_t{0x110000u + static_cast<unsigned char>(s[i - 1])};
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
