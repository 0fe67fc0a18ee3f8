/*
 * Checks that the class, teacher and room week grids mirror one another and agree with the lesson
 * records. It walks every class grid, then every teacher grid, then room grids from 1. Each class
 * slot is compared with the teacher and room cells it names, and each teacher and room cell is
 * checked back against its class slot. A last pass counts the placed halves against quyilgan. Each
 * broken rule becomes one text line, and working-time rules are skipped when only the grids are
 * asked for.
 */
#include "engine/grid/invariants.h"

#include <array>
#include <sstream>

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Any half other than toq is named "even".
const char* yarimNomi(Xafta h) { return h == toq ? "odd" : "even"; }

class Tekshiruvchi {
public:
    Tekshiruvchi(const School& s, std::size_t chegara, bool faqatJadvallar)
        : s_(s), chegara_(chegara), ishVaqti_(!faqatJadvallar) {}

    std::vector<std::string> natija() {
        // Element 0 of the class and teacher tables is walked too, so anything placed there is
        // reported. sigim keeps the walk inside the table: for example, sinfsoni 40 with a table
        // of 31 elements walks 0..30.
        for (int c = 0; c <= sigim(s_.sinfsoni, s_.sinfbaza.size()); ++c) sinfniTekshir(c);
        for (int t = 0; t <= sigim(s_.ustozsoni, s_.ustozbaza.size()); ++t) ustozniTekshir(t);
        // Room element 0 is "no room": a document read enters its roomless placements there,
        // and what its grid holds has no meaning.
        for (int r = 1; r <= sigim(s_.xonasoni, s_.xonabaza.size()); ++r) xonaniTekshir(r);
        quyilganniTekshir();
        // The collected lines are moved out, so natija gives its result once.
        return std::move(xatolar_);
    }

private:
    template <class... A>
    void xato(const A&... qismlar) {
        // Once chegara lines are stored, later messages are dropped but the walk still runs to the
        // end. A chegara of 0 always gives an empty result.
        if (xatolar_.size() >= chegara_) return;
        std::ostringstream o;
        (o << ... << qismlar);
        xatolar_.push_back(o.str());
    }

    // Builds a prefix such as "class 3 day 2 period 5 odd: ".
    static std::string joyi(const char* kim, int i, int kun, int soat, Xafta h) {
        return kim + std::to_string(i) + " day " + std::to_string(kun) + " period " + std::to_string(soat) + " " +
               yarimNomi(h) + ": ";
    }

    void sinfniTekshir(int c) {
        const sinftype& sinf = s_.sinfbaza[c];
        // Every stored day and period is walked, not only lesson cells, so a lesson in period 0 or
        // 15 or on day 7 is still found and reported.
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 0; soat < davrlar; ++soat)
                for (Xafta h : {toq, juft}) katakniTekshir(c, sinf.jadval[kun][soat], kun, soat, h);
    }

    void katakniTekshir(int c, const sinfsoattype& k, int kun, int soat, Xafta h) {
        const int soni = k.soni(h);
        auto joy = [&](int slot) { return joyi("class ", c, kun, soat, h) + "slot " + std::to_string(slot) + ": "; };
        // An out-of-range count is reported once under slot 0, and the slots of that half are not
        // checked.
        if (soni < 0 || soni > maxGuruh) {
            xato(joy(0), "group count ", soni, " out of range");
            return;
        }
        bool bandmi = false;
        for (int slot = 1; slot <= maxGuruh; ++slot) {
            const int L = k.dars(h)[slot];
            // An empty slot must keep neither a room nor a lock.
            if (L == 0) {
                if (k.xona(h)[slot] != 0 || k.qulf(h)[slot] != 0) xato(joy(slot), "empty slot keeps a room or a lock");
                continue;
            }
            bandmi = true;
            if (slot > soni) xato(joy(slot), "lesson ", L, " above the group count ", soni);
            if (c == 0) xato(joy(slot), "lesson ", L, " in class 0");
            if (!darsKatagi(kun, soat)) xato(joy(slot), "lesson ", L, " outside days 1..6 and periods 1..14");
            if (ishVaqti_ && k.yopiq(h) == 1) xato(joy(slot), "lesson ", L, " in a closed half");
            if (k.qulf(h)[slot] > 1) xato(joy(slot), "lock flag ", int(k.qulf(h)[slot]));
            const darstype* d = darsi(s_, L);
            // For a lesson not in the table nothing more can be compared, so the slot is left
            // after this line.
            if (!d) {
                xato(joy(slot), "lesson ", L, " is not in the lesson table");
                continue;
            }
            const int G = guruhSoni(*d);
            if (d->sinf != c) xato(joy(slot), "lesson ", L, " belongs to class ", int(d->sinf));
            // The message shows the raw guruhsoni, while the comparison uses the usable count. A
            // record with guruhsoni 5 has a usable count of 0, so it is always reported.
            if (G != soni) xato(joy(slot), "lesson ", L, " has ", int(d->guruhsoni), " groups, the half counts ", soni);
            // Slots above the lesson's own group count have no group record to compare the teacher
            // and room against.
            if (slot > G) continue;
            // Each filled slot checks all G slots. With G = 3 and only slots 1 and 2 holding L,
            // the missing slot 3 is therefore reported twice.
            if (birgami(*d))
                for (int i = 1; i <= G; ++i)
                    if (k.dars(h)[i] != L) xato(joy(i), "lesson ", L, " goes together but is missing here");
            ustozKataginiTekshir(c, *d, L, slot, k.xona(h)[slot], k.qulf(h)[slot], kun, soat, h);
        }
        if (soni != 0 && !bandmi) xato(joy(0), "group count ", soni, " over an empty half");
    }

    void ustozKataginiTekshir(int c, const darstype& d, int L, int g, int xona, int qulf, int kun, int soat, Xafta h) {
        const auto joy = [&] { return joyi("class ", c, kun, soat, h) + "slot " + std::to_string(g) + ": "; };
        // The teacher that group g names is compared with the class slot at the same day, period
        // and half.
        const int t = d.guruhlar[g].ustoz;
        const ustoztype* u = ustozi(s_, t);
        if (!u) {
            xato(joy(), "lesson ", L, " group ", g, " has no teacher in the table (", t, ")");
        } else {
            const soattype& tk = u->jadval[kun].soatlar[soat];
            // A teacher of two groups of one lesson at once keeps one of them in the cell.
            const bool birUstoz = !ishVaqti_ && tk.dars(h) == L && tk.guruh(h) != g && tk.guruh(h) >= 1 &&
                                  tk.guruh(h) <= maxGuruh && d.guruhlar[tk.guruh(h)].ustoz == t;
            if (!birUstoz && (tk.dars(h) != L || tk.guruh(h) != g || tk.xona(h) != xona || tk.qulf(h) != qulf))
                xato(joy(), "teacher ", t, " holds lesson ", tk.dars(h), " group ", int(tk.guruh(h)), " room ",
                     int(tk.xona(h)), " lock ", int(tk.qulf(h)), "; class has lesson ", L, " group ", g, " room ", xona,
                     " lock ", qulf);
            if (ishVaqti_ && tk.ish(h) != 1) xato(joy(), "teacher ", t, " does not work in this half");
            if (ishVaqti_ && u->jadval[kun].uslubiykun == 1) xato(joy(), "teacher ", t, " has a methodical day");
        }
        // Room 0 means no room, so there is no room cell to compare.
        if (xona == 0) return;
        const xonatype* r = xonasi(s_, xona);
        if (!r) {
            xato(joy(), "room ", xona, " is not in the room table");
            return;
        }
        const soattype& rk = r->jadval[kun].soatlar[soat];
        // A room cell stores no room number, so only the lesson, group and lock are compared.
        if (rk.dars(h) != L || rk.guruh(h) != g || rk.qulf(h) != qulf)
            xato(joy(), "room ", xona, " holds lesson ", rk.dars(h), " group ", int(rk.guruh(h)), " lock ",
                 int(rk.qulf(h)), "; class has lesson ", L, " group ", g, " lock ", qulf);
    }

    // The class slot that a teacher or room cell names must hold the same lesson.
    const sinfsoattype* sinfKatagi(int L, int kun, int soat) const {
        // Null when the lesson is not in the table or its class is not. Callers treat both as "not
        // mirrored".
        const darstype* d = darsi(s_, L);
        if (!d) return nullptr;
        const sinftype* c = sinfi(s_, d->sinf);
        return c ? &c->jadval[kun][soat] : nullptr;
    }

    // Reverse check: a teacher cell with a lesson needs its class slot to hold that lesson, and
    // the lesson's group g must name this teacher.
    void ustozniTekshir(int t) {
        const ustoztype& u = s_.ustozbaza[t];
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 0; soat < davrlar; ++soat)
                for (Xafta h : {toq, juft}) {
                    const soattype& tk = u.jadval[kun].soatlar[soat];
                    const int L = tk.dars(h);
                    auto joy = [&] { return joyi("teacher ", t, kun, soat, h); };
                    if (L == 0) {
                        if (tk.guruh(h) || tk.xona(h) || tk.qulf(h)) xato(joy(), "free half keeps a group, room or lock");
                        continue;
                    }
                    const int g = tk.guruh(h);
                    const sinfsoattype* k = sinfKatagi(L, kun, soat);
                    // The order of the conditions keeps every index in bounds. A non-null class
                    // cell proves L is in the lesson table, and g is range-checked before
                    // guruhlar[g] is read. A lesson in teacher element 0 is always reported.
                    if (t == 0 || !k || g < 1 || g > maxGuruh || k->dars(h)[g] != L ||
                        s_.darsbaza[L].guruhlar[g].ustoz != t)
                        xato(joy(), "lesson ", L, " group ", g, " is not mirrored by its class");
                }
    }

    // Reverse check for rooms: the class slot must hold the lesson and name this room.
    void xonaniTekshir(int r) {
        const xonatype& x = s_.xonabaza[r];
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 0; soat < davrlar; ++soat)
                for (Xafta h : {toq, juft}) {
                    const soattype& rk = x.jadval[kun].soatlar[soat];
                    const int L = rk.dars(h);
                    auto joy = [&] { return joyi("room ", r, kun, soat, h); };
                    if (L == 0) {
                        if (rk.guruh(h) || rk.qulf(h)) xato(joy(), "free half keeps a group or lock");
                        continue;
                    }
                    const int g = rk.guruh(h);
                    const sinfsoattype* k = sinfKatagi(L, kun, soat);
                    if (r == 0 || !k || g < 1 || g > maxGuruh || k->dars(h)[g] != L || k->xona(h)[g] != r)
                        xato(joy(), "lesson ", L, " group ", g, " is not mirrored by its class");
                }
    }

    // One pass over the class grids counts the placed halves of every lesson group.
    void quyilganniTekshir() {
        // Each half of each slot counts on its own, so a group filling both halves of one period
        // counts 2. Placements in a class other than the lesson's own are not counted, because the
        // slot checks already report them. Class element 0 is not counted.
        const int darslar = sigim(s_.darssoni, s_.darsbaza.size());
        std::vector<std::array<int, maxGuruh + 1>> sanoq(darslar + 1);
        for (int c = 1; c <= sigim(s_.sinfsoni, s_.sinfbaza.size()); ++c)
            for (const auto& kun : s_.sinfbaza[c].jadval)
                for (const sinfsoattype& k : kun)
                    for (Xafta h : {toq, juft})
                        for (int g = 1; g <= maxGuruh; ++g) {
                            const int L = k.dars(h)[g];
                            if (L >= 1 && L <= darslar && s_.darsbaza[L].sinf == c) ++sanoq[L][g];
                        }
        for (int L = 1; L <= darslar; ++L) {
            const darstype& d = s_.darsbaza[L];
            // Only groups 1..usable count are compared, so a lesson with an unusable group count
            // is compared for none.
            for (int g = 1; g <= guruhSoni(d); ++g)
                if (d.quyilgan[g] != sanoq[L][g])
                    xato("lesson ", L, " group ", g, ": quyilgan ", int(d.quyilgan[g]), " but ", sanoq[L][g],
                         " halves placed");
        }
    }

    // A reference only: the checker is built and used within the one expression in
    // invariantBuzilishlari, so the school outlives it.
    const School& s_;
    std::size_t chegara_;
    bool ishVaqti_;
    std::vector<std::string> xatolar_;
};

}  // namespace

std::vector<std::string> invariantBuzilishlari(const School& s, std::size_t chegara, bool faqatJadvallar) {
    return Tekshiruvchi(s, chegara, faqatJadvallar).natija();
}

}  // namespace zenkora
