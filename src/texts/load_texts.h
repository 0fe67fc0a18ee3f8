#pragma once
#include <array>
#include <string>
#include <vector>

namespace zenkora {

// Texts of the loads page, the lesson editor, the curriculum and state standard, the
// copy and transfer wizards, the two checks and the load statement. Arrays by check
// scope are indexed 0 whole school, 1 one class.
struct LoadTexts {
    // Column captions of the loads page's lesson list.
    std::vector<std::string> syukUstunlari;

    // Loads page.
    std::string yukYorligi;                      // "Yuk.-"
    std::array<std::string, 2> soatQushimcha;    // after the total: by class, by teacher or subject
    std::vector<std::string> tarifUstunlari;     // load statement columns

    // Lesson editor refusals.
    std::string sinfTanlanmadi, fanTanlanmadi, ustozTanlanmadi;
    std::string ustozTakror2Oldi, ustozTakror2Keyin;  // two groups together: around the teacher
    std::string ustozTakror3Oldi, ustozTakror3Keyin;  // three groups
    std::string xonaTakror2Oldi, xonaTakror3Oldi, xonaTakrorKeyin;  // around the room
    std::string nolSoat;
    std::string juftKamOldi, juftKamKeyin;  // "Ha" with 0,5 to 1,5 hours: around the hours
    std::string juftToq;                    // "Ha" with hours that are not an even number
    std::string joyOldi, joyXonada, joySinf, joyKeyin;  // seats: room, class, seats, pupils
    bool joyRaqamli = false;                            // the seats message names seats and pupils
    std::vector<std::string> daftarliFanlar;            // subjects that get the notebook flag

    // Refusals of a command that would overfill a table or a list.
    std::string sigimDarslar;
    std::string sigimSinfOldi, sigimSinfKeyin;
    std::string sigimUstozOldi, sigimUstozKeyin;
    std::string sigimFanOldi, sigimFanKeyin;
    std::string sigimNomsiz;
    std::string vakantYuq;  // lessons from the curriculum need "Vakant", which could not be added

    // Copy wizard's question: target + nusxaMaqsad + source + nusxaManba; [0] hours, [1] lessons.
    std::array<std::string, 2> nusxaMaqsad;
    std::array<std::string, 2> nusxaManba;

    // Transfer wizard.
    std::string uzigaUtkazish;

    // Check of the loads against the curriculum.
    std::array<std::string, 2> mosOldi, mosKeyin;        // matches: around the class name
    std::array<std::string, 2> mosEmasOldi, mosEmasKeyin;  // heading: around the class name
    std::string xatolar;                                  // "Topilgan xatoliklar quyidagilar:"
    std::string rejada;                                   // ": rejada "
    std::array<std::string, 2> yuklamada;                 // after the curriculum figure, with a load
    std::string yuklamaOxiri;                             // after the load figure
    std::array<std::string, 2> yuklamaYuq;                // after the curriculum figure, without a load

    // Check of a class timetable.
    std::string jadvalOldi;          // before the class name in the first three messages (Russian)
    std::string bushliqOrta, bushliqKun, bushliqKeyin;  // class + orta + day + kun + period + keyin
    std::string kamOrta, kamKun, kamKeyin;              // class + orta + day + kun + minimum + keyin
    std::string tushmagan;                              // after the class name
    std::string gigiyenaOldi, gigiyenaKeyin;            // around the day name
    std::string tartibliOldi, tartibliKeyin;            // around the class name

    // Load statement.
    std::string jami;                                   // "Jami:"
    std::array<std::string, 3> eslatma;                 // the note rows
};

LoadTexts loadTextsUz();
LoadTexts loadTextsRu();

}  // namespace zenkora
