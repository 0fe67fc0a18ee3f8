#pragma once
#include <string>

namespace zenkora {

// Messages of the document reader and writer. "%1" and "%2" are filled in by the engine.
struct DocumentTexts {
    std::string qatordaXato;        // %1 line number, %2 reason
    std::string butunSonEmas;       // the line is not a whole number
    std::string chegaradanTashqari; // the number is beyond what its field or table holds: %1 to %2
    std::string sanaEmas;           // the line is not a date
    std::string faylTugadi;         // the file ends early
    std::string ruyxatTuldi;        // a lesson list of a class, teacher or subject is full
    std::string ustmaUst;           // a placement meets another lesson in a class, teacher or room half
    std::string birgaEmas;          // a lesson whose groups go together is placed without all of them
    std::string ortiqchaQator;      // a line that is not blank follows the document's last record
    std::string ochibBulmadi;       // %1 path, %2 system message
    std::string judaKatta;         // reason: the file is far larger than any school
    std::string yozibBulmadi;       // %1 path, %2 system message
    std::string faqatOqish;         // reason: the document is read-only
    std::string papkaBor;           // reason: a folder has the document's name
    std::string qaytaOqilmadi;      // reason: %1 why the saved copy could not be read back
    std::string nusxaFarqli;        // reason: the saved copy differs from what was written
    std::string belgiSigmaydi;      // %1 a character the document's code page cannot hold
    std::string quyishRad;          // a paste refused whole: %1 its first such character
    std::string sonRad;             // a number box refused a typing: %1 its range, %2 what was typed
    std::string sonOraligi;         // a number box's range: %1 its least, %2 its greatest number
    std::string sanaRad;            // a date box refused a typing that names no date: %1 what was typed
    std::string sanaBelgisi;        // a date box refused a key no date holds: %1 the key
    std::string yozishgaRuxsatYoq;  // reason: no permission to write in the folder
    std::string uqishgaRuxsatYoq;   // reason: no permission to read the file
    std::string diskFaqatOqish;     // reason: the disk is mounted read-only
    std::string diskdaJoyYoq;       // reason: the disk is full
    std::string topilmadi;          // reason: the file or its folder does not exist
    std::string diskUchunKatta;     // reason: the file is larger than the disk allows
    std::string tizimXatosi;        // reason: %1 the system's own text for any other failure
    std::string ikkinchiNusxa;      // %1 the document a second instance could not be started on
};

DocumentTexts documentTextsUz();
DocumentTexts documentTextsRu();

}  // namespace zenkora
