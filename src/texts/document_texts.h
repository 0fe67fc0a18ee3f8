#pragma once
#include <string>

namespace zenkora {

// Messages of the document reader and writer. "%1" and "%2" are filled in by the engine.
struct DocumentTexts {
    std::string qatordaXato;        // %1 line number, %2 reason
    std::string butunSonEmas;       // the line is not a whole number
    std::string chegaradanTashqari; // the number is beyond what its field or table holds
    std::string sanaEmas;           // the line is not a date
    std::string faylTugadi;         // the file ends early
    std::string ruyxatTuldi;        // a lesson list of a class, teacher or subject is full
    std::string ochibBulmadi;       // %1 path, %2 system message
    std::string yozibBulmadi;       // %1 path, %2 system message
};

DocumentTexts documentTextsUz();
DocumentTexts documentTextsRu();

}  // namespace zenkora
