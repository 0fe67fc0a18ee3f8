#pragma once
#include <string>

namespace zenkora {

struct GridTexts {
};

GridTexts gridTextsUz();
GridTexts gridTextsRu();

}  // namespace zenkora
