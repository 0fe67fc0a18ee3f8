#pragma once
// The lesson editor's class picker: grades 1..9 by the 15 class letters, each cell naming
// the class of that grade and letter when it exists, and which cells are chosen. Every scan
// goes over exactly these 9 × 15 cells, grade by grade and letter by letter.
#include <array>
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

class SinfTanlagich {
public:
    static constexpr int darajalar = 9;
    static constexpr int harflar = 15;

    // Cells from the class table: a class named grade digit, "-", letter has its cell;
    // a cell whose class is gone loses its choice.
    void toldirish(const School& s);

    // A press: on a class cell (daraja 1..9, harf 1..15), on a grade header (harf 0) or on a
    // letter header (daraja 0). Adding (`yakka` false) toggles the class cells pressed, one by
    // one; changing (`yakka` true) moves the single choice to a class cell, headers do nothing.
    void bosish(int daraja, int harf, bool yakka);
    // Chooses the cell of the class named, when there is one. False when none has the name.
    bool tanla(const std::string& nomi);
    void tozalash();

    const std::string& nomi(int daraja, int harf) const { return nomlar_[daraja][harf]; }
    bool tanlanganmi(int daraja, int harf) const { return tanlangan_[daraja][harf]; }
    // The chosen classes, grade by grade and letter by letter.
    std::vector<std::string> tanlanganlar() const;
    // The class field's text: the chosen names joined by ", ".
    std::string maydon() const;

private:
    std::array<std::array<std::string, harflar + 1>, darajalar + 1> nomlar_{};
    std::array<std::array<bool, harflar + 1>, darajalar + 1> tanlangan_{};
};

}  // namespace zenkora
