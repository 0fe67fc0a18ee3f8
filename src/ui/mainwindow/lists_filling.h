#pragma once
// The lists page after a document was read or made anew: the class, teacher, subject and
// room lists filled from the tables in table order, the class names marked as taken in
// the class editor's name grid, and everything emptied again for a new document.
#include <string>

#include "engine/school/school.h"

namespace zenkora {

class MainWindow;

// The days 1..7 of a teacher that satisfy `kun` (a day off in a week half, a methodical
// day), as their short names joined with the separator (" Du, Se").
std::string ustozKunlari(const ustoztype& u, const Texts& tx, const std::string& separator, bool (*kun)(const kuntype&));
// A day without any working period 1..14 in the odd / even week; a methodical day.
bool toqdaKelmaydi(const kuntype& k);
bool juftdaKelmaydi(const kuntype& k);
bool uslubiyKun(const kuntype& k);

// Fills the class, teacher, subject and room lists of the lists page from the tables
// (each emptied first), record k as row k - 1, and marks every class in the class
// editor's name grid.
void ruyxatlarniTuldirish(MainWindow& mainWindow);

// Empties the five lists of the lists page, the substitution list and the loads page's
// lesson list.
void ruyxatlarniBushatish(MainWindow& mainWindow);

// Frees every class name again: empties the cells of the class editor's name grid and
// of the lesson editor's class picker.
void sinfNomlariniBushatish(MainWindow& mainWindow);

}  // namespace zenkora
