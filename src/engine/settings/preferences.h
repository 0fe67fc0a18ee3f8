#pragma once
// The interface-preferences file "Parametrlar.ini": not an INI file but 17 lines of one
// decimal integer each, ended by CR LF. It keeps the ten interface colours, the list
// font size, the interface options of the settings window and the weeks of the load
// statement between runs. A file of the first 16 lines alone, as written before the
// weeks were kept, is whole too.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/builder/weights.h"
#include "texts/texts.h"

namespace zenkora {

inline constexpr int parametrlarQatorlari = 17;
// The lines every file holds; the last line (the weeks) may be missing.
inline constexpr int majburiyQatorlar = 16;

// A colour as the file keeps it: red + 256 * green + 65536 * blue (white is 16777215).
constexpr int32_t rangQiymati(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline constexpr int32_t oq = rangQiymati(255, 255, 255);
// Pure white is the transparent colour of the timetable cell images, so a state
// colour is never white; the nearest colour stands in for it.
inline constexpr int32_t deyarliOq = rangQiymati(254, 255, 255);

// The state colours of lines 2 to 10, in file order.
enum Holat : int {
    shaxmat = 0,       // every second row of striped lists
    barchasiQuyilgan,  // all hours placed
    quyilmagan,        // hours still to place
    ishVaqti,          // working time
    ishVaqtiEmas,      // not working time
    uslubiyKun,        // methodical day
    band,              // busy slot
    joriyDars,         // the current lesson
    xonaBand,          // attached room or rooms busy
    holatlarSoni
};

// The "Standart" colours of the colours window.
std::array<int32_t, holatlarSoni> standartRanglar();

struct Preferences {
    int32_t fonRangi = oq;                                   // line 1: list background
    std::array<int32_t, holatlarSoni> ranglar = standartRanglar();  // lines 2-10
    int32_t shriftUlchami = 8;                               // line 11: list font size in points
    bool tovush = false;                                     // line 12: interface sounds
    int32_t uskunalarUslubi = 1;                             // line 13: toolbar style 1, 2 or 3
    bool sahifaTepada = false;                               // line 14: page indicator on top (1) or at the bottom (2)
    bool miltillovchiKursorlar = true;                       // line 15: blinking cursors
    bool yulliQatorlar = true;                               // line 16: striped rows
    int32_t yuklamaXaftalari = LoadStatementWeeks{}.xaftalar;  // line 17: weeks of the load statement
    bool operator==(const Preferences&) const = default;
};

// The file's 17 lines. A white state colour is written as `deyarliOq`.
std::string yozish(const Preferences& p);

struct PreferencesRead {
    int qatorlar = 0;     // lines read and applied, 0 to 17
    bool tugadi = false;  // the reading stopped because the text ended, not because a line was bad
    bool tuliq() const {
        return qatorlar == parametrlarQatorlari || (qatorlar == majburiyQatorlar && tugadi);
    }
};

// Reads the lines in order into `p`, applying each as it is read; at the first line
// that is missing or does not hold a 32-bit decimal integer it stops, so the values
// read before it stay and the rest keep what `p` held. How values apply:
// line 11 takes the low 8 bits; lines 12, 15, 16 are on when the value is 1 modulo 256;
// line 13 changes the style only when it is 1, 2 or 3 modulo 256; line 14 puts the
// page indicator on top when it is 1 modulo 256 and at the bottom otherwise; line 17
// changes the weeks only when it is within their range.
PreferencesRead uqish(std::string_view matn, Preferences& p);

// The same for a file; nothing when the file cannot be opened (p unchanged).
std::optional<PreferencesRead> faylniUqish(const std::string& yul, Preferences& p);

// Creates or replaces the file; false when it cannot be written, with the reason in the
// edition's words put into `xato` when given.
bool faylgaYozish(const std::string& yul, const Preferences& p, std::string* xato = nullptr,
                  Edition edition = Edition::uz);

}  // namespace zenkora
