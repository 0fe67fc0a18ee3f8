#pragma once
// The working time of a class or a teacher as the editors' two week grids show it, and
// which cells one stroke of the pencil covers.
#include <array>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// true = a working period; [day 1..7][period 1..14], index 0 unused.
struct IshVaqti {
    std::array<std::array<bool, soatlar + 1>, kunlar + 1> toq{};
    std::array<std::array<bool, soatlar + 1>, kunlar + 1> juft{};
    bool operator==(const IshVaqti&) const = default;
};

// The default working time of a class of shift `navbat` with at most `kunlikmax` lessons
// a day: periods b .. b + kunlikmax - 1 (up to 14) of every working day, both weeks.
IshVaqti sinfStandartIshVaqti(const Sozlamalar& z, int navbat, int kunlikmax);

// Every period 1..14 of the working days, both weeks: a new teacher's time.
IshVaqti tuliqIshVaqti(int ishkuni);

struct GridKatak {
    int kun = 0;
    int soat = 0;
    bool operator==(const GridKatak&) const = default;
};

// The cells one paint covers when grid cell (ustun, qator) is pressed: a day cell, a whole
// day (header row 0), a whole period (header column 0) or everything (the corner), within
// the working days and the rows `bandBoshi` .. `bandOxiri` (a class's shift band; 1..14
// for a teacher). Days beyond the working days are never painted.
std::vector<GridKatak> buyashKataklari(int ustun, int qator, int ishkuni, int bandBoshi, int bandOxiri);

// One stroke of the user on the two week grids: a press of a pencil (or a drag over a
// cell) at a grid cell, headers included, or a copy of one week over the other. A stroke is
// kept as made, so that every record it reaches takes it on its own band and its own weeks.
struct IshChizigi {
    enum class Tur : uint8_t { buyash, toqdanJuftga, juftdanToqqa };
    Tur tur = Tur::buyash;
    // A paint: the cell pressed, column = day and row = period, 0 = the header.
    int ustun = 0;
    int qator = 0;
    Xafta hafta = toq;      // the grid pressed
    bool ikkalasi = false;  // "Toq=Juft" ticked: the other week's grid takes the same
    bool ishlaydi = false;  // the pencil: working time or not
    bool operator==(const IshChizigi&) const = default;
};

// Stroke `c` made on working time `v`, within the working days and the rows `bandBoshi` ..
// `bandOxiri` (a class's shift band; 1..14 for a teacher). A copy takes the whole week,
// days 1..7 and periods 1..14, band or not.
void chiziqniChizish(IshVaqti& v, const IshChizigi& c, int ishkuni, int bandBoshi, int bandOxiri);

}  // namespace zenkora
