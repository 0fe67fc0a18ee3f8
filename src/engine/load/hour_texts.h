#pragma once
// Weekly hours as the curriculum, the state standard and the lesson editor show them.
// A value is a count of weekly half-hours: 0, 1..10 (0,5 to 5 hours) or the even
// values 12..30 (6 to 15 hours); the 21 values have one list position each.
#include <string>
#include <string_view>

namespace zenkora {

inline constexpr int soatBandlari = 21;  // list positions 0..20

// Half-hours of list position i (0..20), or 0 outside the list.
int bandQiymati(int band);
// List position of a half-hour value, or -1 for a value the list does not hold.
int qiymatBandi(int qiymat);

// The cell text of a value: " 0,5" .. " 15" with one leading space; empty for 0 and for
// any value the list does not hold.
std::string soatMatni(int qiymat);
// The value of a cell text: one of the twenty non-empty cell texts, else 0.
int matnQiymati(std::string_view matn);

// The lesson editor's hours item of list position i: "0", "0,5" .. "15".
std::string darsSoatBandi(int band);
// The list position of a lesson editor's hours item, or -1.
int darsSoatBandiRaqami(std::string_view matn);

// Half-hours written as whole hours with ",5" for an odd count: 7 -> "3,5", 4 -> "2".
std::string yarimSoat(long long yarim);

// A total of half-hours with its leading space (" 12", " 4,5"); a zero total is
// `nol` (" " after a fill, " 0" beside an in-place edit).
std::string jamiMatni(long long yarim, std::string_view nol = " ");

}  // namespace zenkora
