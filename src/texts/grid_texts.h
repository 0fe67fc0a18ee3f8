#pragma once
#include <string>

namespace zenkora {

// Texts of the week grids and placement rules.
struct GridTexts {
};

GridTexts gridTextsUz();
GridTexts gridTextsRu();

}  // namespace zenkora
