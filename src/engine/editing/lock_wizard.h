#pragma once
// The lock wizard's run: lock, unlock or erase the placed lessons of a scope.
#include <array>
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

enum class UstaRejimi : uint8_t { qulflash = 0, ochish = 1, tozalash = 2 };
enum class UstaDoirasi : uint8_t { hammasi = 0, sinflar = 1, ustozlar = 2, kunlar = 3, xonalar = 4, fanlar = 5 };

struct UstaTanlovi {
    UstaDoirasi doira = UstaDoirasi::hammasi;
    std::vector<std::string> nomlar;  // chosen class, teacher, room or subject names
    std::array<bool, kunlar + 1> kunlari{};  // chosen days 1..6 (the days scope)
};

// False when a scope other than the whole school has nothing chosen: the wizard then warns
// with `EditingTexts::ustaOgohlantirishlari` and does nothing.
bool tanlovBormi(const UstaTanlovi& t);

// Visits the placements of the scope on days 1..`ishkuni` and locks, unlocks or erases each.
// Classes and days are visited through the class grids; teachers, rooms and subjects through
// the teacher grids, each half tested on its own. A lesson whose groups go together is acted
// on as a whole as soon as one group passes. Erasing spares every locked half. Sets `uzgardi`;
// with nothing chosen it changes nothing at all.
void ustaniBajarish(School& s, UstaRejimi rejim, const UstaTanlovi& t);

}  // namespace zenkora
