#include "texts/document_texts.h"

namespace zenkora {

DocumentTexts documentTextsRu() {
    DocumentTexts t;
    return t;
}

}  // namespace zenkora
