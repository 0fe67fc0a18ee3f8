/*
 * Builds schools in code for the document tests. Helpers add classes, pupils, rooms, teachers,
 * subjects and lessons with fixed settings, each asking the School for a new record and returning
 * its index for later references. joylash enters placements into the cells. kichikMaktab and
 * boyMaktab combine these helpers and call rebuildLessonLists last, once every lesson and
 * placement exists. qatorlar and birlashtir split a document at CR LF and join it back, so a test
 * can change one line by its number.
 */
#pragma once
// Schools built in code for the document tests, and helpers to edit a document by line.
#include <string>
#include <vector>

#include "engine/grid/placement.h"
#include "engine/load/lesson_index.h"
#include "engine/school/fixed_text.h"
#include "engine/document/ole_date.h"
#include "engine/school/school.h"

namespace zenkora::doctest {

// Enters group g of lesson `dars` into the class, teacher and room cells of one half,
// as the reader does, and counts it.
inline void joylash(School& s, int dars, int g, int kun, int soat, Xafta h, uint8_t xona, uint8_t qulf) {
    // The quyilgan count is raised here, apart from joylashuvniYozish, once per placement entered.
    joylashuvniYozish(s, dars, g, kun, soat, h, xona, qulf);
    ++s.darsbaza[dars].quyilgan[g];
}

inline int sinfQush(School& s, const std::string& nomi) {
    const int c = s.yangiSinf();
    sinftype& k = s.sinfbaza[c];
    k.nomi = nomi;
    // Shift 1, 25 pupils, and 4 to 6 lessons a day.
    k.navbat = 1;
    k.uquvchisoni = 25;
    k.kunlikmin = 4;
    k.kunlikmax = 6;
    // Closes both halves of every period in entry kunlar of the class's jadval.
    for (int p = 1; p <= soatlar; ++p) k.jadval[kunlar][p].toqyopiq = k.jadval[kunlar][p].juftyopiq = 1;
    return c;
}

inline int uquvchiQush(School& s, int c, const std::string& familiya, bool erkak, double sana) {
    const int u = s.yangiUquvchi(c);
    uquvchitype& q = s.sinfbaza[c].uquvchilar[u];
    q.familiya = familiya;
    q.kimu = "-";
    q.jinsi = erkak ? s.tx().words.erkak : s.tx().words.ayol;
    q.tugilgansana = sana;
    // The class name kept with the pupil is cut by fitText to cap::sinfi.
    q.sinfi = fitText(s.sinfbaza[c].nomi, cap::sinfi);
    return u;
}

inline int xonaQush(School& s, const std::string& nomi) {
    const int r = s.yangiXona();
    s.xonabaza[r].nomi = nomi;
    // 30 seats, open in both halves of every period of every working day.
    s.xonabaza[r].joysoni = 30;
    for (int d = 1; d <= ishKunlari; ++d)
        for (int p = 1; p <= soatlar; ++p) s.xonabaza[r].jadval[d].soatlar[p].toqish = s.xonabaza[r].jadval[d].soatlar[p].juftish = 1;
    return r;
}

// A teacher working periods 1-6 in both weeks and 7-14 in odd weeks only, every day.
inline int ustozQush(School& s, const std::string& familiya) {
    const int t = s.yangiUstoz();
    ustoztype& u = s.ustozbaza[t];
    u.familiya = familiya;
    u.jinsi = s.tx().words.ustozErkak;
    u.malumoti = "Oliy";
    u.tugilgansana = sanaRaqami(1980, 5, 17);
    for (int d = 1; d <= ishKunlari; ++d)
        for (int p = 1; p <= soatlar; ++p) {
            u.jadval[d].soatlar[p].toqish = 1;
            u.jadval[d].soatlar[p].juftish = p <= 6 ? 1 : 0;
        }
    return t;
}

inline int fanQush(School& s, const std::string& nomi) {
    const int f = s.yangiFan();
    s.fanbaza[f].nomi = nomi;
    // The short name is the full name passed through fitText with 3, and every subject made here
    // has murakkablik 7.
    s.fanbaza[f].qisqanomi = fitText(nomi, 3);
    s.fanbaza[f].murakkablik = 7;
    return f;
}

// One group for darsQush: teacher and subject indexes, and its attached rooms, none by default.
struct GuruhAyt {
    int ustoz, fan;
    std::vector<uint8_t> xonalar = {};
};

// Groups are stored from index 1. Each gets the same weekly hours, a biriktirilgan count equal to
// its number of rooms, and those rooms from xona[1] on. birvaqtda marks the groups as taught
// together.
inline int darsQush(School& s, int sinf, int haftasoat, const std::vector<GuruhAyt>& guruhlar, bool birvaqtda = false) {
    const int i = s.yangiDars();
    darstype& d = s.darsbaza[i];
    d.sinf = static_cast<uint8_t>(sinf);
    d.juftligi = s.tx().words.chiziq;
    d.birvaqtda = birvaqtda ? 1 : 0;
    d.guruhsoni = static_cast<uint8_t>(guruhlar.size());
    for (std::size_t g = 1; g <= guruhlar.size(); ++g) {
        guruhtype& gr = d.guruhlar[g];
        gr.ustoz = static_cast<uint8_t>(guruhlar[g - 1].ustoz);
        gr.fan = static_cast<uint8_t>(guruhlar[g - 1].fan);
        gr.urni = s.tx().words.chiziq;
        gr.biriktirilgan = static_cast<uint8_t>(guruhlar[g - 1].xonalar.size());
        for (std::size_t k = 0; k < guruhlar[g - 1].xonalar.size(); ++k) gr.xona[k + 1] = guruhlar[g - 1].xonalar[k];
        d.haftasoat[g] = static_cast<uint8_t>(haftasoat);
    }
    return i;
}

// The smallest school that has one of every record: its document is the committed
// fixture kichik.kvt, whose line numbers the damaged-document tests name.
inline School kichikMaktab() {
    School s;
    s.sozlamalar.viloyatnomi = "Toshkent";
    s.sozlamalar.tumannomi = "Chilonzor";
    s.sozlamalar.tumanturi = "Tuman";
    s.sozlamalar.muassasanomi = "12-maktab";
    s.sozlamalar.direktornomi = "Karimov A.";
    // Period p starts at (7 + p):00, so period 1 reads 8:00.
    for (int p = 1; p <= soatlar; ++p) s.darsvaqtlari[p] = std::to_string(7 + p) + ":00";
    const int c = sinfQush(s, "5-A");
    uquvchiQush(s, c, "Aliyev Vali", true, sanaRaqami(2012, 3, 9));
    const int f = fanQush(s, "Matematika");
    s.fanbaza[f].dts[5] = 12;
    // The class is the first one made, index 1, so column 1 is its curriculum cell.
    s.fanbaza[f].uquvreja[1] = 12;
    const int r = xonaQush(s, "101");
    const int t = ustozQush(s, "Saidova M.");
    const int d = darsQush(s, c, 2, {{t, f, {static_cast<uint8_t>(r)}}});
    // The one placement: day 2, period 3, juft, in room r, with qulf set to 1.
    joylash(s, d, 1, 2, 3, juft, static_cast<uint8_t>(r), 1);
    const int z = s.yangiZamen();
    // The substitution refers to teacher t and lesson d.
    s.zamenbaza[z] = zamentype{2, 3, juft, static_cast<double>(sanaRaqami(2024, 11, 5)), 1, t, 1, 1, t, 1, 0, d, 1};
    // Runs after all lessons and placements exist.
    rebuildLessonLists(s);
    return s;
}

// Every kind of record and placement the document has to carry.
inline School boyMaktab(Edition e = Edition::uz) {
    School s(e);
    const StoredWords& w = s.tx().words;
    s.sozlamalar = {"Samarqand viloyati", "Urgut", "Shaxar", "Школа №5 «Зенит»", "Ёдгоров Ш.", 6, 2, 1, 7, 10, 6};
    for (int p = 1; p <= soatlar; ++p)
        s.darsvaqtlari[p] = (p < 3 ? "0" : "") + std::to_string(7 + p) + ":00-" + std::to_string(7 + p) + ":45";

    const int c1 = sinfQush(s, "5-A"), c2 = sinfQush(s, "9-Б"), c3 = sinfQush(s, "1-V");
    s.sinfbaza[c2].navbat = 2;
    uquvchiQush(s, c1, "Aliyev Vali Salimovich", true, sanaRaqami(2012, 3, 9));
    uquvchiQush(s, c1, "Karimova Nodira", false, sanaRaqami(2011, 12, 31));
    uquvchiQush(s, c2, "Петрова Анна", false, sanaRaqami(2008, 2, 29));
    s.sinfbaza[c1].uquvchilar[1].tavsif = "a'lochi; \"sport\"";
    for (int p = 1; p <= 3; ++p) s.sinfbaza[c1].jadval[1][p].toqyopiq = s.sinfbaza[c1].jadval[1][p].juftyopiq = 1;
    s.sinfbaza[c3].jadval[6][14].juftyopiq = 1;

    const int f1 = fanQush(s, "Matematika"), f2 = fanQush(s, "Ingliz tili"), f3 = fanQush(s, "Информатика");
    s.fanbaza[f1].uquvreja[c1] = 2;
    s.fanbaza[f1].uquvreja[c2] = 9;
    s.fanbaza[f1].uquvreja[c3] = 12;
    // dts is 2g for grades 1 to 5 (2 to 10) and 10 + 4(g - 5) for grades 6 to 9 (14 to 26).
    for (int g = 1; g <= 9; ++g) s.fanbaza[f2].dts[g] = static_cast<uint8_t>(g <= 5 ? g * 2 : 10 + 4 * (g - 5));
    s.fanbaza[f3].soxasi = "Aniq fanlar";

    const int r1 = xonaQush(s, "101"), r2 = xonaQush(s, "Sport zali"), r3 = xonaQush(s, "Кабинет 3");
    s.xonabaza[r2].bino = 2;

    const int t1 = ustozQush(s, "Saidova M.");
    // Two teachers take the vakant word as their surname.
    const int t2 = ustozQush(s, w.vakant);
    const int t3 = ustozQush(s, "Иванов И.И.");
    const int t4 = ustozQush(s, w.vakant);
    s.ustozbaza[t1].asosiyfan = static_cast<uint8_t>(f1);
    s.ustozbaza[t1].asosiyxona = static_cast<uint8_t>(r1);
    s.ustozbaza[t1].bushjoy = 1;
    s.ustozbaza[t1].jadval[3].uslubiykun = 1;
    s.ustozbaza[t1].tavsif = "Tajribali o'qituvchi, 20 yil";
    s.ustozbaza[t3].jinsi = w.ustozAyol;
    s.ustozbaza[t3].elektronquti = "ivanov@maktab.uz";
    s.ustozbaza[t3].ishstaji = 40;
    s.ustozbaza[t3].tugilgansana = -36522;  // before the day numbers' epoch

    // Three groups placed group by group, one half locked.
    const int d1 = darsQush(s, c1, 3, {{t1, f1, {uint8_t(r1), uint8_t(r3)}}, {t2, f2, {}}, {t3, f3, {1, 2, 3, 1, 2}}});
    // The third group has five attached rooms with repeats, and group 1 is placed twice, the
    // second time on day 4, period 1, juft.
    s.darsbaza[d1].juftligi = w.agar;
    s.darsbaza[d1].guruhlar[1].urni = w.birinchi;
    s.darsbaza[d1].guruhlar[2].taqiqfan = static_cast<uint8_t>(f1);
    s.darsbaza[d1].guruhlar[3].daftar = 1;
    joylash(s, d1, 1, 1, 4, toq, uint8_t(r1), 1);
    joylash(s, d1, 2, 1, 4, toq, uint8_t(r2), 0);
    joylash(s, d1, 3, 2, 5, juft, uint8_t(r3), 0);
    joylash(s, d1, 1, 4, 1, juft, uint8_t(r1), 0);

    // One lesson in both halves of one period, one of them without a room.
    const int d2 = darsQush(s, c2, 2, {{t4, f1, {uint8_t(r1)}}});
    s.darsbaza[d2].juftligi = w.ha;
    joylash(s, d2, 1, 3, 2, toq, uint8_t(r1), 0);
    joylash(s, d2, 1, 3, 2, juft, 0, 1);

    // Two groups taught together.
    const int d3 = darsQush(s, c3, 4, {{t1, f2, {uint8_t(r2)}}, {t3, f2, {uint8_t(r3)}}}, true);
    s.darsbaza[d3].juftligi = w.yuq;
    s.darsbaza[d3].guruhlar[2].urni = w.oxirgi;
    // Both groups share day 5, period 1, toq, each in its own room.
    for (int g = 1; g <= 2; ++g) joylash(s, d3, g, 5, 1, toq, uint8_t(g == 1 ? r2 : r3), 0);

    // An unplaced lesson.
    darsQush(s, c1, 30, {{t3, f3, {}}});

    const int z1 = s.yangiZamen();
    // One substitution refers to the three-group lesson. The other refers to d2, with its
    // remaining references set to 0.
    s.zamenbaza[z1] = zamentype{1, 4, toq, static_cast<double>(sanaRaqami(2024, 9, 2)), uint8_t(c1), t1, uint8_t(f1),
                                uint8_t(r1), t3, uint8_t(f3), uint8_t(r3), d1, 1};
    const int z2 = s.yangiZamen();
    s.zamenbaza[z2] = zamentype{3, 2, juft, static_cast<double>(sanaRaqami(2025, 1, 15)), uint8_t(c2), t4, uint8_t(f1),
                                0, 0, 0, 0, d2, 1};
    rebuildLessonLists(s);
    return s;
}

// Splits at each CR LF. A document that ends with CR LF gives no empty last line, and an empty
// document gives no lines.
inline std::vector<std::string> qatorlar(const std::string& doc) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < doc.size()) {
        const std::size_t end = doc.find("\r\n", from);
        out.push_back(doc.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

// Ends every line with CR LF, undoing qatorlar for lines that hold no CR LF.
inline std::string birlashtir(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

}  // namespace zenkora::doctest
