#pragma once
#include <string>

namespace zenkora {

// Texts of the slot checks and the drag-over verdict. The suffixes are composed after
// the class name (`nomi`) or the teacher name (`familiya`).
struct GridTexts {
    // Slot checks.
    std::string xonaBand;           // no name in front
    std::string ustozIshVaqtiEmas;  // after familiya
    std::string ustozBand;
    std::string ustozMetodKuni;
    std::string sinfIshVaqtiEmas;   // after nomi
    std::string sinfBand;
    // The one-group tests of the drag-over verdict word some refusals differently.
    std::string xonaBandToq;              // placement kind 1, odd half
    std::string xonaBandQilingan;         // every other case
    std::string sinfBandQilingan;         // after nomi
    std::string ustozIshVaqtiEmasVerdikt; // after familiya
    std::string ustozBandQilingan;
    std::string ustozMetodKuniNuqta;      // placement kind 1, odd half
    std::string ustozUslubiyKuni;         // every other case
    std::string ok;                       // a positive verdict
    // The placement overlay's mark of a half whose attached rooms are all taken.
    std::string xonalarBandKatak;
    // Timetable pages.
    std::string hammasiUmumiy;            // the overview's "Hammasi: " (worded differently in Russian)
    std::string oqituvchi;                // overview header of the teacher rows
    std::string sinf;                     // overview header of the class rows
    std::string xonalarniBerkitish;
    std::string xonalarniKorsatish;
    std::string taxrirlash;
    std::string oynaniYoyish;             // hint of the expand buttons
    std::string navbatYorligi, turiYorligi;  // labels of the overview's shift and kind boxes
    // The lesson popup menu of the class and teacher grids.
    std::string darsniOchirish;
    std::string xonaniTanlash;
    std::string ornigaQuyish;
};

GridTexts gridTextsUz();
GridTexts gridTextsRu();

}  // namespace zenkora
