#pragma once
#include <array>
#include <string>

namespace zenkora {

// The teacher editor's captions, labels, hints and refusals.
struct TeacherEditorTexts {
    std::string oyna, qushish, xossalari;       // window caption, strip in add and in change mode
    std::string asosiySahifa, qushimchaSahifa;  // the two pages
    std::string familiya, lavozimi, fani, xonasi, uslubiyKunlar, bushjoy;
    std::string manzil, uyraqami, jinsi, tugilgansana, millati, malumoti, uquvyurti, tamomlaganyili, ishstaji,
        uytelefon, qultelefon, elektronquti, tavsif;
    std::array<std::string, 2> jinslar;  // the genders as the editor offers them (stored: StoredWords)
    std::string qulTelefonBoshi;  // what the mobile box starts with
    std::string ruyxatIzohi;      // hint of the list entry button
    std::string nomBush;          // OK without a name
    std::string nomBushTugma;     // the button of that warning and of the full-table one
    std::string faqatBitta;       // change with several rows selected
    std::string bekorOldi, bekorKeyin;  // the teacher's change was cancelled: before and after the name
};

TeacherEditorTexts teacherEditorTextsUz();
TeacherEditorTexts teacherEditorTextsRu();

}  // namespace zenkora
