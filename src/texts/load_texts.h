#pragma once
#include <string>

namespace zenkora {

struct LoadTexts {
};

LoadTexts loadTextsUz();
LoadTexts loadTextsRu();

}  // namespace zenkora
