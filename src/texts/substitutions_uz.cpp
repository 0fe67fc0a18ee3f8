#include "texts/substitutions_texts.h"

namespace zenkora {

SubstitutionsTexts substitutionsTextsUz() {
    SubstitutionsTexts t;
    t.zamenlistUstunlari = {"№",    "Sana", "Xafta", "Kun", "Dars", "Sinf", "Bor edi (ustoz, fan, xona)",
                            "O'zgardi (ustoz, fan, xona)", "sekret"};
    return t;
}

}  // namespace zenkora
