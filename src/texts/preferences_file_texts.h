#pragma once
#include <string>

#include "texts/texts.h"

namespace zenkora {

// What the program says of a damaged interface-preferences file, line by line as the
// document errors do.
struct PreferencesFileTexts {
    std::string parametrlarXatosi;  // %1 the file, %2 the line, %3 what is wrong there
    std::string parametrSonEmas;    // the line does not hold a whole number
    std::string parametrlarTugadi;  // the file ends before its sixteenth line
};

PreferencesFileTexts preferencesFileTextsUz();
PreferencesFileTexts preferencesFileTextsRu();

inline const PreferencesFileTexts& preferencesFileTexts(Edition edition) {
    static const PreferencesFileTexts uz = preferencesFileTextsUz();
    static const PreferencesFileTexts ru = preferencesFileTextsRu();
    return edition == Edition::ru ? ru : uz;
}

}  // namespace zenkora
