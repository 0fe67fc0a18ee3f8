/*
 * Fills an EditingTexts with the Uzbek wording of the lock and clear commands, the lock wizard's
 * tables indexed by scope and mode, and the room choice messages. One file-local sentence is
 * shared by the two attached-room messages, so both end with the same advice.
 */
#include "texts/editing_texts.h"

namespace zenkora {

namespace {
// The unnamed namespace keeps this sentence inside this file. It opens with a space so that,
// appended after "biriktirilgan.", the two sentences stay apart.
const char* const almashtiring =
    " Darsni boshqa xonaga qo'yish uchun <Yuklamalar> bo'limining <Darslar> saxifasida joriy darsning xonasini "
    "almashtiring.";
}

EditingTexts editingTextsUz() {
    EditingTexts t;
    t.darsniQulflash = "Darsni qulflash";
    t.darsniOchish = "Darsni ochish";
    t.jadvalniTozalash = "Dars jadvalini tozalash";
    t.jadvalniTozalashSavol = "    Dars jadvalidagi barcha darslar tozalanmoqda.  Maylimi?     ";
    // The class question is Oldi, then the class name, then Keyin. Uzbek puts all its words after
    // the name, so class 5A gives "5A- sinfning qulflanmagan darslari o'chirilmoqda. Maylimi?".
    t.sinfniTozalashSavolOldi = "";
    t.sinfniTozalashSavolKeyin = "- sinfning qulflanmagan darslari o'chirilmoqda. Maylimi?";
    t.ustozniTozalashSavolOldi = "";
    // Keyin starts with "ning" and no space, so it joins the teacher name as one word.
    t.ustozniTozalashSavolKeyin = "ning qulflanmagan darslari o'chirilmoqda. Maylimi?";
    t.ha = "     &Ha     ";
    t.yuq = "     &Yo'q     ";

    t.ustaRejimlari = {"Qulflash ustasi", "Qulf ochish ustasi", "Tozalash ustasi"};
    t.ustaDoiralari = {"Barcha darslarni",          "Bir nechta sinf darslarini", "Bir nechta ustoz darslarini",
                       "Bir nechta kun darslarini", "Bir nechta xona darslarini", "Bir nechta fan darslarini"};
    // Entry 0 stays empty because scope 0, the whole school, has no list to caption or to leave
    // unchosen. The warnings below use the same layout.
    t.ustaRoyxatSarlavhalari = {"", "Sinflar", "Ustozlar", "Kunlar", "Xonalar", "Fanlar"};
    t.ustaOgohlantirishlari = {"",
                               "Sinflar tanlanmadi!",
                               "Ustozlar tanlanmadi!",
                               "Xafta kunlari tanlanmadi!",
                               "Xonalar tanlanmadi!",
                               "Fanlar tanlanmadi!"};
    // The outer braces belong to std::array itself and the inner ones to its nested array. The row
    // is the scope and the column the mode, so [3][1] (days, unlock) asks about opening the locks
    // of the chosen days.
    t.ustaSavollari = {{
        {"    Barcha darslar qulflanmoqda.  Maylimi?     ",
         "    Barcha darslarning qulfi ochilmoqda.  Maylimi?     ",
         "    Barcha qulflanmagan darslar tozalanmoqda.  Maylimi?     "},
        {"    Tanlangan sinflarning darslari qulflanmoqda.  Maylimi?     ",
         "    Tanlangan sinflarning darslaridagi qulflar ochilmoqda.  Maylimi?     ",
         "    Tanlangan sinflarning qulflanmagan darslari tozalanmoqda.  Maylimi?     "},
        {"    Tanlangan ustozlarning darslari qulflanmoqda.  Maylimi?     ",
         "    Tanlangan ustozlarning darslaridagi qulflar ochilmoqda.  Maylimi?     ",
         "    Tanlangan ustozlarning qulflanmagan darslari tozalanmoqda.  Maylimi?     "},
        {"    Tanlangan kunlardagi darslar qulflanmoqda.  Maylimi?     ",
         "    Tanlangan kunlardagi darslarning qulfi ochilmoqda.  Maylimi?     ",
         "    Tanlangan kunlardagi qulflanmagan darslar tozalanmoqda.  Maylimi?     "},
        {"    Tanlangan xonalardagi darslar qulflanmoqda.  Maylimi?     ",
         "    Tanlangan xonalarning darslaridagi qulflar ochilmoqda.  Maylimi?     ",
         "    Tanlangan xonalardagi qulflanmagan darslar tozalanlanmoqda.  Maylimi?     "},
        {"    Tanlangan fanlar darslari qulflanmoqda.  Maylimi?     ",
         "    Tanlangan fanlar darslarining qulflari ochilmoqda.  Maylimi?     ",
         "    Tanlangan fanlarning qulflanmagan darslari tozalanmoqda.  Maylimi?     "},
    }};
    // Slot 0 is left empty so a day number indexes directly: day 1 is Dushanba, day 6 Shanba.
    t.ustaKunlari = {"", "Dushanba", "Seshanba", "Chorshanba", "Payshanba", "Juma", "Shanba"};
    t.ustaSarlavha = "Darslarni qulflash ustasi";
    t.variantlar = "Variantlar";
    t.tanlov = "Tanlov";
    t.quyidagilardan = "Quyidagilardan maqulini tanlang";
    t.tanlanganlar = "Tanlanganlar";
    t.bajarish = "Bajarish";
    t.olga = "Olg'a >";
    t.ortga = "< Ortga";
    t.chiqish = "Chiqish";
    t.oynaniYopish = "Oynani yopish";

    t.xonaTanlash = "Xona tanlash";
    t.toqVaJuft = "Toq va juft";
    t.toqXafta = "Toq";
    t.juftXafta = "Juft";
    t.kursorXonadaEmas = "Kursor xonani ko'rsatmayapti";
    t.xonaBush = "- xona bo'sh";
    t.xonaBushUrinKamIkkala = "- xona bo'sh lekin o'rinlar soni kam";
    t.xonaBushUrinKamBir = "- xona bo'sh, lekin o'rinlar soni kam";
    // These two notes differ only in their leading spaces, three here and four in the next, to
    // suit where each one is appended.
    t.biriktirilmaganIlova3 = "   (Joriy dars uchun bu xona biriktirilmagan)";
    t.biriktirilmaganIlova4 = "    (Joriy dars uchun bu xona biriktirilmagan)";
    t.xonaBandOrta = "- xona band:";
    t.faqatginaOldi = "Joriy dars uchun faqatgina ";
    // The first literal is wrapped in std::string because two character pointers cannot be added.
    // The result is the one-room ending followed by the shared advice.
    t.faqatginaKeyin = std::string("- xona biriktirilgan.") + almashtiring;
    t.faqatOldi = "Joriy dars uchun faqat ";
    t.faqatKeyin = std::string("- xonalar biriktirilgan.") + almashtiring;
    return t;
}

}  // namespace zenkora
