/*
 * Fills the Uzbek texts for the settings, colours and lesson-times windows and for the class and
 * teacher editors, and returns them by value. It sets the language group's caption, prompt and
 * list item, and leaves tilGuruhiBor at its default of true. Penalty captions are stored by spin
 * edit number into jarimaIzohlari. Slots 0 to 6 and 20 stay empty.
 */
#include "texts/settings_texts.h"

namespace zenkora {

SettingsTexts settingsTextsUz() {
    SettingsTexts t;
    t.sozlashSarlavha = "Sozlash";
    t.sozlashNomi = "Parametrlarni sozlash";
    t.sahifalar = {" Atributlar ", "  Interfeys  ", "  Jarimalar  "};
    t.jarimaSahifalari = {"Sinflar dars jadvali uchun", "Ustozlar dars jadvali uchun",
                          "Sanitariya gigiyeniya qoidalari"};
    t.viloyat = "Viloyat: ";
    t.tuman = "Tuman(shaxar):";
    t.muassasa = "Muassasaning nomi:";
    t.direktor = "Direktor: ";
    // The district item comes first here and is also the default below.
    t.tumanTurlari = {"Tuman", "Shaxar"};
    t.tumanTuriStandart = "Tuman";
    t.ishKuni = "Ish kuni: ";
    t.xaftalarMiqdori = "Xaftalar miqdori: ";
    t.navbatlarGuruhi = "Navbatlar:";
    t.navbatMiqdori = "Navbat(smena) miqdori:";
    t.navbatBoshlanishi = {"Birinchi navbatni boshlanish darsi:", "Ikkinchi navbatni boshlanish darsi:",
                           "Uchinchi navbatni boshlanish darsi:"};
    // The sentence is split: this part ends with a space, and danOshmasin supplies the rest.
    t.darslarMiqdori = "Har bir navbat(smena)dagi darslar miqdori ";
    t.danOshmasin = "dan oshmasin.";
    t.tilGuruhi = "Til";
    t.tilniTanlang = "Tilni tanlang: ";
    // The language list's item, naming this edition's language.
    t.tilBandi = "O'zbek (lotin)";
    t.tugmachalarGuruhi = "Tugmachalar";
    t.tovushGuruhi = "Muloqotda tovushni sozlash";
    t.tovushliInterfeys = "Tovushli interfeys";
    t.indikatorGuruhi = "Saxifa indikatori";
    t.indikatorYuqorida = "Saxifalar indikatori yuqorida tursin";
    t.indikatorPastda = "Saxifalar indikatori pastda tursin";
    t.kursorGuruhi = "Kursorni sozlash";
    t.kursorUchibYonsin = "Kursor o'chib-yonib tursin";
    t.rangGuruhi = "Saxifa rangi";
    t.shaxmatQatorlar = "Saxifada qatorlar shaxmat rangli";
    // Keys are assigned out of order, and keys 10 and 16 get the same text.
    t.jarimaIzohlari[10] = "Qo'yilmagan dars uchun";
    t.jarimaIzohlari[11] = "Kunlik darslar soni eng yuqori chegaradan ortib ketsa";
    t.jarimaIzohlari[12] = "Kunlik darslar soni eng quyi chegaradan kamayib ketsa ";
    t.jarimaIzohlari[13] = "Birinchi, oxirgi va chetki darslar joyiga qo'yilmasa";
    t.jarimaIzohlari[14] = "Bo'sh joylar uchun";
    t.jarimaIzohlari[16] = "Qo'yilmagan dars uchun";
    t.jarimaIzohlari[17] = "Bir dona bo'sh joy uchun";
    t.jarimaIzohlari[18] = "Bir nechta ketma-ket bo'sh joy uchun";
    t.jarimaIzohlari[19] = "Bir kunda faqat bitta dars qo'yilgan xolat uchun";
    t.jarimaIzohlari[21] = "Bir binodan boshqa binoga o'tish uchun";
    t.jarimaIzohlari[15] = "Metod kunga qo'yilgan dars uchun";
    // The \n breaks the caption into two lines after SESHANBA.
    t.jarimaIzohlari[7] = "1-7 sinflarda kunlik eng yuqori yuklama SESHANBA\nkundan to PAYSHANBA kungacha tushmasa";
    t.jarimaIzohlari[8] = "8-9 sinflarda kunlik eng yuqori yuklama SESHANBA\nkundan to JUMA kungacha tushmasa";
    t.jarimaIzohlari[9] = "Eng murakkab fanlar kunning chegaralariga qo'yilsa ";
    t.ok = "Ok";
    t.standart = "Standart";
    t.oynaniYopish = "Oynani yopish";
    t.qushish = "Qo'shish";
    t.uzgartirish = "O'zgartirish";
    t.uchirish = "O'chirish";
    t.tozalash = "Tozalash";
    t.nusxalash = "Nusxalash";
    t.tekshirish = "Tekshirish";
    t.chopEtish = "Chop etish";
    t.yaratish = "Yaratish";
    t.utkazish = "O'tkazish";
    t.vakant = "Vakant";
    // Appended to a shift number: 2 gives "2-Navbat".
    t.navbatQushimchasi = "-Navbat";
    // %1 takes the new shift count: 2 gives "Navbatlar miqdori 2 ta bo'ldi.", and the class names
    // follow the colon.
    t.navbatiTashqari = "Navbatlar miqdori %1 ta bo'ldi. Quyidagi sinflar undan keyingi navbatda qoldi:";
    t.darslariTashqari =
        "Har bir navbatdagi darslar miqdori %1 ta bo'ldi. Quyidagi sinflarning kunlik darslari soni undan ko'p:";
    t.tashqariOxiri = "Bu sinflarning sozlamalari o'zgarmadi. Kerak bo'lsa, ularni sinflar oynasida o'zgartiring.";

    t.ranglarSarlavha = "Ranglar ustasi";
    t.ranglarNomi = "Ranglarni sozlash";
    t.royxatlarGuruhi = "Ro'yxatlar varog'i";
    t.yuklamalarGuruhi = "Yuklamalar jadvali";
    t.ishchiSoxaGuruhi = "Ishchi soxa";
    t.darsJadvaliGuruhi = "Dars jadvali";
    // Swatches 2 to 11 in order, with the background first and the busy rooms last.
    t.rangIzohlari = {"Fon rangi:",  "Shaxmat: ",       "Barchasi qo'yilsa: ", "Barchasi qo'yilmasa:",
                      "Ish vaqti:",  "Ish vaqti emas:", "Uslubiy kun:",        "Band: ",
                      "Joriy dars: ", "Xona(lar) band: "};
    t.bekorQilish = "Bekor qilish";

    t.vaqtSarlavha = "Darslar vaqti";
    t.vaqtNomi = "Darslar vaqti";
    t.darsUstuni = "Dars";
    t.darsVaqtiUstuni = "Dars vaqti";
    // Twenty elements, one per line of the note. Empty strings space out its parts, and element 4
    // gives a sample entry such as 8:00-9:00.
    t.vaqtIzohi = {"",
                   "O'ng tomondagi soxaga ",
                   "darsning kirish va ",
                   "chiqish vaqtini kiriting. ",
                   "Masalan: 8:00-9:00",
                   "",
                   "",
                   "Kiritilgan ma'lumotdan ",
                   "dars jadvalini chop ",
                   "etishda foydalanish ",
                   "mumkin.",
                   "",
                   "",
                   "Dars jadvalini chop etish ",
                   "uchun dasturning <Dars ",
                   "jadvali> bo'limidagi ",
                   "<Sinflar> yoki ",
                   "<Ustozlar> saxifasidan ",
                   "<Chop etish> buyrug'ini ",
                   "tanlash lozim. "};
    t.vaqtOk = "Ok";
    // The lesson-times window's cancel button reads Chiqish here, where the Russian edition uses
    // Отмена.
    t.vaqtChiqish = "Chiqish";

    // Per-day lesson bounds and shift captions for the class and teacher editors.
    t.kunlikDarsSoni = "Kunlik dars soni";
    t.kamida = "Kamida:";
    t.kupiBilan = "Ko'pi bilan:";
    t.navbat = "Navbat:";
    return t;
}

}  // namespace zenkora
