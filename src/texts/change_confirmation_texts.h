#pragma once
#include <string>

namespace zenkora {

// The change-confirmation window, the working-time grids of the class and teacher
// editors, and the class editor's captions and cancellation.
struct ChangeConfirmationTexts {
    std::string sarlavha;                  // window caption
    std::string sinfSarlavhasi1, sinfSarlavhasi2;  // after the class name, and the second line
    // In place of sinfSarlavhasi1, naming what the edit changed: the planned pupils were
    // raised, the working time was changed, or both.
    std::string sinfUquvchiOshdi, sinfVaqtYopildi, sinfIkkalasi;
    std::string ustozSarlavhasi;           // after the teacher's name
    std::string ok, bekor;
    bool sarlavhaBor = true;               // the Russian edition's window shows no heading
    std::string sinfBekorOldi, sinfBekorKeyin;  // a class's change was cancelled: around the name

    // A lesson editor's change that takes the lesson out of the timetable.
    std::string darsSarlavhasi;  // after the class and subject of the lesson
    std::string darsOlinadi;     // first line of the list: %1 half-hours, %2 of them locked
    std::string darsQulflangan;  // after a locked half-hour's line

    // Working-time grids.
    std::string toqXafta, juftXafta, ishSoatlar, toqJuft, ishVaqti, ishVaqtiEmas, toqdanJuftga, juftdanToqqa;

    // The class editor.
    std::string sinflarOyna, sinflar, sinflarniTanlash, sinfXossalari;
};

ChangeConfirmationTexts changeConfirmationTextsUz();
ChangeConfirmationTexts changeConfirmationTextsRu();

}  // namespace zenkora
