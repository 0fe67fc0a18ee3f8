#pragma once
// The steps of the print wizard: which page Next and Back lead to, what becomes of Back,
// Next and Print on the way, and the selection list of the timetable reports.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// The six pages: 1 what to print, 2 layout, 3 choice, 4 options, 5 colours, 6 format.
struct UstaHolati {
    int chopturi = 0;
    int sahifa = 5;
    int nima = 0;          // what to print: 0 all, 1 several, 2 the one shown
    int kurinish = 0;      // layout: 0 a table a day, 1 one each, 2 all in one
    bool orqaga = false;   // Back enabled
    bool keyingi = true;   // Next shown
    bool chop = false;     // Print shown
};

// How a launcher leaves the wizard: a list report on the colour page, a timetable report on
// its first page with all three choices back at their first items.
UstaHolati ustaBoshi(int chopturi);

// Next. `tanlanganBor`: the list of chosen names on page 3 is not empty. `ogohlantirish`
// is set when page 3 refuses for an empty choice (the page stays).
UstaHolati olga(UstaHolati h, bool tanlanganBor, bool* ogohlantirish = nullptr);
// Back.
UstaHolati ortga(UstaHolati h);

// The table indexes of the named classes, teachers or rooms (by print mode 11, 12, 13), in
// the order of the names; each is the record whose name equals the name exactly. A name
// that no record has is left out.
std::vector<int> tanlanganlar(const School& s, int chopturi, const std::vector<std::string>& nomlar);

// Page 3's warning for an empty choice; `sahifa` is the first page's caption.
std::string tanlanmadiMatni(const ReportsTexts& t, const std::string& sahifa);

}  // namespace zenkora
