/*
 * Fills the Uzbek texts of the change-confirmation window, the working-time grids and the class
 * editor. Class headings start with "-" so they attach to the class name. `sarlavhaBor` is not
 * set, so it keeps its default and the heading is shown. Several texts are assembled from pieces
 * around a separate apostrophe literal.
 */
#include "texts/change_confirmation_texts.h"

namespace zenkora {

ChangeConfirmationTexts changeConfirmationTextsUz() {
    ChangeConfirmationTexts t;
    t.sarlavha = "Tayyorlangan o'zgartirishni tasdiqlash";
    // The leading "-" joins onto the class name, forming a word such as "5-sinfning".
    t.sinfSarlavhasi1 = "-sinfning o'quvchilari soni ortirilgani yoki, sinfning ish vaqti o'zgartirilgani ";
    t.sinfUquvchiOshdi = "-sinfning o'quvchilari soni ortirilgani ";
    t.sinfVaqtYopildi = "-sinfning ish vaqti o'zgartirilgani ";
    t.sinfIkkalasi = "-sinfning o'quvchilari soni ortirilgani va ish vaqti o'zgartirilgani ";
    t.sinfSarlavhasi2 = "uchun dars jadvalida quyidagi o'zgartirishlar amalga oshirilmoqda:";
    // The first piece is a `std::string`, so each following "+" concatenates text rather than
    // adding pointers.
    t.ustozSarlavhasi = std::string("ning ish vaqti yoki uslubiy kun(lar)i o") + "'" + "zgarganligi uchun dars jadvalida quyidagi o" +
                        "'" + "zgartirishlar amalga oshirilmoqda:";
    t.ok = "Ok";
    t.bekor = "Bekor qilish";
    // Empty, so the message begins with the class name and `sinfBekorKeyin` follows it.
    t.sinfBekorOldi = "";
    t.sinfBekorKeyin = std::string("- sinfdagi o") + "'" + "zgartirish bekor qilindi.";
    t.darsSarlavhasi = std::string(" darsi o") + "'" + "zgartirilgani uchun dars jadvalida quyidagi o" + "'" +
                       "zgartirishlar amalga oshirilmoqda:";
    // "%1" is the number of half-hours removed and "%2" the number of those that are locked.
    t.darsOlinadi = std::string("Darsning jadvalga qo") + "'" + "yilgan %1 yarim soati jadvaldan olib tashlanadi, " +
                    "shundan qulflangani: %2.";
    t.darsQulflangan = " (qulflangan)";
    t.toqXafta = "Toq xafta";
    t.juftXafta = "Juft xafta";
    t.ishSoatlar = "Ish soatlar";
    t.toqJuft = "Toq=Juft";
    t.ishVaqti = "Ish vaqti";
    t.ishVaqtiEmas = "Ish vaqti emas";
    t.toqdanJuftga = "Toq xaftaning ish vaqtini juft xaftaga nusxalash";
    t.juftdanToqqa = "Juft xaftaning ish vaqtini toq xaftaga nusxalash";
    t.sinflarOyna = "Sinflar";
    t.sinflar = "Sinf(lar)";
    t.sinflarniTanlash = "Sinflarni jadvaldan tanlash";
    t.sinfXossalari = "Sinf xossalari";
    return t;
}

}  // namespace zenkora
