#pragma once
#include <array>
#include <string>

namespace zenkora {

// Texts of the lock commands, the lock wizard, the clear commands and the room choice.
// Arrays by wizard scope are indexed: 0 whole school, 1 classes, 2 teachers, 3 days,
// 4 rooms, 5 subjects; by wizard mode: 0 lock, 1 unlock, 2 erase.
struct EditingTexts {
    // Lock and clear commands.
    std::string darsniQulflash;       // popup item
    std::string darsniOchish;         // popup item
    std::string jadvalniTozalash;     // File menu item
    std::string jadvalniTozalashSavol;
    std::string sinfniTozalashSavolOldi;   // before the class name (empty in Uzbek)
    std::string sinfniTozalashSavolKeyin;  // after the class name
    std::string ustozniTozalashSavolOldi;  // before the teacher name
    std::string ustozniTozalashSavolKeyin; // after the teacher name
    std::string ha;                   // "     &Ha     "
    std::string yuq;                  // "     &Yo'q     "

    // Lock wizard.
    std::array<std::string, 3> ustaRejimlari;         // the title strip, which is also the mode
    std::array<std::string, 6> ustaDoiralari;         // radio buttons
    std::array<std::string, 6> ustaRoyxatSarlavhalari; // all-or-none box caption, scopes 1..5
    std::array<std::string, 6> ustaOgohlantirishlari;  // nothing chosen, scopes 1..5
    std::array<std::array<std::string, 3>, 6> ustaSavollari;  // [scope][mode]
    std::array<std::string, 7> ustaKunlari;           // days 1..6
    std::string ustaSarlavha, variantlar, tanlov, quyidagilardan, tanlanganlar;
    std::string bajarish, olga, ortga, chiqish, oynaniYopish;

    // Room choice.
    std::string xonaTanlash;               // window caption
    std::string toqVaJuft, toqXafta, juftXafta;  // the week field by half kind 3, 1, 2
    std::string kursorXonadaEmas;          // status over "-" or an empty cell
    std::string xonaBush;                  // after the room name
    std::string xonaBushUrinKamIkkala;     // both halves
    std::string xonaBushUrinKamBir;        // one half
    std::string biriktirilmaganIlova3;     // appended when not attached, three spaces
    std::string biriktirilmaganIlova4;     // after the few-seats text of the even half, four spaces
    std::string xonaBandOrta;              // N + this + class + ", " + teacher + " -" + subject
    std::string faqatginaOldi, faqatginaKeyin;  // one attached room
    std::string faqatOldi, faqatKeyin;          // several attached rooms
};

EditingTexts editingTextsUz();
EditingTexts editingTextsRu();

}  // namespace zenkora
