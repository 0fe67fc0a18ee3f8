#include "texts/substitutions_texts.h"

namespace zenkora {

SubstitutionsTexts substitutionsTextsUz() {
    SubstitutionsTexts t;
    return t;
}

}  // namespace zenkora
