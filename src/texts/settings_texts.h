#pragma once
#include <string>

namespace zenkora {

struct SettingsTexts {
};

SettingsTexts settingsTextsUz();
SettingsTexts settingsTextsRu();

}  // namespace zenkora
