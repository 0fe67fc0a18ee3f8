#pragma once
// What every list report shares: the three colour texts of a run, the skeleton's opening
// lines and the cell lines.
#include <string>
#include <string_view>

#include "engine/reports/report_lines.h"

namespace zenkora {

// The declaration of the file's code page. Without it a program on a system whose own code
// page is not 1251 (LibreOffice on Linux reads such HTML as UTF-8) garbles every letter
// outside ASCII, and with it the tags around them.
inline constexpr const char* kodSahifasi = "<META http-equiv=Content-Type content=\"text/html; charset=windows-1251\">";

// The colour texts of one run: title, header and body; all white in black and white.
struct Rangkodlar {
    std::string c1, c2, c3;  // quoted, for BGCOLOR
    std::string css1, css2, css3;  // unquoted, for the style sheet
};
Rangkodlar rangkodlar(const HisobotRanglari& r, bool oqQora);

// Lines 1 to 4 of the skeleton: title, the table with its title cell, the heading. The
// title and heading are written as given (markup of our own, data already escaped);
// `jadval` is what stands between "CELLSPACING=0" and "<TR>".
void ruyxatBoshi(HisobotMatni& out, const Rangkodlar& r, const std::string& title, const std::string& jadval,
                 std::size_t ustunlar, const std::string& sarlavha);
void ruyxatOxiri(HisobotMatni& out);

// Cell lines; `matn` is data and is escaped here, `caption` is our own markup.
std::string sarlavhaKatak(const Rangkodlar& r, std::string_view caption);
std::string raqamKatak(const Rangkodlar& r, std::string_view matn);
std::string matnKatak(const Rangkodlar& r, std::string_view matn);
std::string chiziqKatak(const Rangkodlar& r);
std::string bushKatak(const Rangkodlar& r);
// A text cell, or a dash cell when the text is empty.
std::string matnYokiChiziq(const Rangkodlar& r, std::string_view matn);

}  // namespace zenkora
