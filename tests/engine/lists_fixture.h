#pragma once
// A small school for the reference-list tests: four of each record, where record 2 is
// used by nothing that forbids its deletion and record 4 (the last) is used everywhere:
// lessons, placements in all three grids with a lock, attached rooms, main subject and
// room, substitutions, curriculum, pupils. Every name is unique across the tables, so a
// reference can be described by the name it points at.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/editing/locks.h"
#include "engine/grid/placement.h"
#include "engine/load/lesson_index.h"
#include "grid_fixture.h"

namespace zenkora::test {

struct RuyxatMaktab : GridMaktab {
    explicit RuyxatMaktab(Edition e = Edition::uz) : GridMaktab(e) {
        for (const char* n : {"5-A", "5-B", "6-A", "7-A"}) sinf(n, 24);
        for (const char* n : {"Fizika", "Kimyo", "Tarix", "Ona tili"}) fan(n);
        for (const char* n : {"101", "102", "103", "104"}) xona(n, 30);
        for (const char* n : {"Aliyev", "Karimov", "Sobirov", "Valiyev"}) ustoz(n);
        xonabaza[2].joysoni = 12;

        // Lessons of classes 1, 3 and 4 by teachers 1, 3 and 4 in subjects 1, 3 and 4;
        // room 2 and room 4 are attached and hold placements.
        L1 = dars(4, {{4, 4, {1, 2, 4}}});                            // 7-A, Ona tili, Valiyev
        L2 = dars(4, {{1, 1, {4}}, {3, 4, {3, 2}}});                  // two groups
        L3 = dars(1, {{4, 3, {2}}, {4, 4, {4}}}, true);               // together
        L4 = dars(3, {{3, 1, {}}});                                   // no room
        darsbaza[L2].guruhlar[1].taqiqfan = 2;                        // Kimyo only as a forbidden neighbour
        darsbaza[L4].guruhlar[1].taqiqfan = 4;
        darsniquyish(*this, L1, 1, 1, 1, 3);                          // every week, room 1
        darsniquyish(*this, L2, 1, 1, 2, 1);                          // odd week, room 4
        darsniquyish(*this, L2, 2, 1, 2, 1);                          // odd week, room 3
        darsniquyish(*this, L3, 0, 2, 3, 3);                          // rooms 2 and 4
        darsniquyish(*this, L4, 1, 3, 4, 2);
        qulfQoidasi(*this, L3, 1, 2, 3, toq, true);
        // Room 4 holds L1 in Wednesday's even half once L1's room 1 is taken there.
        joylashuvniYozishHisobla(L1, 1, 3, 5, juft, 4);
        joylashuvniYozishHisobla(L1, 1, 3, 5, toq, 2);

        ustozbaza[1].asosiyfan = 4;
        ustozbaza[1].asosiyxona = 4;
        ustozbaza[3].asosiyfan = 2;
        ustozbaza[3].asosiyxona = 2;
        fanbaza[4].uquvreja[4] = 6;
        fanbaza[2].uquvreja[2] = 3;
        fanbaza[2].dts[5] = 4;
        for (int c : {2, 4}) {
            int q = yangiUquvchi(c);
            sinfbaza[c].uquvchilar[q].familiya = "Pupil of " + sinfbaza[c].nomi;
        }
        zamena(4, 4, 1, 4, 3);
        zamena(1, 3, 4, 1, 2);
        rebuildLessonLists(*this);
    }

    void joylashuvniYozishHisobla(int L, int g, int kun, int soat, Xafta h, int xona) {
        joylashuvniYozish(*this, L, g, kun, soat, h, static_cast<uint8_t>(xona), 0);
        ++darsbaza[L].quyilgan[g];
    }

    void zamena(int sinfi, int eski, int yangi, int fani, int xona) {
        int z = yangiZamen();
        zamentype& x = zamenbaza[z];
        x.kun = 1;
        x.soat = 1;
        x.xafta = 1;
        x.sinf = static_cast<uint8_t>(sinfi);
        x.eskiustoz = eski;
        x.yangiustoz = yangi;
        x.eskifan = static_cast<uint8_t>(fani);
        x.yangifan = static_cast<uint8_t>(fani);
        x.eskixona = static_cast<uint8_t>(xona);
        x.yangixona = static_cast<uint8_t>(xona);
        x.dars = L1;
        x.guruh = 1;
    }

    int L1 = 0, L2 = 0, L3 = 0, L4 = 0;
};

// Every reference of the school described by the names it points at, one line each,
// sorted. With `uchgan` given, that name reads as "none" and the records of that name
// are left out: the description a school should have once that record is deleted.
inline std::vector<std::string> tasvir(const School& s, const std::string& uchgan = "") {
    auto nom = [&](const std::string& n) { return n == uchgan ? std::string() : n; };
    auto sinf = [&](int c) { return c >= 1 && c <= s.sinfsoni ? nom(s.sinfbaza[c].nomi) : std::string(); };
    auto fan = [&](int f) { return f >= 1 && f <= s.fansoni ? nom(s.fanbaza[f].nomi) : std::string(); };
    auto xona = [&](int r) { return r >= 1 && r <= s.xonasoni ? nom(s.xonabaza[r].nomi) : std::string(); };
    auto ustoz = [&](int t) { return t >= 1 && t <= s.ustozsoni ? nom(s.ustozbaza[t].familiya) : std::string(); };
    std::vector<std::string> v;
    auto q = [&](std::string x) { v.push_back(std::move(x)); };
    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        std::string x = "dars " + std::to_string(L) + " " + sinf(d.sinf) + " q" + std::to_string(d.quyilgan[1]) +
                        std::to_string(d.quyilgan[2]);
        for (int g = 1; g <= d.guruhsoni; ++g) {
            const guruhtype& gr = d.guruhlar[g];
            x += " | " + fan(gr.fan) + " " + ustoz(gr.ustoz) + " taqiq=" + fan(gr.taqiqfan) + " xonalar=";
            for (int j = 1; j <= gr.biriktirilgan; ++j)
                if (!xona(gr.xona[j]).empty()) x += xona(gr.xona[j]) + ",";
        }
        q(x);
    }
    auto yarim = [&](Xafta h) { return std::string(h == toq ? " toq " : " juft "); };
    for (int c = 1; c <= s.sinfsoni; ++c) {
        const sinftype& k = s.sinfbaza[c];
        if (sinf(c).empty()) continue;
        q("sinf " + k.nomi + " " + std::to_string(k.uquvchisoni) + " pupils " + std::to_string(k.kiritilgansoni) + " " +
          k.uquvchilar[1].familiya);
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat)
                for (Xafta h : {toq, juft}) {
                    const sinfsoattype& kt = k.jadval[kun][soat];
                    if (kt.yopiq(h)) q("yopiq " + k.nomi + std::to_string(kun * 100 + soat) + yarim(h));
                    for (int g = 1; g <= kt.soni(h); ++g)
                        q("sinfkatak " + k.nomi + " " + std::to_string(kun * 100 + soat) + yarim(h) + std::to_string(g) +
                          " dars " + std::to_string(kt.dars(h)[g]) + " xona " + xona(kt.xona(h)[g]) + " qulf " +
                          std::to_string(kt.qulf(h)[g]));
                }
        for (int f = 1; f <= s.fansoni; ++f)
            if (!fan(f).empty() && s.fanbaza[f].uquvreja[c]) q("reja " + fan(f) + " " + k.nomi + " " + std::to_string(s.fanbaza[f].uquvreja[c]));
        std::vector<int> r(s.sinfdarslari[c].ruyxat.begin() + 1, s.sinfdarslari[c].ruyxat.begin() + 1 + s.sinfdarslari[c].soni);
        std::sort(r.begin(), r.end());
        for (int L : r) q("sinfdarsi " + k.nomi + " " + std::to_string(L));
    }
    for (int f = 1; f <= s.fansoni; ++f) {
        if (fan(f).empty()) continue;
        const fantype& x = s.fanbaza[f];
        q("fan " + x.nomi + " " + x.qisqanomi + " " + std::to_string(x.dts[5]));
        std::vector<int> r(s.fandarslari[f].ruyxat.begin() + 1, s.fandarslari[f].ruyxat.begin() + 1 + s.fandarslari[f].soni);
        std::sort(r.begin(), r.end());
        for (int L : r) q("fandarsi " + x.nomi + " " + std::to_string(L));
    }
    auto hafta = [&](const std::string& kim, const HaftaJadval& j, bool xonasi) {
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat)
                for (Xafta h : {toq, juft}) {
                    const soattype& t = j[kun].soatlar[soat];
                    std::string x = kim + " " + std::to_string(kun * 100 + soat) + yarim(h) + "ish " + std::to_string(t.ish(h));
                    if (t.dars(h))
                        x += " dars " + std::to_string(t.dars(h)) + " g" + std::to_string(t.guruh(h)) +
                             (xonasi ? "" : " xona " + xona(t.xona(h))) + " qulf " + std::to_string(t.qulf(h));
                    q(x);
                }
    };
    for (int t = 1; t <= s.ustozsoni; ++t) {
        if (ustoz(t).empty()) continue;
        const ustoztype& u = s.ustozbaza[t];
        q("ustoz " + u.familiya + " fan " + fan(u.asosiyfan) + " xona " + xona(u.asosiyxona));
        hafta("ustozkatak " + u.familiya, u.jadval, false);
        std::vector<int> r(s.ustozdarslari[t].ruyxat.begin() + 1, s.ustozdarslari[t].ruyxat.begin() + 1 + s.ustozdarslari[t].soni);
        std::sort(r.begin(), r.end());
        for (int L : r) q("ustozdarsi " + u.familiya + " " + std::to_string(L));
    }
    for (int r = 1; r <= s.xonasoni; ++r)
        if (!xona(r).empty()) {
            q("xona " + s.xonabaza[r].nomi + " " + std::to_string(s.xonabaza[r].joysoni));
            hafta("xonakatak " + s.xonabaza[r].nomi, s.xonabaza[r].jadval, true);
        }
    for (int z = 1; z <= s.zamensoni; ++z) {
        const zamentype& x = s.zamenbaza[z];
        q("zamen " + std::to_string(z) + " " + sinf(x.sinf) + " " + ustoz(x.eskiustoz) + " " + ustoz(x.yangiustoz) + " " +
          fan(x.eskifan) + " " + fan(x.yangifan) + " " + xona(x.eskixona) + " " + xona(x.yangixona) + " " +
          std::to_string(x.dars));
    }
    q("vakant " + ustoz(s.vakantindeks));
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace zenkora::test
