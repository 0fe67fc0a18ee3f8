#include "texts/load_texts.h"

namespace zenkora {

LoadTexts loadTextsUz() {
    LoadTexts t;
    return t;
}

}  // namespace zenkora
