#pragma once
#include <string>

namespace zenkora {

struct EditingTexts {
};

EditingTexts editingTextsUz();
EditingTexts editingTextsRu();

}  // namespace zenkora
