#pragma once
#include <string>

namespace zenkora {

struct BuilderTexts {
};

BuilderTexts builderTextsUz();
BuilderTexts builderTextsRu();

}  // namespace zenkora
