#pragma once
// The drag-over verdict: into which week half or halves a dragged lesson (or one of its
// groups) would go at the cell under the pointer, or why it may not. A pure function of
// the school; the window turns the answer into the screen cursor and the status text.
#include <string>

#include "engine/grid/slot_checks.h"
#include "engine/school/school.h"

namespace zenkora {

// Drop cursors of the verdict, as the drop handlers read the half back from them.
inline constexpr int kursorToq = 11;       // odd half: half kind 1
inline constexpr int kursorJuft = 10;      // even half: half kind 2
inline constexpr int kursorIkkalasi = 12;  // both halves: half kind 3
inline constexpr int kursorTaqiq = 0;      // the no-drop cursor
inline constexpr int kursorUzgarmas = -1;  // leave the cursor as it is

struct Verdikt {
    bool javob = false;         // false: no verdict; cursor and status stay as they were
    int xaftaturi = 0;          // the half kind a drop places (1, 2, 3); 0 = refused
    Sabab sabab = Sabab::yuq;   // the last refusal reason (yuq with a refusal: status untouched)
    int kim = 0;                // the class, teacher or room that reason names

    int kursor() const;
};

// The placement kind for a group that still lacks `qolgan` half-hours: 0 (ask no verdict),
// 1 (one half), 2 (both halves only) or 3 (odd, both or even).
int joylashTuri(int qolgan);

// The half kind that a pointer `y` pixels below the top of the cell stands for, by placement
// kind; 0 for a placement kind other than 1..3.
int yarimTuri(int joylashturi, int y);

// The verdict on dropping lesson `dars` (group `guruh` when its groups go separately) at
// (kun, soat), the pointer `y` pixels below the top of the cell. Day or period 0 is the
// header: refused with the status untouched. Locks and the dragged lesson's own old place
// are not looked at.
Verdikt darsniquyishmumkinmi(const School& s, int dars, int guruh, int kun, int soat, int y, int joylashturi);

// The status text of a verdict: " Ok", the refusal text, or empty when the status stays.
std::string verdiktMatni(const School& s, const Verdikt& v);

}  // namespace zenkora
