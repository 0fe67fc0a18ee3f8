#pragma once
// Texts inside the program are UTF-8; a fixed-capacity field keeps at most
// N characters (not bytes), as the document's code page stores one byte per character.
#include <cstddef>
#include <string>
#include <string_view>

namespace zenkora {

// Number of characters (UTF-8 code points) in s.
std::size_t charCount(std::string_view s);

// The first n characters of s.
std::string fitText(std::string_view s, std::size_t n);

}  // namespace zenkora
