/*
 * Supplies the Russian edition's editing texts as a default-built EditingTexts.
 */
#include "texts/editing_texts.h"

namespace zenkora {

EditingTexts editingTextsRu() {
    EditingTexts t;
    return t;
}

}  // namespace zenkora
