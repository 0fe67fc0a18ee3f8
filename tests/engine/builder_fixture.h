/*
 * Builds small schools in code for the builder's tests and hands them to the builder's setup.
 * BuilderMaktab adds classes, teachers, rooms, subjects and lessons with their working cells
 * opened. Its quy method writes a placement into the class, teacher and room cells in the chosen
 * halves and raises each group's placed count. Sinov takes the finished school and runs the
 * builder's steps in order: fact building, then the work list, then the trial grids. Tests may
 * edit the school between building it and wrapping it in Sinov.
 */
#pragma once
// Small schools built by hand for the builder's tests: classes working a chosen band of
// periods, teachers working every half of days 1..6, and placements written into the
// accepted grids the way the grid keeps them (class, teacher and room cells alike).
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/builder/feasibility.h"
#include "engine/builder/lesson_facts.h"
#include "engine/builder/trial_grids.h"
#include "engine/builder/work_list.h"
#include "engine/load/lesson_index.h"
#include "engine/school/school.h"

namespace zenkora::test {

// One group of a lesson as dars takes it. Each field is copied into the lesson's guruhtype, and
// the size of xonalar becomes the group's count of assigned rooms.
struct BGuruh {
    int ustoz = 0;
    int fan = 0;
    std::vector<int> xonalar{};
    int taqiqfan = 0;
    std::string urni = "-";
};

// quy skips the even half for faqatToq and the odd half for faqatJuft. ikkala matches neither
// test, so it writes both halves.
enum Yarim { faqatToq = 1, faqatJuft = 2, ikkala = 3 };

class BuilderMaktab : public School {
public:
    // Shift 1 starts at period 1 with 7 lessons over 6 working days, matching the default 1..7
    // band of sinf. Tests lower ishkuni afterwards where they need fewer days.
    BuilderMaktab() {
        sozlamalar.navbatboshi1 = 1;
        sozlamalar.navbatdarslar = 7;
        sozlamalar.ishkuni = 6;
    }

    // A class working periods first..last of days 1..6.
    int sinf(const std::string& nomi, int first = 1, int last = 7, int kunlikmin = 0, int kunlikmax = 7) {
        const int c = yangiSinf();
        sinftype& s = sinfbaza[c];
        s.nomi = nomi;
        // Every class made here is in shift 1; tests that need another shift set navbat
        // afterwards.
        s.navbat = 1;
        s.kunlikmin = static_cast<uint8_t>(kunlikmin);
        s.kunlikmax = static_cast<uint8_t>(kunlikmax);
        // Every day and period of the grid is written, not just the working ones, so cells outside
        // the band are explicitly closed rather than left at their defaults.
        for (int d = 1; d <= kunlar; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                // A cell is closed in both halves when its day is past the working days or its
                // period lies outside first..last. For example, first = 2 and last = 5 close
                // periods 1, 6 and 7 on every day.
                const uint8_t closed = (d > ishKunlari || p < first || p > last) ? 1 : 0;
                s.jadval[d][p].toqyopiq = closed;
                s.jadval[d][p].juftyopiq = closed;
            }
        return c;
    }
    int ustoz(const std::string& familiya) {
        const int u = yangiUstoz();
        ustozbaza[u].familiya = familiya;
        // The teacher works both halves of every period on each working day; later days keep
        // whatever School leaves there.
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                ustozbaza[u].jadval[d].soatlar[p].toqish = 1;
                ustozbaza[u].jadval[d].soatlar[p].juftish = 1;
            }
        return u;
    }
    int xona(const std::string& nomi, int bino = 1) {
        const int r = yangiXona();
        xonabaza[r].nomi = nomi;
        xonabaza[r].bino = static_cast<uint8_t>(bino);
        // Rooms are opened the same way as teachers, in building 1 unless another is given.
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                xonabaza[r].jadval[d].soatlar[p].toqish = 1;
                xonabaza[r].jadval[d].soatlar[p].juftish = 1;
            }
        return r;
    }
    int fan(const std::string& nomi, int murakkablik) {
        const int f = yangiFan();
        fanbaza[f].nomi = nomi;
        fanbaza[f].murakkablik = static_cast<uint8_t>(murakkablik);
        return f;
    }
    // Every group gets the same weekly hours, and groups are numbered from 1 in the order they are
    // listed. birga decides birvaqtda.
    int dars(int c, std::initializer_list<BGuruh> guruhlar, int haftasoat, const std::string& juftligi = "-",
             bool birga = true) {
        const int L = yangiDars();
        darstype& d = darsbaza[L];
        d.sinf = static_cast<uint8_t>(c);
        d.juftligi = juftligi;
        d.guruhsoni = static_cast<uint8_t>(guruhlar.size());
        d.birvaqtda = birga ? 1 : 0;
        int g = 0;
        for (const BGuruh& gr : guruhlar) {
            ++g;
            d.haftasoat[g] = static_cast<uint8_t>(haftasoat);
            guruhtype& x = d.guruhlar[g];
            x.ustoz = static_cast<uint8_t>(gr.ustoz);
            x.fan = static_cast<uint8_t>(gr.fan);
            x.taqiqfan = static_cast<uint8_t>(gr.taqiqfan);
            x.urni = gr.urni;
            x.biriktirilgan = static_cast<uint8_t>(gr.xonalar.size());
            // Room slots are 1-based, so the first room in xonalar lands in xona[1].
            for (size_t i = 0; i < gr.xonalar.size(); ++i) x.xona[i + 1] = static_cast<uint8_t>(gr.xonalar[i]);
        }
        // Called once every group is filled in, so it sees the lesson's final group count.
        darsniRuyxatlargaQushish(*this, L);
        return L;
    }

    // Places group g of lesson L (0: every group) at (d, p) in the accepted grids, in the
    // given halves, in room `xona` (0: none).
    void quy(int L, int g, int d, int p, Yarim y, int xona = 0, bool qulf = false) {
        darstype& ds = darsbaza[L];
        // g = 0 covers groups 1..guruhsoni; any other g covers that group alone.
        const int from = g == 0 ? 1 : g, to = g == 0 ? ds.guruhsoni : g;
        for (Xafta h : {toq, juft}) {
            if ((h == toq && y == faqatJuft) || (h == juft && y == faqatToq)) continue;
            sinfsoattype& c = sinfbaza[ds.sinf].jadval[d][p];
            // The half's group count is always the lesson's full count, even when only one group
            // is placed. The ParallelGroups test relies on a one-group placement leaving toqsoni
            // at 2.
            c.soni(h) = ds.guruhsoni;
            for (int k = from; k <= to; ++k) {
                c.dars(h)[k] = L;
                c.xona(h)[k] = static_cast<uint8_t>(xona);
                c.qulf(h)[k] = qulf;
                // Each group writes into the cell of its own teacher, so the groups of one lesson
                // fill several teachers at once.
                soattype& t = ustozbaza[ds.guruhlar[k].ustoz].jadval[d].soatlar[p];
                t.dars(h) = L;
                t.guruh(h) = static_cast<uint8_t>(k);
                t.xona(h) = static_cast<uint8_t>(xona);
                t.qulf(h) = qulf;
                // Room cells are written only when a room is given; xona 0 leaves every room
                // untouched.
                if (xona != 0) {
                    soattype& r = xonabaza[xona].jadval[d].soatlar[p];
                    r.dars(h) = L;
                    r.guruh(h) = static_cast<uint8_t>(k);
                    r.qulf(h) = qulf;
                }
                // The count rises once per half for each group, so an ikkala placement of a
                // one-group lesson adds 2.
                ++ds.quyilgan[k];
            }
        }
    }
};

// The builder's working state on a school, reset from its accepted grids.
struct Sinov {
    // The school's working-day count overrides whatever the given params held. The three calls run
    // in this order because each one reads what the earlier ones filled in.
    explicit Sinov(School& s, BuilderParams p = {}) : prm(p) {
        prm.ishkuni = s.sozlamalar.ishkuni;
        f.build(s);
        darslarniuzlashtirish(s, f, w);
        suxlarniuzlashtirish(s, f, prm, w, t);
    }
    BuilderView view() const { return BuilderView{f, t, w, prm.izlashboshi}; }
    BuilderParams prm;
    LessonFacts f;
    WorkList w;
    TrialGrids t;
};

}  // namespace zenkora::test
