#include "texts/load_texts.h"

namespace zenkora {

LoadTexts loadTextsRu() {
    LoadTexts t;
    return t;
}

}  // namespace zenkora
