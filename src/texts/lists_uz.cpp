/*
 * Fills a ListsTexts with the Uzbek wording of the lists page, its five editors and the catalogue
 * of standard subjects. Arrays with one entry per list follow the tab order classes, subjects,
 * rooms, teachers, pupils. The Oldi and Keyin pairs wrap a name or a number placed between them.
 */
#include "texts/lists_texts.h"

namespace zenkora {

ListsTexts listsTextsUz() {
    ListsTexts t;
    // There are seven class columns with "№" first. Every list here has as many captions as its
    // Russian counterpart.
    t.sinflistUstunlari = {"№", "Sinflar", "Navbat", "O'quvchi soni", "Kunluk dars (min)", "Kunluk dars (max)",
                           "Nomer"};
    t.fanlistUstunlari = {"№", "Fan", "Murakkablik darajasi", "Ta'lim sohasi"};
    t.xonalistUstunlari = {"№", "Xona", "Joy soni", "Bino"};
    t.ustozlistUstunlari = {"№",           "Familiya I.Sh.",  "Lavozimi",    "Fan",      "Xona",
                            "Kelmaydi (toq)", "Kelmaydi (juft)", "Uslubiy kun", "Bo'sh joy"};
    t.uquvchilistUstunlari = {"№",     "Familiya ism sharif", "Sinf",           "Kim u",
                              "Tavsif", "Jinsi",               "Tug'ilgan sana", "Sekret"};

    // There are nine fields. Each field string in the catalogue below equals one of these, two
    // leading spaces included, for example "  Tabiiy bilimlar".
    t.taLimSoxalari = {"  Filologiya",  "  Matematika", "  Ijtimoiy bilimlar", "  Tabiiy bilimlar",   "  Ma'naviyat",
                       "  San'at",      "  Texnologiya", "  Sog'lomlashtirish", "  -"};
    t.malumotlar = {"Oliy", "To'ldirilmagam oliy", "O'rta", "-"};
    t.profillar = {"-", "Gumanitar-filiolog", "Gumanitar", "Tabiiy-matematik"};
    t.uquvchiJinslari = {"Erkak", "Ayol"};
    // Slot 0 is empty so letter numbers 1 to 15 index directly: 3 gives "V" and 15 gives "R".
    t.sinfHarflari = {"", "A", "B", "V", "G", "D", "E", "J", "Z", "K", "L", "M", "N", "O", "P", "R"};

    // The twenty-seven entries are added in this order. Each entry is a name, a short name, a
    // field and a difficulty, then one value per grade 1 to 9. "Maktab ixt. soat", with {1, 0, 0,
    // 0, 1, 1, 2, 1, 4}, has 4 for grade 9 and 0 for grades 2 to 4.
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
    // The substitution refusals follow the load refusals above: a leading space, then the reason,
    // then "o'chirish mumkin emas!".
    t.sinfZamenadaBor = " sinf o'rinbosarliklarda qatnashgani uchun uni o'chirish mumkin emas!";
    t.fanZamenadaBor = " fani o'rinbosarliklarda qatnashgani uchun uni o'chirish mumkin emas!";
    t.ustozZamenadaBor = " o'rinbosarliklarda qatnashgani uchun uni o'chirish mumkin emas!";

    t.olibTashlanmoqda = "Quyidagi darslar jadvaldan olib tashlanmoqda:";
    t.soatSinf = "- soat, ";
    t.sinfSinf = " sinf, ";
    // The odd-half pair is the same as the plain pair. The even-half pair drops the hyphen and
    // starts "soat" with a space.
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

    // Oldi ends with "katalogning " and Keyin starts with " ta", the Uzbek counting word. Whatever
    // sits between them therefore reads as a count, as in "katalogning 4 ta fani qo'shilmadi.".
    t.katalogSigmadiOldi = "Fanlar soni 60 taga yetdi: katalogning ";
    t.katalogSigmadiKeyin = " ta fani qo'shilmadi.";
    t.katalogSavol = "    Joriy fanlar ro'yxati saqlangan holda, yangi ro'yxat qo'shilmoqda. Maylimi?       ";
    t.taxrirTanlanmadi = "Taxrirlash uchun qator tanlanmadi!";
    t.uchirishTanlanmadi = "O'chirish uchun qator tanlanmadi!";
    t.uchirishSavol = " Ro'yxatdan o'chirilmoqda. Maylimi?";
    // %1 and %2 are filled in order: three rows left out of eight chosen read "va yana 3 ta
    // (hammasi 8 ta)".
    t.uchirishYana = "va yana %1 ta (hammasi %2 ta)";
    t.qolganlariSavol = "Qolgan belgilanganlar o'chirilsinmi?";
    t.yanaKiritasizmi = "    Ma'lumot qo'shildi. Yana kiritasizmi?       ";
    t.fanOyna = "Fan";
    t.fanQushish = "Fan qo'shish";
    t.fanXossalari = "Fan xossalari";
    t.fanNomiYorligi = "Fan(lar) nomi";
    t.fanQisqaYorligi = "Qisqacha nomlanishi: ";
    t.fanMurakkablikYorligi = "Murakkablik darajasi ";
    t.fanSoxaYorligi = "Ta'lim soxasi";
    t.fanNomiBush = "\"Fan(lar) nomi\" kiritilmadi. Saqlash mumkin emas!";
    // Oldi is only an opening quote and Keyin starts with the closing one, so a repeated subject
    // name appears in quotes before the warning.
    t.fanTakrorOldi = "\"";
    t.fanTakrorKeyin = "\" bu fan  takroran kiritilmoqda. Iltimos tekshiring.";
    // Both markers must stay. A name of "Tasviriy san'at" with a limit of 10 reads "\"Tasviriy
    // san'at\" nomi juda uzun: hujjatga 10 ta belgidan ortig'i yozilmaydi.".
    t.nomUzun = "\"%1\" nomi juda uzun: hujjatga %2 ta belgidan ortig'i yozilmaydi. Nomni qisqartiring.";
    t.fanlarTuldi = "Fanlar soni 60 taga yetdi. Endi saqlash mumkin emas!";
    t.fanRuyxatiIzohi = "Fanlar ro'yxatini qo'shish";
    t.ok = "Ok";
    t.chiqish = "Chiqish";
    t.oynaniYopish = "Oynani yopish";
    t.ustozTakrorOldi = "\"";
    t.ustozTakrorKeyin = "\" bu ustoz takroran kiritilmoqda. Iltimos tekshiring.";
    t.ustozlarTuldi = "Ustozlar soni 255 taga yetdi. Endi saqlash mumkin emas!";
    t.sinfTanlanmadi = "O'quvchi qo'shish uchun sinf tanlanmadi!";
    t.sinfQushish = "Sinf qo'shish";
    t.sinfUquvchiSoni = "O'quvchi soni:";
    t.yangiSinfTanlanmadi = " Yangi sinf tanlanmadi. Saqlash mumkin emas! ";
    t.sinfToldiOldi = " sinfdagi o'quvchilar soni belgilangan ";
    // The \n\r pair puts "Ortiqchasini saqlash mumkin emas!" on its own line.
    t.sinfToldiKeyin = " tadan ortib ketdi.\n\rOrtiqchasini saqlash mumkin emas!";
    t.uquvchiNomiBush = "\"Familiyasi, ismi, sharifi\" kiritilmadi. Saqlash mumkin emas!";
    t.uquvchiOyna = "O'quvchi";
    t.uquvchiQushish = "O'quvchi qo'shish";
    t.uquvchiXossalari = "O'quvchi xossalari";
    t.uquvchiSinfYorligi = "Sinf";
    t.uquvchiNomiYorligi = "Familiyasi, ismi, sharifi";
    t.uquvchiKimuYorligi = "Kim u";
    t.uquvchiJinsiYorligi = "Jinsi";
    t.uquvchiTavsifYorligi = "Tavsif";
    t.uquvchiSanaYorligi = "Tug'ilgan sana";
    t.uquvchiChiqish = "Chqish";
    t.uquvchiRuyxatiIzohi = "O'quvchilar ro'yxatini qo'shish";
    t.uquvchiSinfTanlanmadi = "O'quvchi qo'shish uchun sinf tanlanmadi!";
    t.bittaQatorTanlang = "Taxrirlash uchun faqat bitta qator tanlang!";
    // Every hint opens with two spaces and ends with its shortcut in parentheses: Insert to add,
    // Ctrl+F4 to change, Delete to remove, Ctrl+P to print.
    t.qushishIzohi = {"  Ro'yxatga yangi sinf qo'shish (Insert)", "  Ro'yxatga yangi fan qo'shish (Insert)",
                      "  Ro'yxatga yangi xona qo'shish (Insert)", "  Ro'yxatga yangi o'qituvchi qo'shish (Insert)",
                      "  Ro'yxatga yangi o'quvchi qo'shish (Insert)"};
    t.uzgartirishIzohi = {"  Sinf xossalarini o'zgartirish (Ctrl+F4)", "  Fan xossalarini o'zgartirish (Ctrl+F4)",
                          "  Xona xossalarini o'zgartirish (Ctrl+F4)", "  O'qituvchi xossalarini o'zgartirish (Ctrl+F4)",
                          "  O'quvchi xossalarini o'zgartirish (Ctrl+F4)"};
    t.uchirishIzohi = {"  Ro'yxatdan sinfni o'chirish (Delete)", "  Ro'yxatdan fanni o'chirish (Delete)",
                       "  Ro'yxatdan xonani o'chirish (Delete)", "  Ro'yxatdan o'qituvchini o'chirish (Delete)",
                       "  Ro'yxatdan o'quvchini o'chirish (Delete)"};
    // Unlike the Russian set, each print hint here is written out in full, one per tab in the same
    // order.
    t.chopetishIzohi = {"  Sinflar ro'yxatini faylda chop etish (Ctrl+P)", "  Fanlar ro'yxatini faylda chop etish (Ctrl+P)",
                        "  Xonalar ro'yxatini faylda chop etish (Ctrl+P)",
                        "  O'qituvchilar ro'yxatini faylda chop etish (Ctrl+P)",
                        "  O'quvchilar ro'yxatini faylda chop etish (Ctrl+P)"};
    // The F7 hint is about creating the subject list automatically, so it is a single string
    // rather than one per tab.
    t.yaratishIzohi = "  Fanlar ro'yxatini avtomatik ravishda yaratish (F7)";
    return t;
}

}  // namespace zenkora
