#pragma once
// Pieces of report HTML: a data text made safe to stand in a cell, and a colour as the
// report writes it.
#include <cstdint>
#include <string>
#include <string_view>

namespace zenkora {

// A text from the school (a name, a cell of a shown list) written into the HTML: the five
// characters that HTML reads as markup become entities, so a name holding "&" or "<" shows
// as typed and cannot open a tag or run a script.
std::string html(std::string_view matn);

// A colour value as the colour dialog keeps it: red in the lowest byte, blue in the third.
using Rang = uint32_t;
inline constexpr Rang rgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<Rang>(r) | (static_cast<Rang>(g) << 8) | (static_cast<Rang>(b) << 16);
}

// "#rrggbb" in lower-case hexadecimal, red first, between double quotes: the value of a
// BGCOLOR attribute.
std::string rangkodi(Rang rang);
// The same without the quotes, for a style sheet, where a quoted colour is not a colour.
std::string rangCss(Rang rang);

}  // namespace zenkora
