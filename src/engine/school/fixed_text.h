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

// The capacity of a field that holds `stored` now. A document made elsewhere may hold a
// longer text than the field takes: that record keeps room for its own length, so writing
// back what was read, or an edit no longer than it, loses nothing.
std::size_t keptCapacity(std::size_t capacity, std::string_view stored);

// `text` cut to that capacity.
std::string keptText(std::string_view text, std::size_t capacity, std::string_view stored);

}  // namespace zenkora
