/*
 * Builds the Uzbek edition of the loads page's frame texts by setting every field of a fresh
 * LoadPageTexts and returning it by value. loadPageTextsRu fills the same fields, and an entry at
 * a given index must mean the same thing in both editions, because the page picks entries by view.
 */
#include "texts/load_page_texts.h"

namespace zenkora {

LoadPageTexts loadPageTextsUz() {
    LoadPageTexts t;
    t.rejaRaqam = " №";
    t.rejaSoxa = " Ta'lim soxasi";
    t.rejaFan = " Fan nomi";
    t.rejaJami = " Jami:";

    t.maslahat4 = "Ro'yxatga yangi dars qo'shish (Insert)";
    t.maslahat5 = "Dars xossalarini o'zgartirish (Ctrl+F4)";
    t.maslahat7 = "Ma'lumotlarni nusxalash (F5)";
    t.maslahat8 = "Tekshirish";
    t.maslahat44 = "Darsni boshqa ustozga o'tkazish";
    t.maslahat10 = "Chop etish (Ctrl+P)";
    t.maslahat6 = {"O'quv rejani tozalash", "Tanlangan dars(lar)ni o'chirish"};
    t.maslahat13 = {"O'quv rejani avtomatik yaratish.", "Darslar ro'yxatini avtomatik yaratish."};

    // The same hint is repeated in all three entries, so the status bar shows it whichever view is
    // active.
    t.izoh4 = {"  Yangi dars qo'shish (Insert)", "  Yangi dars qo'shish (Insert)", "  Yangi dars qo'shish (Insert)"};
    t.izoh5 = {"  Dars xossalarini o'zgartirish (Ctrl+F4)", "  Dars xossalarini o'zgartirish (Ctrl+F4)",
               "  Dars xossalarini o'zgartirish (Ctrl+F4)"};
    t.izoh6 = {"  O'quv rejani tozalash", "  Ro'yxatdan darsni o'chirish (Delete)", "  Ro'yxatdan darsni o'chirish (Delete)"};
    t.izoh7 = {"  Sinf soatlarini nusxalash (F5)", "  Sinf darslarini nusxalash (F5)", "  Sinf darslarini nusxalash (F5)"};
    // Only index 1, the lesson list, has a check hint. The empty strings at 0 and 2 make the
    // status bar write nothing on those views.
    t.izoh8 = {"", "  Darslarni o'quv rejaga mos kelishini tekshirish", ""};
    t.izoh10 = {"  O'quv rejanini faylda chop etish (Ctrl+P)", "  Darslar ro'yxatini faylda chop etish (Ctrl+P)",
                "  Tarifikatsiyani faylda chop etish (Ctrl+P)"};
    t.izoh13 = {"  O'quv rejani avtomatik ravishda yaratish (F7)", "  Darslar ro'yxatini avtomatik ravishda yaratish (F7)",
                "  Darslar ro'yxatini avtomatik ravishda yaratish (F7)"};

    // Position k here must name the same action as position k in the Russian menu, since the
    // header fixes one order for all editions.
    t.menyu = {"Qo'shish", "O'zgartirish...", "Yaratish", "O'chirish", "Nusxalash",
               "Sozlash",  "Tekshirish",      "O'tkazish", "Chop etish", "Tozalash"};

    t.rejaTozalashSavol = "    Joriy o'quv reja tozalanmoqda.  Maylimi?     ";
    t.uchirishTanlanmadi = "O'chirish uchun qator tanlanmadi!";
    // [0] is asked when one lesson is marked and [1] when several are.
    t.uchirishSavol = {"   Belgilangan dars ro'yxatdan o'chirilmoqda.  Maylimi?     ",
                       "   Belgilangan darslar ro'yxatdan o'chirilmoqda.  Maylimi?     "};
    t.rejadanMaktabSavol =
        "Maktabning mavjud darslar ro'yxati saqlangan holda, chala qismi o'quv reja asosida  yaratilmoqda. Maylimi?";
    // Appended after the class name, so class 9A reads "9A-sinfning mavjud darslar ro'yxati...".
    t.rejadanSinfSavol = "-sinfning mavjud darslar ro'yxati saqlangan holda, chala qismi o'quv reja asosida yaratilmoqda. Maylimi?";
    return t;
}

}  // namespace zenkora
