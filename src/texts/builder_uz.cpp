/*
 * Fills the Uzbek texts of the search window, where the automatic builder is launched and watched.
 * Captions, penalty labels, mode names, buttons and status lines are set on a `BuilderTexts` value
 * and returned. Unfinished-timetable statuses are split around the unplaced count, and the search
 * status reuses the opening one.
 */
#include "texts/builder_texts.h"

namespace zenkora {

BuilderTexts builderTextsUz() {
    BuilderTexts t;
    t.ishgaTushirish = "Dars jadvali tuzish";
    t.sarlavha = "Dars jadvalini izlash oynasi";
    t.ustaNomi = "Jadvalni xisoblash ustasi";
    t.oynaniYopish = "Oynani yopish";
    t.chiqish = "Chiqish";
    t.sinflarGuruhi = "Sinflar jadvali jarimalari";
    t.ustozlarGuruhi = "Ustozlar jadvali jarimalari";
    t.gigiyenaGuruhi = "Sanitariya gigiyeniya qoidalari uchun jarimalar";
    // Index 0 is empty for the 1-based penalty edits. Entries 11 and 12 break onto two lines.
    // Several labels end with a space that separates them from the value.
    t.jarimaNomlari = {"",
                       "Qo'yilmagan darslar: ",
                       "Kunlik eng kam darslar:",
                       "Kunlik eng ko'p darslar: ",
                       "Darchalar (bo'sh joylar):",
                       "Birinchi va oxirgi darslar:",
                       "Qo'yilmagan darslar: ",
                       "Darcha (bo'sh joy):",
                       "Ketma-ket bo'sh joylar:",
                       "Bir kunda bitta dars:",
                       "Bir kunda turli binolar:",
                       "1-7 sinflarda kunlik eng yuqori yuklama SESHANBA kundan to\nPAYSHANBA kungacha tushmagan hollar:",
                       "8-9 sinflarda kunlik eng yuqori yuklama SESHANBA kundan to\nJUMA kungacha tushmagan hollar:",
                       "Eng qiyin darslar kunning chagaralariga tushgan hollar: "};
    t.qiymatNomi = "Jadval qiymati:";
    t.rejimlar = {"Yaxshirog'i", "Avtomat"};
    // The mode box starts on the first entry, "Yaxshirog'i".
    t.boshlangichRejim = 0;
    t.boshlash = "Boshlash";
    t.toxtatish = "To'xtatish";
    t.qabulQilish = "Qabul qilish";
    t.vaqtNomi = "Vaqt: ";
    t.sanoqNomi = "Sanoq:";
    t.jadvalTugallanmagan = "Dars jadvali to'liq tuzilgani yo'q. Jadvalga qo'ilmagan darslar soni ";
    // Follows the unplaced count, so the whole status reads as "... soni 5 ta."
    t.jadvalTugallanmaganOxiri = " ta.";
    t.jadvalTuzilganOchilishda = "Dars jadvali tuzilgan!!! Yaxshirog' jadval qidirilmoqda.";
    // Copies the opening text, so this line must follow the assignment of `jadvalTugallanmagan`.
    t.izlashdaTugallanmagan = t.jadvalTugallanmagan;
    t.izlashdaTugallanmaganOxiri = " ta.";
    t.izlashdaTuzilgan = "Dars jadvali tuzildi!!! Yaxshirog' jadval qidirilmoqda.";
    t.izlashToxtatildi = "Izlash to'xtatildi.";
    t.sinovQabulQilindi = "Topilgan jadval qabul qilindi.";
    t.yomonrogiSavoli = "Haqiqatan ham, yaxshi dars jadvalini o'rniga yomonrog'ini qabul qilmoqchimisiz?";
    // The spaces pad the buttons, and "&" marks the Qt accelerator letter.
    t.ha = "     &Ha     ";
    t.yuq = "     &Yo'q     ";
    return t;
}

}  // namespace zenkora
