#pragma once
#include <array>
#include <string>

namespace zenkora {

// Texts of the loads page's frame: the curriculum grid's headers, the toolbar hints that
// change with the view, the status-bar hints, the list context menu and the questions of
// clearing the curriculum, deleting lessons and creating them from the curriculum.
// Arrays by view are indexed 0 curriculum, 1 lesson list, 2 load statement.
struct LoadPageTexts {
    // Curriculum grid: " №", " Ta'lim soxasi", " Fan nomi" of row 1 and " Jami:" of cell (3, 0).
    std::string rejaRaqam, rejaSoxa, rejaFan, rejaJami;

    // Tooltips: fixed ones of buttons 4, 5, 7, 8, 44 and 10, and those of 6 and 13 on the
    // curriculum view [0] and the other views [1].
    std::string maslahat4, maslahat5, maslahat7, maslahat8, maslahat44, maslahat10;
    std::array<std::string, 2> maslahat6, maslahat13;

    // Status-bar hints by view; an empty text writes nothing.
    std::array<std::string, 3> izoh4, izoh5, izoh6, izoh7, izoh8, izoh10, izoh13;

    // The list context menu: add, change, create, delete, copy, settings, check, transfer,
    // print and select all.
    std::array<std::string, 10> menyu;

    // Questions and warnings.
    std::string rejaTozalashSavol;
    std::string uchirishTanlanmadi;
    std::array<std::string, 2> uchirishSavol;  // one lesson, several
    std::string rejadanMaktabSavol;            // every class, lessons exist
    std::string rejadanSinfSavol;              // after the class name
};

LoadPageTexts loadPageTextsUz();
LoadPageTexts loadPageTextsRu();

}  // namespace zenkora
