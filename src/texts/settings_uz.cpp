#include "texts/settings_texts.h"

namespace zenkora {

SettingsTexts settingsTextsUz() {
    SettingsTexts t;
    return t;
}

}  // namespace zenkora
