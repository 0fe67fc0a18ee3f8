#pragma once
// Erasing placed lessons: the unlocked ones of a class or a teacher, or every one.
#include "engine/school/school.h"

namespace zenkora {

// Removes the placement of lesson `dars` in slot `guruh` at (kun, soat) that a visit of half
// `tashrif` found, when that half is unlocked. The partner half of a whole-week occurrence
// goes with it only when it is unlocked too: a locked half is never removed. For a lesson
// whose groups go together a half counts as locked when any of its groups is locked there.
// Returns whether anything was removed. Does not set `uzgardi`.
bool qulfsizniUchirish(School& s, int dars, int guruh, int kun, int soat, Xafta tashrif);

// The unlocked lessons of a class or a teacher, days 1..6. Set `uzgardi`.
void sinfniTozalash(School& s, int sinf);
void ustozniTozalash(School& s, int ustoz);

// Every placement of the school, locked ones included, on every day that holds lessons.
// Leaves `uzgardi` as it was: the document on disk still holds the timetable.
void jadvalniTozalash(School& s);

}  // namespace zenkora
