#include "texts/lists_texts.h"

namespace zenkora {

ListsTexts listsTextsRu() {
    ListsTexts t;
    return t;
}

}  // namespace zenkora
