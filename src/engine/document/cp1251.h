#pragma once
// The timetable document is stored in code page 1251 (Cyrillic Windows); texts inside
// the program are UTF-8. These two conversions are the only crossing between them.
#include <string>
#include <string_view>

namespace zenkora {

// UTF-8 to code page 1251, one byte per character. A character the code page cannot
// hold, and every malformed UTF-8 sequence, becomes "?" so the file stays well formed.
std::string utf8ToCp1251(std::string_view utf8);

// Code page 1251 to UTF-8. Every byte has a character (the one unassigned byte 0x98
// becomes U+0098), so decoding then encoding gives back the same bytes.
std::string cp1251ToUtf8(std::string_view bytes);

// True when every character of the UTF-8 text has a byte in code page 1251; the
// windows use it to refuse a character where it is typed.
bool cp1251daYoziladi(std::string_view utf8);

}  // namespace zenkora
