/*
 * Converts between UTF-8 and code page 1251 through Unicode code points. decodeByte and appendUtf8
 * take each byte to UTF-8, while nextChar and encodeChar take each UTF-8 character back to a byte.
 * The 64-entry table covers bytes 0x80..0xBF in both directions; bytes below 0x80 and from 0xC0 up
 * are computed. A character that is malformed or has no byte becomes '?' in utf8ToCp1251 and makes
 * cp1251daYoziladi return false.
 */
#include "engine/shell/cp1251.h"

#include <array>
#include <cstdint>

namespace zenkora {

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are the 64 letters U+0410..U+044F in order.
constexpr std::array<char32_t, 64> upper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (0x98 unassigned)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char32_t decodeByte(unsigned char b) {
    if (b < 0x80) return b;
    // For example, 0xDF gives 0x0410 + 0x1F = U+042F.
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return upper[b - 0x80];
}

// The byte of a code point, or -1 when the code page has none.
int encodeChar(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
    // A linear search of the 64 entries; the entry kept for 0x98 maps U+0098 back to byte 0x98.
    for (std::size_t i = 0; i < upper.size(); ++i)
        if (upper[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, because decodeByte never yields a code point above U+2122.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `i` and advances past it. Malformed input (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF)
// gives -1 and advances one byte.
long nextChar(std::string_view s, std::size_t& i) {
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t c = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; min = 0x10000; }
    else { ++i; return -1; }
    if (i + len > s.size()) { ++i; return -1; }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return -1; }
        // For the bytes D0 AF, c starts as 0x10 from the lead byte and becomes 0x10 << 6 | 0x2F =
        // 0x42F.
        c = (c << 6) | (b & 0x3F);
    }
    // min rejects overlong forms: C0 80 would decode to 0, which is below the two-byte minimum of
    // 0x80.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return -1; }
    i += len;
    return static_cast<long>(c);
}

}  // namespace

std::string utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = nextChar(utf8, i);
        // Both -1 results become '?', so malformed input gives one '?' per bad byte.
        const int b = c < 0 ? -1 : encodeChar(static_cast<char32_t>(c));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) appendUtf8(out, decodeByte(static_cast<unsigned char>(ch)));
    return out;
}

bool cp1251daYoziladi(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = nextChar(utf8, i);
        if (c < 0 || encodeChar(static_cast<char32_t>(c)) < 0) return false;
    }
    return true;
}

}  // namespace zenkora
