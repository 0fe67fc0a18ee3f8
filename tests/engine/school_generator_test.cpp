/*
 * Builds sample schools from makeMidSizeSchool, makeFullCapacitySchool and
 * makeSmallSchoolWithTimetable and checks them against their own rules. faults walks the class,
 * teacher and room grids and the lesson, subject, teacher, class, pupil and substitution tables,
 * and returns up to twenty messages. expectConsistent pairs it with the engine's
 * invariantBuzilishlari. count, pairingRules and positions gather what the tests expect a
 * generated school to contain, such as variety and how much it has placed. classCapacity and
 * teacherCapacity compare the half-hours that are needed with the half-hours that are open. The
 * last test breaks a good school one field at a time so that each kind of fault is shown to be
 * seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/grid/invariants.h"
#include "engine/load/lesson_index.h"
#include "engine/school/fixed_text.h"
#include "engine/school/name_compare.h"
#include "engine/samples/school_generator.h"

using namespace zenkora;

namespace {

// An independent check of what a generated school promises, written from the
// database rules rather than from the generator, so a fault in either shows.
std::vector<std::string> faults(const School& s) {
    std::vector<std::string> out;
    // Keeps at most twenty messages, so a badly broken school still yields a short, readable
    // failure.
    auto fault = [&](std::string m) {
        if (out.size() < 20) out.push_back(std::move(m));
    };
    const StoredWords& w = s.tx().words;
    // Placements seen from the class grids, counted per lesson group.
    std::vector<std::array<int, 4>> placed(s.darssoni + 1, std::array<int, 4>{});
    std::vector<std::set<int>> halves(s.darssoni + 1);  // per lesson: (day, period, half) keys of group 1
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int d = 1; d <= kunlar; ++d)
            for (int p = 0; p < davrlar; ++p)
                for (Xafta h : {toq, juft}) {
                    const sinfsoattype& k = s.sinfbaza[c].jadval[d][p];
                    const std::string at = s.sinfbaza[c].nomi + " d" + std::to_string(d) + " p" + std::to_string(p) +
                                           " h" + std::to_string(int(h));
                    // Day 7 must stay closed in every teaching period, even though nothing may be
                    // placed there.
                    if (d == 7 && p >= 1 && p <= soatlar && !k.yopiq(h)) fault("day 7 open " + at);
                    // A half with a group count of zero must hold no lesson id in any of its three
                    // group slots.
                    if (k.soni(h) == 0) {
                        for (int g = 1; g <= 3; ++g)
                            if (k.dars(h)[g]) fault("lesson in a free half " + at);
                        continue;
                    }
                    if (d > 6 || p < 1 || p > soatlar) fault("placed outside the week " + at);
                    if (k.yopiq(h)) fault("placed in a closed half " + at);
                    for (int g = 1; g <= 3; ++g) {
                        const int L = k.dars(h)[g];
                        if (L == 0) continue;
                        if (L > s.darssoni) { fault("bad lesson " + at); continue; }
                        const darstype& ds = s.darsbaza[L];
                        if (ds.sinf != c) fault("lesson of another class " + at);
                        // A group slot is valid only within the half's count, and that count must
                        // equal the lesson's guruhsoni.
                        if (g > k.soni(h) || k.soni(h) != ds.guruhsoni) fault("group count " + at);
                        placed[L][g]++;
                        if (g == 1) halves[L].insert((d * 16 + p) * 2 + h);
                        const guruhtype& gr = ds.guruhlar[g];
                        const soattype& u = s.ustozbaza[gr.ustoz].jadval[d].soatlar[p];
                        // The teacher's cell must mirror the class cell exactly: the same lesson,
                        // group, room and lock flag for that half.
                        if (u.dars(h) != L || u.guruh(h) != g || u.xona(h) != k.xona(h)[g] || u.qulf(h) != k.qulf(h)[g])
                            fault("teacher cell differs " + at);
                        if (!u.ish(h) || s.ustozbaza[gr.ustoz].jadval[d].uslubiykun) fault("teacher not working " + at);
                        // A room of 0 means the group has no room, so there is no room cell to
                        // compare.
                        if (const int x = k.xona(h)[g]) {
                            const soattype& xc = s.xonabaza[x].jadval[d].soatlar[p];
                            if (xc.dars(h) != L || xc.guruh(h) != g || xc.qulf(h) != k.qulf(h)[g])
                                fault("room cell differs " + at);
                        }
                        // A lesson taught together must fill every one of its group slots in the
                        // same half.
                        if (ds.birvaqtda)
                            for (int o = 1; o <= ds.guruhsoni; ++o)
                                if (k.dars(h)[o] != L) fault("together lesson split " + at);
                    }
                }
    // Every busy teacher or room half is one of the placements above (no double booking).
    auto mirrored = [&](const soattype& cell, Xafta h, int d, int p) {
        // Holds only if the class grid of the cell's lesson, at the same day, period and half, has
        // that lesson in the cell's group slot.
        const int L = cell.dars(h);
        if (L < 1 || L > s.darssoni) return false;
        const sinfsoattype& k = s.sinfbaza[s.darsbaza[L].sinf].jadval[d][p];
        return cell.guruh(h) >= 1 && cell.guruh(h) <= 3 && k.dars(h)[cell.guruh(h)] == L;
    };
    int teacherHalves = 0, roomHalves = 0, classHalves = 0, roomedClassHalves = 0;
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int d = 1; d <= 6; ++d)
            for (int p = 1; p <= soatlar; ++p)
                for (Xafta h : {toq, juft})
                    for (int g = 1; g <= 3; ++g)
                        if (s.sinfbaza[c].jadval[d][p].dars(h)[g]) {
                            // Each occupied group slot counts once. Together with the mirror
                            // check, equal teacher and class totals rule out double booking.
                            ++classHalves;
                            if (s.sinfbaza[c].jadval[d][p].xona(h)[g]) ++roomedClassHalves;
                        }
    for (int u = 1; u <= s.ustozsoni; ++u)
        for (int d = 1; d <= 7; ++d)
            for (int p = 0; p < davrlar; ++p)
                for (Xafta h : {toq, juft})
                    if (s.ustozbaza[u].jadval[d].soatlar[p].dars(h)) {
                        ++teacherHalves;
                        if (!mirrored(s.ustozbaza[u].jadval[d].soatlar[p], h, d, p)) fault("stray teacher cell");
                    }
    for (int x = 1; x <= s.xonasoni; ++x)
        for (int d = 1; d <= 7; ++d) {
            for (int p = 0; p < davrlar; ++p)
                for (Xafta h : {toq, juft}) {
                    const soattype& cell = s.xonabaza[x].jadval[d].soatlar[p];
                    const bool shouldWork = d <= 6 && p >= 1 && p <= soatlar;
                    // A room is available exactly on days 1 to 6 in periods 1 to soatlar, and
                    // unavailable on period 0, on later periods and on day 7.
                    if (cell.ish(h) != (shouldWork ? 1 : 0)) fault("room availability " + s.xonabaza[x].nomi);
                    if (cell.dars(h)) {
                        ++roomHalves;
                        if (!mirrored(cell, h, d, p)) fault("stray room cell");
                    }
                }
        }
    // Teacher halves are counted over the whole grid, class halves only over the teaching week, so
    // a teacher cell outside the week upsets the totals.
    if (teacherHalves != classHalves) fault("teacher halves " + std::to_string(teacherHalves) + " vs class halves " +
                                            std::to_string(classHalves));
    if (roomHalves != roomedClassHalves) fault("room halves differ from class placements with a room");

    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        const std::string at = "lesson " + std::to_string(L);
        if (d.sinf < 1 || d.sinf > s.sinfsoni) fault("class index " + at);
        if (d.guruhsoni < 1 || d.guruhsoni > 3) fault("group count " + at);
        // The pairing must be one of the edition's own stored words, so a Russian school holding
        // Uzbek words fails here.
        if (d.juftligi != w.chiziq && d.juftligi != w.ha && d.juftligi != w.yuq && d.juftligi != w.agar)
            fault("pairing " + at);
        for (int g = 1; g <= 3; ++g) {
            if (g > d.guruhsoni) {
                // Groups beyond guruhsoni must be fully zeroed: no hours, no placements and a
                // default guruhtype.
                if (d.haftasoat[g] || d.quyilgan[g] || !(d.guruhlar[g] == guruhtype{})) fault("unused group " + at);
                continue;
            }
            const guruhtype& gr = d.guruhlar[g];
            // The placed counter kept in the lesson must equal the placements that the class grids
            // actually show.
            if (placed[L][g] != d.quyilgan[g]) fault("quyilgan " + at);
            if (d.haftasoat[g] != d.haftasoat[1]) fault("group hours " + at);
            if (gr.fan < 1 || gr.fan > s.fansoni || gr.ustoz < 1 || gr.ustoz > s.ustozsoni) fault("group refs " + at);
            if (gr.taqiqfan > s.fansoni || gr.biriktirilgan > 5) fault("group fields " + at);
            for (int i = 1; i <= gr.biriktirilgan; ++i)
                if (gr.xona[i] < 1 || gr.xona[i] > s.xonasoni) fault("attached room " + at);
            // The position must be one of three stored words: chiziq, birinchi or oxirgi.
            if (gr.urni != w.chiziq && gr.urni != w.birinchi && gr.urni != w.oxirgi) fault("position " + at);
        }
        // Groups of a together lesson stand in the same halves, so their placement counts must
        // match.
        if (d.birvaqtda && d.guruhsoni > 1)
            for (int g = 2; g <= d.guruhsoni; ++g)
                if (placed[L][g] != placed[L][1]) fault("together groups apart " + at);
    }

    // Hours take only the values the document's code holds.
    auto validHours = [](int v) { return v <= 10 || (v % 2 == 0 && v <= 30); };
    // For example, 12 passes as an even value up to 30, while 11 and 32 fail. Curriculum entries
    // for classes beyond sinfsoni must be 0.
    for (int f = 1; f <= s.fansoni; ++f) {
        for (int g = 1; g <= 9; ++g)
            if (!validHours(s.fanbaza[f].dts[g])) fault("dts " + s.fanbaza[f].nomi);
        for (int c = 1; c <= maxSinf; ++c)
            if (!validHours(s.fanbaza[f].uquvreja[c]) || (c > s.sinfsoni && s.fanbaza[f].uquvreja[c]))
                fault("curriculum " + s.fanbaza[f].nomi);
    }
    for (int L = 1; L <= s.darssoni; ++L)
        if (!validHours(s.darsbaza[L].haftasoat[1])) fault("lesson hours");

    // Texts within their capacities; names unique regardless of letter case.
    auto fits = [&](const std::string& v, std::size_t n, const char* what) {
        // Length is measured with charCount rather than the byte size.
        if (charCount(v) > n) fault(std::string(what) + " too long: " + v);
    };
    // Names are unique within a table as the editors see them: regardless of letter case.
    auto unique = [&](int n, auto name, const char* what) {
        // The check compares every pair, so a name that appears three times yields three faults,
        // one for each pair.
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (matnbirxil(name(i), name(j))) fault(std::string("duplicate ") + what + " " + name(i));
    };
    unique(s.fansoni, [&](int i) { return s.fanbaza[i].nomi; }, "subject");
    unique(s.xonasoni, [&](int i) { return s.xonabaza[i].nomi; }, "room");
    unique(s.ustozsoni, [&](int i) { return s.ustozbaza[i].familiya; }, "teacher");
    unique(s.sinfsoni, [&](int i) { return s.sinfbaza[i].nomi; }, "class");
    for (int f = 1; f <= s.fansoni; ++f) {
        fits(s.fanbaza[f].nomi, cap::fanNomi, "subject");
        fits(s.fanbaza[f].qisqanomi, cap::qisqanomi, "short name");
        fits(s.fanbaza[f].soxasi, cap::soxasi, "field");
    }
    for (int x = 1; x <= s.xonasoni; ++x) {
        fits(s.xonabaza[x].nomi, cap::xonaNomi, "room");
    }
    for (int u = 1; u <= s.ustozsoni; ++u) {
        const ustoztype& t = s.ustozbaza[u];
        for (auto [v, n] : {std::pair{&t.familiya, cap::ustozFamiliya}, {&t.lavozimi, cap::lavozimi},
                            {&t.manzil, cap::manzil}, {&t.uyraqami, cap::uyraqami}, {&t.jinsi, cap::jinsi},
                            {&t.millati, cap::millati}, {&t.malumoti, cap::malumoti}, {&t.uquvyurti, cap::uquvyurti},
                            {&t.tamomlaganyili, cap::tamomlaganyili}, {&t.uytelefon, cap::uytelefon},
                            {&t.qultelefon, cap::qultelefon}, {&t.elektronquti, cap::elektronquti}})
            fits(*v, n, "teacher field");
        if (t.ishstaji > 40) fault("years of service");
    }
    for (int c = 1; c <= s.sinfsoni; ++c) {
        const sinftype& k = s.sinfbaza[c];
        // The name must have at least three bytes, a first character from 1 to 9 and a hyphen
        // second.
        if (k.nomi.size() < 3 || k.nomi[0] < '1' || k.nomi[0] > '9' || k.nomi[1] != '-') fault("class name " + k.nomi);
        // The shift must lie between 1 and the number of shifts set in sozlamalar.
        if (k.navbat < 1 || k.navbat > s.sozlamalar.navbatsoni) fault("shift " + k.nomi);
        if (k.kiritilgansoni > maxUquvchi) fault("pupil count " + k.nomi);
        for (int i = 1; i <= k.kiritilgansoni; ++i) {
            const uquvchitype& q = k.uquvchilar[i];
            fits(q.familiya, cap::uquvchiFamiliya, "pupil");
            fits(q.kimu, cap::kimu, "profile");
            if (q.jinsi != w.erkak && q.jinsi != w.ayol) fault("pupil gender");
            // A pupil's class text is the class name cut by fitText to the cap::sinfi capacity.
            if (q.sinfi != fitText(k.nomi, cap::sinfi)) fault("pupil class");
            if (q.tugilgansana < 40179 || q.tugilgansana > 43465) fault("pupil birth date");  // 2010..2018
        }
    }
    for (int z = 1; z <= s.zamensoni; ++z) {
        const zamentype& zm = s.zamenbaza[z];
        // A substitution must point at a real lesson and group, repeat that lesson's class and
        // original teacher, and fall on days 1 to 6 and hours 1 to 14 in week 1 or 2. Its date
        // must be a whole day number.
        if (zm.dars < 1 || zm.dars > s.darssoni || zm.guruh < 1 || zm.guruh > s.darsbaza[zm.dars].guruhsoni ||
            zm.sinf != s.darsbaza[zm.dars].sinf || zm.eskiustoz != s.darsbaza[zm.dars].guruhlar[zm.guruh].ustoz ||
            zm.yangiustoz < 1 || zm.yangiustoz > s.ustozsoni || zm.kun < 1 || zm.kun > 6 || zm.soat < 1 ||
            zm.soat > 14 || (zm.xafta != 1 && zm.xafta != 2) || zm.sana != static_cast<int>(zm.sana))
            fault("substitution " + std::to_string(z));
        // The date's weekday is the substitution's day (OLE day 2 was a Monday).
        else if ((static_cast<int>(zm.sana) - 2) % 7 + 1 != zm.kun)
            fault("substitution weekday " + std::to_string(z));
    }
    // Takes the last teacher named with the vacancy word, or 0 when there is none, so vakantindeks
    // must then be 0 as well.
    int vakant = 0;
    for (int u = 1; u <= s.ustozsoni; ++u)
        if (s.ustozbaza[u].familiya == w.vakant) vakant = u;
    if (vakant != s.vakantindeks) fault("vakantindeks");

    // The lesson lists are the ones rebuilt from the lessons.
    School copy = s;
    // Rebuilds the lists on a copy, so the school under test is left as it is, then compares the
    // copy with it.
    if (!rebuildLessonLists(copy)) fault("lesson lists overflow");
    if (!copy.sameData(s)) fault("lesson lists out of date");
    // A freshly generated school must not be marked as changed.
    if (s.uzgardi) fault("marked changed");
    return out;
}

// Compares both lists with an empty vector so that a failure prints every message it found.
void expectConsistent(const School& s) {
    EXPECT_EQ(faults(s), std::vector<std::string>{});
    EXPECT_EQ(invariantBuzilishlari(s), std::vector<std::string>{});
}

// Collects the distinct pairing words. The test compares the result with the full set, so each
// value must occur somewhere.
std::set<std::string> pairingRules(const School& s) {
    std::set<std::string> out;
    for (int L = 1; L <= s.darssoni; ++L) out.insert(s.darsbaza[L].juftligi);
    return out;
}
std::set<std::string> positions(const School& s) {
    std::set<std::string> out;
    for (int L = 1; L <= s.darssoni; ++L)
        for (int g = 1; g <= s.darsbaza[L].guruhsoni; ++g) out.insert(s.darsbaza[L].guruhlar[g].urni);
    return out;
}

// groups is indexed by guruhsoni (1 to 3) and attached by biriktirilgan (0 to 5). locked sums the
// lock flags over the class grids.
struct Counts {
    int placedHalves = 0, locked = 0, groups[4] = {}, together = 0, attached[6] = {}, forbidden = 0;
};
Counts count(const School& s) {
    Counts n;
    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        // Each lesson counts once here, while the loop below counts each of its groups.
        n.groups[d.guruhsoni]++;
        n.together += d.birvaqtda;
        for (int g = 1; g <= d.guruhsoni; ++g) {
            n.placedHalves += d.quyilgan[g];
            n.attached[d.guruhlar[g].biriktirilgan]++;
            n.forbidden += d.guruhlar[g].taqiqfan != 0;
        }
    }
    // Counts locks over periods 1 to 14 on days 1 to 6 in every class and in both halves.
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int d = 1; d <= 6; ++d)
            for (int p = 1; p <= 14; ++p)
                for (Xafta h : {toq, juft})
                    for (int g = 1; g <= 3; ++g) n.locked += s.sinfbaza[c].jadval[d][p].qulf(h)[g];
    return n;
}

}  // namespace

class MidSizeSchool : public ::testing::TestWithParam<Edition> {};

TEST_P(MidSizeSchool, IsRealisticAndConsistent) {
    // Seed 1 gives the sample document, so its table sizes are fixed exactly.
    const School s = makeMidSizeSchool(GetParam(), 1);
    const StoredWords& w = s.tx().words;
    EXPECT_EQ(s.sinfsoni, 30);
    EXPECT_EQ(s.ustozsoni, 60);
    EXPECT_EQ(s.xonasoni, 30);
    EXPECT_EQ(s.fansoni, 20);
    EXPECT_EQ(s.darssoni, 600);
    EXPECT_GT(s.zamensoni, 10);
    EXPECT_EQ(s.sozlamalar.navbatsoni, 2);
    std::set<int> shifts, buildings;
    for (int c = 1; c <= s.sinfsoni; ++c) shifts.insert(s.sinfbaza[c].navbat);
    for (int x = 1; x <= s.xonasoni; ++x) buildings.insert(s.xonabaza[x].bino);
    EXPECT_EQ(shifts, (std::set<int>{1, 2}));
    EXPECT_EQ(buildings, (std::set<int>{1, 2}));
    EXPECT_EQ(s.darsvaqtlari[1], "08:00-08:45");
    // Every allowed pairing and position word must occur, so that each rule is represented in the
    // sample.
    EXPECT_EQ(pairingRules(s), (std::set<std::string>{w.chiziq, w.ha, w.yuq, w.agar}));
    EXPECT_EQ(positions(s), (std::set<std::string>{w.chiziq, w.birinchi, w.oxirgi}));
    ASSERT_GE(s.vakantindeks, 1);
    EXPECT_EQ(s.ustozbaza[s.vakantindeks].familiya, w.vakant);

    const Counts n = count(s);
    EXPECT_GT(n.placedHalves, 1000);
    EXPECT_GT(n.locked, 50);
    EXPECT_GT(n.groups[2], 0);
    EXPECT_GT(n.groups[3], 0);
    EXPECT_GT(n.together, 0);
    EXPECT_GT(n.forbidden, 0);
    // Every count of attached rooms from 0 to 5 must occur in some group.
    for (int k = 0; k <= 5; ++k) EXPECT_GT(n.attached[k], 0) << k << " attached rooms";

    int methodical = 0, pupils = 0, girls = 0;
    for (int u = 1; u <= s.ustozsoni; ++u)
        for (int d = 1; d <= 6; ++d) methodical += s.ustozbaza[u].jadval[d].uslubiykun;
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int i = 1; i <= s.sinfbaza[c].kiritilgansoni; ++i) {
            ++pupils;
            girls += s.sinfbaza[c].uquvchilar[i].jinsi == w.ayol;
        }
    EXPECT_GT(methodical, 0);
    EXPECT_GT(pupils, 500);
    EXPECT_GT(girls, 0);
    // Both genders must be present: some girls, but not all pupils.
    EXPECT_LT(girls, pupils);
    expectConsistent(s);
}

// Names the instances uz and ru, so the test output shows which edition failed.
INSTANTIATE_TEST_SUITE_P(Editions, MidSizeSchool, ::testing::Values(Edition::uz, Edition::ru),
                         [](const auto& info) { return std::string(info.param == Edition::uz ? "uz" : "ru"); });

// Half-hours a class's lessons need and half-hours it is open, per class; the same for the
// teachers' groups and working time. Separately placed groups each need a class half of
// their own; groups placed together share one.
struct Capacity {
    // needed and open are counted in half-hour units, each period in each of the two halves.
    std::string name;
    int needed = 0, open = 0;
};
std::vector<Capacity> classCapacity(const School& s) {
    std::vector<Capacity> out(s.sinfsoni + 1);
    for (int c = 1; c <= s.sinfsoni; ++c) {
        out[c].name = s.sinfbaza[c].nomi;
        // Counts open halves only on the first ishkuni days and in periods 1 to soatlar.
        for (int d = 1; d <= s.sozlamalar.ishkuni; ++d)
            for (int p = 1; p <= soatlar; ++p)
                for (Xafta h : {toq, juft}) out[c].open += !s.sinfbaza[c].jadval[d][p].yopiq(h);
    }
    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        // For example, haftasoat 4 with two separate groups needs 8 class halves, while taught
        // together or with one group it needs 4.
        out[d.sinf].needed += d.haftasoat[1] * (d.birvaqtda || d.guruhsoni == 1 ? 1 : d.guruhsoni);
    }
    // Drops the unused slot 0, so entry i - 1 belongs to class i.
    out.erase(out.begin());
    return out;
}
std::vector<Capacity> teacherCapacity(const School& s) {
    std::vector<Capacity> out(s.ustozsoni + 1);
    for (int u = 1; u <= s.ustozsoni; ++u) {
        out[u].name = s.ustozbaza[u].familiya;
        for (int d = 1; d <= s.sozlamalar.ishkuni; ++d) {
            // A methodical day (uslubiykun) gives the teacher no open time at all.
            if (s.ustozbaza[u].jadval[d].uslubiykun) continue;
            for (int p = 1; p <= soatlar; ++p)
                for (Xafta h : {toq, juft}) out[u].open += s.ustozbaza[u].jadval[d].soatlar[p].ish(h);
        }
    }
    // Each group needs its own teacher half even when it is taught together, because each group
    // adds its own teacher's hours.
    for (int L = 1; L <= s.darssoni; ++L)
        for (int g = 1; g <= s.darsbaza[L].guruhsoni; ++g)
            out[s.darsbaza[L].guruhlar[g].ustoz].needed += s.darsbaza[L].haftasoat[g];
    out.erase(out.begin());
    return out;
}

// No class needs more half-hours than it is open and no teacher more than their working
// time, so the builder has a complete timetable to find (the sample document is seed 1).
TEST_P(MidSizeSchool, EveryClassAndTeacherHasTimeForTheirLessons) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        const School s = makeMidSizeSchool(GetParam(), seed);
        int classTime = 0;
        for (const Capacity& c : classCapacity(s)) {
            EXPECT_LE(c.needed, c.open) << c.name << ", seed " << seed;
            classTime += c.needed;
        }
        // This is an average of more than 50 half-hours needed per class across 30 classes.
        EXPECT_GT(classTime, 30 * 50);  // still a full week's teaching, not an emptied school
        for (const Capacity& t : teacherCapacity(s)) EXPECT_LE(t.needed, t.open) << t.name << ", seed " << seed;
    }
}

TEST(SchoolGenerator, SameSeedSameSchoolOtherSeedOtherSchool) {
    // The same seed must reproduce identical data, and a different seed must change it while still
    // passing every check.
    const School a = makeMidSizeSchool(Edition::uz, 7);
    EXPECT_TRUE(a.sameData(makeMidSizeSchool(Edition::uz, 7)));
    const School b = makeMidSizeSchool(Edition::uz, 8);
    EXPECT_FALSE(a.sameData(b));
    expectConsistent(b);
    EXPECT_TRUE(makeSmallSchoolWithTimetable(Edition::uz, 3).sameData(makeSmallSchoolWithTimetable(Edition::uz, 3)));
}

TEST(SchoolGenerator, FullCapacitySchoolFillsEveryTableWithinItsLists) {
    const School s = makeFullCapacitySchool(Edition::uz, 1);
    EXPECT_EQ(s.sinfsoni, maxSinf);
    EXPECT_EQ(s.ustozsoni, maxUstoz);
    EXPECT_EQ(s.xonasoni, maxXona);
    EXPECT_EQ(s.fansoni, maxFan);
    EXPECT_EQ(s.darssoni, maxDars);
    EXPECT_EQ(s.zamensoni, maxZamen);
    int full = 0;
    // Counts the classes filled to maxUquvchi pupils.
    for (int c = 1; c <= s.sinfsoni; ++c) full += s.sinfbaza[c].kiritilgansoni == maxUquvchi;
    EXPECT_GT(full, 5);
    EXPECT_GT(count(s).placedHalves, 3000);
    expectConsistent(s);
}

TEST(SchoolGenerator, SmallSchoolHasACompleteTimetableWithSomeLocks) {
    for (Edition ed : {Edition::uz, Edition::ru})
        for (uint64_t seed : {1u, 2u, 99u}) {
            const School s = makeSmallSchoolWithTimetable(ed, seed);
            EXPECT_EQ(s.sinfsoni, 4);
            EXPECT_EQ(s.ustozsoni, 8);
            EXPECT_EQ(s.xonasoni, 6);
            // Placements equal to the weekly hours for every group mean the timetable is complete.
            for (int L = 1; L <= s.darssoni; ++L)
                for (int g = 1; g <= s.darsbaza[L].guruhsoni; ++g)
                    EXPECT_EQ(s.darsbaza[L].quyilgan[g], s.darsbaza[L].haftasoat[g]) << "lesson " << L << " seed " << seed;
            const Counts n = count(s);
            EXPECT_GT(n.locked, 0);
            // Some halves are locked, but not every placed half.
            EXPECT_LT(n.locked, n.placedHalves);
            // A lesson that stands at most once a day does so.
            for (int L = 1; L <= s.darssoni; ++L) {
                if (s.darsbaza[L].juftligi != s.tx().words.yuq) continue;
                for (int d = 1; d <= 6; ++d) {
                    int periods = 0;
                    for (int p = 1; p <= 14; ++p) {
                        const sinfsoattype& k = s.sinfbaza[s.darsbaza[L].sinf].jadval[d][p];
                        // A period counts once even if the lesson stands in both halves, and only
                        // group slot 1 is checked.
                        periods += k.toqdars[1] == L || k.juftdars[1] == L;
                    }
                    EXPECT_LE(periods, 1);
                }
            }
            expectConsistent(s);
        }
}

TEST(SchoolGenerator, CheckerSeesEachKindOfBrokenSchool) {
    const School good = makeSmallSchoolWithTimetable(Edition::uz, 1);
    const sinfsoattype& k = good.sinfbaza[1].jadval[1][1];
    // The halves chosen below need a lesson in Monday's first period of class 1.
    ASSERT_TRUE(k.toqsoni || k.juftsoni) << "the planted timetable starts every class on Monday's first period";
    const Xafta h = k.toqsoni ? toq : juft;
    const int L = k.dars(h)[1];
    const int teacher = good.darsbaza[L].guruhlar[1].ustoz;
    // Copies the good school, applies one change and returns how many faults the checker reports.
    auto broken = [&](auto change) {
        School s = good;
        change(s);
        return faults(s).size();
    };
    EXPECT_EQ(broken([](School&) {}), 0u);
    // A changed group number breaks the mirror between teacher and class cells.
    EXPECT_GT(broken([&](School& s) { s.ustozbaza[teacher].jadval[1].soatlar[1].guruh(h) = 3; }), 0u);
    // An inflated placed counter no longer matches what the grids show.
    EXPECT_GT(broken([&](School& s) { s.darsbaza[L].quyilgan[1]++; }), 0u);
    // The lesson now stands in a closed half.
    EXPECT_GT(broken([&](School& s) { s.sinfbaza[1].jadval[1][1].yopiq(h) = 1; }), 0u);
    // A methodical day makes the teacher unavailable while the lesson is still placed.
    EXPECT_GT(broken([&](School& s) { s.ustozbaza[teacher].jadval[1].uslubiykun = 1; }), 0u);
    // A teacher cell that no class placement holds, seen either by the mirror check or by the
    // totals.
    EXPECT_GT(broken([&](School& s) { s.ustozbaza[teacher].jadval[2].soatlar[9].dars(h) = L; }), 0u);
    // Flipping the lock on the class side leaves the teacher's lock flag different.
    EXPECT_GT(broken([&](School& s) { s.sinfbaza[1].jadval[1][1].qulf(h)[1] ^= 1; }), 0u);
    EXPECT_GT(broken([](School& s) {
                  // Copies teacher 1's surname in capitals onto teacher 2, a duplicate that
                  // matnbirxil should treat as the same name regardless of letter case.
                  std::string name = s.ustozbaza[1].familiya;
                  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
                  s.ustozbaza[2].familiya = name;
              }),
              0u);
}
