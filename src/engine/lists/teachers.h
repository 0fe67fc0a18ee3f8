#pragma once
// Adding and changing teachers, the placements a teacher edit takes out of the timetable,
// and the vacancy teacher.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lists/add_pass.h"
#include "engine/lists/removal_list.h"
#include "engine/lists/working_time.h"
#include "engine/school/school.h"

namespace zenkora {

// Everything the teacher editor gives a teacher besides the name.
struct UstozMalumot {
    std::string lavozimi;
    int asosiyfan = 0;
    int asosiyxona = 0;
    bool bushjoy = false;
    std::array<bool, kunlar + 1> uslubiykun{};  // days 1..6
    IshVaqti ish;
    std::string manzil, uyraqami, jinsi;
    double tugilgansana = 0;
    std::string millati, malumoti, uquvyurti, tamomlaganyili;
    int ishstaji = 0;
    std::string uytelefon, qultelefon, elektronquti, tavsif;
};

// The teacher other than `tashqari` whose name equals `nomi` without regard to letter case; 0 when none.
int ustozTakrori(const School& s, std::string_view nomi, int tashqari = 0);

// Adds a teacher for every name of the comma-separated text (cut, then tested). A new
// teacher starts empty: no lessons in its grid, no mark, no builder counters. Sets `uzgardi`.
std::vector<NomNatijasi> ustozlarniQushish(School& s, std::string_view matn, const UstozMalumot& m);

// Everything teacher `t` stores besides the name and the lessons: what its editor shows
// when it opens, so that OK with nothing touched gives these back.
UstozMalumot ustozSozlamalari(const School& s, int t);

// The placements of teacher `t` that giving it the working time and methodical days of
// `m` would take out of the timetable, with the lines of the confirmation list, judged
// only by what the edit changes against the teacher's stored settings: the placements in
// a half of a period that stops being working time, and those on a day that becomes a
// methodical day. Unchanged settings, however the teacher stands today, list nothing. A
// lesson standing in both halves with the same group is one entry; otherwise each half is
// its own.
OzgarishRuyxati ustozTasiri(const School& s, int t, const UstozMalumot& m);

// The same check measured from the settings `oldin` in place of the stored ones.
OzgarishRuyxati ustozTasiri(const School& s, int t, const UstozMalumot& oldin, const UstozMalumot& m);

// Stores the name (cut) and every field of `m` into teacher `t`; the lessons of its grid stay.
void ustozniSaqlash(School& s, int t, std::string_view nomi, const UstozMalumot& m);

// Adds the vacancy teacher with every field set: working in every period of the working
// days in both weeks, no methodical day, no gaps allowed, no subject or room. Refused as
// a duplicate when it exists, or when the table is full; `vakantindeks` then names the
// existing one (or 0). Sets `uzgardi`.
NomNatijasi vakantQushish(School& s);

}  // namespace zenkora
