#pragma once
// The order of a list's text column: the texts as the document stores them (code page
// 1251), byte by byte, the Latin letters without regard to case and every other byte by
// its code, a proper prefix first.
#include <string_view>

namespace zenkora {

// Negative, 0 or positive as `a` sorts before, with or after `b`.
int matnlarniSolishtir(std::string_view a, std::string_view b);

}  // namespace zenkora
