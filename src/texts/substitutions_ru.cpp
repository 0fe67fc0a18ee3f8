#include "texts/substitutions_texts.h"

namespace zenkora {

SubstitutionsTexts substitutionsTextsRu() {
    SubstitutionsTexts t;
    return t;
}

}  // namespace zenkora
