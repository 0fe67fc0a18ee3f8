#pragma once
// Deleting classes, subjects, rooms and teachers. The tables stay dense: the last record
// moves into the freed slot and every reference to it is renumbered, so every other
// record keeps its number and every reference keeps naming the same entity.
#include <functional>
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

enum class RuyxatTuri : uint8_t { sinf, fan, xona, ustoz };

enum class UchirishRad : uint8_t {
    yuq,         // may be deleted
    darslarBor,  // lessons use it
    zamenaBor,   // a substitution names it (substitutions keep numbers, not names)
};

// Whether record k may be deleted. Rooms always may.
UchirishRad uchirishRadi(const School& s, RuyxatTuri tur, int k);

// The refusal message of record k.
std::string radMatni(const School& s, RuyxatTuri tur, int k, UchirishRad rad);

// Removes record k without any check: the last record L moves into slot k and every
// reference to L is renumbered to k, the references to k are cleared (a room's lessons
// lose it, teachers lose their main subject or room), slot L is left empty, and the count
// drops by one. Lesson-index lists are not rebuilt here.
void yozuvniUchirish(School& s, RuyxatTuri tur, int k);

// The number a reference holds after record k was removed while L was the last record.
inline int yangiRaqam(int eski, int k, int L) { return eski == k ? 0 : eski == L ? k : eski; }

struct UchirishQadami {
    std::string nomi;
    int k = 0;  // the record found for the name (0: none, skipped)
    int L = 0;  // the last record at its removal; it now stands at k
    UchirishRad rad = UchirishRad::yuq;
};

struct UchirishNatija {
    std::vector<UchirishQadami> qadamlar;
    int uchirildi = 0;
    bool tuxtatildi = false;  // the user chose not to go on after a refusal

    // Where a reference that named `eski` before the command points now (0: deleted).
    int yangiRaqami(int eski) const;
};

// Shown a refused record: `savol` is true when selected rows remain, and the answer then
// says whether to go on with them; with `savol` false the message is only shown.
using RadJavobi = std::function<bool(const std::string& matn, bool savol)>;

// Deletes the records named by the selected rows, in row order; each name is resolved at
// its turn (the highest record of exactly that name). A refused record stays. Rebuilds the
// lesson-index lists after classes, subjects and teachers; sets `uzgardi` and, for
// classes and subjects, `sinfuzgardi` or `rejauzgardi`.
UchirishNatija ruyxatdanUchirish(School& s, RuyxatTuri tur, const std::vector<std::string>& nomlar,
                                 const RadJavobi& javob);

}  // namespace zenkora
