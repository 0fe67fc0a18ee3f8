#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zenkora {

// One subject of the built-in catalogue of standard subjects.
struct KatalogFani {
    std::string nomi;
    std::string qisqanomi;
    std::string soxasi;
    uint8_t murakkablik = 1;
    std::array<uint8_t, 9> dts{};  // grades 1..9, weekly half-hours
};

struct ListsTexts {
    // Column captions of the lists page's five lists, column 0 ("№") first.
    std::vector<std::string> sinflistUstunlari, fanlistUstunlari, xonalistUstunlari, ustozlistUstunlari,
        uquvchilistUstunlari;

    // Pick lists whose chosen text is stored as it is shown.
    std::vector<std::string> taLimSoxalari;   // the subject editor's fields of education
    std::vector<std::string> malumotlar;      // the teacher editor's education levels
    std::vector<std::string> profillar;       // the pupil editor's profiles
    // The pupil editor's gender box as the user reads it; the document keeps the words
    // that are the same in both editions (Texts::words erkak, ayol), in this order.
    std::vector<std::string> uquvchiJinslari;
    std::array<std::string, 16> sinfHarflari; // 1..15: the letters of class names

    // The catalogue of standard subjects, in the order of adding.
    std::vector<KatalogFani> katalog;

    // Deleting reference entries: the refusals of records in use.
    std::string sinfdaYuklamaBor;      // after the class name
    std::string fanYuklamadaBor;       // after the subject name
    std::string ustozdaYuklamaBor;     // after the teacher name
    std::string sinfZamenadaBor, fanZamenadaBor, ustozZamenadaBor;  // named by a substitution

    // The change-confirmation list.
    std::string olibTashlanmoqda;            // first line of the list
    std::string soatSinf, sinfSinf;          // class line: "- soat, ", " sinf, "
    std::string soatSinfToqYopiq, sinfSinfToqYopiq;    // ... odd half closed, odd lessons only
    std::string soatSinfJuftYopiq, sinfSinfJuftYopiq;  // ... even half closed, even lessons only
    std::string xonalarSarlavha1, xonalarSarlavha2;    // the small-rooms section
    std::string xonaQatoriSinf;              // " sinf, " in a small-room line
    std::string ustozSoat, ustozIkkalaSoat, ustozSinf;  // teacher line: "- soat: ", " soat: ", " -sinf, "

    // The catalogue command when the subject table filled before the end.
    std::string katalogSigmadiOldi, katalogSigmadiKeyin;
    std::string katalogSavol;  // subjects exist: add the catalogue beside them?

    // The lists page's commands.
    std::string taxrirTanlanmadi;    // Edit without a row
    std::string uchirishTanlanmadi;  // Delete without a row
    std::string uchirishSavol;       // after the names and a line break
    // After the names the question has room for: %1 the rows left out, %2 all chosen.
    std::string uchirishYana;
    std::string qolganlariSavol;     // go on with the other selected rows?
    std::string yanaKiritasizmi;     // after an add pass

    // The subject editor.
    std::string fanOyna, fanQushish, fanXossalari, fanNomiYorligi, fanQisqaYorligi, fanMurakkablikYorligi,
        fanSoxaYorligi, fanNomiBush, fanTakrorOldi, fanTakrorKeyin, fanlarTuldi, fanRuyxatiIzohi;
    // The subject, room and teacher editors' refusal of a name longer than the document
    // keeps: %1 the name, %2 the most characters it may have.
    std::string nomUzun;
    std::string ok, chiqish, oynaniYopish;

    // The teacher editor's and the pupil filter's refusals.
    std::string ustozTakrorOldi, ustozTakrorKeyin, ustozlarTuldi, sinfTanlanmadi;

    // The class and pupil editors.
    std::string sinfQushish, sinfUquvchiSoni, yangiSinfTanlanmadi, sinfToldiOldi, sinfToldiKeyin, uquvchiNomiBush;

    // The pupil editor's window, its change mode and its own refusal of a missing class.
    std::string uquvchiOyna, uquvchiQushish, uquvchiXossalari, uquvchiSinfYorligi, uquvchiNomiYorligi,
        uquvchiKimuYorligi, uquvchiJinsiYorligi, uquvchiTavsifYorligi, uquvchiSanaYorligi, uquvchiChiqish,
        uquvchiRuyxatiIzohi, uquvchiSinfTanlanmadi, bittaQatorTanlang;

    // The lists page's button hints, one per tab (classes, subjects, rooms, teachers, pupils).
    std::array<std::string, 5> qushishIzohi, uzgartirishIzohi, uchirishIzohi, chopetishIzohi;
    std::string yaratishIzohi;
};

ListsTexts listsTextsUz();
ListsTexts listsTextsRu();

}  // namespace zenkora
