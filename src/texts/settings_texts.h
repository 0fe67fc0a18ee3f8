#pragma once
#include <array>
#include <string>
#include <vector>

namespace zenkora {

// Texts of the settings, colours and lesson-times windows, and of the class and
// teacher editors' controls that the settings drive.
struct SettingsTexts {
    // Settings window.
    std::string sozlashSarlavha;   // window caption
    std::string sozlashNomi;       // header strip
    std::array<std::string, 3> sahifalar;         // school data, interface, penalties
    std::array<std::string, 3> jarimaSahifalari;  // classes, teachers, hygiene
    std::string viloyat, tuman, muassasa, direktor;
    std::array<std::string, 2> tumanTurlari;  // items of the district-kind list
    std::string tumanTuriStandart;
    std::string ishKuni, xaftalarMiqdori, navbatlarGuruhi, navbatMiqdori;
    std::array<std::string, 3> navbatBoshlanishi;  // shifts 1..3
    std::string darslarMiqdori, danOshmasin;
    std::string tilGuruhi, tilniTanlang, tilBandi;  // the language group is absent in one edition
    bool tilGuruhiBor = true;
    std::string tugmachalarGuruhi;
    std::string tovushGuruhi, tovushliInterfeys;
    std::string indikatorGuruhi, indikatorYuqorida, indikatorPastda;
    std::string kursorGuruhi, kursorUchibYonsin;
    std::string rangGuruhi, shaxmatQatorlar;
    // Penalty captions keyed by the spin edit's number (7..21); empty where none.
    std::array<std::string, 22> jarimaIzohlari;
    std::string ok, standart, oynaniYopish;
    // Toolbar captions of the large-button style.
    std::string qushish, uzgartirish, uchirish, tozalash, nusxalash, tekshirish, chopEtish, yaratish,
        utkazish, vakant;
    std::string navbatQushimchasi;  // "1" + this names shift 1 in the overview's shift list
    // Said on OK when fewer shifts or fewer lessons per shift leave classes beyond them.
    std::string navbatiTashqari;   // %1 the number of shifts; the classes' names follow
    std::string darslariTashqari;  // %1 the lessons per shift; the classes' names follow
    std::string tashqariOxiri;     // the classes keep their own settings

    // Colours window.
    std::string ranglarSarlavha, ranglarNomi;
    std::string royxatlarGuruhi, yuklamalarGuruhi, ishchiSoxaGuruhi, darsJadvaliGuruhi;
    std::array<std::string, 10> rangIzohlari;  // swatches 2..11
    std::string bekorQilish;

    // Lesson-times window.
    std::string vaqtSarlavha, vaqtNomi;
    std::string darsUstuni, darsVaqtiUstuni;
    std::vector<std::string> vaqtIzohi;  // the note's lines
    std::string vaqtOk, vaqtChiqish;

    // Class and teacher editors' controls.
    std::string kunlikDarsSoni, kamida, kupiBilan, navbat;
};

SettingsTexts settingsTextsUz();
SettingsTexts settingsTextsRu();

}  // namespace zenkora
