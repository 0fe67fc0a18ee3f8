/*
 * Builds the Uzbek messages for a preferences file that cannot be read: %1 takes the file, %2 the
 * line and %3 the reason.
 */
#include "texts/preferences_file_texts.h"

namespace zenkora {

PreferencesFileTexts preferencesFileTextsUz() {
    PreferencesFileTexts t;
    t.parametrlarXatosi = "%1 faylining %2-qatorida xato: %3";
    t.parametrSonEmas = "butun son bo'lishi kerak";
    t.parametrlarTugadi = "fayl kutilganidan oldin tugadi (16 qator bo'lishi kerak)";
    return t;
}

}  // namespace zenkora
