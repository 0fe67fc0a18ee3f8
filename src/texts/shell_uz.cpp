#include "texts/shell_texts.h"

namespace zenkora {

ShellTexts shellTextsUz() {
    ShellTexts t;
    t.dasturNomi = "Zenkora dars jadvali";
    t.yangiHujjatNomi = "Dars jadvali1";
    t.sarlavhaQushimchasi = " - Zenkora Dars jadvali";
    return t;
}

}  // namespace zenkora
