#pragma once
#include <array>
#include <string>

namespace zenkora {

// Texts of the lesson editor and of its class and room pickers. The refusals of a save
// are the loads' texts (load_texts.h); the stored words (pairing, position) are the
// edition's words.
struct LessonEditorTexts {
    // The editor.
    std::string sarlavha;          // window text
    std::string qushish;           // caption strip in add mode
    std::string xossalari;         // caption strip in change mode
    std::string sinflarYorligi;
    std::string sinflarIzoh;       // hint of the class and room buttons
    std::string juftlikYorligi;
    std::string guruhlarYorligi;
    std::string birvaqtda;
    std::string fanYorligi, ustozYorligi, xonaYorligi, taqiqYorligi, urinYorligi;
    std::string daftar, daftarIzoh, daftarEslatma;
    std::string soatYorligi;
    std::string saqlashNusxalash, saqlashYopish, chiqish, oynaniYopish;
    std::string qulda;             // a group without a room, as the editor shows it
    std::string taxrirQatorYuq;    // the change command with no single row selected
    std::string tahrirQatorYuq;    // ... with a row that is no lesson

    // The class picker.
    std::string sinflarSarlavha, ok, bekor;
    // The room picker.
    std::string xonalarSarlavha;
    std::string xonaQulda;         // a plain click on "-", as the room picker writes it
    std::array<std::string, 3> xonaIzoh;
};

LessonEditorTexts lessonEditorTextsUz();
LessonEditorTexts lessonEditorTextsRu();

}  // namespace zenkora
