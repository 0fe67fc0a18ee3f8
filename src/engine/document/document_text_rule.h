#pragma once
// The one rule for every text the user types or pastes into the school: the document
// stores code page 1251, so what it cannot hold must not get in, or it would be shown
// until the document is reopened and then come back as "?".
#include <string>
#include <string_view>

namespace zenkora {

struct HujjatMatni {
    std::string matn;        // the text the document can hold
    std::string radEtilgan;  // the first character left out (UTF-8), empty when none was
};

// The Uzbek apostrophe forms (U+02BB, U+02BC, U+2018, U+2019) become the plain ' that the
// program's own texts use; line breaks and other control characters become spaces, as
// the document would write them; every other character that code page 1251 cannot hold
// (Uzbek Cyrillic letters such as Қ, emoji, CJK, malformed UTF-8) is left out.
HujjatMatni hujjatMatniga(std::string_view utf8);

}  // namespace zenkora
