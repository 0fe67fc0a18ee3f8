#include "texts/shell_texts.h"

namespace zenkora {

ShellTexts shellTextsRu() {
    ShellTexts t;
    t.dasturNomi = "Зенкора расписание уроков";
    t.yangiHujjatNomi = "Расписание1";
    t.sarlavhaQushimchasi = " - Зенкора расписание уроков";
    return t;
}

}  // namespace zenkora
