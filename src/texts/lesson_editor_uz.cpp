/*
 * Fills a LessonEditorTexts with the Uzbek wording of the lesson editor, its caption strips for
 * adding and changing, and the class and room pickers.
 */
#include "texts/lesson_editor_texts.h"

namespace zenkora {

LessonEditorTexts lessonEditorTextsUz() {
    LessonEditorTexts t;
    t.sarlavha = "Darslar";
    t.qushish = "Dars qo'shish";
    t.xossalari = "Dars xossalari";
    t.sinflarYorligi = "Sinf(lar)";
    t.sinflarIzoh = "Sinflarni jadvaldan tanlash";
    t.juftlikYorligi = "Dars juftligi";
    t.guruhlarYorligi = "Guruhchalar soni: ";
    t.birvaqtda = "Hammasi bir vaqtda bo'ladi";
    t.fanYorligi = "Fan";
    t.ustozYorligi = "O'qituvchi";
    t.xonaYorligi = "Xona(lar)";
    t.taqiqYorligi = "Taqiq fan";
    t.urinYorligi = "Dars";
    t.daftar = "D*";
    t.daftarIzoh = "Daftar tekshirish";
    t.daftarEslatma = "( D*- daftar tekshirish)";
    t.soatYorligi = "Xaftalik soat";
    t.saqlashNusxalash = "Saqlash va nusxalash";
    t.saqlashYopish = "Saqlash va yopish";
    t.chiqish = "Chiqish";
    t.oynaniYopish = "Oynani yopish";
    t.qulda = "Qo'lda topshiriladi";
    // The two refusals differ in spelling and end mark: "Taxrirlash ...!" is for no single row
    // chosen, "Tahrirlash ..." for a row that is no lesson.
    t.taxrirQatorYuq = "Taxrirlash uchun qator tanlanmadi!";
    t.tahrirQatorYuq = "Tahrirlash uchun qator tanlanmadi.";

    t.sinflarSarlavha = "Sinflar";
    t.ok = "Ok";
    // The class picker's cancel button uses the same word, "Chiqish", as the editor's own close
    // button.
    t.bekor = "Chiqish";
    t.xonalarSarlavha = "Xona(lar)";
    t.xonaQulda = "Qo'lda topshiriladi";
    // Entry 1 ends with "tugma-" and entry 2 starts with "sini", so one word is split across them
    // and the pieces must stay in this order.
    t.xonaIzoh = {"    Xonani tanlash uchun, uning nomi yozilgan katakchani sichqoncha ",
                  "yordamida tanlang. Bir nechta xonani tanlash uchun esa <Ctrl> tugma-",
                  "sini bosgan xolda xonalarni (ko'pi bilan 5 ta) tanlang."};
    return t;
}

}  // namespace zenkora
