#include "texts/document_texts.h"

namespace zenkora {

DocumentTexts documentTextsUz() {
    DocumentTexts t;
    t.qatordaXato = "Hujjatning %1-qatorida xato: %2";
    t.butunSonEmas = "butun son bo'lishi kerak";
    t.chegaradanTashqari = "qiymat ruxsat etilgan chegaradan tashqarida";
    t.sanaEmas = "sana o'qilmadi";
    t.faylTugadi = "hujjat kutilmaganda tugadi";
    t.ruyxatTuldi = "sinf, o'qituvchi yoki fanning darslar ro'yxati to'lib ketdi";
    t.ochibBulmadi = "\"%1\" faylini ochib bo'lmadi: %2";
    t.yozibBulmadi = "\"%1\" faylini yozib bo'lmadi: %2. Avvalgi hujjat o'zgarmadi.";
    return t;
}

}  // namespace zenkora
