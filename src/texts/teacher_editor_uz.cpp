/*
 * Builds the Uzbek teacher-editor texts, with the same fields the Russian builder fills, returned
 * by value. texts() in texts.cpp stores the result in its cached Uzbek set.
 */
#include "texts/teacher_editor_texts.h"

namespace zenkora {

TeacherEditorTexts teacherEditorTextsUz() {
    TeacherEditorTexts t;
    t.oyna = "Ustozlar";
    t.qushish = "Ustoz qo'shish";
    t.xossalari = "Ustoz xossalari";
    t.asosiySahifa = "       Asosiy ma'lumot       ";
    t.qushimchaSahifa = "   Qo'shimcha ma'lumot   ";
    t.familiya = "Familiya I.Sh.";
    t.lavozimi = "Lavozimi";
    t.fani = "Asosiy fani";
    t.xonasi = "Xonasi";
    t.uslubiyKunlar = "Uslubiy kun(lar)";
    t.bushjoy = "Bo'sh joylarni taqiqlashni bekor qilish";
    t.manzil = "Yashash joyi manzili";
    t.uyraqami = "Uy №";
    t.jinsi = "Jinsi";
    t.tugilgansana = "Tug'ilgan sana";
    t.millati = "Millati ";
    t.malumoti = "Ma'lumoti";
    t.uquvyurti = "Tamomlagan o'quv yurti";
    t.tamomlaganyili = "Tamomlagan yili";
    t.ishstaji = "Ish staji";
    t.uytelefon = "Uy telefon nomeri";
    t.qultelefon = "Qo'l telefon nomeri";
    t.elektronquti = "Elektron quti";
    t.tavsif = "Qisqacha tavsif ";
    // Offered in this order, male then female, the same as the Russian pair.
    t.jinslar = {"Erkak", "Ayol"};
    t.qulTelefonBoshi = "+998";
    t.ruyxatIzohi = "Ustozlar familiyalari ro'yxatini qo'shish";
    t.nomBush = "\"Familiya I.Sh.\" kiritilmadi. Saqlash mumkin emas!";
    t.nomBushTugma = "     &Ok     ";
    t.faqatBitta = "Taxrirlash uchun faqat bitta qator tanlang";
    // Empty, because the name comes first here: the notice reads name + "dagi o'zgartirishlar
    // bekor qilindi.".
    t.bekorOldi = "";
    t.bekorKeyin = "dagi o'zgartirishlar bekor qilindi.";
    return t;
}

}  // namespace zenkora
