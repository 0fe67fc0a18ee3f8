#pragma once
#include <string>

namespace zenkora {

struct DocumentTexts {
};

DocumentTexts documentTextsUz();
DocumentTexts documentTextsRu();

}  // namespace zenkora
