#include <gtest/gtest.h>

#include <functional>

#include "engine/editing/locks.h"
#include "engine/grid/placement.h"
#include "engine/lists/classes.h"
#include "engine/lists/teachers.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

struct Maktab : GridMaktab {
    explicit Maktab(Edition e = Edition::uz) : GridMaktab(e) {}
    int c = sinf("7-A", 20);
    int t1 = ustoz("Nazarov"), t2 = ustoz("Olimova"), t3 = ustoz("Qodirov");
    int r20 = xona("20 joy", 20), r12 = xona("12", 30);
    int f1 = fan("Fizika"), f2 = fan("Kimyo");

    // The class's current settings with every period open.
    SinfMalumot sinfi(int uquvchi) const {
        SinfMalumot m;
        m.uquvchisoni = uquvchi;
        for (int kun = 1; kun <= kunlar; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) m.ish.toq[kun][soat] = m.ish.juft[kun][soat] = true;
        return m;
    }
    UstozMalumot ustozi() const {
        UstozMalumot m;
        m.ish = tuliqIshVaqti(6);
        return m;
    }
};

}  // namespace

// Planned pupils per group against the seats of the room each placement sits in.
TEST(ClassEdit, PlacementsInRoomsTooSmallForThePupilsPerGroup) {
    struct Row {
        int guruhlar;
        int uquvchi;
        bool ruyxatda;
    };
    const Row rows[] = {
        {1, 20, false},
        {1, 41, true},   // 41 pupils in a 20-seat room
        {2, 41, false},  // 20.5 rounds to the even 20: the room suffices
        {2, 43, true},   // 21.5 rounds to 22
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.uquvchi * 10 + r.guruhlar);
        Maktab s;
        int L = r.guruhlar == 1 ? s.dars(s.c, {{s.f1, s.t1, {s.r20}}})
                                : s.dars(s.c, {{s.f1, s.t1, {s.r20}}, {s.f2, s.t2, {s.r12}}}, true);
        darsniquyish(s, L, 0, 2, 3, 3);
        const School oldin = s;
        OzgarishRuyxati o = sinfTasiri(s, s.c, s.sinfi(r.uquvchi));
        EXPECT_TRUE(s.sameData(oldin));  // the scan alone changes nothing (Cancel)
        EXPECT_EQ(o.joylashuvlar, r.ruyxatda);
        if (!r.ruyxatda) continue;
        ASSERT_EQ(o.olibtashlash.size(), 1u);
        EXPECT_EQ(o.qatorlar.at(2), "Seshanba, 3- soat, 7-A sinf, Nazarov, Fizika");
        sinfTasiriniQullash(s, s.c, o, r.uquvchi);
        sinfniSaqlash(s, s.c, s.sinfi(r.uquvchi));
        EXPECT_EQ(s.darsbaza[L].quyilgan[1], 0);
        yashil(s);
    }
}

// Closing periods lists exactly the placements that stand there: one entry per placed
// group, one for a lesson whose groups go together, none for an empty slot.
TEST(ClassEdit, ClosedPeriodsListExactlyThePlacementsTheyRemove) {
    Maktab s;
    int weekly = s.dars(s.c, {{s.f1, s.t1, {s.r12}}});                           // Monday 1, both halves
    int together = s.dars(s.c, {{s.f1, s.t1, {}}, {s.f2, s.t2, {}}, {s.f1, s.t3, {}}}, true);  // Monday 2
    int split = s.dars(s.c, {{s.f1, s.t1, {}}, {s.f2, s.t2, {}}});              // Monday 3: group 1 only
    int odd = s.dars(s.c, {{s.f2, s.t3, {}}});                                  // Monday 4 odd
    darsniquyish(s, weekly, 0, 1, 1, 3);
    darsniquyish(s, together, 0, 1, 2, 3);
    darsniquyish(s, split, 1, 1, 3, 3);
    darsniquyish(s, odd, 0, 1, 4, 1);
    SinfMalumot m = s.sinfi(20);
    m.ish.juft[1][1] = false;  // weekly lesson's even half closes: listed once, removed entirely
    for (int p = 2; p <= 4; ++p) m.ish.toq[1][p] = m.ish.juft[1][p] = false;
    OzgarishRuyxati o = sinfTasiri(s, s.c, m);
    const std::vector<olibtashlashtype> kutilgan = {
        {weekly, 1, 1, 1}, {together, 1, 2, 1}, {split, 1, 3, 1}, {odd, 1, 4, 1}};
    EXPECT_EQ(o.olibtashlash, kutilgan);
    const std::vector<std::string> qatorlar = {
        "Quyidagi darslar jadvaldan olib tashlanmoqda:", "",
        "Dushanba, 1- soat, 7-A sinf, Nazarov, Fizika",
        "Dushanba, 2- soat, 7-A sinf, Nazarov, Fizika",
        "Dushanba, 2- soat, 7-A sinf, Olimova, Kimyo",
        "Dushanba, 2- soat, 7-A sinf, Qodirov, Fizika",
        "Dushanba, 3- soat, 7-A sinf, Nazarov, Fizika",
        "Dushanba, 4- soat, 7-A sinf, Qodirov, Kimyo"};
    EXPECT_EQ(o.qatorlar, qatorlar);
    sinfTasiriniQullash(s, s.c, o, 20);
    sinfniSaqlash(s, s.c, m);
    for (int L : {weekly, together, split, odd}) EXPECT_EQ(s.darsbaza[L].quyilgan[1], 0) << L;
    yashil(s);
}

// A class can list far more than a hundred placements in one edit.
TEST(ClassEdit, ClosingEveryPeriodListsHundredsOfPlacements) {
    Maktab s;
    for (int kun = 1; kun <= 6; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            darsniquyish(s, s.dars(s.c, {{s.f1, s.t1, {}}}, false, 1), 0, kun, soat, 1);
            darsniquyish(s, s.dars(s.c, {{s.f2, s.t2, {}}}, false, 1), 0, kun, soat, 2);
        }
    yashil(s);
    SinfMalumot m = s.sinfi(20);
    m.ish = IshVaqti{};
    OzgarishRuyxati o = sinfTasiri(s, s.c, m);
    EXPECT_EQ(o.olibtashlash.size(), 168u);
    sinfTasiriniQullash(s, s.c, o, 20);
    sinfniSaqlash(s, s.c, m);
    for (int L = 1; L <= s.darssoni; ++L) EXPECT_EQ(s.darsbaza[L].quyilgan[1], 0);
    yashil(s);
}

TEST(ClassEdit, AttachedRoomsTooSmallAreListedAndDetachedOnConfirm) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {s.r12, s.r20}}});
    darsniquyish(s, L, 0, 1, 1, 3);  // placed in room "12" (30 seats)
    s.xonabaza[s.r20].joysoni = 20;
    OzgarishRuyxati o = sinfTasiri(s, s.c, s.sinfi(25));
    EXPECT_FALSE(o.joylashuvlar);
    EXPECT_TRUE(o.xonalar);
    const std::vector<std::string> qatorlar = {
        "", "Quyidagi darslarga biriktirilgan xonalarning joylari soni kamligi uchun",
        "yuklamalardan xonalar olib tashlanmoqda:", "", "7-A sinf, Nazarov, Fizika, 20 joy"};
    EXPECT_EQ(o.qatorlar, qatorlar);
    sinfTasiriniQullash(s, s.c, o, 25);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].biriktirilgan, 1);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].xona[1], s.r12);
    EXPECT_EQ(s.k(s.c, 1, 1).toqxona[1], s.r12);  // placements keep their rooms
    yashil(s);
}

TEST(TeacherEdit, MethodicalDayListsTheLessonAndRemovesItOnConfirm) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {s.r12}}});
    darsniquyish(s, L, 0, 2, 3, 3);
    UstozMalumot m = s.ustozi();
    m.uslubiykun[2] = true;
    const School oldin = s;
    OzgarishRuyxati o = ustozTasiri(s, s.t1, m);
    EXPECT_TRUE(s.sameData(oldin));
    EXPECT_EQ(o.olibtashlash, (std::vector<olibtashlashtype>{{L, 2, 3, 1}}));
    EXPECT_EQ(o.qatorlar.back(), "Seshanba, 3 soat: 7-A -sinf, Fizika, 12");
    olibtashlashniQullash(s, o.olibtashlash);
    ustozniSaqlash(s, s.t1, "Nazarov", m);
    EXPECT_EQ(s.darsbaza[L].quyilgan[1], 0);
    yashil(s);
}

// One teacher teaching both groups of a lesson in the two halves of one period: each half
// is its own entry, so nothing stays in the closed time.
TEST(TeacherEdit, TwoGroupsOfOneLessonInTheTwoHalvesAreBothListed) {
    Maktab s;
    int L = s.dars(s.c, {{s.f1, s.t1, {}}, {s.f2, s.t1, {}}});
    darsniquyish(s, L, 1, 4, 2, 1);
    darsniquyish(s, L, 2, 4, 2, 2);
    yashil(s);
    UstozMalumot m = s.ustozi();
    m.ish.toq[4][2] = m.ish.juft[4][2] = false;
    OzgarishRuyxati o = ustozTasiri(s, s.t1, m);
    EXPECT_EQ(o.olibtashlash, (std::vector<olibtashlashtype>{{L, 4, 2, 1}, {L, 4, 2, 2}}));
    olibtashlashniQullash(s, o.olibtashlash);
    ustozniSaqlash(s, s.t1, "Nazarov", m);
    yashil(s);  // nothing left in non-working time
}

TEST(TeacherEdit, RussianLinesUseTheirOwnWords) {
    Maktab s(Edition::ru);
    int L = s.dars(s.c, {{s.f1, s.t1, {s.r12}}});
    darsniquyish(s, L, 0, 1, 5, 1);
    UstozMalumot m = s.ustozi();
    m.ish.toq[1][5] = false;
    EXPECT_EQ(ustozTasiri(s, s.t1, m).qatorlar.back(), "Понедельник, 5- час: 7-A -класс, Fizika, 12");
}

// The check weighs only what the edit changes against what the class stores: a class that
// already sits in a small room or keeps a lesson in its closed time loses nothing to an OK
// that changes neither, and each change names itself as the reason.
TEST(ClassEdit, OnlyRaisedPupilsAndNewlyClosedTimeListAnything) {
    struct Row {
        const char* nomi;
        int uquvchi;          // stored 41: already too many for the 20 seats
        bool dushanba5Yopiq;  // Monday 5 closes in this edit (Tuesday 1 is closed already)
        std::vector<std::string> qatorlar;
        bool uquvchiOshdi, vaqtYopildi;
    };
    const std::string kichik = "Seshanba, 3- soat, 7-A sinf, Nazarov, Fizika";
    const std::string yopiq = "Dushanba, 5- soat, 7-A sinf, Olimova, Kimyo";
    const std::vector<std::string> xonaBulimi = {
        "", "Quyidagi darslarga biriktirilgan xonalarning joylari soni kamligi uchun",
        "yuklamalardan xonalar olib tashlanmoqda:", "", "7-A sinf, Nazarov, Fizika, 20 joy"};
    auto bilan = [&](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> bosh = {"Quyidagi darslar jadvaldan olib tashlanmoqda:", ""};
    const Row rows[] = {
        {"unchanged", 41, false, {}, false, false},
        {"pupils lowered", 30, false, {}, false, false},
        {"pupils raised", 42, false, bilan(bilan(bosh, {kichik}), xonaBulimi), true, false},
        {"period closed", 41, true, bilan(bosh, {yopiq}), false, true},
        {"both", 42, true, bilan(bilan(bosh, {yopiq, kichik}), xonaBulimi), true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nomi);
        Maktab s;
        s.sinfbaza[s.c].uquvchisoni = 41;
        s.xonabaza[s.r12].joysoni = 60;
        const int small = s.dars(s.c, {{s.f1, s.t1, {s.r20}}});
        const int other = s.dars(s.c, {{s.f2, s.t2, {s.r12}}});
        const int stale = s.dars(s.c, {{s.f2, s.t3, {s.r12}}});
        darsniquyish(s, small, 0, 2, 3, 3);  // in the 20-seat room
        darsniquyish(s, other, 0, 1, 5, 3);
        darsniquyish(s, stale, 0, 2, 1, 3);
        s.k(s.c, 2, 1).toqyopiq = s.k(s.c, 2, 1).juftyopiq = 1;

        SinfMalumot m = sinfSozlamalari(s, s.c);
        EXPECT_FALSE(m.ish.toq[2][1]);  // the stored time, as the editor shows it
        m.uquvchisoni = r.uquvchi;
        if (r.dushanba5Yopiq) m.ish.toq[1][5] = m.ish.juft[1][5] = false;
        const School oldin = s;
        const OzgarishRuyxati o = sinfTasiri(s, s.c, m);
        EXPECT_TRUE(s.sameData(oldin));
        EXPECT_EQ(o.bush(), r.qatorlar.empty());
        if (!r.qatorlar.empty()) {
            EXPECT_EQ(o.qatorlar, r.qatorlar);
        }
        EXPECT_EQ(o.uquvchiOshdi, r.uquvchiOshdi);
        EXPECT_EQ(o.vaqtYopildi, r.vaqtYopildi);

        sinfTasiriniQullash(s, s.c, o, r.uquvchi);
        sinfniSaqlash(s, s.c, m);
        EXPECT_EQ(s.darsbaza[stale].quyilgan[1], 2);  // the user's own arrangement stays
        EXPECT_EQ(s.darsbaza[small].quyilgan[1], r.uquvchiOshdi ? 0 : 2);
        EXPECT_EQ(s.darsbaza[other].quyilgan[1], r.vaqtYopildi ? 0 : 2);
        EXPECT_EQ(s.darsbaza[small].guruhlar[1].biriktirilgan, r.uquvchiOshdi ? 0 : 1);
    }
}

// The teacher check weighs only what the edit changes against what the teacher stores: a
// lesson the teacher already keeps in closed time or on a methodical day stays through an
// OK that changes neither, and a cleared methodical day takes nothing.
TEST(TeacherEdit, OnlyNewlyClosedTimeAndNewMethodicalDaysListAnything) {
    struct Row {
        const char* nomi;
        bool dushanba5Yopiq;   // Monday 5 closes in this edit (Wednesday 4 is closed already)
        bool seshanbaMetod;    // Tuesday becomes a methodical day (Thursday is one already)
        bool payshanbaBushadi; // Thursday stops being a methodical day
        std::vector<std::string> qatorlar;
    };
    const std::string dushanba = "Dushanba, 5 soat: 7-A -sinf, Kimyo, 12";
    const std::string seshanba = "Seshanba, 3 soat: 7-A -sinf, Fizika, 12";
    const Row rows[] = {
        {"unchanged", false, false, false, {}},
        {"methodical day cleared", false, false, true, {}},
        {"period closed", true, false, false, {dushanba}},
        {"methodical day set", false, true, false, {seshanba}},
        {"both", true, true, false, {dushanba, seshanba}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nomi);
        Maktab s;
        const int tuesday = s.dars(s.c, {{s.f1, s.t1, {s.r12}}});
        const int monday = s.dars(s.c, {{s.f2, s.t1, {s.r12}}});
        const int closed = s.dars(s.c, {{s.f2, s.t1, {s.r12}}});
        const int methodical = s.dars(s.c, {{s.f1, s.t1, {s.r12}}});
        darsniquyish(s, tuesday, 0, 2, 3, 3);
        darsniquyish(s, monday, 0, 1, 5, 3);
        darsniquyish(s, closed, 0, 3, 4, 3);
        darsniquyish(s, methodical, 0, 4, 2, 3);
        ustoztype& u = s.ustozbaza[s.t1];
        u.jadval[3].soatlar[4].toqish = u.jadval[3].soatlar[4].juftish = 0;
        u.jadval[4].uslubiykun = 1;

        UstozMalumot m = ustozSozlamalari(s, s.t1);
        EXPECT_FALSE(m.ish.toq[3][4]);  // the stored time and days, as the editor shows them
        EXPECT_TRUE(m.uslubiykun[4]);
        if (r.dushanba5Yopiq) m.ish.toq[1][5] = m.ish.juft[1][5] = false;
        if (r.seshanbaMetod) m.uslubiykun[2] = true;
        if (r.payshanbaBushadi) m.uslubiykun[4] = false;
        const School oldin = s;
        const OzgarishRuyxati o = ustozTasiri(s, s.t1, m);
        EXPECT_TRUE(s.sameData(oldin));
        EXPECT_EQ(o.bush(), r.qatorlar.empty());
        std::vector<std::string> kutilgan;
        if (!r.qatorlar.empty()) {
            kutilgan = {"Quyidagi darslar jadvaldan olib tashlanmoqda:", ""};
            kutilgan.insert(kutilgan.end(), r.qatorlar.begin(), r.qatorlar.end());
        }
        if (!o.bush()) {
            EXPECT_EQ(o.qatorlar, kutilgan);
        }

        olibtashlashniQullash(s, o.olibtashlash);
        ustozniSaqlash(s, s.t1, "Nazarov", m);
        EXPECT_EQ(s.darsbaza[closed].quyilgan[1], 2);  // the user's own arrangement stays
        EXPECT_EQ(s.darsbaza[methodical].quyilgan[1], 2);
        EXPECT_EQ(s.darsbaza[monday].quyilgan[1], r.dushanba5Yopiq ? 0 : 2);
        EXPECT_EQ(s.darsbaza[tuesday].quyilgan[1], r.seshanbaMetod ? 0 : 2);
    }
}

// What the editor shows on opening, stored back unchanged, is what the teacher held.
TEST(TeacherEdit, StoredSettingsSavedBackChangeNothing) {
    Maktab s;
    ustoztype& u = s.ustozbaza[s.t2];
    u.lavozimi = "O'qituvchi";
    u.asosiyfan = static_cast<uint8_t>(s.f2);
    u.asosiyxona = static_cast<uint8_t>(s.r12);
    u.bushjoy = 1;
    u.jadval[5].uslubiykun = 1;
    u.jadval[2].soatlar[7].juftish = 0;
    u.tugilgansana = 29000;
    u.ishstaji = 12;
    u.manzil = "Toshkent";
    u.tavsif = "bir\nikki";
    School oldin = s;
    ustozniSaqlash(s, s.t2, u.familiya, ustozSozlamalari(s, s.t2));
    oldin.uzgardi = s.uzgardi;
    EXPECT_TRUE(s.sameData(oldin));
}

namespace {

// Three classes of their own bounds and grids, in a school of two shifts (shift 2 from
// period 8): 7-A (shift 1, 4..6, Monday 1 odd closed), 7-B (shift 1, 3..5, Thursday 2 closed,
// Tuesday 7 opened beyond its bound, Monday 1 odd closed in a byte another program wrote)
// and 7-V (shift 2, 5..5, Wednesday 9 even closed).
struct UchSinf : Maktab {
    int a = c, b = sinf("7-B", 33), v = sinf("7-V", 28);
    UchSinf() {
        sozlamalar.navbatsoni = 2;
        sozlamalar.navbatboshi2 = 8;
        quy(a, 1, 4, 6, [](IshVaqti& i) { i.toq[1][1] = false; });
        quy(b, 1, 3, 5, [](IshVaqti& i) { i.toq[4][2] = i.juft[4][2] = false, i.toq[2][7] = i.juft[2][7] = true; });
        sinfbaza[b].jadval[1][1].toqyopiq = 2;
        quy(v, 2, 5, 5, [](IshVaqti& i) { i.juft[3][9] = false; });
    }
    void quy(int k, int navbat, int min, int max, const std::function<void(IshVaqti&)>& uzi) {
        SinfMalumot m{navbat, sinfbaza[k].uquvchisoni, min, max, sinfStandartIshVaqti(sozlamalar, navbat, max)};
        uzi(m.ish);
        sinfniSaqlash(*this, k, m);
    }
};

// One half of one period, working or not.
struct Yarim {
    int kun, soat;
    Xafta hafta;
    bool ishlaydi;
};

// One period painted in both weeks.
std::vector<Yarim> ikkalaHafta(int kun, int soat, bool ishlaydi) {
    return {{kun, soat, toq, ishlaydi}, {kun, soat, juft, ishlaydi}};
}

std::vector<Yarim> ikki(std::vector<Yarim> x, const std::vector<Yarim>& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

// A pencil pressed on grid cell (ustun, qator) of week `h`'s grid, headers included.
IshChizigi bosish(int ustun, int qator, Xafta h, bool ishlaydi, bool ikkalasi = false) {
    IshChizigi c;
    c.ustun = ustun, c.qator = qator, c.hafta = h, c.ishlaydi = ishlaydi, c.ikkalasi = ikkalasi;
    return c;
}

IshChizigi nusxa(IshChizigi::Tur tur) {
    IshChizigi c;
    c.tur = tur;
    return c;
}

// Strokes `c` as the steps of an edit, in order.
std::vector<ClassEditStep> chizish(const std::vector<IshChizigi>& c) {
    std::vector<ClassEditStep> q;
    for (const IshChizigi& x : c) q.push_back(ClassEditStep::stroke(x));
    return q;
}

// The strokes that paint halves `y` one by one, each in its own week's grid.
std::vector<ClassEditStep> chiziqlari(const std::vector<Yarim>& y) {
    std::vector<IshChizigi> c;
    for (const Yarim& x : y) c.push_back(bosish(x.kun, x.soat, x.hafta, x.ishlaydi));
    return chizish(c);
}

// A change of the fields `f` sets.
SinfUzgarishi uzgarish(const std::function<void(SinfUzgarishi&)>& f) {
    SinfUzgarishi u;
    f(u);
    return u;
}

// The record class `k` of `oldin` should store with these settings and working time: the
// bytes of every setting and half the change keeps stay as they were, even one another
// program wrote.
sinftype kutilganYozuv(const School& oldin, int k, const SinfMalumot& m) {
    sinftype y = oldin.sinfbaza[k];
    y.navbat = static_cast<uint8_t>(m.navbat);
    y.uquvchisoni = static_cast<uint8_t>(m.uquvchisoni);
    y.kunlikmin = static_cast<uint8_t>(m.kunlikmin);
    y.kunlikmax = static_cast<uint8_t>(m.kunlikmax);
    const IshVaqti eski = sinfSozlamalari(oldin, k).ish;
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            if (m.ish.toq[kun][soat] != eski.toq[kun][soat]) y.jadval[kun][soat].toqyopiq = m.ish.toq[kun][soat] ? 0 : 1;
            if (m.ish.juft[kun][soat] != eski.juft[kun][soat]) y.jadval[kun][soat].juftyopiq = m.ish.juft[kun][soat] ? 0 : 1;
        }
    return y;
}

}  // namespace

// One opening of the editor over classes of different settings: each class ends as it
// would after the same edit made on it alone. A class whose shift or most lessons end
// different from its own gets the standard time of its own resulting shift and bound; one
// whose shift and bound end as its own keeps its own grid; the halves painted by hand go
// over it within its own shift band only. Every other byte of its record stays.
TEST(ClassEdit, SeveralClassesEachEndAsAfterTheSameEditAlone) {
    struct Kutilgan {
        int navbat, min, max;
        bool standart;              // the standard time of its resulting shift and bound, not its own
        std::vector<Yarim> ustiga = {};  // then these halves
    };
    struct Row {
        const char* change;
        SinfUzgarishi u;
        Kutilgan a, b, v;
    };
    const auto buyalgan = [](const std::vector<Yarim>& y) {
        return uzgarish([&](SinfUzgarishi& u) { u.steps = chiziqlari(y); });
    };
    const Row rows[] = {
        {"nothing", {}, {1, 4, 6, false}, {1, 3, 5, false}, {2, 5, 5, false}},
        {"pupils", uzgarish([](SinfUzgarishi& u) { u.uquvchisoni = 27; }), {1, 4, 6, false}, {1, 3, 5, false}, {2, 5, 5, false}},
        {"shift 2", uzgarish([](SinfUzgarishi& u) { u.navbat = 2; }), {2, 4, 6, true}, {2, 3, 5, true}, {2, 5, 5, false}},
        {"most lowered to 4", uzgarish([](SinfUzgarishi& u) { u.kunlikmax = 4; }), {1, 4, 4, true}, {1, 3, 4, true}, {2, 4, 4, true}},
        {"most raised to 6, the shown class's own",
         uzgarish([](SinfUzgarishi& u) { u.kunlikmax = 6; }),
         {1, 4, 6, false},
         {1, 3, 6, true},
         {2, 5, 6, true}},
        {"fewest raised to 6: the most follows it",
         uzgarish([](SinfUzgarishi& u) { u.kunlikmin = 6; }),
         {1, 6, 6, false},
         {1, 6, 6, true},
         {2, 6, 6, true}},
        // Painted on 7-A's band: shift 1's classes take the halves, 7-V none (outside its band).
        {"Tuesday 3 closed, Thursday 2 opened",
         buyalgan(ikki(ikkalaHafta(2, 3, false), ikkalaHafta(4, 2, true))),
         {1, 4, 6, false, ikki(ikkalaHafta(2, 3, false), ikkalaHafta(4, 2, true))},
         {1, 3, 5, false, ikki(ikkalaHafta(2, 3, false), ikkalaHafta(4, 2, true))},
         {2, 5, 5, false}},
        // One week's half alone: the other week keeps its own state and byte.
        {"Tuesday 3 even closed",
         buyalgan({{2, 3, juft, false}}),
         {1, 4, 6, false, {{2, 3, juft, false}}},
         {1, 3, 5, false, {{2, 3, juft, false}}},
         {2, 5, 5, false}},
        // 7-B's closed half is written by another program: opened, it is written anew.
        {"Monday 1 odd opened",
         buyalgan({{1, 1, toq, true}}),
         {1, 4, 6, false, {{1, 1, toq, true}}},
         {1, 3, 5, false, {{1, 1, toq, true}}},
         {2, 5, 5, false}},
        // Painted on 7-V's band: only 7-V takes it.
        {"Wednesday 9 opened",
         buyalgan(ikkalaHafta(3, 9, true)),
         {1, 4, 6, false},
         {1, 3, 5, false},
         {2, 5, 5, false, ikkalaHafta(3, 9, true)}},
        // A painted half goes over the standard time of a class whose bound changed, and
        // over the own grid of one whose bound ends as its own.
        {"most 5 and Tuesday 3 closed",
         uzgarish([](SinfUzgarishi& u) { u.kunlikmax = 5, u.steps = chiziqlari(ikkalaHafta(2, 3, false)); }),
         {1, 4, 5, true, ikkalaHafta(2, 3, false)},
         {1, 3, 5, false, ikkalaHafta(2, 3, false)},
         {2, 5, 5, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        UchSinf s;
        const UchSinf oldin = s;
        for (int k : {s.a, s.b, s.v}) sinfUzgarishiniSaqlash(s, k, r.u);
        for (auto [k, kut] : {std::pair{s.a, r.a}, std::pair{s.b, r.b}, std::pair{s.v, r.v}}) {
            SCOPED_TRACE(s.sinfbaza[k].nomi);
            SinfMalumot m{kut.navbat, r.u.uquvchisoni.value_or(oldin.sinfbaza[k].uquvchisoni), kut.min, kut.max,
                          kut.standart ? sinfStandartIshVaqti(s.sozlamalar, kut.navbat, kut.max) : sinfSozlamalari(oldin, k).ish};
            for (const Yarim& x : kut.ustiga) (x.hafta == toq ? m.ish.toq : m.ish.juft)[x.kun][x.soat] = x.ishlaydi;
            EXPECT_TRUE(s.sinfbaza[k] == kutilganYozuv(oldin, k, m));
        }
    }
    UchSinf bush;
    const School oldin = bush;
    for (int k : {bush.a, bush.b, bush.v}) sinfUzgarishiniSaqlash(bush, k, {});
    bush.uzgardi = oldin.uzgardi, bush.sinfuzgardi = oldin.sinfuzgardi;
    EXPECT_TRUE(bush.sameData(oldin));
}

namespace {

// Days from..to, periods from..to of one week set to `ishlaydi`.
using Hafta = std::array<std::array<bool, soatlar + 1>, kunlar + 1>;
void qoy(Hafta& h, int kun1, int kun2, int soat1, int soat2, bool ishlaydi) {
    for (int kun = kun1; kun <= kun2; ++kun)
        for (int soat = soat1; soat <= soat2; ++soat) h[kun][soat] = ishlaydi;
}

}  // namespace

// A stroke over a day, a period or the whole week, a copy of one week over the other and
// ticking "Toq=Juft" reach each class as the same stroke made on it alone: on its own shift
// band (7-A 1..6, 7-B 1..5, 7-V 8..12; six working days) and its own weeks, in the order made.
TEST(ClassEdit, EveryStrokeActsOnEachClassOwnBandAndWeeks) {
    using Ish = std::function<void(IshVaqti&)>;
    const Ish tegmaydi = [](IshVaqti&) {};  // the class keeps its own time
    const IshChizigi toqdanJuftga = nusxa(IshChizigi::Tur::toqdanJuftga);
    struct Row {
        const char* stroke;
        SinfUzgarishi u;
        Ish a, b, v;  // each class's own time (the standard time of a shift it changes to), then this
    };
    const auto chiziq = [](std::vector<IshChizigi> c) { return uzgarish([&](SinfUzgarishi& u) { u.steps = chizish(c); }); };
    const Row rows[] = {
        {"Monday header, odd week, not working",
         chiziq({bosish(1, 0, toq, false)}),
         [](IshVaqti& i) { qoy(i.toq, 1, 1, 1, 6, false); },
         [](IshVaqti& i) { qoy(i.toq, 1, 1, 1, 5, false); },
         [](IshVaqti& i) { qoy(i.toq, 1, 1, 8, 12, false); }},
        {"Saturday header, both weeks, working",
         chiziq({bosish(6, 0, juft, true, true)}),
         [](IshVaqti& i) { qoy(i.toq, 6, 6, 1, 6, true), qoy(i.juft, 6, 6, 1, 6, true); },
         [](IshVaqti& i) { qoy(i.toq, 6, 6, 1, 5, true), qoy(i.juft, 6, 6, 1, 5, true); },
         [](IshVaqti& i) { qoy(i.toq, 6, 6, 8, 12, true), qoy(i.juft, 6, 6, 8, 12, true); }},
        {"period 6 header, odd week, not working",
         chiziq({bosish(0, 6, toq, false)}),
         [](IshVaqti& i) { qoy(i.toq, 1, 6, 6, 6, false); },
         tegmaydi,
         tegmaydi},
        {"period 9 header, even week, working",
         chiziq({bosish(0, 9, juft, true)}),
         tegmaydi,
         tegmaydi,
         [](IshVaqti& i) { qoy(i.juft, 1, 6, 9, 9, true); }},
        {"corner, even week, not working",
         chiziq({bosish(0, 0, juft, false)}),
         [](IshVaqti& i) { qoy(i.juft, 1, 6, 1, 6, false); },
         [](IshVaqti& i) { qoy(i.juft, 1, 6, 1, 5, false); },  // Tuesday 7, beyond its band, stays open
         [](IshVaqti& i) { qoy(i.juft, 1, 6, 8, 12, false); }},
        {"corner, both weeks, working",
         chiziq({bosish(0, 0, toq, true, true)}),
         [](IshVaqti& i) { qoy(i.toq, 1, 6, 1, 6, true), qoy(i.juft, 1, 6, 1, 6, true); },
         [](IshVaqti& i) { qoy(i.toq, 1, 6, 1, 5, true), qoy(i.juft, 1, 6, 1, 5, true); },
         [](IshVaqti& i) { qoy(i.toq, 1, 6, 8, 12, true), qoy(i.juft, 1, 6, 8, 12, true); }},
        // Each class's weeks differ where the others' do not: 7-A's and 7-B's at Monday 1,
        // 7-V's at Wednesday 9.
        {"odd week copied over the even (or \"Toq=Juft\" ticked)",
         chiziq({toqdanJuftga}),
         [](IshVaqti& i) { i.juft = i.toq; },
         [](IshVaqti& i) { i.juft = i.toq; },
         [](IshVaqti& i) { i.juft = i.toq; }},
        {"even week copied over the odd",
         chiziq({nusxa(IshChizigi::Tur::juftdanToqqa)}),
         [](IshVaqti& i) { i.toq = i.juft; },
         [](IshVaqti& i) { i.toq = i.juft; },
         [](IshVaqti& i) { i.toq = i.juft; }},
        {"Monday 1 odd opened, then the odd week copied",
         chiziq({bosish(1, 1, toq, true), toqdanJuftga}),
         [](IshVaqti& i) { i.toq[1][1] = true, i.juft = i.toq; },
         [](IshVaqti& i) { i.toq[1][1] = true, i.juft = i.toq; },
         [](IshVaqti& i) { i.juft = i.toq; }},
        {"the odd week copied, then Wednesday 9 even closed",
         chiziq({toqdanJuftga, bosish(3, 9, juft, false)}),
         [](IshVaqti& i) { i.juft = i.toq; },
         [](IshVaqti& i) { i.juft = i.toq; },
         [](IshVaqti& i) { i.juft = i.toq, i.juft[3][9] = false; }},
        // After the shift: 7-A's band 8..13, 7-B's 8..12, over the standard time of shift 2;
        // 7-V's shift is its own and it keeps its own time.
        {"shift 2, then the Monday header, both weeks, not working",
         uzgarish([](SinfUzgarishi& u) { u.navbat = 2, u.steps = chizish({bosish(1, 0, toq, false, true)}); }),
         [](IshVaqti& i) { qoy(i.toq, 1, 1, 8, 13, false), qoy(i.juft, 1, 1, 8, 13, false); },
         [](IshVaqti& i) { qoy(i.toq, 1, 1, 8, 12, false), qoy(i.juft, 1, 1, 8, 12, false); },
         [](IshVaqti& i) { qoy(i.toq, 1, 1, 8, 12, false), qoy(i.juft, 1, 1, 8, 12, false); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stroke);
        UchSinf s;
        const UchSinf oldin = s;
        for (int k : {s.a, s.b, s.v}) sinfUzgarishiniSaqlash(s, k, r.u);
        for (auto [k, kut] : {std::pair{s.a, &r.a}, std::pair{s.b, &r.b}, std::pair{s.v, &r.v}}) {
            SCOPED_TRACE(s.sinfbaza[k].nomi);
            SinfMalumot m = sinfSozlamalari(oldin, k);
            if (r.u.navbat && *r.u.navbat != m.navbat) {
                m.navbat = *r.u.navbat;
                m.ish = sinfStandartIshVaqti(s.sozlamalar, m.navbat, m.kunlikmax);
            }
            (*kut)(m.ish);
            EXPECT_TRUE(s.sinfbaza[k] == kutilganYozuv(oldin, k, m));
        }
    }
}

// The strokes and the numbers given to the shift and the bounds, taken in the order made:
// a number that changes a class's own shift or most lessons (the most following a raised
// fewest, too) refills that class's time and leaves it none of the strokes made before; one
// that leaves them as they stand keeps them; a box left empty brings back each class's own.
// 7-A (shift 1, 4..6), 7-B (shift 1, 3..5), 7-V (shift 2, 5..5, periods 8..12).
TEST(ClassEdit, ANumberGivenAfterAStrokeRefillsOnlyTheClassesItChanges) {
    using Ish = std::function<void(IshVaqti&)>;
    using Kind = ClassEditStep::Kind;
    const ClassEditStep dushanba = ClassEditStep::stroke(bosish(1, 0, toq, false));  // the odd week's Monday header
    const ClassEditStep seshanba = ClassEditStep::stroke(bosish(2, 0, toq, false));
    const auto berish = [](Kind k, std::optional<int> n) { return ClassEditStep::given(k, n); };
    const Ish hech = [](IshVaqti&) {};
    const auto du = [](int soat1, int soat2) { return [=](IshVaqti& i) { qoy(i.toq, 1, 1, soat1, soat2, false); }; };
    const auto duSe = [](int soat1, int soat2) {
        return [=](IshVaqti& i) { qoy(i.toq, 1, 2, soat1, soat2, false); };
    };
    struct Kutilgan {
        int navbat, min, max;
        bool standart;  // the standard time of that shift and bound, not its own
        Ish ustiga;     // then the strokes that reach it
    };
    struct Row {
        const char* steps;
        std::vector<ClassEditStep> q;
        Kutilgan a, b, v;
    };
    const Row rows[] = {
        {"Monday, then most 6", {dushanba, berish(Kind::kunlikmax, 6)},
         {1, 4, 6, false, du(1, 6)}, {1, 3, 6, true, hech}, {2, 5, 6, true, hech}},
        {"Monday, then shift 2", {dushanba, berish(Kind::navbat, 2)},
         {2, 4, 6, true, hech}, {2, 3, 5, true, hech}, {2, 5, 5, false, du(8, 12)}},
        {"Monday, then most 5", {dushanba, berish(Kind::kunlikmax, 5)},
         {1, 4, 5, true, hech}, {1, 3, 5, false, du(1, 5)}, {2, 5, 5, false, du(8, 12)}},
        {"most 6, then Monday", {berish(Kind::kunlikmax, 6), dushanba},
         {1, 4, 6, false, du(1, 6)}, {1, 3, 6, true, du(1, 6)}, {2, 5, 6, true, du(8, 13)}},
        {"Monday, then fewest 6 past 7-B's and 7-V's most", {dushanba, berish(Kind::kunlikmin, 6)},
         {1, 6, 6, false, du(1, 6)}, {1, 6, 6, true, hech}, {2, 6, 6, true, hech}},
        {"Monday, most 6, then Tuesday", {dushanba, berish(Kind::kunlikmax, 6), seshanba},
         {1, 4, 6, false, duSe(1, 6)}, {1, 3, 6, true, [](IshVaqti& i) { qoy(i.toq, 2, 2, 1, 6, false); }},
         {2, 5, 6, true, [](IshVaqti& i) { qoy(i.toq, 2, 2, 8, 13, false); }}},
        // Changed and brought back, a class has its own time again, the earlier strokes gone.
        {"Monday, most 4, then the most box emptied",
         {dushanba, berish(Kind::kunlikmax, 4), berish(Kind::kunlikmax, std::nullopt)},
         {1, 4, 6, false, hech}, {1, 3, 5, false, hech}, {2, 5, 5, false, hech}},
        {"Monday, fewest 6, then the fewest box emptied",
         {dushanba, berish(Kind::kunlikmin, 6), berish(Kind::kunlikmin, std::nullopt)},
         {1, 4, 6, false, du(1, 6)}, {1, 3, 5, false, hech}, {2, 5, 5, false, hech}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.steps);
        UchSinf s;
        const UchSinf oldin = s;
        SinfUzgarishi u;
        u.steps = r.q;
        for (const ClassEditStep& q : r.q) {
            std::optional<int>& oxiri = q.kind == Kind::navbat      ? u.navbat
                                        : q.kind == Kind::kunlikmin ? u.kunlikmin
                                                                    : u.kunlikmax;
            if (q.kind != Kind::stroke) oxiri = q.number;  // the number the box ends with
        }
        for (int k : {s.a, s.b, s.v}) sinfUzgarishiniSaqlash(s, k, u);
        for (auto [k, kut] : {std::pair{s.a, &r.a}, std::pair{s.b, &r.b}, std::pair{s.v, &r.v}}) {
            SCOPED_TRACE(s.sinfbaza[k].nomi);
            SinfMalumot m = sinfSozlamalari(oldin, k);
            m.navbat = kut->navbat, m.kunlikmin = kut->min, m.kunlikmax = kut->max;
            if (kut->standart) m.ish = sinfStandartIshVaqti(s.sozlamalar, m.navbat, m.kunlikmax);
            kut->ustiga(m.ish);
            EXPECT_TRUE(s.sinfbaza[k] == kutilganYozuv(oldin, k, m));
        }
    }
}

// Each class of several is weighed against its own stored settings: the same pupils are a
// raise for one and a cut for another, a half the shown class keeps closed is no change
// for a class that keeps it open, and a bound lowered from the class's own lists the
// lessons of every period that leaves its own time.
TEST(ClassEdit, EachOfSeveralClassesIsWeighedByItsOwnChange) {
    Maktab s;                        // 7-A, 20 pupils
    const int b = s.sinf("7-B", 35);  // already in a room of 30: the user's own arrangement
    const int a1 = s.dars(s.c, {{s.f1, s.t1, {s.r12}}});
    const int b1 = s.dars(b, {{s.f2, s.t2, {s.r12}}});
    darsniquyish(s, a1, 0, 1, 1, 3);
    darsniquyish(s, b1, 0, 1, 2, 3);
    s.k(s.c, 1, 2).toqyopiq = s.k(s.c, 1, 2).juftyopiq = 1;  // 7-A's Monday 2 is closed, 7-B's open
    SinfUzgarishi u;
    u.uquvchisoni = 32;

    const SinfMalumot a = sinfSozlamalari(s, s.c);
    const OzgarishRuyxati oa = sinfTasiri(s, s.c, a, uzgarishBilan(s.sozlamalar, a, u));
    EXPECT_EQ(oa.olibtashlash, (std::vector<olibtashlashtype>{{a1, 1, 1, 1}}));  // 32 outgrow room 12
    const SinfMalumot k = sinfSozlamalari(s, b);
    EXPECT_TRUE(sinfTasiri(s, b, k, uzgarishBilan(s.sozlamalar, k, u)).bush());
    EXPECT_EQ(uzgarishBilan(s.sozlamalar, k, u).uquvchisoni, 32);
    EXPECT_TRUE(uzgarishBilan(s.sozlamalar, k, u).ish.toq[1][2]);

    // 7-B at 7 a day with a lesson in period 7, the shown 7-A at 5: most lowered to 4
    // takes 7-B's period-7 lesson off, as the same change on 7-B alone would.
    SinfMalumot yetti = sinfSozlamalari(s, b);
    yetti.navbat = 1, yetti.kunlikmin = 5, yetti.kunlikmax = 7, yetti.ish = sinfStandartIshVaqti(s.sozlamalar, 1, 7);
    sinfniSaqlash(s, b, yetti);
    const int b7 = s.dars(b, {{s.f2, s.t2, {}}});
    darsniquyish(s, b7, 0, 3, 7, 3);
    SinfUzgarishi past;
    past.kunlikmax = 4;
    const OzgarishRuyxati ob = sinfTasiri(s, b, yetti, uzgarishBilan(s.sozlamalar, yetti, past));
    EXPECT_EQ(ob.olibtashlash, (std::vector<olibtashlashtype>{{b7, 3, 7, 1}}));
    EXPECT_TRUE(ob.vaqtYopildi);
}
