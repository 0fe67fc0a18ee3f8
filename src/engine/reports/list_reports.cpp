/*
 * Writes the HTML of the list reports into a HisobotMatni, dispatching on the request's print mode
 * to one of four writers. Each writer opens the shared table skeleton with ruyxatBoshi and writes
 * a header row. It then writes one row per record or per prepared row, advancing the progress
 * gauge, and closes with ruyxatOxiri. Reference lists read the school tables directly; the
 * curriculum, lesson, substitution and load-statement reports take rows already built in the
 * request.
 */
#include "engine/reports/list_reports.h"

#include <algorithm>

#include "engine/reports/html_text.h"
#include "engine/reports/school_rows.h"
#include "engine/school/word_lists.h"

namespace zenkora {

namespace {

std::string son(int n) { return std::to_string(n); }

// The cell `i` of a shown row; a row shorter than the list's columns reads empty there.
const std::string& katak(const std::vector<std::string>& qator, std::size_t i) {
    // The static empty string keeps the returned reference valid after the call.
    static const std::string bush;
    return i < qator.size() ? qator[i] : bush;
}

template <class Record>
std::string nomi(const std::vector<Record>& table, int i, int count) {
    // An index outside 1..count, including 0 for none, gives an empty name, which callers show as
    // a dash.
    return i >= 1 && i <= count ? table[static_cast<std::size_t>(i)].nomi : std::string();
}

void sarlavhaQatori(HisobotMatni& out, const Rangkodlar& k, const std::string* captions, std::size_t n) {
    out.satr("<TR VALIGN=TOP>");
    for (std::size_t i = 0; i < n; ++i) out.satr(sarlavhaKatak(k, captions[i]));
    out.satr("</TR>");
}

// Modes 1 to 5: title, header, then one row per record; the gauge counts the rows.
void malumotnoma(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k) {
    // Indexed by print mode, with entry 0 unused: the table width attribute and the column count,
    // which is also the number of captions read.
    static constexpr struct {
        const char* jadval;
        std::size_t ustunlar;
    } shakl[] = {{"", 0}, {" WIDTH=550>", 6}, {" WIDTH=550>", 4}, {" WIDTH=550 >", 4}, {" WIDTH=600>", 9}, {" WIDTH=550>", 7}};
    const int m = r.chopturi;
    // The mode also indexes the localized texts; ruyxatHisoboti sends only modes 1..5 here.
    const RuyxatHisobotMatni& t = s.tx().reports.ruyxatlar[static_cast<std::size_t>(m)];
    ruyxatBoshi(out, k, t.sarlavha, shakl[m].jadval, shakl[m].ustunlar, t.sarlavha);
    sarlavhaQatori(out, k, t.ustunlar.data(), shakl[m].ustunlar);
    out.gauge(5);

    // Pupils come from the request's prepared rows; the other lists count the records of their
    // table.
    const int n = m == chop::sinflar   ? s.sinfsoni
                  : m == chop::fanlar  ? s.fansoni
                  : m == chop::xonalar ? s.xonasoni
                  : m == chop::ustozlar ? s.ustozsoni
                                        : static_cast<int>(r.uquvchilar.size());
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        out.satr("<TR VALIGN=TOP>");
        if (m == chop::sinflar) {
            const sinftype& c = s.sinfbaza[u];
            // Each record row opens with its 1-based index as a bold cell in the header colour.
            out.satr(raqamKatak(k, son(i)));
            for (const std::string& x : {c.nomi, son(c.navbat), son(c.uquvchisoni), son(c.kunlikmin), son(c.kunlikmax)})
                out.satr(matnKatak(k, x));
        } else if (m == chop::fanlar) {
            const fantype& f = s.fanbaza[u];
            out.satr(raqamKatak(k, son(i)));
            for (const std::string& x :
                 {f.nomi, son(f.murakkablik), shownWord(s.tx().edition, WordList::fieldOfEducation, f.soxasi)})
                out.satr(matnKatak(k, x));
        } else if (m == chop::xonalar) {
            const xonatype& x = s.xonabaza[u];
            out.satr(raqamKatak(k, son(i)));
            out.satr(matnKatak(k, x.nomi));
            out.satr(matnKatak(k, son(x.joysoni)));
            // Building 0 is shown as a blank cell rather than as a number.
            out.satr(x.bino == 0 ? bushKatak(k) : matnKatak(k, son(x.bino)));
        } else if (m == chop::ustozlar) {
            const ustoztype& t2 = s.ustozbaza[u];
            const UstozKunlari kun = ustozKunlari(s, i);
            out.satr(raqamKatak(k, son(i)));
            out.satr(matnKatak(k, t2.familiya));
            // The position text is escaped like the other cells but written inline; an empty one
            // shows as a dash.
            out.satr(t2.lavozimi.empty() ? chiziqKatak(k) : "<TD  BGCOLOR=" + k.c3 + "><P >" + html(t2.lavozimi) + " </P></TD>");
            out.satr(matnYokiChiziq(k, nomi(s.fanbaza, t2.asosiyfan, s.fansoni)));
            out.satr(matnYokiChiziq(k, nomi(s.xonabaza, t2.asosiyxona, s.xonasoni)));
            out.satr(matnKatak(k, kun.toqKelmaydi));
            out.satr(matnKatak(k, kun.juftKelmaydi));
            out.satr(matnYokiChiziq(k, kun.uslubiy));
            out.satr(matnKatak(k, kun.bushjoy));
        } else {
            // Pupil rows are 0-based in the request while i starts at 1; each row fills seven
            // columns, and a missing or empty cell shows as a dash.
            const std::vector<std::string>& q = r.uquvchilar[u - 1];
            for (std::size_t c = 0; c < 7; ++c) out.satr(matnYokiChiziq(k, katak(q, c)));
        }
        out.satr("</TR>");
        // For pupils the gauge uses i - 1, so the last row stops one step short of 60; the other
        // lists reach 60 at i equal to n.
        out.gauge(gaugeQiymati(5, 55, m == chop::uquvchilar ? i - 1 : i, n));
    }
    ruyxatOxiri(out);
}

// The curriculum grid, cell by cell: the fixed columns and the first two rows bold in the
// header colour.
void uquvReja(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k) {
    const KuringanQatorlar& g = r.reja;
    // C is the widest row's length, so a shorter row is padded with empty cells instead of
    // shifting the grid.
    std::size_t C = 0;
    for (const auto& q : g) C = std::max(C, q.size());
    const std::size_t R = g.size();
    out.satr(std::string("<html>") + kodSahifasi + "<title>" + s.tx().reports.uquvReja + "</title>");
    out.satr("<body><TABLE BORDER=1 BORDERCOLOR=\"#000000\"  CELLSPACING=0 ><TR><TD COLSPAN=" + std::to_string(C) +
             "  BGCOLOR=" + k.c1 + "><P ><FONT SIZE=5 ><B><br>");
    out.satr(s.tx().reports.uquvReja);
    out.satr("</B></FONT></P></TD></TR>");
    out.satr("<TR VALIGN=TOP>");
    out.gauge(5);
    for (std::size_t c = 0; c < C; ++c) {
        const std::string& x = katak(g[0], c);  // C > 0 only when there is a row 0
        out.satr("<TD  BGCOLOR=" + k.c2 + "><P ALIGN=CENTER><b>" + (x.empty() ? "&nbsp;" : html(x)) + "</b></P></TD>");
    }
    out.satr("</TR>");
    out.gauge(10);
    // Row 0 was written above as centred header cells; body rows start at 1.
    for (std::size_t row = 1; row < R; ++row) {
        out.satr("<TR VALIGN=TOP>");
        for (std::size_t c = 0; c < C; ++c) {
            const std::string& x = katak(g[row], c);
            // The first four columns and row 1 are bold header cells; an empty one holds a
            // non-breaking space so the cell is not empty.
            if (c < 4 || row < 2)
                out.satr("<TD  BGCOLOR=" + k.c2 + "><P ><b>" + (x.empty() ? "&nbsp;" : html(x)) + "</b></P></TD>");
            else
                out.satr(x.empty() ? bushKatak(k) : matnKatak(k, x));
        }
        out.satr("</TR>");
        // row + 1 counts the header row too, so the gauge reaches 65 on the last row.
        out.gauge(gaugeQiymati(10, 55, static_cast<int>(row) + 1, static_cast<int>(R)));
    }
    ruyxatOxiri(out);
}

// The lesson list and the substitutions: a bold first column in the header colour, the
// next columns in the body colour, blank when empty.
void kuringanRuyxat(HisobotMatni& out, const Rangkodlar& k, const std::string& sarlavha, const char* jadval,
                    const std::string* captions, std::size_t ustunlar, const KuringanQatorlar& qatorlar) {
    ruyxatBoshi(out, k, sarlavha, jadval, ustunlar, sarlavha);
    out.satr("<TR VALIGN=TOP>");
    out.gauge(5);
    for (std::size_t i = 0; i < ustunlar; ++i) out.satr(sarlavhaKatak(k, captions[i]));
    out.satr("</TR>");
    out.gauge(10);
    const int N = static_cast<int>(qatorlar.size());
    for (int i = 0; i < N; ++i) {
        const std::vector<std::string>& q = qatorlar[static_cast<std::size_t>(i)];
        out.satr("<TR VALIGN=TOP>");
        // An empty first cell keeps the header colour with a non-breaking space instead of a bold
        // number.
        out.satr(katak(q, 0).empty() ? "<TD  BGCOLOR=" + k.c2 + "><P >&nbsp;</P></TD>" : raqamKatak(k, katak(q, 0)));
        // Only ustunlar columns are written: extra cells in a row are ignored, and missing ones
        // read as empty.
        for (std::size_t c = 1; c < ustunlar; ++c)
            out.satr(katak(q, c).empty() ? bushKatak(k) : matnKatak(k, katak(q, c)));
        out.satr("</TR>");
        // The gauge counts i from 0, so the last row stays just below 65.
        out.gauge(gaugeQiymati(10, 55, i, N));
    }
    ruyxatOxiri(out);
}

// The load statement down to its total row; the name is that of the teacher the
// statement was built for.
void tarifikatsiya(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k) {
    const ReportsTexts& t = s.tx().reports;
    const YuklamaVaraqasi& v = r.tarifikatsiya;
    // A teacher index outside 1..ustozsoni gives an empty name in both the title and the heading.
    const std::string F = v.ustoz >= 1 && v.ustoz <= s.ustozsoni
                              ? html(s.ustozbaza[static_cast<std::size_t>(v.ustoz)].familiya)
                              : std::string();
    ruyxatBoshi(out, k, t.tarifikatsiyaTitle.oldi + F + t.tarifikatsiyaTitle.keyin, " WIDTH=550>", 4,
                t.tarifikatsiyaSarlavha.oldi + F + t.tarifikatsiyaSarlavha.keyin);
    sarlavhaQatori(out, k, t.tarifikatsiyaUstunlar.data(), 4);
    out.gauge(5);
    const int N = static_cast<int>(v.qatorlar.size());
    // The last three rows are the notes and are not written, and row N - 4 is the total row. With
    // 10 rows, i runs from 0 to 6 and row 6 is the total; fewer than four rows write nothing.
    for (int i = 0; i <= N - 4; ++i) {
        const std::vector<std::string>& q = v.qatorlar[static_cast<std::size_t>(i)];
        out.satr("<TR VALIGN=TOP>");
        for (std::size_t c = 0; c < 4; ++c) {
            const std::string& x = katak(q, c);
            // Only the total row's hour columns, 2 and 3, are bold; empty cells there fall back to
            // a dash.
            if (c >= 2 && i == N - 4 && !x.empty())
                out.satr("<TD  BGCOLOR=" + k.c3 + "><P ><b>" + html(x) + "</b></P></TD>");
            else
                out.satr(matnYokiChiziq(k, x));
        }
        out.satr("</TR>");
        // The gauge counts against all N rows, including the notes, so it stops before 60.
        out.gauge(gaugeQiymati(5, 55, i, N));
    }
    ruyxatOxiri(out);
}

}  // namespace

void ruyxatHisoboti(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k) {
    const ReportsTexts& t = s.tx().reports;
    // Any mode not listed writes nothing.
    switch (r.chopturi) {
        case chop::sinflar:
        case chop::fanlar:
        case chop::xonalar:
        case chop::ustozlar:
        case chop::uquvchilar: malumotnoma(out, s, r, k); break;
        case chop::uquvReja: uquvReja(out, s, r, k); break;
        case chop::darslarSinf:
        case chop::darslarUstoz:
        case chop::darslarFan:
            // The three lesson modes share one twelve-column layout and read the same prepared
            // rows, r.darslar.
            kuringanRuyxat(out, k, t.darslarSarlavha, " width=750>", t.darslarUstunlar.data(), 12, r.darslar);
            break;
        case chop::almashtirishlar:
            kuringanRuyxat(out, k, t.almashtirishlarSarlavha, " width=650>", t.almashtirishlarUstunlar.data(), 8,
                           r.almashtirishlar);
            break;
        case chop::tarifikatsiya: tarifikatsiya(out, s, r, k); break;
        default: break;
    }
}

}  // namespace zenkora
