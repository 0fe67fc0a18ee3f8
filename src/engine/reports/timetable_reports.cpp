/*
 * Builds the HTML of the class, teacher and room timetable reports. jadvalHisoboti gathers the
 * run's fixed inputs into a Jadval and writes the page head with bosh. It then hands classes and
 * teachers to a Tuzuvchi, which lays the tables out per day, per owner or all in one, and asks a
 * JadvalEgasi for each cell. Rooms go to xonalar, which reads the room's week itself. Every table
 * skips a period row in which no shown owner has a lesson, and in Word format a table's title
 * becomes a header row instead of a caption.
 */
#include "engine/reports/timetable_reports.h"

#include <algorithm>
#include <vector>

#include "engine/reports/html_text.h"
#include "engine/reports/timetable_cells.h"

namespace zenkora {

namespace {

std::string son(int n) { return std::to_string(n); }

// What one run of a timetable report reads besides the cells.
struct Jadval {
    const School& s;
    const ReportsTexts& t;
    const JadvalTanlovi& j;
    // This is a copy, while s, t and j refer to the caller's objects.
    Rangkodlar k;
    bool word;
    // The working days, already clamped to 1..ishKunlari by jadvalHisoboti.
    int ishkuni;
    std::vector<int> egalar;  // the chosen classes, teachers or rooms that the tables hold

    // Period p's time text, escaped for HTML.
    std::string vaqt(int p) const { return html(s.darsvaqtlari[static_cast<std::size_t>(p)]); }
    // Word gets a header row spanning colspan columns; a browser gets a left-aligned CAPTION, and
    // colspan goes unused.
    std::string sarlavha(const Qurshov& q, const std::string& nomi, int colspan) const {
        return word ? "<TR><TH  colspan=" + son(colspan) + ">" + q.oldi + nomi + q.keyin + "</TH></TR>"
                    : "<CAPTION ALIGN=LEFT>" + q.oldi + nomi + q.keyin + "</CAPTION>";
    }
};

// The width of a table with a column per working day, from its width for six days: the
// number and time columns stay, the day columns shrink with the week.
int kenglik(int oltiKunlik, bool vaqtlar, int ishkuni) {
    // Worked number: 649 pixels for six days with times kept gives 49 + 600*5/ishKunlari; with
    // ishKunlari at 6 and five working days that is 549. The division truncates.
    const int bosh = vaqtlar ? 49 : 20;
    return bosh + (oltiKunlik - bosh) * ishkuni / ishKunlari;
}

// The chosen entities that the table holds; a stale index is left out rather than read.
std::vector<int> egalar(const std::vector<int>& tanlangan, int soni) {
    // The order of the choice is kept, and so are any duplicates.
    std::vector<int> out;
    for (int e : tanlangan)
        if (e >= 1 && e <= soni) out.push_back(e);
    return out;
}

// tur, 0 to 2, picks the edition's page title and heading. The style sheet gives TH the title
// colour, the sub-header cells the header colour and body cells the body colour.
void bosh(HisobotMatni& out, const Jadval& J, int tur) {
    out.satr("<HTML>");
    out.satr("<Head>");
    out.satr(kodSahifasi);
    out.satr("<TITLE>" + J.t.jadvalTitle[static_cast<std::size_t>(tur)] + "</TITLE>");
    out.satr("<STYLE TYPE=\"text/css\">");
    out.satr("<!--");
    out.satr("TABLE {font-size:x-small;font-family:Arial,Helvetica,sans-serif;}");
    out.satr("CAPTION {font-size:medium;font-family:Arial,Helvetica,sans-serif;}");
    out.satr("TH {font-size:x-small;font-family:Arial,Helvetica,sans-serif; background-color: " + J.k.css1 + ";}");
    out.satr("TH.sub {font-size:x-small;font-family:Arial,Helvetica,sans-serif; background-color: " + J.k.css2 + ";}");
    out.satr("TD { background-color: " + J.k.css3 + ";}");
    out.satr("TD.sub { background-color: " + J.k.css2 + ";}");
    out.satr("TD.confirm { background-color: " + J.k.css3 + ";}");
    out.satr("-->");
    out.satr("</STYLE></Head>");
    out.satr("<Body><P><H1 ALIGN=Center><B> ");
    out.satr(J.t.jadvalSarlavha[static_cast<std::size_t>(tur)]);
    out.satr("</B></H1>");
}

// The class and teacher reports in their three layouts.
class Tuzuvchi {
public:
    // f_ is the number of columns each owner takes in one day: 2 when a room column follows the
    // lesson column, else 1.
    Tuzuvchi(HisobotMatni& out, const Jadval& J, const JadvalEgasi& egasi, bool ustozlar)
        : out_(out), J_(J), egasi_(egasi), ustozlar_(ustozlar), f_(J.j.xonalar ? 2 : 1) {}

    // Writes one table per working day, with a column group per owner and a row per busy period.
    void kunlab() {
        const int N = static_cast<int>(J_.egalar.size());
        for (int d = 1; d <= J_.ishkuni; ++d) {
            out_.satr(ustozlar_ ? "<P>" : "<p>");
            // Each lesson column is 130 pixels and each room column 50; the number column adds 20
            // and the time column 29. Three classes with rooms and times give 3*180 + 49 = 589.
            out_.satr(jadvalSatri(N * (J_.j.xonalar ? 180 : 130) + (J_.j.vaqtlar ? 49 : 20)));
            out_.satr("<COL WIDTH=20>");
            if (J_.j.vaqtlar) out_.satr("<COL WIDTH=29>");
            egaUstunlari();
            const std::string& kun = J_.s.tx().kunnomlari[static_cast<std::size_t>(d)];
            // The title spans every owner column plus the number column and, when shown, the time
            // column.
            out_.satr(J_.sarlavha(ustozlar_ ? (J_.word ? J_.t.ustozKunWord : J_.t.ustozKunCaption)
                                            : (J_.word ? J_.t.sinfKunWord : J_.t.sinfKunCaption),
                                  kun, f_ * N + (J_.j.vaqtlar ? 2 : 1)));
            out_.satr("<TR >");
            // Every gauge call in this file passes 5.
            out_.gauge(5);
            // The rowSPAN=2 cells cover both the names row and the sub-header row that
            // egaSarlavhalari writes, and that routine also closes this row.
            out_.satr("<TH rowSPAN=2 >&nbsp;#&nbsp;</th>");
            if (J_.j.vaqtlar) out_.satr("<TH rowSPAN=2 >" + J_.t.vaqt + "</TH>");
            egaSarlavhalari();
            for (int p = 1; p <= soatlar; ++p) {
                // A period is left out of the day when no chosen owner has a lesson in it.
                if (!kimdirBand(d, p)) continue;
                out_.satr("<TR >");
                out_.satr("<Th >" + son(p) + "</Th>");
                if (J_.j.vaqtlar) out_.satr("<Th >" + J_.vaqt(p) + "</Th>");
                for (int e : J_.egalar) kataklar(e, d, p, false);
                out_.satr("</TR>");
            }
            out_.satr("</TABLE>");
        }
    }

    // Writes one table per owner, with a column group per working day.
    void biriKetin() {
        const bool keng = !ustozlar_ || J_.j.qushimcha;  // 130-pixel day columns and full day names
        // Six-day widths, with rows chosen by keng and columns for rooms with times, rooms only,
        // times only and neither. The narrow row's 649, for instance, is 49 + 6*(50+50); kenglik
        // then shrinks it to the working week.
        static constexpr int kenglar[2][4] = {{649, 620, 349, 320}, {1129, 1100, 829, 800}};
        const int w = kenglik(kenglar[keng][J_.j.xonalar ? (J_.j.vaqtlar ? 0 : 1) : (J_.j.vaqtlar ? 2 : 3)],
                              J_.j.vaqtlar, J_.ishkuni);
        for (int e : J_.egalar) {
            out_.satr("<P>");
            out_.satr(jadvalSatri(w));
            out_.satr("<COL WIDTH=20>");
            if (J_.j.vaqtlar) out_.satr("<COL WIDTH=29>");
            for (int d = 1; d <= J_.ishkuni; ++d) {
                out_.satr(keng ? "<COL WIDTH=130 ALIGN=CENTER>" : "<COL WIDTH=50 ALIGN=CENTER>");
                if (J_.j.xonalar) out_.satr("<COL WIDTH=50 ALIGN=CENTER>");
            }
            out_.satr(J_.sarlavha(ustozlar_ ? (J_.word ? J_.t.ustozWord : J_.t.ustozCaption)
                                            : (J_.word ? J_.t.sinfWord : J_.t.sinfCaption),
                                  egasi_.nomi(e), f_ * J_.ishkuni + (J_.j.vaqtlar ? 2 : 1)));
            out_.satr("<TR>");
            out_.gauge(5);
            out_.satr("<TH rowSPAN=2 >&nbsp;#&nbsp;</th>");
            if (J_.j.vaqtlar) out_.satr("<TH rowSPAN=2 >" + J_.t.vaqt + "</th>");
            // Day names are full in the wide layout and short in the narrow one.
            for (int d = 1; d <= J_.ishkuni; ++d)
                out_.satr("<TH COLSPAN=" + son(f_) + " >" + (keng ? J_.t.kunlar : J_.t.qisqaKunlar)[static_cast<std::size_t>(d)] +
                          "</th>");
            out_.satr("</TR>");
            out_.satr("<TR >");
            for (int d = 1; d <= J_.ishkuni; ++d) {
                // The teacher report heads its lesson columns with the class word, the class
                // report with the subject word.
                out_.satr("<Th CLASS=sub>" + asosiy() + "</th>");
                if (J_.j.xonalar) out_.satr("<Th CLASS=sub>" + J_.t.xona + "</th>");
            }
            out_.satr("</TR>");
            for (int p = 1; p <= soatlar; ++p) {
                bool band = false;
                // The row is kept when the owner is busy in this period on any working day.
                for (int d = 1; d <= J_.ishkuni; ++d) band = band || egasi_.band(e, d, p);
                if (!band) continue;
                out_.satr("<TR>");
                out_.satr("<Th >" + son(p) + "</th>");
                if (J_.j.vaqtlar) out_.satr("<Th >" + J_.vaqt(p) + "</th>");
                for (int d = 1; d <= J_.ishkuni; ++d) kataklar(e, d, p, true);
                out_.satr("</TR>");
            }
            out_.satr("</TABLE>");
        }
    }

    // All days are stacked in one table: a day column, the period number, optional times, then
    // each owner's columns.
    void birJadvalda() {
        const int N = static_cast<int>(J_.egalar.size());
        // The fixed part is two 30-pixel columns, plus 39 for times: 60 or 99.
        out_.satr(jadvalSatri(N * (J_.j.xonalar ? 180 : 130) + (J_.j.vaqtlar ? 99 : 60)));
        out_.satr("<COL WIDTH=30>");
        out_.satr("<COL WIDTH=30>");
        if (J_.j.vaqtlar) out_.satr("<COL WIDTH=39>");
        egaUstunlari();
        out_.satr("<TR >");
        out_.gauge(5);
        out_.satr("<TH rowSPAN=2 >" + J_.t.kun + "</th>");
        out_.satr("<TH rowSPAN=2 >&nbsp;#&nbsp;</th>");
        if (J_.j.vaqtlar) out_.satr("<TH rowSPAN=2 >" + J_.t.vaqt + "</TH>");
        egaSarlavhalari();
        for (int d = 1; d <= J_.ishkuni; ++d) {
            std::vector<int> qatorlar;
            for (int p = 1; p <= soatlar; ++p)
                if (kimdirBand(d, p)) qatorlar.push_back(p);
            for (std::size_t i = 0; i < qatorlar.size(); ++i) {
                const int p = qatorlar[i];
                out_.satr("<TR >");
                // The day's name cell spans all its busy rows, so it is written only on the first.
                // A day with no busy period writes no row and does not appear at all.
                if (i == 0)
                    out_.satr("<Th  rowSPAN=" + son(static_cast<int>(qatorlar.size())) + ">" +
                              J_.s.tx().qisqakunnomlari[static_cast<std::size_t>(d)] + "</Th>");
                out_.satr("<Th >" + son(p) + "</Th>");
                if (J_.j.vaqtlar) out_.satr("<Th >" + J_.vaqt(p) + "</Th>");
                for (int e : J_.egalar) kataklar(e, d, p, false);
                out_.satr("</TR>");
            }
        }
        out_.satr("</TABLE>");
    }

private:
    static std::string jadvalSatri(int w) { return "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3 WIDTH=" + son(w) + ">"; }
    // The heading of the lesson column: class for the teacher report, subject for the class
    // report.
    const std::string& asosiy() const { return ustozlar_ ? J_.t.sinf : J_.t.fan; }

    // Each owner gets a 130-pixel lesson column, followed by a 50-pixel room column when rooms are
    // shown.
    void egaUstunlari() {
        for (std::size_t i = 0; i < J_.egalar.size(); ++i) {
            out_.satr("<COL WIDTH=130 ALIGN=CENTER>");
            if (J_.j.xonalar) out_.satr("<COL WIDTH=50 ALIGN=CENTER>");
        }
    }
    // The row of names and the sub-header row of the per-day and all-in-one tables.
    void egaSarlavhalari() {
        for (int e : J_.egalar) out_.satr("<TH COLSPAN=" + son(f_) + " >" + egasi_.nomi(e) + "</TH>");
        out_.satr("</TR>");
        out_.satr("<TR >");
        for (std::size_t i = 0; i < J_.egalar.size(); ++i) {
            out_.satr("<Th CLASS=sub>" + asosiy() + "</Th>");
            if (J_.j.xonalar) out_.satr("<Th CLASS=sub>" + J_.t.xona + "</Th>");
        }
        out_.satr("</TR>");
    }
    bool kimdirBand(int d, int p) const {
        // With no chosen owner this is false for every period, so the tables get no period rows.
        return std::any_of(J_.egalar.begin(), J_.egalar.end(), [&](int e) { return egasi_.band(e, d, p); });
    }
    // The room cell follows the lesson cell only when rooms were chosen, in line with f_.
    void kataklar(int e, int d, int p, bool biriKetin) {
        egasi_.darsKatagi(out_, e, d, p);
        if (J_.j.xonalar) egasi_.xonaKatagi(out_, e, d, p, biriKetin);
    }

    HisobotMatni& out_;
    const Jadval& J_;
    const JadvalEgasi& egasi_;
    bool ustozlar_;
    int f_;
};

// The room report: one table per room, a column per day; a cell names the class and, as
// chosen, the teacher and the subject.
void xonalar(HisobotMatni& out, const Jadval& J) {
    const JadvalNomlari n(J.s);
    // The room report reuses the choice flags: qushimcha adds the teacher, and xonalar adds the
    // subject name.
    const bool ustoz = J.j.qushimcha, fan = J.j.xonalar;
    // tur picks the width row: 0 for teacher and subject, 1 for teacher, 2 for subject, 3 for
    // neither.
    const int tur = ustoz ? (fan ? 0 : 1) : (fan ? 2 : 3);
    // Six-day widths with and without times; 1129 is 49 + 6*180 for the 180-pixel columns of
    // teacher plus subject.
    static constexpr int kenglar[4][2] = {{1129, 1100}, {829, 800}, {649, 620}, {349, 320}};
    const char* ustun = ustoz && fan ? "<COL WIDTH=180 ALIGN=CENTER>"
                        : ustoz || fan ? "<COL WIDTH=130 ALIGN=CENTER>"
                                       : "<COL WIDTH=50 ALIGN=CENTER>";
    // The sub-header text is indexed in its own order: 0 neither, 1 teacher, 2 both, 3 subject.
    const std::string& ost = J.t.xonaOstSarlavha[static_cast<std::size_t>(ustoz ? (fan ? 2 : 1) : (fan ? 3 : 0))];
    // The names of the entry joined by ", ": a name that is empty (a free half, a group
    // without a teacher) leaves no separator behind.
    auto yozuv = [&](int L, int g) {
        // For instance, class 5A with a group lacking a teacher and the subject Math gives "5A,
        // Math".
        std::string matn = n.darsSinfi(L);
        auto qush = [&matn](const std::string& nom) {
            if (nom.empty()) return;
            matn += (matn.empty() ? "" : ", ") + nom;
        };
        if (ustoz) qush(n.darsUstozi(L, g));
        if (fan) qush(n.darsFani(L, g));
        return matn;
    };
    for (int x : J.egalar) {
        out.satr("<P>");
        out.satr("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3 WIDTH=" +
                 son(kenglik(kenglar[tur][J.j.vaqtlar ? 0 : 1], J.j.vaqtlar, J.ishkuni)) + ">");
        out.satr("<COL WIDTH=20>");
        if (J.j.vaqtlar) out.satr("<COL WIDTH=29>");
        for (int d = 1; d <= J.ishkuni; ++d) out.satr(ustun);
        // In Word the title's surrounding text differs with and without the time column.
        const Qurshov& q = !J.word ? J.t.xonaCaption : J.j.vaqtlar ? J.t.xonaWord : J.t.xonaWordVaqtsiz;
        // There is one column per day here, so the title spans the days plus the number column
        // and, when shown, the time column.
        out.satr(J.sarlavha(q, n.xona(x), J.ishkuni + (J.j.vaqtlar ? 2 : 1)));
        out.satr("<TR>");
        out.gauge(5);
        out.satr("<TH rowSPAN=2 >&nbsp;#&nbsp;</th>");
        if (J.j.vaqtlar) out.satr("<TH rowSPAN=2 >" + J.t.vaqt + "</th>");
        // Day names are full when the teacher is shown and short otherwise.
        for (int d = 1; d <= J.ishkuni; ++d)
            out.satr("<TH COLSPAN=1 >" + (ustoz ? J.t.kunlar : J.t.qisqaKunlar)[static_cast<std::size_t>(d)] + "</th>");
        out.satr("</TR>");
        out.satr("<TR >");
        for (int d = 1; d <= J.ishkuni; ++d) out.satr("<Th CLASS=sub>" + ost + "</th>");
        out.satr("</TR>");
        // Room cells are read straight from the room's own week, not through a JadvalEgasi.
        const HaftaJadval& jadval = J.s.xonabaza[static_cast<std::size_t>(x)].jadval;
        auto katak = [&](int d, int p) -> const soattype& {
            return jadval[static_cast<std::size_t>(d)].soatlar[static_cast<std::size_t>(p)];
        };
        for (int p = 1; p <= soatlar; ++p) {
            bool band = false;
            for (int d = 1; d <= J.ishkuni; ++d) band = band || katak(d, p).toqdars != 0 || katak(d, p).juftdars != 0;
            if (!band) continue;
            out.satr("<TR>");
            out.satr("<Th >" + son(p) + "</th>");
            if (J.j.vaqtlar) out.satr("<Th >" + J.vaqt(p) + "</th>");
            for (int d = 1; d <= J.ishkuni; ++d) {
                const soattype& k = katak(d, p);
                // A lesson held in both weeks, or a slot free in both, is written once with no
                // mark.
                const bool birxil = k.toqdars == k.juftdars;
                out.satr("<TD>");
                out.satr(yozuv(k.toqdars, k.toqguruh) + (birxil ? "" : n.toqBelgi()));
                if (!birxil) {
                    out.satr("<br>");
                    out.satr(yozuv(k.juftdars, k.juftguruh) + n.juftBelgi());
                }
                // The trailing space keeps an empty cell drawn.
                out.satr("&nbsp;</TD>");
            }
            out.satr("</TR>");
        }
        out.satr("</TABLE>");
    }
}

}  // namespace

// hisobotTuz calls this only for modes 11..13, so tur is 0, 1 or 2.
void jadvalHisoboti(HisobotMatni& out, const School& s, const HisobotSorovi& r, const Rangkodlar& k) {
    const int tur = r.chopturi - chop::sinfJadvali;  // 0 classes, 1 teachers, 2 rooms
    const int soni = tur == 0 ? s.sinfsoni : tur == 1 ? s.ustozsoni : s.xonasoni;
    // The working days are clamped to 1..ishKunlari, and the chosen owners are filtered against
    // the count of their kind, so no chosen index beyond its table is read.
    const Jadval J{s, s.tx().reports, r.jadval, k, r.bichim == Bichim::word,
                   std::clamp<int>(s.sozlamalar.ishkuni, 1, ishKunlari), egalar(r.jadval.tanlanganlar, soni)};
    bosh(out, J, tur);
    if (tur == 2) {
        // Rooms have only the one-table-each layout; any other kurinish leaves the page with its
        // heading and no table.
        if (r.jadval.kurinish == 1) xonalar(out, J);
    } else {
        // Both owners are built but only one is used; qushimcha is the teacher line for classes
        // and the subject line for teachers.
        const SinfJadvali sinflar(s, r.jadval.qushimcha);
        const UstozJadvali ustozlar(s, r.jadval.qushimcha);
        // The cast gives the two branches of the conditional a common type.
        Tuzuvchi t(out, J, tur == 0 ? static_cast<const JadvalEgasi&>(sinflar) : ustozlar, tur == 1);
        switch (r.jadval.kurinish) {
            case 0: t.kunlab(); break;
            case 1: t.biriKetin(); break;
            case 2: t.birJadvalda(); break;
            // An unknown layout writes no table.
            default: break;
        }
    }
    // Closes the body and the html element opened by bosh.
    out.satr("</Body></HTML>");
}

}  // namespace zenkora
