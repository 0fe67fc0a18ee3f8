/*
 * Fills the Uzbek messages of the document reader and writer, and of the number and date boxes.
 * Line errors combine `qatordaXato` with a reason, file failures pair a path with a system reason,
 * and box refusals quote what was typed. The engine fills in the "%1" and "%2" placeholders.
 */
#include "texts/document_texts.h"

namespace zenkora {

DocumentTexts documentTextsUz() {
    DocumentTexts t;
    t.qatordaXato = "Hujjatning %1-qatorida xato: %2";
    t.butunSonEmas = "butun son bo'lishi kerak";
    // "%1" and "%2" are the least and greatest values the field allows.
    t.chegaradanTashqari = "qiymat ruxsat etilgan chegaradan tashqarida: %1 dan %2 gacha bo'lishi kerak";
    t.sanaEmas = "sana o'qilmadi";
    t.faylTugadi = "hujjat kutilmaganda tugadi";
    t.ruyxatTuldi = "sinf, o'qituvchi yoki fanning darslar ro'yxati to'lib ketdi";
    t.ochibBulmadi = "\"%1\" faylini ochib bo'lmadi: %2";
    t.yozibBulmadi = "\"%1\" faylini yozib bo'lmadi: %2. Avvalgi hujjat o'zgarmadi.";
    t.ustmaUst = "joylashuv shu vaqtda turgan boshqa dars bilan ustma-ust tushadi";
    t.birgaEmas = "birga o'tiladigan darsning guruhlari bir vaqtda joylashmagan";
    t.ortiqchaQator = "oxirgi yozuvdan keyin ortiqcha qator bor";
    t.judaKatta = "fayl dars jadvali uchun juda katta";
    t.faqatOqish = "fayl faqat o'qish uchun";
    t.papkaBor = "bu nomda papka bor";
    t.qaytaOqilmadi = "saqlangan nusxani dastur qayta o'qiy olmadi (%1)";
    t.nusxaFarqli = "saqlangan nusxa yozilganidan farq qiladi";
    t.belgiSigmaydi = "\"%1\" belgisini hujjatga yozib bo'lmaydi";
    // "%1" is the first character of the pasted text that the document cannot hold. The whole
    // paste is refused.
    t.quyishRad = "Qo'yilayotgan matnda hujjatga yozib bo'lmaydigan \"%1\" belgisi bor. Matn qo'yilmadi: uni shu belgisiz qayta qo'ying.";
    // "%1" takes the `sonOraligi` text, for example "1 dan 10 gacha", and "%2" what was typed.
    t.sonRad = "Son %1 bo'lishi kerak: \"%2\" qabul qilinmadi";
    t.sonOraligi = "%1 dan %2 gacha";
    t.sanaRad = "\"%1\" qabul qilinmadi: bunday sana yo'q";
    // "%1" is the refused key. The message tells the user to write dates as day.month.year in
    // digits.
    t.sanaBelgisi = "\"%1\" qabul qilinmadi: sana raqamlar bilan kun.oy.yil tartibida yoziladi";
    t.ikkinchiNusxa = "\"%1\" hujjati uchun dasturning yangi nusxasini ishga tushirib bo'lmadi.";
    t.yozishgaRuxsatYoq = "bu papkaga yozishga ruxsat yo'q";
    t.uqishgaRuxsatYoq = "bu faylni o'qishga ruxsat yo'q";
    t.diskFaqatOqish = "disk faqat o'qish uchun";
    t.diskdaJoyYoq = "diskda joy qolmadi";
    t.topilmadi = "fayl yoki papka topilmadi";
    t.diskUchunKatta = "fayl bu disk uchun juda katta";
    // "%1" receives the system's own text for any failure not named above.
    t.tizimXatosi = "tizim xatosi (%1)";
    return t;
}

}  // namespace zenkora
