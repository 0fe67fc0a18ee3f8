#pragma once
// Taking a room away from a lesson group and from the placements that sit in it: shared
// by the room editor's seat check and the deletion of rooms.
#include "engine/school/school.h"

namespace zenkora {

// Removes the first occurrence of `xona` from the group's attached rooms: the rooms behind
// it move up one place, the freed last place becomes 0 and the count drops by one.
void biriktirilganXonaniOlish(guruhtype& g, int xona);

// The placement in half `h` of room `xona`'s cell (kun, soat) stays placed without a room:
// its class slot and its teacher cell get room 0, and the room's cell becomes free.
void xonaKataginiBushatish(School& s, int xona, int kun, int soat, Xafta h);

}  // namespace zenkora
