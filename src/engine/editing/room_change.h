#pragma once
// Moving a placed lesson group into another room, and the room-choice window's
// explanations of a room at the picked slot.
#include <string>

#include "engine/school/school.h"

namespace zenkora {

// Pupils per group of a lesson: the class's planned pupils over the group count, to the
// nearest integer with an exact half going to the even neighbour; 0 for a lesson without groups.
int guruhUquvchilari(const School& s, int dars);

enum class XonaRangi : uint8_t { oq, ishVaqti, band, joriyDars };

struct XonaHolati {
    std::string matn;
    XonaRangi rang = XonaRangi::oq;
};

// The status line and colour of the room-grid cell holding `katak` ("-", empty or a room
// name) for group `guruh` of lesson `dars` at (kun, soat), halves of `xaftaturi`.
XonaHolati xonaHolati(const School& s, int dars, int guruh, int kun, int soat, int xaftaturi, const std::string& katak);

// The colour of a room-grid cell alone.
XonaRangi xonaRangi(const School& s, int dars, int kun, int soat, int xaftaturi, const std::string& katak);

// The room group `guruh` of lesson `dars` stands in at (kun, soat) in the halves of
// `xaftaturi`: the odd half's when it has one there, else the even half's; 0 for none.
int guruhXonasi(const School& s, int dars, int guruh, int kun, int soat, int xaftaturi);

enum class XonaRad : uint8_t { yuq, biriktirilmagan, band, urinKam };

struct XonaAlmashish {
    XonaRad rad = XonaRad::yuq;  // yuq: the room changed (or the slot holds nothing to change)
    std::string matn;            // the message of a refusal, shown after a beep
};

// OK of the room-choice window: moves group `guruh` of lesson `dars` at (kun, soat), in the
// halves of `xaftaturi`, into the room named `tanlangan` ("-", empty or no room's name = no
// room, allowed only for a group without attached rooms). Refuses rooms outside the group's
// attached rooms, rooms busy with another lesson and rooms with fewer seats than pupils per
// group; a refusal changes nothing. The new room's lock follows the class slot's lock, so a
// locked placement stays locked in all three grids. Sets `uzgardi` when a half changes.
XonaAlmashish xonaniAlmashtirish(School& s, int dars, int guruh, int kun, int soat, int xaftaturi,
                                 const std::string& tanlangan);

}  // namespace zenkora
