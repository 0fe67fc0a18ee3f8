#pragma once
#include <array>
#include <string>

namespace zenkora {

// Texts of the search window, where the automatic builder is launched and watched.
struct BuilderTexts {
    std::string ishgaTushirish;  // hint of the launch buttons on the timetable pages
    std::string sarlavha;      // window caption
    std::string ustaNomi;      // title strip
    std::string oynaniYopish;  // hint of the close button
    std::string chiqish;       // exit button
    std::string sinflarGuruhi, ustozlarGuruhi, gigiyenaGuruhi;
    // Labels of the penalty edits 1..13; 11 and 12 take two lines each.
    std::array<std::string, 14> jarimaNomlari;
    std::string qiymatNomi;    // "the timetable's value"
    std::array<std::string, 2> rejimlar;  // the two modes: stop at a better one, commit every better one
    int boshlangichRejim = 0;             // the mode the box starts with
    std::string boshlash, toxtatish, qabulQilish;
    std::string vaqtNomi, sanoqNomi;
    std::string jadvalTugallanmagan;      // status before the unplaced count, at opening
    std::string jadvalTugallanmaganOxiri; // after it, at opening
    std::string jadvalTuzilganOchilishda; // status of a complete timetable at opening
    std::string izlashdaTugallanmagan;    // status before the unplaced count, after a construction
    std::string izlashdaTugallanmaganOxiri;
    std::string izlashdaTuzilgan;         // status of a complete timetable after a construction
    std::string izlashToxtatildi;         // status once Stop has ended the search
    std::string sinovQabulQilindi;        // status once Accept has put the waiting trial in
    std::string yomonrogiSavoli;          // accepting a worse trial
    std::string ha, yuq;                  // the question's buttons
};

BuilderTexts builderTextsUz();
BuilderTexts builderTextsRu();

}  // namespace zenkora
