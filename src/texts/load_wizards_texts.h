#pragma once
#include <string>

namespace zenkora {

// Texts of the copy and transfer wizards, the check report, the state-standard editor with
// its hours keypad and the curriculum update window.
struct LoadWizardsTexts {
    std::string oynaniYopish;  // hint of the close buttons
    std::string chiqish;       // "Chiqish" of the wizards and the editor

    // Copy wizard.
    std::string nusxaOyna, nusxaUsta, sinfdan, sinflarga, nusxalash;
    std::string nusxaSinfYuq;  // no source class

    // Transfer wizard.
    std::string utkazishUsta, yangiUstoz, xonaGuruhi, xonaUzgarmasin, xonaYorligi, ok;
    std::string qulda;            // the new teacher has no own room
    std::string darsTanlanmadi;   // no lesson row chosen

    // Both wizards, afterwards: the lessons they gave rooms too small for their groups. A
    // line names the class, teacher, subject, then each room + kichikXonaJoy + seats +
    // kichikXonaUquvchi + the group's pupils + ")"; past the lines shown, Yana1 + n + Yana2.
    std::string kichikXonalar, kichikXonaJoy, kichikXonaUquvchi, kichikXonalarYana1, kichikXonalarYana2;

    // Check report.
    std::string diqqat;

    // State-standard editor and its keypad.
    std::string dtsOyna, dtsTasma, dtsGuruh, saqlash;
    std::string jami, fanlar, raqam, sinf;  // grid headers; a grade column is " " + g + sinf
    std::string saqlansinmi;
    std::string keypadChiqish;

    // Curriculum update.
    std::string yangilashOyna, yangilashSavol, dts, ha, yuq;
};

LoadWizardsTexts loadWizardsTextsUz();
LoadWizardsTexts loadWizardsTextsRu();

}  // namespace zenkora
