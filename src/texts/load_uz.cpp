/*
 * Builds the Uzbek edition of the load texts on a fresh LoadTexts. Where the Russian messages use
 * a prefix, the Uzbek ones put the name first. So the Oldi pieces for teacher and room repeats,
 * seat shortage, capacity refusals and the timetable check are left empty, and those messages
 * begin with the name itself. joyRaqamli keeps its default of false.
 */
#include "texts/load_texts.h"

namespace zenkora {

LoadTexts loadTextsUz() {
    LoadTexts t;
    t.syukUstunlari = {"№",   "Sinf",      "Soat", "Juftligi", "+",      "#",     "Fan",
                       "Ustoz", "Xona", "Taqiq fan", "Dars", "D",        "Sekret", "nomerr"};

    t.yukYorligi = "Yuk.-";
    // Both entries are equal, so the suffix after the total reads the same by class, teacher or
    // subject.
    t.soatQushimcha = {" soat", " soat"};
    t.tarifUstunlari = {"№", "Fan", "Sinf", "Soat"};

    t.sinfTanlanmadi = "Sinf nomi tanlanmadi. Darsni saqlash mumkin emas!";
    t.fanTanlanmadi = "Fan nomi tanlanmadi. Darsni saqlash mumkin emas!";
    t.ustozTanlanmadi = "Ustoz tanlanmadi. Darsni saqlash mumkin emas!";
    // Since ustozTakror2Oldi is left empty, a repeated teacher's message is the name followed by
    // this text.
    t.ustozTakror2Keyin = " ustoz takroranmoqda. Darsni saqlash mumkin emas!";
    t.ustozTakror3Keyin = " ustoz takrorlanmoqda. Darsni saqlash mumkin emas!";
    t.xonaTakrorKeyin = " xona takrorlanmoqda. Guruxchalarga esa dars bir vaqtda bo'ladi. Darsni saqlash mumkin emas!";
    t.nolSoat = "0 soatli darsni saqlashni nima keragi bor? Darsni saqlash mumkin emas!";
    t.juftKamOldi = "Dars juft tushsin deyilmoqda, lekin, yuklama- ";
    t.juftKamKeyin = " soat xolos. Darsni saqlash mumkin emas!";
    t.juftToq =
        "Dars juft tushsin deyilmoqda, lekin, yuklama juft son emas. Darsni saqlash mumkin emas!\n\r"
        "<Dars juftligi> soxasidan \"Agar\" bandini tanlang";
    // Only joyXonada and joyKeyin are set, and joyRaqamli stays false, so the seat message carries
    // no seat or pupil figures.
    t.joyXonada = " xonada ";
    t.joyKeyin = " sinf o'quvchilari uchun joy yetarli emas!";
    t.daftarliFanlar = {"Ona tili", "Rus tili", "Ingliz tili"};

    t.sigimDarslar = "Darslar soni 3750 tadan oshib ketadi. Buyruq bajarilmadi!";
    // The name comes first: class 5A gives "5A sinfning darslari 75 tadan oshib ketadi. Buyruq
    // bajarilmadi!".
    t.sigimSinfKeyin = " sinfning darslari 75 tadan oshib ketadi. Buyruq bajarilmadi!";
    t.sigimUstozKeyin = " ustozning darslari 500 tadan oshib ketadi. Buyruq bajarilmadi!";
    t.sigimFanKeyin = " fanining darslari 150 tadan oshib ketadi. Buyruq bajarilmadi!";
    t.sigimNomsiz = "Darsning sinfi, fani yoki ustozi topilmadi. Buyruq bajarilmadi!";
    t.vakantYuq = "\"Vakant\" ustozni qo'shib bo'lmadi. Darslar yaratilmadi!";

    t.nusxaMaqsad = {" sinfning joriy soatlari ro'yxati o'chirilib, o'rniga\n\r",
                     " sinfning joriy darslar ro'yxati o'chirilib, o'rniga\n\r"};
    t.nusxaManba = {" sinfning soatlar ro'yxati nusxalanmoqda. Maylimi?",
                    " sinfning darslar ro'yxati nusxalanmoqda. Maylimi?"};

    t.uzigaUtkazish = "Ustozning darsini o'zidan-o'ziga o'tkazishni nima keragi bor?";

    // The class variant [1] has an empty Oldi, so its sentence starts with the class name and the
    // rest is in mosKeyin[1].
    t.mosOldi = {"Maktabning darslari tekshirildi. Darslar o'quv rejaga mos keladi.", ""};
    t.mosKeyin = {"", " sinfning darslari tekshirildi. Darslar o'quv rejaga mos keladi."};
    t.mosEmasOldi = {"Maktabning darslari tekshirildi. Darslar o'quv rejaga mos kelmaydi.", ""};
    t.mosEmasKeyin = {"", " sinfning darslari tekshirildi. Darslar o'quv rejaga mos kelmaydi."};
    t.xatolar = "Topilgan xatoliklar quyidagilar:";
    t.rejada = ": rejada ";
    t.yuklamada = {"- soat, yuklamada ", "- soat, yuklamada "};
    t.yuklamaOxiri = "- soat.";
    t.yuklamaYuq = {"- soat, yuklamada  yo'q.", "- soat, yuklamada yo'q."};

    // bushliqOrta and kamOrta share one wording. For example, class 5A with period 3 gives "5A
    // sinf dars jadvali tekshirilganda, " + day + " kungi 3- soatda bo'shliq mavjudligi
    // aniqlandi!".
    t.bushliqOrta = " sinf dars jadvali tekshirilganda, ";
    t.bushliqKun = " kungi ";
    t.bushliqKeyin = "- soatda bo'shliq mavjudligi aniqlandi!";
    t.kamOrta = " sinf dars jadvali tekshirilganda, ";
    t.kamKun = " kungi darslar ";
    t.kamKeyin = " soatdan kamligi aniqlandi!";
    t.tushmagan = " sinf dars jadvali tekshirilganda, darslar to'liq jadvalga tushirilmaganligi aniqlandi!";
    t.gigiyenaOldi = "Dars jadvali tuzilgan, lekin, ";
    t.gigiyenaKeyin =
        " kungi yuklamaning eng yuqori ekanligi uchun, sanitariya-gigiyeniya qoidalari buzilayotgani aniqlandi!";
    // tartibliOldi is left empty, so the message is the class name followed by this text.
    t.tartibliKeyin = " sinf dars jadvali tartibli tuzilgan.";

    t.jami = "Jami:";
    t.eslatma = {"Eslatma:", "Birinchi son yuklamadagi soatni xaftalar miqdoriga ko'paytirilganiga teng;",
                 "Qiyshiq chiziqdan keyingi son yuklamadagi soatga teng."};
    return t;
}

}  // namespace zenkora
