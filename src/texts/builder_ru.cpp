#include "texts/builder_texts.h"

namespace zenkora {

BuilderTexts builderTextsRu() {
    BuilderTexts t;
    return t;
}

}  // namespace zenkora
