#pragma once
// Placing, removing and renumbering lessons in the class, teacher and room grids,
// which always mirror each other.
#include <array>

#include "engine/school/school.h"

namespace zenkora {

struct QuyishNatija {
    bool quyildi = false;             // false: bad lesson, slot or half kind; only `uzgardi` changed
    bool xonaBand = false;            // an attached room tested was busy: status "Biriktirilgan xona(lar) band!"
    std::array<int, 4> xonalar{};     // the room each placed group got (0 = none), groups 1..3
};

// Writes group `guruh` of lesson `dars` into one half of its class cell at (kun, soat) and
// into the matching teacher and room cells, replacing what they held, without any check
// and without counting it: the one place where a placement enters the three grids. A room
// of 0 (none) has no room cell.
void joylashuvniYozish(School& s, int dars, int guruh, int kun, int soat, Xafta h, uint8_t xona, uint8_t qulf);

// Places lesson `dars` at (kun, soat) in the halves of `xaftaturi` (1 odd, 2 even, 3 both):
// all of its groups when they go together, group 1 of a one-group lesson, otherwise group
// `guruh` alone. Each group gets the first of its attached rooms that is free in those
// halves (no room when none is). Raises `quyilgan` and sets `uzgardi`. Tests neither class
// nor teacher: the drag-over verdict does that first.
QuyishNatija darsniquyish(School& s, int dars, int guruh, int kun, int soat, int xaftaturi);

// Removes lesson `dars` from slot `guruh` of its class cell at (kun, soat), in every half
// where that slot holds it, with the teacher and room entries and the locks; all groups
// when they go together. Lowers `quyilgan`. Returns false when the slot did not hold it.
bool darsniuchirish(School& s, int dars, int guruh, int kun, int soat);

// The same for one half only: the building block of the commands that must spare a
// locked partner half.
bool darsniuchirish(School& s, int dars, int guruh, int kun, int soat, Xafta h);

// Renumbers the placement of lesson `eski` in slot `guruh` at (kun, soat) to `yangi` in the
// class, teacher and room cells, every half where the slot holds it. The record must still
// stand at `eski`. Returns false when the slot did not hold it.
bool darsraqaminialmashtirish(School& s, int eski, int yangi, int guruh, int kun, int soat);

}  // namespace zenkora
