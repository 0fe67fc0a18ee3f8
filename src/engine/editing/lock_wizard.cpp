/*
 * Runs one lock-wizard command. ustaniBajarish checks that the scope has a choice, marks the
 * school changed and hands the work to Usta. Usta picks the grids to walk from the scope, filters
 * cells by name or day, and sends each placement to qil, which locks, unlocks or erases it
 * according to the mode. Class and day scopes walk class grids slot by slot. Teacher, room and
 * subject scopes walk teacher cells and expand a together-lesson to every filled group slot of its
 * class cell.
 */
#include "engine/editing/lock_wizard.h"

#include <algorithm>

#include "engine/editing/erase.h"
#include "engine/editing/locks.h"
#include "engine/grid/cells.h"

namespace zenkora {

namespace {

class Usta {
public:
    // Keeps `t` by reference, so the choice must outlive the object, as it does for the temporary
    // in ustaniBajarish.
    Usta(School& s, UstaRejimi rejim, const UstaTanlovi& t) : s_(s), rejim_(rejim), t_(t) {}

    void bajar() {
        const int sinflar = sigim(s_.sinfsoni, s_.sinfbaza.size());
        const int ustozlar = sigim(s_.ustozsoni, s_.ustozbaza.size());
        switch (t_.doira) {
            case UstaDoirasi::hammasi:
                // Every day passes this test; sinfTashrifi still stops at ishKunlariSoni.
                for (int c = 1; c <= sinflar; ++c) sinfTashrifi(c, [](int) { return true; });
                break;
            case UstaDoirasi::sinflar:
                for (int c = 1; c <= sinflar; ++c)
                    if (tanlangan(s_.sinfbaza[c].nomi)) sinfTashrifi(c, [](int) { return true; });
                break;
            case UstaDoirasi::kunlar:
                // The day test reads kunlari by day number, so index 0 is never read.
                for (int c = 1; c <= sinflar; ++c) sinfTashrifi(c, [&](int kun) { return t_.kunlari[kun]; });
                break;
            case UstaDoirasi::ustozlar:
                for (int u = 1; u <= ustozlar; ++u)
                    if (tanlangan(s_.ustozbaza[u].familiya)) ustozTashrifi(u, [](const soattype&, Xafta) { return true; });
                break;
            case UstaDoirasi::xonalar:
                for (int u = 1; u <= ustozlar; ++u)
                    ustozTashrifi(u, [&](const soattype& tk, Xafta h) {
                        const xonatype* r = xonasi(s_, tk.xona(h));
                        // A half passes only when its room number resolves to a room with a chosen
                        // name; a half with no room fails.
                        return r && tanlangan(r->nomi);
                    });
                break;
            case UstaDoirasi::fanlar:
                for (int u = 1; u <= ustozlar; ++u)
                    ustozTashrifi(u, [&](const soattype& tk, Xafta h) {
                        const darstype* d = darsi(s_, tk.dars(h));
                        const int g = tk.guruh(h);
                        if (!d || g < 1 || g > maxGuruh) return false;
                        const int f = d->guruhlar[g].fan;
                        // The subject comes from the group the teacher cell records. An unknown
                        // lesson, a group outside 1..maxGuruh or a subject number outside the
                        // table fails the test.
                        return f >= 1 && f <= sigim(s_.fansoni, s_.fanbaza.size()) && tanlangan(s_.fanbaza[f].nomi);
                    });
                break;
        }
    }

private:
    // Exact, case-sensitive match against the chosen names.
    bool tanlangan(const std::string& nom) const {
        return std::find(t_.nomlar.begin(), t_.nomlar.end(), nom) != t_.nomlar.end();
    }

    // Each mode maps to one per-placement call. None of them sets uzgardi; ustaniBajarish sets it
    // once.
    void qil(int L, int g, int kun, int soat, Xafta h) {
        switch (rejim_) {
            case UstaRejimi::qulflash: qulfQoidasi(s_, L, g, kun, soat, h, true); break;
            case UstaRejimi::ochish: qulfQoidasi(s_, L, g, kun, soat, h, false); break;
            case UstaRejimi::tozalash: qulfsizniUchirish(s_, L, g, kun, soat, h); break;
        }
    }

    template <class KunTesti>
    void sinfTashrifi(int c, KunTesti kunTesti) {
        // Days stop at ishKunlariSoni rather than a fixed six, so days past `ishkuni` are left
        // alone.
        for (int kun = 1; kun <= ishKunlariSoni(s_); ++kun) {
            if (!kunTesti(kun)) continue;
            for (int soat = 1; soat <= soatlar; ++soat)
                for (Xafta h : {toq, juft}) {
                    const sinfsoattype& k = s_.sinfbaza[c].jadval[kun][soat];
                    const int n = std::clamp(k.soni(h), 0, maxGuruh);
                    for (int g = 1; g <= n; ++g)
                        if (k.dars(h)[g] > 0) qil(k.dars(h)[g], g, kun, soat, h);
                }
        }
    }

    template <class Test>
    void ustozTashrifi(int u, Test test) {
        for (int kun = 1; kun <= ishKunlariSoni(s_); ++kun)
            for (int soat = 1; soat <= soatlar; ++soat)
                for (Xafta h : {toq, juft}) {
                    const soattype& tk = s_.ustozbaza[u].jadval[kun].soatlar[soat];
                    const int L = tk.dars(h);
                    // A half that fails the test is skipped even when the other half of the same
                    // cell passes.
                    if (L == 0 || !test(tk, h)) continue;
                    const darstype* d = darsi(s_, L);
                    if (!d || !sinfi(s_, d->sinf)) continue;
                    if (!birgami(*d)) {
                        // Separate groups are acted on through the group the teacher cell names.
                        qil(L, tk.guruh(h), kun, soat, h);
                        continue;
                    }
                    const sinfsoattype& k = s_.sinfbaza[d->sinf].jadval[kun][soat];
                    for (int g = 1; g <= guruhSoni(*d); ++g)
                        if (k.dars(h)[g] != 0) qil(L, g, kun, soat, h);
                }
    }

    School& s_;
    UstaRejimi rejim_;
    const UstaTanlovi& t_;
};

}  // namespace

bool tanlovBormi(const UstaTanlovi& t) {
    switch (t.doira) {
        case UstaDoirasi::hammasi: return true;
        // Index 0 is skipped, so the scope has a choice only when some day from 1 upward is true.
        case UstaDoirasi::kunlar: return std::find(t.kunlari.begin() + 1, t.kunlari.end(), true) != t.kunlari.end();
        // Class, teacher, room and subject scopes need at least one name; the names need not
        // exist.
        default: return !t.nomlar.empty();
    }
}

void ustaniBajarish(School& s, UstaRejimi rejim, const UstaTanlovi& t) {
    // With no choice it returns before uzgardi is set.
    if (!tanlovBormi(t)) return;
    s.uzgardi = 1;
    Usta(s, rejim, t).bajar();
}

}  // namespace zenkora
