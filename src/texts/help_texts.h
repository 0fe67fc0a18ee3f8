#pragma once
// Texts of the help key (F1). Kept apart from the text sets every window includes: only the
// help command reads them.
#include <string>

#include "texts/texts.h"

namespace zenkora {

struct HelpTexts {
    std::string ochilmadi;  // the help page is there but no browser started: + its full path
};

const HelpTexts& helpTexts(Edition edition);

}  // namespace zenkora
