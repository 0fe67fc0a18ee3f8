/*
 * Builds the shared report skeleton: colour codes from the user's colours or plain white, the
 * opening and closing of a list table, and the cell strings that every list writer emits.
 * gaugeQiymati supplies the progress values.
 */
#include "engine/reports/report_frame.h"

#include "engine/reports/html_text.h"

namespace zenkora {

int gaugeQiymati(int base, int span, int done, int total) {
    // With no rows, the gauge stays at its base.
    if (total <= 0) return base;
    const long long a = static_cast<long long>(span) * done;
    long long q = a / total;
    const long long twice = 2 * (a % total);
    // Rounds span times done over total to the nearest value, ties to even. Span 55, done 1 and
    // total 2 give 27.5; q is 27, which is odd, so it becomes 28. Done 3 gives 82.5, which stays
    // 82.
    if (twice > total || (twice == total && q % 2 != 0)) ++q;
    return base + static_cast<int>(q);
}

Rangkodlar rangkodlar(const HisobotRanglari& r, bool oqQora) {
    const Rang oq = rgb(0xFF, 0xFF, 0xFF);
    // Black-and-white printing turns all three colours white.
    const Rang a = oqQora ? oq : r.sarlavxa, b = oqQora ? oq : r.sarlavxaOsti, c = oqQora ? oq : r.qolgan;
    // Each colour is given twice, quoted for BGCOLOR and bare for a style sheet.
    return {rangkodi(a), rangkodi(b), rangkodi(c), rangCss(a), rangCss(b), rangCss(c)};
}

void ruyxatBoshi(HisobotMatni& out, const Rangkodlar& r, const std::string& title, const std::string& jadval,
                 std::size_t ustunlar, const std::string& sarlavha) {
    out.satr(std::string("<html>") + kodSahifasi + "<title>" + title + "</title>");
    out.satr("<body><TABLE BORDER=1 BORDERCOLOR=\"#000000\"  CELLSPACING=0" + jadval +
             "<TR><TD COLSPAN=" + std::to_string(ustunlar) + "  BGCOLOR=" + r.c1 +
             "><P ALIGN=CENTER><FONT SIZE=5 ><B><br>");
    // The heading is written as given, without escaping, as is the title.
    out.satr(sarlavha);
    out.satr("</B></FONT></P></TD></TR>");
}

void ruyxatOxiri(HisobotMatni& out) {
    out.satr("</TABLE>");
    out.satr("</body></html>");
}

std::string sarlavhaKatak(const Rangkodlar& r, std::string_view caption) {
    // Captions are not escaped, unlike the data cells below, which pass through html.
    return "<TD  BGCOLOR=" + r.c2 + "><P ALIGN=CENTER><b>" + std::string(caption) + "</b></P></TD>";
}
std::string raqamKatak(const Rangkodlar& r, std::string_view matn) {
    return "<TD  BGCOLOR=" + r.c2 + "><P ><b>" + html(matn) + "</b></P></TD>";
}
std::string matnKatak(const Rangkodlar& r, std::string_view matn) {
    return "<TD  BGCOLOR=" + r.c3 + "><P >" + html(matn) + "</P></TD>";
}
std::string chiziqKatak(const Rangkodlar& r) { return "<TD  BGCOLOR=" + r.c3 + "><P >-</P></TD>"; }
std::string bushKatak(const Rangkodlar& r) { return "<TD  BGCOLOR=" + r.c3 + "><P >&nbsp;</P></TD>"; }
std::string matnYokiChiziq(const Rangkodlar& r, std::string_view matn) {
    return matn.empty() ? chiziqKatak(r) : matnKatak(r, matn);
}

}  // namespace zenkora
