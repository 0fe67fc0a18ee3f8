#include "texts/builder_texts.h"

namespace zenkora {

BuilderTexts builderTextsUz() {
    BuilderTexts t;
    return t;
}

}  // namespace zenkora
