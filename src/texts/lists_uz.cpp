#include "texts/lists_texts.h"

namespace zenkora {

ListsTexts listsTextsUz() {
    ListsTexts t;
    t.sinflistUstunlari = {"№", "Sinflar", "Navbat", "O'quvchi soni", "Kunluk dars (min)", "Kunluk dars (max)",
                           "Nomer"};
    t.fanlistUstunlari = {"№", "Fan", "Murakkablik darajasi", "Ta'lim sohasi"};
    t.xonalistUstunlari = {"№", "Xona", "Joy soni", "Bino"};
    t.ustozlistUstunlari = {"№",           "Familiya I.Sh.",  "Lavozimi",    "Fan",      "Xona",
                            "Kelmaydi (toq)", "Kelmaydi (juft)", "Uslubiy kun", "Bo'sh joy"};
    t.uquvchilistUstunlari = {"№",     "Familiya ism sharif", "Sinf",           "Kim u",
                              "Tavsif", "Jinsi",               "Tug'ilgan sana", "Sekret"};
    return t;
}

}  // namespace zenkora
