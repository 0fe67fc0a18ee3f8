#pragma once
#include <string>
#include <vector>

namespace zenkora {

struct SubstitutionsTexts {
    // Column captions of the substitution list.
    std::vector<std::string> zamenlistUstunlari;
};

SubstitutionsTexts substitutionsTextsUz();
SubstitutionsTexts substitutionsTextsRu();

}  // namespace zenkora
