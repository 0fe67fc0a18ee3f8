#pragma once
// Whether a room, a teacher or a class can take a lesson at (day, period) in the halves
// of a half kind (1 odd, 2 even, 3 both). The checks change nothing; a refusal carries
// its reason as a value, and `sababMatni` turns it into the status text of the edition.
#include <cstdint>
#include <string>

#include "engine/school/school.h"

namespace zenkora {

// Reasons of a refusal. The first six are the slot checks' own; the rest are the
// differently worded texts of the drag-over verdict's one-group tests.
enum class Sabab : uint8_t {
    yuq,                       // nothing to say
    xonaBand,                  // "Biriktirilgan xona(lar) band!"
    ustozIshVaqtiEmas,         // familiya + "ning ish vaqti emas!"
    ustozBand,                 // familiya + " band!"
    ustozMetodKuni,            // familiya + "ning metod kuni!"
    sinfIshVaqtiEmas,          // nomi + "- sinfning ish vaqti emas!"
    sinfBand,                  // nomi + "- sinf band!"
    xonaBandToq,               // verdict, placement kind 1 in the odd half
    xonaBandQilingan,          // verdict, every other case
    sinfBandQilingan,          // nomi + "- sinf band qilingan!"
    ustozIshVaqtiEmasVerdikt,  // the verdict's not-working text
    ustozBandQilingan,         // familiya + " band qilingan!"
    ustozMetodKuniNuqta,       // verdict, placement kind 1 in the odd half
    ustozUslubiyKuni,          // verdict, every other case
};

// A check's answer and the last reason it gave (each reason replaces the one before,
// so only the last is kept). `kim` is the class, teacher or room the reason names.
struct Javob {
    bool ha = false;
    Sabab sabab = Sabab::yuq;
    int kim = 0;
};

// The room is free in the half(s). A room that is not in the table is refused.
Javob xonabushmi(const School& s, int xona, int kun, int soat, int xaftaturi);

// The teacher works in the half(s), teaches nothing there and has no methodical day on `kun`.
// The methodical-day reason, when it applies, is the one given.
Javob ustozbushmi(const School& s, int ustoz, int kun, int soat, int xaftaturi);

// The class can take group `slot` of a lesson with `guruhsoni` groups in the half(s).
Javob sinfbushmi(const School& s, int sinf, int guruhsoni, int slot, int kun, int soat, int xaftaturi);

// The status text of a reason in the school's edition; empty for Sabab::yuq.
std::string sababMatni(const School& s, Sabab sabab, int kim);
inline std::string sababMatni(const School& s, const Javob& j) { return sababMatni(s, j.sabab, j.kim); }

}  // namespace zenkora
