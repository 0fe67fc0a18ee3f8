#include "texts/lists_texts.h"

namespace zenkora {

ListsTexts listsTextsUz() {
    ListsTexts t;
    return t;
}

}  // namespace zenkora
