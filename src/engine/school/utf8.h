#pragma once
// Reading UTF-8 text one character at a time, for the code-page conversion and the name
// comparison alike.
#include <cstddef>
#include <string_view>

namespace zenkora {

// Decodes one UTF-8 character at `i` and advances past it. Malformed input (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF)
// gives -1 and advances one byte.
long utf8Belgi(std::string_view s, std::size_t& i);

}  // namespace zenkora
