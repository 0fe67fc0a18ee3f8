#include "texts/editing_texts.h"

namespace zenkora {

EditingTexts editingTextsUz() {
    EditingTexts t;
    return t;
}

}  // namespace zenkora
