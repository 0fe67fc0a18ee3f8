#include "texts/grid_texts.h"

namespace zenkora {

GridTexts gridTextsUz() {
    GridTexts t;
    return t;
}

}  // namespace zenkora
