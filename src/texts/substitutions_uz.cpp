/*
 * Builds the Uzbek substitution texts in one SubstitutionsTexts returned by value. It covers the
 * list columns and week halves, the editor's labels, filters and note, the help window of the add
 * command, and the page's warnings and questions. It also sets the refusals of storing, the
 * date-mismatch question with its two answers, and the popup-menu item that opens the editor.
 */
#include "texts/substitutions_texts.h"

namespace zenkora {

SubstitutionsTexts substitutionsTextsUz() {
    SubstitutionsTexts t;
    // Nine captions, one per list column. The last entry is the same in both editions.
    t.zamenlistUstunlari = {"№",    "Sana", "Xafta", "Kun", "Dars", "Sinf", "Bor edi (ustoz, fan, xona)",
                            "O'zgardi (ustoz, fan, xona)", "sekret"};
    t.toq = "Toq";
    t.juft = "Juft";

    t.sarlavha = "...o'rniga dars qo'yish";
    t.uzgartirishSarlavha = "O'rniga qo'yishni o'zgartirish";
    t.kunYorligi = "Kun:";
    t.darsYorligi = "Dars: ";
    t.borEdi = "Bor edi:";
    t.ustozYorligi = "Ustoz: ";
    t.fanYorligi = "Fan: ";
    t.xonaYorligi = "Xona: ";
    t.uzgardi = "O'zgardi:";
    t.sanaYorligi = "Sana: ";
    t.xaftaYorligi = "Xafta: ";
    t.filtrSarlavha = "Alamshtiriladigan ustozlarning ro'yxatini ko'rsatish";
    // The seven filters fill the array in the order the header gives. Inserting one would shift
    // every filter after it.
    t.filtrlar = {"Shu vaqtda darchaga ega bo'lgan, band bo'lmagan ustozlar",
                  "Yondosh vaqtda darsi bor bo'lgan, band bo'lmagan ustozlar",
                  "Shu sinfga dars o'tadigan, band bo'lmagan ustozlar",
                  "Shu kuni darsi bor bo'lgan, band bo'lmagan ustozlar",
                  "Bo'linadigan sinflar xolatida, boshqa guruxcha bilan band ustozlar",
                  "Uslubiy kundagi ustozlar ",
                  "Barcha band bo'lmagan ustozlar "};
    // Each element is one line of the note. The sentence is split mid-way, so the two lines must
    // be shown together in order.
    t.izoh = {"O'rniga qo'yishlar ro'yxati <Almashtirishlar> bo'limining <Ustozlar> bandida xosil ", "bo'ladi."};
    t.ok = "Ok";
    t.bekorQilish = "Bekor qilish";
    t.oynaniYopish = "Oynani yopish";

    t.yordamSarlavha = "O'rniga qo'yish qo'shish";
    // Four elements, one per line of the help window, with the sentence running on across them.
    t.yordamMatni = {"O'rniga qo'yish qo'shish uchun, <Dars jadvali> saxifasidagi ",
                     "<Sinflar> yoki <Ustozlar> bo'limiga o'ting. So'ngra kerakli darsni ",
                     "tanlang va sichqonchaning o'ng tugmasini bosing. Hosil bo'lgan ",
                     "konteksli menyudan <O'rniga qo'yish> buyrug'ini tanlang."};

    t.varaq = "Ustozlar";
    t.taxrirQatorYuq = "Taxrirlash uchun qator tanlanmadi!";
    t.uchirishQatorYuq = "O'chirish uchun qator tanlanmadi!";
    t.uchirishSavoliBir = "   Belgilangan almashtirish ro'yxatdan o'chirilmoqda.  Maylimi?     ";
    t.uchirishSavoliKup = "   Belgilangan alamshtirishlar ro'yxatdan o'chirilmoqda.  Maylimi?     ";

    // The adjacent literals join into one string. The 255 in the text matches the limit the header
    // states.
    t.ruyxatTuliq = "O'rniga qo'yishlar ro'yxati to'lgan: 255 tadan ortiq yozib bo'lmaydi. "
                    "Yangisini qo'shish uchun keraksizlarini o'chiring.";
    t.darsYuq = "Bu dars jadvalda topilmadi. O'rniga qo'yish yozilmadi.";
    t.yozuvYuq = "Taxrirlanayotgan o'rniga qo'yish ro'yxatda topilmadi. Hech narsa o'zgarmadi.";
    // %1 takes the date with its weekday and %2 the lesson's day. The "\n\r" break puts the
    // question on its own line.
    t.sanaKunigaMosEmas = "Sana %1, darsning kuni esa %2.\n\r"
                          "Sanani tuzatasizmi yoki o'rniga qo'yish shu sana bilan yozilsinmi?";
    t.tuzatish = "Tuzatish";
    t.yozish = "Yozish";

    t.urnigaQuyish = "O'rniga qo'yish";
    return t;
}

}  // namespace zenkora
