#include "texts/load_texts.h"

namespace zenkora {

LoadTexts loadTextsUz() {
    LoadTexts t;
    t.syukUstunlari = {"№",   "Sinf",      "Soat", "Juftligi", "+",      "#",     "Fan",
                       "Ustoz", "Xona", "Taqiq fan", "Dars", "D",        "Sekret", "nomerr"};
    return t;
}

}  // namespace zenkora
