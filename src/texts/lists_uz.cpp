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

    t.taLimSoxalari = {"  Filologiya",  "  Matematika", "  Ijtimoiy bilimlar", "  Tabiiy bilimlar",   "  Ma'naviyat",
                       "  San'at",      "  Texnologiya", "  Sog'lomlashtirish", "  -"};
    t.malumotlar = {"Oliy", "To'ldirilmagam oliy", "O'rta", "-"};
    t.profillar = {"-", "Gumanitar-filiolog", "Gumanitar", "Tabiiy-matematik"};
    t.sinfHarflari = {"", "A", "B", "V", "G", "D", "E", "J", "Z", "K", "L", "M", "N", "O", "P", "R"};

    t.katalog = {
        {"Ona tili", "Ona t", "  Filologiya", 7, {16, 16, 20, 20, 10, 8, 6, 6, 6}},
        {"Adabiyot", "Adab.", "  Filologiya", 7, {0, 0, 0, 0, 8, 6, 4, 4, 4}},
        {"Chet tili", "Chet.", "  Filologiya", 10, {0, 0, 0, 0, 6, 6, 6, 6, 6}},
        {"Rus tili", "Rus t", "  Filologiya", 7, {0, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"Tarix", "Tarix", "  Ijtimoiy bilimlar", 8, {0, 0, 0, 0, 4, 4, 2, 2, 2}},
        {"O'zbekiston tarixi", "Uzb t", "  Ijtimoiy bilimlar", 8, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
        {"Milliy ist. g'oya.", "Mil.i", "  Ijtimoiy bilimlar", 2, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Huquq", "Huquq", "  Ijtimoiy bilimlar", 10, {0, 0, 0, 0, 0, 0, 0, 2, 2}},
        {"Iqtisod", "Iqtis", "  Ijtimoiy bilimlar", 10, {0, 0, 0, 0, 0, 0, 0, 2, 2}},
        {"Matematika", "Matem", "  Matematika", 11, {10, 10, 10, 10, 10, 10, 0, 0, 0}},
        {"Algebra", "Algeb", "  Matematika", 11, {0, 0, 0, 0, 0, 0, 6, 6, 6}},
        {"Geometriya", "Geom.", "  Matematika", 11, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
        {"Informatika", "Infor", "  Matematika", 11, {0, 0, 0, 0, 0, 0, 0, 2, 4}},
        {"Fizika", "Fizik", "  Tabiiy bilimlar", 9, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
        {"Kimyo", "Kimyo", "  Tabiiy bilimlar", 10, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
        {"Biologiya", "Biol.", "  Tabiiy bilimlar", 10, {0, 0, 0, 0, 2, 4, 4, 4, 4}},
        {"Tabiat", "Tab.t", "  Tabiiy bilimlar", 7, {2, 2, 2, 2, 2, 0, 0, 0, 0}},
        {"Geografiya", "Geog.", "  Tabiiy bilimlar", 6, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
        {"Odobnoma", "Odob.", "  Ma'naviyat", 3, {2, 2, 2, 2, 0, 0, 0, 0, 0}},
        {"Vatan tuyg'usi", "Vat.t", "  Ma'naviyat", 4, {0, 0, 0, 0, 2, 2, 0, 0, 0}},
        {"Ma'naviyat", "Ma'n.", "  Ma'naviyat", 2, {0, 0, 0, 0, 0, 0, 2, 2, 2}},
        {"Musiqa", "Musiq", "  San'at", 2, {2, 2, 2, 2, 2, 2, 2, 0, 0}},
        {"Tasviriy san'at", "Tasv.", "  San'at", 5, {2, 2, 2, 2, 2, 2, 2, 0, 0}},
        {"Chizmachilik", "Chiz.", "  Texnologiya", 6, {0, 0, 0, 0, 0, 0, 0, 2, 2}},
        {"Mexnat", "Mex.", "  Texnologiya", 2, {2, 2, 2, 2, 4, 4, 4, 2, 2}},
        {"Jismoniy tarbiya", "Jis.t", "  Sog'lomlashtirish", 5, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"Maktab ixt. soat", "Mak.i", "  Ijtimoiy bilimlar", 6, {1, 0, 0, 0, 1, 1, 2, 1, 4}},
    };

    t.sinfdaYuklamaBor = " sinfda yuklamalar mavjudligi uchun uni o'chirish mumkin emas!";
    t.fanYuklamadaBor = " fani qatnashgan yuklamalar mavjudligi uchun uni o'chirish mumkin emas!";
    t.ustozdaYuklamaBor = " da yuklamalar mavjudligi uchun uni o'chirish mumkin emas!";
    t.sinfZamenadaBor = " sinf o'rinbosarliklarda qatnashgani uchun uni o'chirish mumkin emas!";
    t.fanZamenadaBor = " fani o'rinbosarliklarda qatnashgani uchun uni o'chirish mumkin emas!";
    t.ustozZamenadaBor = " o'rinbosarliklarda qatnashgani uchun uni o'chirish mumkin emas!";

    t.olibTashlanmoqda = "Quyidagi darslar jadvaldan olib tashlanmoqda:";
    t.soatSinf = "- soat, ";
    t.sinfSinf = " sinf, ";
    t.soatSinfToqYopiq = "- soat, ";
    t.sinfSinfToqYopiq = " sinf, ";
    t.soatSinfJuftYopiq = " soat, ";
    t.sinfSinfJuftYopiq = " sinf, ";
    t.xonalarSarlavha1 = "Quyidagi darslarga biriktirilgan xonalarning joylari soni kamligi uchun";
    t.xonalarSarlavha2 = "yuklamalardan xonalar olib tashlanmoqda:";
    t.xonaQatoriSinf = " sinf, ";
    t.ustozSoat = "- soat: ";
    t.ustozIkkalaSoat = " soat: ";
    t.ustozSinf = " -sinf, ";

    t.katalogSigmadiOldi = "Fanlar soni 60 taga yetdi: katalogning ";
    t.katalogSigmadiKeyin = " ta fani qo'shilmadi.";
    return t;
}

}  // namespace zenkora
