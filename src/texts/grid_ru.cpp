#include "texts/grid_texts.h"

namespace zenkora {

GridTexts gridTextsRu() {
    GridTexts t;
    return t;
}

}  // namespace zenkora
