#pragma once
#include <string>
#include <vector>

namespace zenkora {

struct ListsTexts {
    // Column captions of the lists page's five lists, column 0 ("№") first.
    std::vector<std::string> sinflistUstunlari, fanlistUstunlari, xonalistUstunlari, ustozlistUstunlari,
        uquvchilistUstunlari;
};

ListsTexts listsTextsUz();
ListsTexts listsTextsRu();

}  // namespace zenkora
