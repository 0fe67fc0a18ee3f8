#pragma once
// Names are compared without regard to letter case, so that "matematika" and
// "Matematika" (or "иванов" and "ИВАНОВ") count as the same subject, room or teacher.
#include <string_view>

namespace zenkora {

// True when the two UTF-8 texts have the same number of characters and agree letter
// by letter once the Latin letters a-z and every Cyrillic letter of code page 1251
// (а-я, ё, ў, і, ї, є, ґ and the others) are taken in upper case. Digits, signs and
// all other characters must be equal as they are.
bool matnbirxil(std::string_view a, std::string_view b);

}  // namespace zenkora
