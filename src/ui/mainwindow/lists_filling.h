#pragma once
// The lists page after a document was read or made anew: the class, teacher, subject and
// room lists filled from the tables in table order, the class names marked as taken in
// the class editor's name grid, and everything emptied again for a new document.
#include <QList>
#include <QStringList>
#include <string>

#include "engine/school/school.h"

namespace zenkora {

class MainWindow;

// The records of list `tab` (classes, subjects, rooms or teachers; 0 for another).
int listRecordCount(const School& s, int tab);
// The texts of record k in list `tab` of the lists page, column 1 onwards (column 0 is its
// index). The rows after a document was read, every refill and the editors' new rows are
// all made here, so a column is added in one place. A teacher's short day names are joined
// by `dayJoin`: "," after reading, ", " in a refill.
QStringList listRowTexts(const School& s, int tab, int k, const std::string& dayJoin);
// Every record of list `tab`, in table order, each as its index followed by its texts.
QList<QStringList> listRows(const School& s, int tab, const std::string& dayJoin);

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
