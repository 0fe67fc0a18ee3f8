#pragma once
#include <string>
#include <vector>

namespace zenkora {

struct LoadTexts {
    // Column captions of the loads page's lesson list.
    std::vector<std::string> syukUstunlari;
};

LoadTexts loadTextsUz();
LoadTexts loadTextsRu();

}  // namespace zenkora
