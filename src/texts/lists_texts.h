#pragma once
#include <string>

namespace zenkora {

struct ListsTexts {
};

ListsTexts listsTextsUz();
ListsTexts listsTextsRu();

}  // namespace zenkora
