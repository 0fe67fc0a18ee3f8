#pragma once
// Dates are OLE Automation day numbers: whole days since 30 December 1899 (day 0),
// negative before it, proleptic Gregorian calendar. Only the date part is used.
//
// Date texts follow a format string the caller passes (the windows show dd.MM.yyyy; the
// document reader also tries the regional short date format), written with Qt-like
// patterns: d, dd (day), M, MM (month), yy, yyyy (year); other characters, and text
// inside single quotes, stand for themselves. A format without exactly one day, one
// month and one year field, or with other letter patterns (month names, weekdays), is
// replaced by "dd.MM.yyyy".
#include <optional>
#include <string>
#include <string_view>

namespace zenkora {

struct SanaFormati {
    std::string pattern = "dd.MM.yyyy";
};

struct SanaQismlari {
    int yil = 1899;
    int oy = 12;
    int kun = 30;
    bool operator==(const SanaQismlari&) const = default;
};

// Year 1 to 9999, month 1 to 12, a day that exists in that month.
bool sanaMavjud(int yil, int oy, int kun);

// Day number of a date (which must exist: see sanaMavjud).
int sanaRaqami(int yil, int oy, int kun);

// The date of a day number; a fraction is dropped towards the earlier day. Day numbers
// outside years 1..9999 (and NaN) give day 0, 30 December 1899.
SanaQismlari sanaQismlari(double kun);

// The date as text in the format. The year is always written with four digits, even
// where the format says "yy", so no document loses the century.
std::string sanaMatni(double kun, const SanaFormati& format);

// Reads a date written in the format. Day and month take one or two digits; a year
// takes four digits, or two where the format says "yy" (00-29 are 2000-2029, 30-99 are
// 1930-1999). The whole text must match and the date must exist.
std::optional<double> sananiOqish(std::string_view matn, const SanaFormati& format);

}  // namespace zenkora
