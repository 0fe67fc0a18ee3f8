#pragma once
#include <array>
#include <string>
#include <vector>

namespace zenkora {

// Texts of the substitution editor, its help window and the substitutions page.
struct SubstitutionsTexts {
    // Column captions of the substitution list.
    std::vector<std::string> zamenlistUstunlari;
    std::string toq, juft;  // week halves, in the list and the editor's week box

    // The editor.
    std::string sarlavha;             // caption strip when a substitution is entered
    std::string uzgartirishSarlavha;  // caption strip when a recorded one is changed
    std::string kunYorligi, darsYorligi, borEdi, ustozYorligi, fanYorligi, xonaYorligi;
    std::string uzgardi, sanaYorligi, xaftaYorligi;
    std::string filtrSarlavha;                 // the filter group's caption
    std::array<std::string, 7> filtrlar;       // the seven filters, in their order
    std::vector<std::string> izoh;             // the note under the filters, one text per line
    std::string ok, bekorQilish, oynaniYopish;

    // The help window of the add command.
    std::string yordamSarlavha;
    std::vector<std::string> yordamMatni;  // one text per line

    // The page: its tab, and the warnings and questions of its commands.
    std::string varaq;
    std::string taxrirQatorYuq, uchirishQatorYuq;
    std::string uchirishSavoliBir, uchirishSavoliKup;

    // Refusals of storing a substitution.
    std::string ruyxatTuliq;  // 255 are stored
    std::string darsYuq;      // the lesson picked is not in the table
    std::string yozuvYuq;     // the record edited is no longer stored

    // Asked before a date of another weekday than the lesson's is stored: "%1" the date
    // with its weekday, "%2" the lesson's day; and the answers, back to the date or store.
    std::string sanaKunigaMosEmas;
    std::string tuzatish, yozish;

    // The item of the timetable grids' popup menu that opens the editor.
    std::string urnigaQuyish;
};

SubstitutionsTexts substitutionsTextsUz();
SubstitutionsTexts substitutionsTextsRu();

}  // namespace zenkora
