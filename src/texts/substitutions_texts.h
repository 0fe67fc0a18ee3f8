#pragma once
#include <string>

namespace zenkora {

struct SubstitutionsTexts {
};

SubstitutionsTexts substitutionsTextsUz();
SubstitutionsTexts substitutionsTextsRu();

}  // namespace zenkora
