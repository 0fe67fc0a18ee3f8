#pragma once
// Locking and unlocking placed lessons. A placed half of a lesson group is locked when
// its class slot, its teacher cell and its room cell all carry the flag; a lesson whose
// groups go together is locked and unlocked as a whole. Every command sets `uzgardi`.
#include <cstdint>

#include "engine/school/school.h"

namespace zenkora {

// The half a press `bosishy` pixels below the top of a grid cell picks.
inline Xafta bosilganYarim(int bosishy) { return bosishy < 15 ? toq : juft; }

// The lock rule: the flags of group `guruh` of lesson `dars` in half `h` at (kun, soat) :=
// `qulf` in the class slot, the group's teacher cell and the room cell the class slot
// records; every group when the groups go together. Only cells that hold the placement
// change. Does not set `uzgardi`.
void qulfQoidasi(School& s, int dars, int guruh, int kun, int soat, Xafta h, bool qulf);

// The lesson picked on a class or teacher grid: both halves when slot `guruh` holds the
// lesson in both, else the half pressed.
void darsniQulflash(School& s, int dars, int guruh, int kun, int soat, Xafta bosilgan, bool qulf);

// Every placement of a class, a teacher or the whole school on days 1..`ishkuni`.
void sinfniQulflash(School& s, int sinf, bool qulf);
void ustozniQulflash(School& s, int ustoz, bool qulf);
void maktabniQulflash(School& s, bool qulf);

// The working days the commands and the wizard visit: `ishkuni` kept within 0..6.
int ishKunlariSoni(const School& s);

}  // namespace zenkora
