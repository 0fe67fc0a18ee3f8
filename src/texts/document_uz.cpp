#include "texts/document_texts.h"

namespace zenkora {

DocumentTexts documentTextsUz() {
    DocumentTexts t;
    return t;
}

}  // namespace zenkora
