#include "texts/settings_texts.h"

namespace zenkora {

SettingsTexts settingsTextsRu() {
    SettingsTexts t;
    return t;
}

}  // namespace zenkora
