/*
 * Converts text between UTF-8 and the single-byte Windows-1251 code page. Bytes below 0x80 stay
 * the same, 0xC0..0xFF form one contiguous letter range, and 0x80..0xBF go through the table.
 * Encoding reverses these mappings. A character with no byte becomes '?', and cp1251daYoziladi
 * reports whether a text would encode without that loss. ASCII-only text passes through unchanged
 * in both directions.
 */
#include "engine/document/cp1251.h"

#include <array>
#include <cstdint>

#include "engine/school/utf8.h"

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
    // For example, 0xC1 gives 0x0410 + 1 = 0x0411.
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return upper[b - 0x80];
}

// The byte of a code point, or -1 when the code page has none.
int encodeChar(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    // This is the reverse of the letter range, so 0x0411 gives 0xC1.
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
    // A linear search over the 64 table entries, where the first match wins.
    for (std::size_t i = 0; i < upper.size(); ++i)
        if (upper[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Every code point decodeByte yields is below 0x10000, so three bytes at most are needed. For
// example, 0x0411 becomes 0xD0 0x91.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

namespace {
bool ascii(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string utf8ToCp1251(std::string_view utf8) {
    // Most texts of a school are plain ASCII, the same bytes in both encodings.
    if (ascii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // utf8Belgi moves i past one character. A negative result marks a bad sequence, which is
        // written as '?'.
        const long c = utf8Belgi(utf8, i);
        const int b = c < 0 ? -1 : encodeChar(static_cast<char32_t>(c));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view bytes) {
    if (ascii(bytes)) return std::string(bytes);
    std::string out;
    // Doubling fits two-byte letters exactly, and longer output simply grows the string.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) appendUtf8(out, decodeByte(static_cast<unsigned char>(ch)));
    return out;
}

// There is no ASCII shortcut here. Any bad sequence or unmappable character gives false, and an
// empty text gives true.
bool cp1251daYoziladi(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = utf8Belgi(utf8, i);
        if (c < 0 || encodeChar(static_cast<char32_t>(c)) < 0) return false;
    }
    return true;
}

}  // namespace zenkora
