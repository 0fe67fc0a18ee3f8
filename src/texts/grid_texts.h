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
};

GridTexts gridTextsUz();
GridTexts gridTextsRu();

}  // namespace zenkora
