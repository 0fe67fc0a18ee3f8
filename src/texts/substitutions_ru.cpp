/*
 * Builds the Russian substitution texts, giving the list's nine column captions in the same order
 * as the Uzbek set.
 */
#include "texts/substitutions_texts.h"

namespace zenkora {

SubstitutionsTexts substitutionsTextsRu() {
    SubstitutionsTexts t;
    t.zamenlistUstunlari = {"№",     "Дата",  "Недель", "День", "Урок", "Класс", "Было (учитель, предмет, кабинет)",
                            "Стало (учитель, предмет, кабинет)", "sekret"};
    return t;
}

}  // namespace zenkora
