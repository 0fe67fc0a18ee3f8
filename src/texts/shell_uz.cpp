/*
 * Builds the Uzbek edition of the shell's texts, with the same fields the Russian builder fills.
 * texts() in texts.cpp calls it once for its cached Uzbek set. Unlike the Russian edition, it
 * gives the upper load tabs their own padding, and it uses one shared file-print hint for all four
 * print buttons. The school-wide lock and unlock hints are written out separately for each view.
 */
#include "texts/shell_texts.h"

namespace zenkora {

ShellTexts shellTextsUz() {
    ShellTexts t;
    t.dasturNomi = "Zenkora dars jadvali";
    t.yangiHujjatNomi = "Dars jadvali1";
    t.sarlavhaQushimchasi = " - Zenkora Dars jadvali";

    t.dialogSarlavhasi = "Zenkora Dars jadvali";
    // Same order as the header lists: Yes, No, OK, Cancel, Abort, Retry, Ignore, All, No to all,
    // Yes to all, Help.
    t.standartTugmalar = {"&Ha",   "&Yo'q",      "OK",           "Bekor qilish",    "&To'xtatish", "&Qaytarish",
                          "&E'tiborsiz", "&Hammasi", "Hech &biri", "Ha, &hammasi", "&Yordam"};
    t.tugmaOk = "     &Ok     ";
    t.tugmaHa = "     &Ha     ";
    t.tugmaYuq = "     &Yo'q     ";
    t.tugmaBekor = "   &Bekor qilish  ";
    t.tugmaHaHammasi = "    Ha hammasi    ";

    t.menyuFayl = " &Fayl ";
    t.yaratish = "Yaratish";
    t.ochish = "Ochish";
    t.saqlash = "Saqlash";
    t.qandaySaqlash = "Qanday saqlash";
    t.darsJadvaliniTozalash = "Dars jadvalini tozalash";
    t.chopEtish = "Chop etish";
    t.chiqish = "Chiqish";
    t.menyuSozlash = " &Sozlash ";
    t.parametrlar = "Parametrlar";
    t.vaqt = "Vaqt";
    t.shrift = "Shrift";
    t.rang = "Rang";
    t.menyuMalumot = " &Ma'lumot ";
    t.yoriqnoma = "Yo'riqnoma";
    t.dasturHaqida = "Dastur haqida";

    t.sahifalar = {"    Ro'yxatlar     ", "    Yuklamalar    ", "   Dars jadvali    ", " Almashtirishlar "};
    t.ruyxatVaraqlari = {"   Sinflar   ", "     Fanlar     ", "    Xonalar    ", "    Ustozlar   ", " O'quvchilar "};
    t.yuklamaVaraqlari = {" O'quv reja ", "     Darslar    ", " Tarifikatsiya"};
    // These are set on their own rather than copied, so their padding can differ from the lower
    // tabs.
    t.yuklamaVaraqlariYuqori = {"O'quv reja ", "     Darslar     ", "Tarifikatsiya"};
    t.jadvalSahifalari = {"  Sinflar  ", "  Ustozlar  ", "  Xonalar  ", "  Maktab  "};
    // With ta set to " ta", a count of 12 reads "Hammasi: 12 ta".
    t.hammasi = "Hammasi: ";
    t.ta = " ta";
    t.guruhSinf = "Sinf";
    t.guruhUstoz = "Ustoz";
    t.guruhFan = "Fan";
    t.barchasi = " [Hammasi]";
    t.ustozlarQatori = "Ustozlar";
    t.sinflarQatori = "Sinflar";
    // Appended after a shift number, so shift 1 reads "1-Navbat".
    t.navbat = "-Navbat";
    t.sinfYorligi = "Sinf:";
    t.ustozYorligi = "Ustoz:";
    t.xonaYorligi = "Xona:";

    t.tugmaQushish = "Qo'shish";
    t.tugmaUzgartirish = "O'zgartirish";
    t.tugmaUchirish = "O'chirish";
    t.tugmaChopEtish = "Chop etish";
    t.tugmaYaratish = "Yaratish";
    t.tugmaVakant = "Vakant";
    t.tugmaTozalash = "Tozalash";
    t.tugmaNusxalash = "Nusxalash";
    t.tugmaTekshirish = "Tekshirish";
    t.tugmaUtkazish = "O'tkazish";

    const std::string kengaytirish = " Oynani kengaytirish va normal holatga keltirish";
    // Assigned to the classes, teachers, rooms and school print buttons below, so all four show
    // the same hint.
    const std::string faylgaChop = " Dars jadvalini faylda chop etish";

    PageHints& h = t.pageHints;
    // A single space only empties panel 0 and gives no tooltip.
    h.lists.classFilterPanel = " ";
    h.lists.classFilterFrame = " ";
    h.lists.classFilterLabel = " ";

    h.load.transferButton = "  Darsni boshqa ustozga o'tkazish";
    // The escaped quotes put the three grouping names in quotation marks inside the hint.
    h.load.groupingFrame = " Darslar ro'yxatini \"sinf\", \"ustoz\" va \"fan\" lardan biri bo'yicha qidirish";
    h.load.filterPanel = "";

    h.timetable.classPrintButton = faylgaChop;
    h.timetable.classCheckButton = " Sinf dars jadvalini tekshirish";
    h.timetable.classLockButton = " Sinfning jadvalga joylangan darslarini avtomatik qulflash";
    h.timetable.classUnlockButton = " Sinfning jadvalga joylangan darslarining qulfini avtomatik ochish";
    h.timetable.classClearButton = " Sinf dars jadvalini tozalash";
    // The same text is repeated literally for the teachers view. Changing the classes-view wording
    // means editing both places.
    h.timetable.schoolLockOnClassesButton = " Maktabning jadvalga joylangan darslarini avtomatik qulflash";
    h.timetable.schoolUnlockOnClassesButton = " Maktabning jadvalga joylangan darslarining qulfini avtomatik ochish";
    h.timetable.classSearchButton = " Dars jadvalini qidirish";
    h.timetable.classExpandButton = kengaytirish;
    h.timetable.teacherPrintButton = faylgaChop;
    h.timetable.teacherLockButton = " Ustozning jadvalga joylangan darslarini avtomatik qulflash";
    h.timetable.teacherUnlockButton = " Ustozning jadvalga joylangan darslarining qulfini avtomatik ochish";
    h.timetable.teacherClearButton = " Ustoz dars jadvalini tozalash";
    h.timetable.schoolLockOnTeachersButton = " Maktabning jadvalga joylangan darslarini avtomatik qulflash";
    h.timetable.schoolUnlockOnTeachersButton = " Maktabning jadvalga joylangan darslarining qulfini avtomatik ochish";
    h.timetable.teacherSearchButton = " Dars jadvalini qidirish";
    h.timetable.teacherExpandButton = kengaytirish;
    h.timetable.roomPrintButton = faylgaChop;
    h.timetable.roomExpandButton = kengaytirish;
    h.timetable.overviewPrintButton = faylgaChop;
    h.timetable.lockWizardButton = " Dars jadvalini qulflash";
    h.timetable.unlockWizardButton = " Dars jadvalini qulfini ochish";
    h.timetable.clearWizardButton = " Dars jadvalini tozalash";
    h.timetable.overviewExpandButton = kengaytirish;
    h.timetable.overviewGrid = "";

    // Each substitution hint starts and ends with a space.
    h.substitutions.addButton = " Ro'yxatga yangi o'rniga qo'yish qo'shish. ";
    h.substitutions.changeButton = " Belgilangan o'rniga qo'yishni taxrirlash. ";
    h.substitutions.deleteButton = " Belgilangan o'rniga qo'yish(larni) o'chirish. ";
    h.substitutions.printButton = " O'rniga qo'yishlar ro'yxatini chop etish. ";
    h.substitutions.teacherFilterStrip = "";
    h.substitutions.substitutionList = "";
    h.substitutions.pageFrame = " ";

    t.haqidaMahsulot = "Zenkora";
    t.haqidaKompaniya = "Kelvaron Ta'lim";
    t.haqidaDarsJadvali = "Dars jadvali";
    t.haqidaNashr = "3";
    t.haqidaMaktablar = "Maktablar uchun";
    t.haqidaKompaniyaYorligi = "Kompaniya:";
    t.haqidaMuallifYorligi = "Muallif:";
    t.haqidaManzilYorligi = "Manzil:";
    t.haqidaSaytYorligi = "Kompaniya sayti:";
    t.haqidaPochtaYorligi = "e-mail:";
    t.haqidaKompaniyaQiymati = "KELVARON,";
    t.haqidaMuallif = "Kelvaron dasturchilar jamoasi";
    t.haqidaManzil = "Toshkent, O'zbekiston";
    t.haqidaSayt = "www.kelvaron.example";
    t.haqidaPochta = "info@kelvaron.example";
    t.haqidaPastki = "Maktab dars jadvalini tuzish va yuritish uchun dastur";
    t.ochishSarlavhasi = "Dars jadvalini ochish";
    t.ochishFiltri = "Zenkora dars jadvali  (*.kvt)";
    t.saqlashSarlavhasi = "Dars jadvalini saqlash";
    t.saqlashFiltri = "Zenkora Dars jadvali  (*.kvt)";
    t.saqlashTaklifi = "Dars jadvali1";
    t.saqlanganSarlavhaQushimchasi = " - Zenkora Dars jadvali";
    t.saqlabQuyasizmi = "Joriy dars jadvalini saqlab qo'yasizmi?";
    // Shown after the file's path and followed by almashtirilsinmi, so the notice reads path + "
    // o'zi mavjud!" + "\r Almashtirilsinmi?".
    t.uziMavjud = " o'zi mavjud!";
    t.almashtirilsinmi = "\r Almashtirilsinmi?";
    t.tugmaHaAlmashtirish = "     &Ha     ";
    // %1 comes first here, so the document's name opens the notice.
    t.boshqaSaqlagan =
        "\"%1\"\n"
        "hujjatini siz ochganingizdan yoki oxirgi marta saqlaganingizdan keyin\n"
        "boshqa dastur (masalan, dasturning ikkinchi nusxasi) o'zgartirib saqlagan.\n"
        "Almashtirsangiz, o'sha o'zgarishlar yo'qoladi.\n"
        "Ishingizni boshqa nom bilan saqlashingiz ham mumkin.";
    t.tugmaAlmashtirish = "&Almashtirish";
    t.tugmaBoshqaNom = "Boshqa &nom";
    // Unlike the Russian text, this spans two lines, split by "\n\r".
    t.faylMavjudEmas = " Nomi ko'rsatilgan fayl mavjud emas!\n\r Iltimos fayl nomini o'zgartiring.";
    t.ogohBuling = "Ogoh bo'ling!";
    t.saqlanmadiQatorlari = {"Dars jadvalidagi o'zgartirishlar ", "saqlanmadi.", "Dars jadvali saqlab qo'yilsinmi?"};
    // Hints of the three answers in order: save, don't save, return to the program.
    t.saqlanmadiIzohlari = {"Ha saqlab qo'yilsin", "Yo'q saqlanmasin", "Dasturga qaytish"};
    // Fifteen letters fill the 15-slot array exactly, in the same slots as the Russian set.
    t.sinfHarflari = {"A", "B", "V", "G", "D", "E", "J", "Z", "K", "L", "M", "N", "O", "P", "R"};
    return t;
}

}  // namespace zenkora
