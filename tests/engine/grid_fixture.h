/*
 * GridMaktab extends School with helpers that each add a class, teacher, room, subject or lesson
 * through the School's yangi* allocators and return its index. A test chains them, so the dars
 * call uses the indices that sinf, ustoz, xona and fan returned. The k, t and r accessors reach
 * single cells of the class, teacher and room grids, and yashil runs the invariant checker over
 * the finished school.
 */
#pragma once
// A small school built in code for the grid and editing tests: every class half open,
// every teacher working in every half of days 1..6, nothing placed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/grid/invariants.h"
#include "engine/load/lesson_index.h"
#include "engine/school/school.h"

namespace zenkora::test {

// One group of a lesson as dars takes it: the subject index defaults to 1, the teacher index to 0,
// and the rooms are copied into xona[1..] with their count stored in biriktirilgan.
struct Guruh {
    int fan = 1;
    int ustoz = 0;
    std::vector<int> xonalar{};
};

class GridMaktab : public School {
public:
    explicit GridMaktab(Edition e = Edition::uz) : School(e) {}

    int sinf(const std::string& nomi, int uquvchi = 24) {
        int c = yangiSinf();
        sinfbaza[c].nomi = nomi;
        sinfbaza[c].uquvchisoni = static_cast<uint8_t>(uquvchi);
        return c;
    }
    // Both the odd-week (toqish) and even-week (juftish) flags of every period of days
    // 1..ishKunlari are set to 1, so each half of each period is open to the teacher.
    int ustoz(const std::string& familiya) {
        int t = yangiUstoz();
        ustozbaza[t].familiya = familiya;
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) {
                ustozbaza[t].jadval[kun].soatlar[soat].toqish = 1;
                ustozbaza[t].jadval[kun].soatlar[soat].juftish = 1;
            }
        return t;
    }
    // The room is opened the same way as a teacher; joy is narrowed to uint8_t, so it must lie in
    // 0..255.
    int xona(const std::string& nomi, int joy = 30) {
        int r = yangiXona();
        xonabaza[r].nomi = nomi;
        xonabaza[r].joysoni = static_cast<uint8_t>(joy);
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) {
                xonabaza[r].jadval[kun].soatlar[soat].toqish = 1;
                xonabaza[r].jadval[kun].soatlar[soat].juftish = 1;
            }
        return r;
    }
    int fan(const std::string& nomi) {
        int f = yangiFan();
        fanbaza[f].nomi = nomi;
        return f;
    }
    // Groups are numbered from 1 in the order given and all take the same haftasoat, and birga
    // stores 1 in birvaqtda. The lesson is registered in the lists only after every field is
    // filled. For example, dars(c, {{m, u, {x}}}) gives guruhsoni 1, haftasoat[1] 4, fan m, ustoz
    // u, xona[1] x and biriktirilgan 1.
    int dars(int c, std::initializer_list<Guruh> guruhlar, bool birga = false, int haftasoat = 4) {
        int L = yangiDars();
        darstype& d = darsbaza[L];
        d.sinf = static_cast<uint8_t>(c);
        d.guruhsoni = static_cast<uint8_t>(guruhlar.size());
        d.birvaqtda = birga ? 1 : 0;
        int g = 0;
        for (const Guruh& gr : guruhlar) {
            ++g;
            d.haftasoat[g] = static_cast<uint8_t>(haftasoat);
            d.guruhlar[g].fan = static_cast<uint8_t>(gr.fan);
            d.guruhlar[g].ustoz = static_cast<uint8_t>(gr.ustoz);
            d.guruhlar[g].biriktirilgan = static_cast<uint8_t>(gr.xonalar.size());
            for (size_t i = 0; i < gr.xonalar.size(); ++i) d.guruhlar[g].xona[i + 1] = static_cast<uint8_t>(gr.xonalar[i]);
        }
        darsniRuyxatlargaQushish(*this, L);
        return L;
    }

    // These return references, so a test can write a cell directly without going through the
    // placement code, and no other grid is touched.
    sinfsoattype& k(int c, int kun, int soat) { return sinfbaza[c].jadval[kun][soat]; }
    soattype& t(int u, int kun, int soat) { return ustozbaza[u].jadval[kun].soatlar[soat]; }
    soattype& r(int x, int kun, int soat) { return xonabaza[x].jadval[kun].soatlar[soat]; }
};

// Fails the calling test with every broken rule listed.
inline void yashil(const School& s) {
    const auto xatolar = invariantBuzilishlari(s);
    std::string matn;
    for (const auto& x : xatolar) matn += x + "\n";
    EXPECT_TRUE(xatolar.empty()) << matn;
}

}  // namespace zenkora::test
