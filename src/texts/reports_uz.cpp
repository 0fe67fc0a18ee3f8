/*
 * Fills the Uzbek edition of the report texts and returns it by value. It covers file names, list
 * and timetable captions, output messages and the print wizard's captions. Titles built with
 * Qurshov put the Uzbek words after the name. So class 5A gets "5A sinf dars jadvali", and a load
 * statement is the teacher's name followed by " tarifikatsiyasi". Messages holding %1 and %2 get
 * those placeholders filled by the caller. Messages ending in ": " take a path or a reason
 * appended after them.
 */
#include "texts/reports_texts.h"

namespace zenkora {

ReportsTexts reportsTextsUz() {
    ReportsTexts t;
    // Slots follow print modes 1..15, and 0 and 14 stay empty. Modes 7 to 9 all map to "yuklamalar
    // ruyxati.html", so those modes write the same file.
    t.fayllar = {"",
                 "sinflar_ruyxati.html",
                 "fanlar_ruyxati.html",
                 "xonalar_ruyxati.html",
                 "Ustozlar_ruyxati.html",
                 "Uquvchilar_ruyxati.html",
                 "Uquv reja.html",
                 "yuklamalar ruyxati.html",
                 "yuklamalar ruyxati.html",
                 "yuklamalar ruyxati.html",
                 "Almashtirishlar ruyxati.html",
                 "sinf dars jadvali.html",
                 "ustoz dars jadvali.html",
                 "xona dars jadvali.html",
                 "",
                 "tarifikatsiya.html"};
    // The Word copy of the teacher list gets its own .doc name, separate from the HTML name in
    // slot 4.
    t.ustozlarWordNusxa = "usozlar_ruyxati1.doc";
    // Caption counts differ by list: classes six, subjects and rooms four, teachers all nine,
    // students seven. Slots past a list's count stay empty.
    t.ruyxatlar[1] = {"Sinflar ro'yxati",
                      {"<br>№<br>", "<br>Sinf<br>", "<br>Navbat<br>", "<br>O'quvchi<br> soni", "<br>Kunlik dars<br>(min)",
                       "<br>Kunlik dars<br>(max)"}};
    t.ruyxatlar[2] = {"Fanlar ro'yxati",
                      {"<br>№<br>", "<br>Fan nomi<br>", "<br>Murakkablik<br> darajasi<br>", "<br>Ta'lim<br> soxasi"}};
    t.ruyxatlar[3] = {"Xonalar ro'yxati", {"<br>№<br>", "<br>Xona nomi<br>", "<br>O'rinlar<br>soni ", "<br>Bino<br>"}};
    t.ruyxatlar[4] = {"Ustozlar ro'yxati",
                      {"<br>№<br>", "<br>Familiya I.O.<br>", "<br>Lavozimi ", "<br>Fan<br>", "<br>Xona<br>",
                       "<br>Kelmaydi<br>(toq)", "<br>Kelmaydi<br>(juft) ", "<br>Uslubiy kun", "<br>Bo'sh<br>joy"}};
    t.ruyxatlar[5] = {"O'quvchilar ro'yxati",
                      {"<br>№<br>", "<br>I.F.O<br>", "<br>Sinf ", "<br>Kim u", "<br>Tavsif<br>", "<br>Jinsi<br>",
                       "<br>Tug'ilgan<br>sana "}};
    t.uquvReja = "O'quv reja";
    t.darslarSarlavha = "Yuklamalar ro'yxati";
    t.darslarUstunlar = {"№", "Sinf", "Soat", "Juflik", "+", "#", "Fan", "Ustoz", "Xona", "Taqiq fan", "Dars", "D"};
    t.almashtirishlarSarlavha = "Almashtirishlar ro'yxati";
    t.almashtirishlarUstunlar = {"№",    "Sana", "Xafta", "Kun", "Dars", "Sinf", "Bor edi<br>(ustoz, fan xona)",
                                 "O'zgardi<br>(ustoz, fan xona)"};
    // Empty text before the name and " tarifikatsiyasi" after it, giving "<name> tarifikatsiyasi".
    t.tarifikatsiyaTitle = {"", " tarifikatsiyasi"};
    t.tarifikatsiyaSarlavha = {"", " tarifikatsiyasi"};
    t.tarifikatsiyaUstunlar = {"<br>№<br>", "<br>Fan<br>", "<br>Sinf ", "<br>Soat"};

    // All three <TITLE> texts are the same here, while the headings below name the kind: classes,
    // teachers, rooms.
    t.jadvalTitle = {"Dars jadvali", "Dars jadvali", "Dars jadvali"};
    t.jadvalSarlavha = {"Sinflar uchun dars jadvali", "Ustozlar uchun dars jadvali", "Xonalar uchun dars jadvali"};
    t.vaqt = "Vaqt";
    t.kun = "Kun";
    t.fan = "Fan";
    t.xona = "Xona";
    t.sinf = "Sinf";
    // Index 0 stays empty so day numbers 1..6 index straight in.
    t.kunlar = {"", "Dushanba", "Seshanba", "Chorshanba", "Payshanba", "Juma", "Shanba"};
    t.qisqaKunlar = {"", "Du", "Se", "Ch", "Pa", "Ju", "Sh"};
    // Day titles follow the day's name: "Dushanba" + "- kuni" gives "Dushanba- kuni".
    t.sinfKunWord = {"", "- kuni"};
    t.sinfKunCaption = {"", "- kuni"};
    t.ustozKunWord = {"", "- kuni"};
    t.ustozKunCaption = {"", "- kuni"};
    t.sinfWord = {"", " sinf dars jadvali"};
    t.sinfCaption = {"", " sinf dars jadvali"};
    t.ustozWord = {"", "ning dars jadvali"};
    t.ustozCaption = {"", "ning dars jadvali"};
    t.xonaWord = {"", " xonaning dars jadvali"};
    // Used for the room title in Word when lesson times are not printed.
    t.xonaWordVaqtsiz = {"", "xonaning dars jadvali"};
    t.xonaCaption = {"", " xonaning dars jadvali"};
    // Suffixes added to an entry held only in the odd week or only in the even week.
    t.toqBelgi = " (t)";
    t.juftBelgi = " (j)";
    t.xonaOstSarlavha = {"Sinf", "Sinf, Ustoz", "Sinf, Ustoz, Fan", "Sinf, Fan"};
    t.yozilmadi = "Hisobot faylini yozib bo'lmadi: ";
    // %1 is replaced by the full path of the file standing where the reports folder must be. The
    // \n splits the message over two lines.
    t.faylTuribdi = "hisobotlar uchun papka kerak bo'lgan joyda \"%1\" fayli turibdi.\nBu faylni boshqa joyga ko'chiring yoki nomini o'zgartiring, so'ng qaytadan chop eting.";
    // Quoted path then the system's reason: %1 takes the path, %2 the reason.
    t.yuliVaSababi = "\"%1\": %2";
    t.ochilmadi = "Hisobot yozildi, lekin uni ochib bo'lmadi: uni ochadigan dastur ishga tushmadi. Hisobot fayli: ";
    t.officeYuq = "LibreOffice o'rnatilmagan, shuning uchun hisobot brauzerda ochildi. Word va Excel ko'rinishlari "
                  "uchun LibreOffice Writer va Calc dasturlarini o'rnating.";
    t.aylantirilmadi = "LibreOffice hisobotni Word hujjatiga aylantira olmadi: ";
    t.calcOchmadi = "LibreOffice Calc hisobotni ocha olmadi, shuning uchun hisobot brauzerda ochildi.";
    // Wraps the conversion's time limit in seconds, with nothing before it: 30 gives "30 soniya
    // ichida tugamadi va to'xtatildi".
    t.vaqtTugadi = {"", " soniya ichida tugamadi va to'xtatildi"};
    // Follows the reason text and precedes the report's full path.
    t.hisobotFayli = ". Hisobot fayli: ";
    t.tanlanmadi = {" tanlanmadi-ku! Davom etish uchun avval ", "dan keraklarini tanlang."};
    t.usta.sarlavha = "Chop etish ustasi";
    t.usta.yopish = "Oynani yopish";
    // Slots 0 and 1 are empty because page 1 takes its caption from the chosen kind's nomi.
    t.usta.sahifalar = {"", "", "Jadvallar", "Tanlov", "Parametrlar", "Rang", "Bichim"};
    t.usta.nima = "Nimani chop etish kerak?";
    t.usta.kurinish = "Jadval ko'rinishi";
    t.usta.kurinish0 = "Xaftaning xar bir kuni aloxida jadvalda chiqsin";
    t.usta.tanlanganlar = "Tanlanganlar:";
    t.usta.parametrlar = "Jadval parametrlari";
    t.usta.checkBox2 = "Darslarning boshlanish va tugash vaqtlarini chop etish";
    t.usta.ranglar = "Jadval yo'laklari ranglari";
    // Three colour rows: header, sub-header and the rest. rangNamunalari gives each row a sample
    // text in the same order.
    t.usta.rangNomlari = {"Sarlavxa rangi", "Sarlavxa osti rangi", "Qolgan qismlar rangi"};
    t.usta.rangNamunalari = {"Dushanba", "Fan nomi", "Matematika"};
    t.usta.chopKurinishi = "Chop etish ko'rinishi";
    t.usta.rangli = "Rangli";
    t.usta.oqQora = "Oq-qora";
    t.usta.bichimTuri = "Bichim turi";
    t.usta.html = "HTML 4.0 (*.html)";
    t.usta.word = "Microsoft Word 97/2000/XP (*.doc)";
    t.usta.excel = "Microsoft Excel  97/2000/XP (*.xls)";
    t.usta.memo2 = "Eslatma: Dastlabki ko'rinish bilan tanishish uchun <HTML 4.0 (*.html)> \nbandini tanlang.";
    t.usta.ortga = "< Ortga";
    t.usta.olga = "Olg'a >";
    t.usta.chop = "Chop etish";
    t.usta.chiqish = "Chiqish";
    // ChopTuri is filled in declaration order: name, then the three print choices (all, several,
    // current), then the two layouts. After those come the choice page's heading, the two checkbox
    // captions and the note.
    t.usta.turlar[0] = {"Sinflar",
                        {"Barcha sinflarni chop etish", "Bir nechta sinfni chop etish", "Joriy sinfni chop etish"},
                        {"Har bir sinf aloxida jadvalda chiqsin", "Barcha sinflar bitta jadvalda chiqsin"},
                        "Chop etish uchun sinf tanlang",
                        "Xonalarni ko'rsatish",
                        "Ustozning Familiya I.Sh.ini ko'rsatish",
                        "Jadvalining boshqa ko'rinishlari ro'yxatini <Ustozlar> va <Xonalar> saxifasida <Chop etish> buyrug'ini "
                        "tanlash orqali hosil qilishingiz mumkin."};
    // For teachers the first checkbox shows rooms and the second the subject's name.
    t.usta.turlar[1] = {"Ustozlar",
                        {"Barcha ustozlarni chop etish", "Bir nechta ustozni chop etish", "Joriy ustozni chop etish"},
                        {"Har bir ustoz aloxida jadvalda chiqsin", "Barcha ustozlar bitta jadvalda chiqsin"},
                        "Chop etish uchun ustoz tanlang",
                        "Xonalarni ko'rsatish",
                        "Fanning nomini ko'rsatish",
                        "Jadvalining boshqa ko'rinishlari ro'yxatini <Sinflar> va <Xonalar> saxifasida <Chop etish> buyrug'ini "
                        "tanlash orqali hosil qilishingiz mumkin."};
    // Rooms swap the checkbox roles: the first shows the subject's name and the second the
    // teacher's surname and initials.
    t.usta.turlar[2] = {"Xonalar",
                        {"Barcha xonalarni chop etish", "Bir nechta xonani chop etish", "Joriy xonani chop etish"},
                        {"Har bir xona aloxida jadvalda chiqsin", "Barcha xonalar bitta jadvalda chiqsin"},
                        "Chop etish uchun xona tanlang",
                        "Fanning nomini ko'rsatish",
                        "Ustozning Familiya I.Sh. ni ko'rsatish",
                        "Jadvalining boshqa ko'rinishlari ro'yxatini <Sinflar> va <Ustozlar> saxifasida <Chop etish> buyrug'ini "
                        "tanlash orqali hosil qilishingiz mumkin."};
    return t;
}

}  // namespace zenkora
