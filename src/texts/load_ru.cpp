#include "texts/load_texts.h"

namespace zenkora {

LoadTexts loadTextsRu() {
    LoadTexts t;
    t.syukUstunlari = {"№",       "Класс",   "Часы",             "Пары", "+", "#",      "Предмет",
                       "Учитель", "Кабинет", "Запретная предмет", "Урок", "D", "Sekret", "nomerr"};
    return t;
}

}  // namespace zenkora
