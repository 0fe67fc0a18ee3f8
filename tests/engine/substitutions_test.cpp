#include <gtest/gtest.h>

#include <algorithm>

#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/grid/cells.h"
#include "engine/grid/placement.h"
#include "engine/substitutions/substitute_rooms.h"
#include "engine/substitutions/substitute_teachers.h"
#include "engine/substitutions/substitution_date.h"
#include "engine/substitutions/substitution_records.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// Day 2 around period 3, where Aliyev's lesson in 7A is to be replaced:
//   Bekov    free at 3, lessons at 2 and 4 (a gap)
//   Valiyeva free at 3, an odd-week lesson in 7A at 2
//   Gafurov  free at 3, a lesson at 6
//   Dadaxon  free at 3, nothing on day 2, teaches 7A on Monday
//   Ergasheva free at 3, day 2 is her methodical day, teaches 7A (unplaced)
//   Fozilov  methodical day 2 and does not work that day
//   Hamidov  busy at 3 in 8B
struct Maktab : GridMaktab {
    int c = sinf("7A", 25), c2 = sinf("8B", 27);
    int f = fan("Ingliz tili");
    int t1 = ustoz("Aliyev"), t2 = ustoz("Bekov"), t3 = ustoz("Valiyeva"), t4 = ustoz("Gafurov"),
        t5 = ustoz("Dadaxon"), t6 = ustoz("Ergasheva"), t7 = ustoz("Fozilov"), t8 = ustoz("Hamidov");
    int L = dars(c, {{f, t1}});
    int L5 = dars(c, {{f, t5}});  // before Valiyeva's, so the class's list order shows
    int L3 = dars(c, {{f, t3}});
    int L3b = dars(c, {{f, t3}});
    int L6 = dars(c, {{f, t6}});
    int M2 = dars(c2, {{f, t2}});
    int M4 = dars(c2, {{f, t4}});
    int M8 = dars(c2, {{f, t8}});

    explicit Maktab(Edition e = Edition::uz) : GridMaktab(e) {
        darsniquyish(*this, L, 0, 2, 3, ikkalaYarmi);
        darsniquyish(*this, L5, 0, 1, 3, ikkalaYarmi);
        darsniquyish(*this, L3, 0, 2, 2, toqYarmi);
        darsniquyish(*this, M2, 0, 2, 2, ikkalaYarmi);
        darsniquyish(*this, M2, 0, 2, 4, ikkalaYarmi);
        darsniquyish(*this, M4, 0, 2, 6, ikkalaYarmi);
        darsniquyish(*this, M8, 0, 2, 3, ikkalaYarmi);
        ustozbaza[t6].jadval[2].uslubiykun = 1;
        ustozbaza[t7].jadval[2].uslubiykun = 1;
        for (soattype& p : ustozbaza[t7].jadval[2].soatlar) p.toqish = p.juftish = 0;
    }
    ZamenJoyi joy(int soat = 3) { return {2, soat, c, L, 1}; }
};

std::vector<std::string> nomlar(const School& s, const std::vector<int>& ustozlar) {
    std::vector<std::string> r;
    for (int t : ustozlar) r.push_back(s.ustozbaza[t].familiya);
    return r;
}

using V = std::vector<std::string>;

}  // namespace

TEST(SubstituteTeachers, EachFilterListsItsTeachersInOrder) {
    struct Row { ZamenFiltri f; Xafta h; V kutilgan; };
    const Row rows[] = {
        {ZamenFiltri::darchali, toq, {"Bekov"}},
        {ZamenFiltri::yondosh, toq, {"Bekov", "Valiyeva"}},
        {ZamenFiltri::yondosh, juft, {"Bekov"}},  // Valiyeva's lesson is odd-week only
        {ZamenFiltri::shuSinfga, toq, {"Dadaxon", "Valiyeva"}},  // the class's lesson order, once each
        {ZamenFiltri::shuKuni, toq, {"Bekov", "Valiyeva", "Gafurov"}},
        {ZamenFiltri::shuKuni, juft, {"Bekov", "Gafurov"}},
        {ZamenFiltri::boshqaGuruh, toq, {}},  // a one-group lesson
        {ZamenFiltri::uslubiyKun, toq, {"Ergasheva", "Fozilov"}},
        {ZamenFiltri::barchaBush, toq, {"Bekov", "Valiyeva", "Gafurov", "Dadaxon", "Ergasheva"}},
    };
    Maktab s;
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.f));
        SCOPED_TRACE(r.h);
        EXPECT_EQ(nomlar(s, almashtiruvchilar(s, r.f, s.joy(), r.h)), r.kutilgan);
    }
}

TEST(SubstituteTeachers, GapFilterNeedsANeighbourOnBothSidesAndNeverTheFirstOrLastPeriod) {
    Maktab s;
    // Bekov has lessons at 2 and 4; at period 1 and 14 nobody can have a gap.
    darsniquyish(s, s.M2, 0, 2, 13, ikkalaYarmi);
    for (int soat : {1, soatlar})
        EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri::darchali, s.joy(soat), toq).empty()) << soat;
    // Period 14 is next to Bekov's lesson at 13: the adjacent filter lists him, the gap filter not.
    EXPECT_EQ(nomlar(s, almashtiruvchilar(s, ZamenFiltri::yondosh, s.joy(soatlar), toq)), V{"Bekov"});
    // A stored period 0 or 15 is read as a neighbour but never holds a lesson.
    EXPECT_EQ(nomlar(s, almashtiruvchilar(s, ZamenFiltri::yondosh, s.joy(1), toq)), (V{"Bekov", "Valiyeva"}));
}

TEST(SubstituteTeachers, OtherGroupsListEachSlotsTeacherWithRepeats) {
    GridMaktab s;
    const int c = s.sinf("5B", 30);
    const int f = s.fan("Mehnat");
    const int a = s.ustoz("Aliyev"), b = s.ustoz("Botirov"), v = s.ustoz("Valiyev");
    const int G = s.dars(c, {{f, a}, {f, b}, {f, v}});
    const int X = s.dars(c, {{f, v}, {f, b}, {f, b}});
    // Group 1 of G stands beside groups 2 and 3 of X, both taught by Botirov.
    sinfsoattype& k = s.k(c, 4, 5);
    k.toqdars = {0, G, X, X};
    k.toqsoni = 3;
    k.juftdars = {0, G, 0, 0};
    k.juftsoni = 1;
    EXPECT_EQ(nomlar(s, almashtiruvchilar(s, ZamenFiltri::boshqaGuruh, {4, 5, c, G, 1}, toq)), (V{"Botirov", "Botirov"}));
    EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri::boshqaGuruh, {4, 5, c, G, 1}, juft).empty());
    // Picked in slot 2, slot 2 is skipped and slot 1 names G's own first group.
    EXPECT_EQ(nomlar(s, almashtiruvchilar(s, ZamenFiltri::boshqaGuruh, {4, 5, c, G, 2}, toq)), (V{"Aliyev", "Botirov"}));
    // A lesson it cannot trust names nobody.
    EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri::boshqaGuruh, {4, 5, c, 0, 0}, toq).empty());
}

TEST(SubstituteTeachers, SlotOutsideTheWeekListsNobody) {
    Maktab s;
    for (int f = 0; f < zamenFiltrlari; ++f) {
        EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri(f), {0, 3, s.c, s.L, 1}, toq).empty()) << f;
        EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri(f), {2, 0, s.c, s.L, 1}, toq).empty()) << f;
    }
}

TEST(SubstituteRooms, OwnRoomAlwaysAndFreeRoomsWithEnoughSeats) {
    struct Row { int uquvchi, guruh, joy; bool taklif; };
    const Row rows[] = {
        {25, 2, 12, true},  {25, 2, 11, false},  // 12.5 goes to the even 12
        {27, 2, 14, true},  {27, 2, 13, false},  // 13.5 goes to 14
        {30, 1, 30, true},  {30, 1, 29, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.uquvchi * 100 + r.joy);
        GridMaktab s;
        const int c = s.sinf("6A", r.uquvchi);
        const int f = s.fan("Tarix");
        const int t1 = s.ustoz("Aliyev"), t2 = s.ustoz("Bekov");
        const int own = s.xona("Kichik", 2), x = s.xona("Sinov", r.joy);
        const int L = r.guruh == 2 ? s.dars(c, {{f, t1, {own}}, {f, t2, {}}}) : s.dars(c, {{f, t1, {own}}});
        darsniquyish(s, L, 1, 3, 2, ikkalaYarmi);
        const std::vector<int> xonalar = almashtiruvchiXonalar(s, {3, 2, c, L, 1}, toq, own);
        EXPECT_EQ(xonalar.front(), own);  // busy with this very lesson and too small
        EXPECT_EQ(std::count(xonalar.begin(), xonalar.end(), x), r.taklif ? 1 : 0);
    }
}

TEST(SubstituteRooms, BusyInTheChosenHalfOnly) {
    GridMaktab s;
    const int c = s.sinf("6A", 20), c2 = s.sinf("6B", 20);
    const int f = s.fan("Tarix");
    const int t1 = s.ustoz("Aliyev"), t2 = s.ustoz("Bekov");
    const int a = s.xona("101"), b = s.xona("102");
    const int L = s.dars(c, {{f, t1}});
    const int M = s.dars(c2, {{f, t2, {b}}});
    darsniquyish(s, L, 0, 1, 1, ikkalaYarmi);
    darsniquyish(s, M, 0, 1, 1, juftYarmi);
    EXPECT_EQ(almashtiruvchiXonalar(s, {1, 1, c, L, 1}, toq, 0), (std::vector<int>{a, b}));
    EXPECT_EQ(almashtiruvchiXonalar(s, {1, 1, c, L, 1}, juft, 0), (std::vector<int>{a}));
    EXPECT_EQ(almashtiruvchiXonalar(s, {1, 1, c, L, 1}, juft, b), (std::vector<int>{a, b}));
}

TEST(SubstitutionEditor, OpensOnAGridLessonWithItsHalfAndRoom) {
    GridMaktab s;
    const int c = s.sinf("9V", 24);
    const int f = s.fan("Kimyo");
    const int t = s.ustoz("Aliyev");
    const int a = s.xona("201"), b = s.xona("202");
    const int L = s.dars(c, {{f, t, {a, b}}});
    joylashuvniYozish(s, L, 1, 5, 4, toq, static_cast<uint8_t>(a), 0);
    joylashuvniYozish(s, L, 1, 5, 4, juft, static_cast<uint8_t>(b), 0);
    const double bugun = sanaRaqami(2026, 12, 15);

    const ZamenOynasi juftda = yangiZamenOynasi(s, L, 1, 5, 4, juftYarmi, bugun);
    EXPECT_EQ(juftda.kunNomi, "Juma");
    EXPECT_EQ(juftda.xafta, juft);
    EXPECT_FALSE(juftda.xaftaErkin);
    EXPECT_EQ(juftda.eskiUstoz, "Aliyev");
    EXPECT_EQ(juftda.eskiFan, "Kimyo");
    EXPECT_EQ(juftda.yangiFan, "Kimyo");
    EXPECT_EQ(juftda.eskiXona, "202");
    EXPECT_EQ(juftda.eskiXonaRaqami, b);
    EXPECT_EQ(juftda.joy.sinf, c);

    const ZamenOynasi ikkala = yangiZamenOynasi(s, L, 1, 5, 4, ikkalaYarmi, bugun);
    EXPECT_EQ(ikkala.xafta, toq);
    EXPECT_TRUE(ikkala.xaftaErkin);
    EXPECT_EQ(ikkala.eskiXona, "201");

    s.k(c, 5, 4).toqxona[1] = 0;
    EXPECT_EQ(yangiZamenOynasi(s, L, 1, 5, 4, toqYarmi, bugun).eskiXona, "-");
    // A lesson the tables do not hold opens an editor that cannot store.
    const ZamenOynasi yuq = yangiZamenOynasi(s, 99, 1, 5, 4, toqYarmi, bugun);
    EXPECT_EQ(yuq.joy.dars, 0);
    ZamenKiritma k;
    k.joy = yuq.joy;
    EXPECT_EQ(zamenniYozish(s, 0, k).rad, ZamenRad::yuqDars);
    EXPECT_EQ(s.zamensoni, 0);
}

namespace {

// Three substitutions in 7A on day 2, period 3: Bekov, then Valiyeva, then Gafurov for Aliyev.
struct UchZamen : Maktab {
    int r1 = xona("31"), r2 = xona("32");
    explicit UchZamen(Edition e = Edition::uz) : Maktab(e) {
        const char* yangilar[] = {"Bekov", "Valiyeva", "Gafurov"};
        for (int i = 0; i < 3; ++i) {
            ZamenKiritma k;
            k.joy = joy();
            k.xafta = i == 1 ? juft : toq;
            k.sana = sanaRaqami(2025, 1, 14 + 7 * i);
            k.eskiUstoz = "Aliyev";
            k.eskiFan = "Ingliz tili";
            k.eskiXona = i == 2 ? "31" : "-";
            k.yangiUstoz = yangilar[i];
            k.yangiFan = "Ingliz tili";
            k.yangiXona = i == 0 ? "32" : "-";
            EXPECT_EQ(zamenniYozish(*this, 0, k).zamen, i + 1);
        }
    }
};

std::vector<std::string> uzgardilar(const std::vector<ZamenQatori>& q) {
    std::vector<std::string> r;
    for (const ZamenQatori& x : q) r.push_back(std::to_string(x.zamen) + " " + x.uzgardi);
    return r;
}

}  // namespace

TEST(SubstitutionRecords, WritesEveryFieldFromNamesAndTheLesson) {
    UchZamen s;
    EXPECT_EQ(s.zamensoni, 3);
    EXPECT_EQ(s.uzgardi, 1);
    const zamentype& z = s.zamenbaza[1];
    EXPECT_EQ(z.kun, 2);
    EXPECT_EQ(z.soat, 3);
    EXPECT_EQ(z.xafta, toq);
    EXPECT_EQ(z.sana, sanaRaqami(2025, 1, 14));
    EXPECT_EQ(z.sinf, s.c);
    EXPECT_EQ(z.eskiustoz, s.t1);
    EXPECT_EQ(z.eskifan, s.f);
    EXPECT_EQ(z.eskixona, 0);  // "-"
    EXPECT_EQ(z.yangiustoz, s.t2);
    EXPECT_EQ(z.yangixona, s.r2);
    EXPECT_EQ(z.dars, s.L);
    EXPECT_EQ(z.guruh, 1);
    EXPECT_EQ(s.zamenbaza[2].xafta, juft);

    // A name no record has stores none.
    ZamenKiritma k;
    k.joy = s.joy();
    k.eskiUstoz = "Nobody";
    k.yangiUstoz = "-";
    const int n = zamenniYozish(s, 0, k).zamen;
    EXPECT_EQ(s.zamenbaza[n].eskiustoz, 0);
    EXPECT_EQ(s.zamenbaza[n].yangiustoz, 0);
}

TEST(SubstitutionRecords, ListRowsAndTeacherFilter) {
    UchZamen s;
    const SanaFormati format{"dd.MM.yyyy"};
    const std::vector<ZamenQatori> hammasi = zamenQatorlari(s, nullptr, format);
    ASSERT_EQ(hammasi.size(), 3u);
    const ZamenQatori& q = hammasi[0];
    EXPECT_EQ(q.sanaMatni, "14.01.2025");
    EXPECT_EQ(q.xafta, "Toq");
    EXPECT_EQ(hammasi[1].xafta, "Juft");
    EXPECT_EQ(q.kun, " Se");
    EXPECT_EQ(q.soat, "3");
    EXPECT_EQ(q.sinf, "7A");
    EXPECT_EQ(q.boredi, "Aliyev, Ingliz tili");  // no separator after a missing room
    EXPECT_EQ(q.uzgardi, "Bekov, Ingliz tili, 32");
    EXPECT_EQ(hammasi[2].boredi, "Aliyev, Ingliz tili, 31");

    const std::string valiyeva = "Valiyeva", aliyev = "Aliyev";
    EXPECT_EQ(uzgardilar(zamenQatorlari(s, &valiyeva, format)), V{"2 Valiyeva, Ingliz tili"});
    EXPECT_EQ(zamenQatorlari(s, &aliyev, format).size(), 3u);  // the replaced teacher
    // The same teacher on both sides is one row.
    s.zamenbaza[2].eskiustoz = s.t3;
    EXPECT_EQ(zamenQatorlari(s, &valiyeva, format).size(), 1u);

    School bush;
    EXPECT_TRUE(zamenQatorlari(bush, nullptr, format).empty());
}

// A part recorded as none ("-" in the editor) leaves no separator behind in the row the
// list shows and the report prints.
TEST(SubstitutionRecords, PartsRecordedAsNoneLeaveNoSeparator) {
    struct Row {
        const char *ustoz, *fan, *xona, *kutilgan;
    };
    const Row rows[] = {
        {"-", "Ingliz tili", "32", "Ingliz tili, 32"},
        {"-", "Ingliz tili", "-", "Ingliz tili"},
        {"Bekov", "-", "32", "Bekov, 32"},
        {"Bekov", "-", "-", "Bekov"},
        {"-", "-", "-", ""},
    };
    for (Edition e : {Edition::uz, Edition::ru}) {
        UchZamen s(e);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.ustoz) + "|" + row.fan + "|" + row.xona);
            ZamenKiritma k;
            k.joy = s.joy();
            k.eskiUstoz = row.ustoz;
            k.eskiFan = row.fan;
            k.eskiXona = row.xona;
            k.yangiUstoz = row.ustoz;
            k.yangiFan = row.fan;
            k.yangiXona = row.xona;
            const int n = zamenniYozish(s, 0, k).zamen;
            ASSERT_GT(n, 0);
            const ZamenQatori q = zamenQatorlari(s, nullptr, {}).at(static_cast<std::size_t>(n - 1));
            EXPECT_EQ(q.boredi, row.kutilgan);
            EXPECT_EQ(q.uzgardi, row.kutilgan);
        }
    }
}

TEST(SubstitutionRecords, DeletingTheFirstOfThreeClosesUpInOrder) {
    UchZamen s;
    const zamentype ikkinchi = s.zamenbaza[2], uchinchi = s.zamenbaza[3];
    s.uzgardi = 0;
    EXPECT_EQ(zamenlarniUchirish(s, {1, 1, 0, 99}), 1);
    EXPECT_EQ(s.uzgardi, 1);
    ASSERT_EQ(s.zamensoni, 2);
    EXPECT_EQ(s.zamenbaza[1], ikkinchi);
    EXPECT_EQ(s.zamenbaza[2], uchinchi);
    EXPECT_EQ(uzgardilar(zamenQatorlari(s, nullptr, {})), (V{"1 Valiyeva, Ingliz tili", "2 Gafurov, Ingliz tili"}));

    // The middle and the last of what is left.
    UchZamen b;
    EXPECT_EQ(zamenlarniUchirish(b, {3, 2}), 2);
    EXPECT_EQ(b.zamensoni, 1);
    EXPECT_EQ(b.zamenbaza[1].yangiustoz, b.t2);

    // Nothing named: nothing changes.
    UchZamen n;
    n.uzgardi = 0;
    EXPECT_EQ(zamenlarniUchirish(n, {}), 0);
    EXPECT_EQ(n.uzgardi, 0);
    EXPECT_EQ(n.zamensoni, 3);
}

TEST(SubstitutionRecords, RefusesThe256th) {
    UchZamen s;
    ZamenKiritma k;
    k.joy = s.joy();
    k.yangiUstoz = "Bekov";
    while (s.zamensoni < maxZamen) ASSERT_EQ(zamenniYozish(s, 0, k).rad, ZamenRad::yuq);
    const std::vector<zamentype> oldin(s.zamenbaza.begin(), s.zamenbaza.end());
    const ZamenYozish n = zamenniYozish(s, 0, k);
    EXPECT_EQ(n.rad, ZamenRad::tuliq);
    EXPECT_EQ(n.zamen, 0);
    EXPECT_EQ(s.zamensoni, maxZamen);
    EXPECT_TRUE(std::equal(oldin.begin(), oldin.end(), s.zamenbaza.begin()));
    EXPECT_NE(zamenRadMatni(s, n.rad).find("255"), std::string::npos);
    EXPECT_NE(zamenRadMatni(School(Edition::ru), n.rad).find("255"), std::string::npos);
    // Overwriting still works when the table is full.
    k.yangiUstoz = "Gafurov";
    EXPECT_EQ(zamenniYozish(s, maxZamen, k).rad, ZamenRad::yuq);
    EXPECT_EQ(s.zamenbaza[maxZamen].yangiustoz, s.t4);
    EXPECT_EQ(zamenniYozish(s, maxZamen + 1, k).rad, ZamenRad::yuqYozuv);
}

TEST(SubstitutionRecords, EditingKeepsTheRecordsOwnLessonWhenTheLessonTableChanged) {
    UchZamen s;
    // The record's lesson number now names a lesson of 8B (as after a deletion moved it).
    s.zamenbaza[1].dars = s.M2;
    const ZamenOynasi o = zamenOynasi(s, 1);
    EXPECT_EQ(o.joy.sinf, s.c);
    EXPECT_EQ(o.joy.dars, 0);
    EXPECT_EQ(o.eskiUstoz, "Aliyev");
    EXPECT_EQ(o.yangiUstoz, "Bekov");
    EXPECT_EQ(o.yangiXona, "32");
    EXPECT_EQ(o.eskiXona, "-");
    // The class still leads the class filter; the lesson's groups are unknown.
    EXPECT_EQ(nomlar(s, almashtiruvchilar(s, ZamenFiltri::shuSinfga, o.joy, toq)), (V{"Dadaxon", "Valiyeva"}));
    EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri::boshqaGuruh, o.joy, toq).empty());

    ZamenKiritma k;
    k.joy = o.joy;
    k.xafta = juft;
    k.sana = sanaRaqami(2025, 2, 4);
    k.eskiUstoz = o.eskiUstoz;
    k.eskiFan = o.eskiFan;
    k.eskiXona = o.eskiXona;
    k.yangiUstoz = "Gafurov";
    k.yangiFan = o.yangiFan;
    ASSERT_EQ(zamenniYozish(s, 1, k).rad, ZamenRad::yuq);
    const zamentype& z = s.zamenbaza[1];
    EXPECT_EQ(z.sinf, s.c);  // not the class of lesson M2
    EXPECT_EQ(z.dars, s.M2);
    EXPECT_EQ(z.guruh, 1);
    EXPECT_EQ(z.kun, 2);
    EXPECT_EQ(z.soat, 3);
    EXPECT_EQ(z.yangiustoz, s.t4);
    EXPECT_EQ(z.yangixona, 0);
    EXPECT_EQ(z.xafta, juft);
    EXPECT_EQ(s.zamensoni, 3);

    // A deleted lesson ("none") or a number past the table, and a damaged slot.
    s.zamenbaza[2].dars = 0;
    s.zamenbaza[3].dars = maxDars + 7;
    s.zamenbaza[3].sinf = 200;
    s.zamenbaza[3].kun = 9;
    EXPECT_EQ(zamenOynasi(s, 2).joy.dars, 0);
    const ZamenOynasi buzuq = zamenOynasi(s, 3);
    EXPECT_EQ(buzuq.joy.sinf, 0);
    EXPECT_EQ(buzuq.joy.kun, 0);
    EXPECT_FALSE(buzuq.xaftaErkin);
    for (int f = 0; f < zamenFiltrlari; ++f) EXPECT_TRUE(almashtiruvchilar(s, ZamenFiltri(f), buzuq.joy, toq).empty());
    EXPECT_TRUE(almashtiruvchiXonalar(s, buzuq.joy, toq, 0).empty());
    EXPECT_EQ(zamenOynasi(s, 4).joy.sinf, 0);  // not stored
}

TEST(SubstitutionRecords, WeekHalfOfAnEditedRecordIsFreeOnlyForAnEveryWeekLesson) {
    UchZamen s;
    EXPECT_TRUE(zamenOynasi(s, 1).xaftaErkin);  // Aliyev's lesson stands in both halves
    EXPECT_EQ(zamenOynasi(s, 2).xafta, juft);
    darsniuchirish(s, s.L, 1, 2, 3, juft);
    EXPECT_FALSE(zamenOynasi(s, 1).xaftaErkin);
    // The rooms offered for an edited record whose lesson is gone count the whole class.
    s.zamenbaza[1].dars = 0;
    const int katta = s.xona("Zal", 25), kichik = s.xona("Kichik", 24);
    const std::vector<int> x = almashtiruvchiXonalar(s, zamenOynasi(s, 1).joy, toq, 0);
    EXPECT_EQ(std::count(x.begin(), x.end(), katta), 1);
    EXPECT_EQ(std::count(x.begin(), x.end(), kichik), 0);
}

TEST(SubstitutionRecords, SurviveTheDocument) {
    UchZamen s;
    zamenlarniUchirish(s, {1});
    const SanaFormati format{"dd.MM.yyyy"};
    const ReadResult read = jadvalniOqish(jadvalMatni(s, format), Edition::uz, format);
    ASSERT_FALSE(read.error.has_value());
    ASSERT_TRUE(read.school);
    ASSERT_EQ(read.school->zamensoni, 2);
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(read.school->zamenbaza[n], s.zamenbaza[n]) << n;
    EXPECT_EQ(uzgardilar(zamenQatorlari(*read.school, nullptr, format)), uzgardilar(zamenQatorlari(s, nullptr, format)));
}

TEST(SubstitutionDate, WeekdaysOfDayNumbers) {
    struct Row { int yil, oy, kun, haftaKuni; };
    const Row rows[] = {
        {1899, 12, 30, 6},  // day 0
        {1900, 1, 1, 1},
        {1800, 1, 1, 3},    // before day 0
        {2024, 2, 29, 4},
        {2026, 12, 15, 2},
        {2026, 12, 20, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.yil) + "-" + std::to_string(r.oy) + "-" + std::to_string(r.kun));
        EXPECT_EQ(weekdayOf(sanaRaqami(r.yil, r.oy, r.kun)), r.haftaKuni);
        EXPECT_EQ(weekdayOf(sanaRaqami(r.yil, r.oy, r.kun) + 0.75), r.haftaKuni);  // the time of day is no day
    }
}

// A new substitution proposes the lesson's day in the week that holds today, Monday to Sunday.
TEST(SubstitutionDate, ProposesTheLessonsDayOfTheCurrentWeek) {
    struct Row { SanaQismlari bugun; int kun; SanaQismlari kutilgan; };
    const Row rows[] = {
        {{2026, 12, 15}, 1, {2026, 12, 14}},  // Tuesday: Monday's lesson was yesterday
        {{2026, 12, 15}, 2, {2026, 12, 15}},
        {{2026, 12, 15}, 6, {2026, 12, 19}},
        {{2026, 12, 14}, 6, {2026, 12, 19}},  // Monday
        {{2026, 12, 19}, 1, {2026, 12, 14}},  // Saturday
        {{2026, 12, 20}, 1, {2026, 12, 14}},  // Sunday ends the week
        {{2026, 12, 31}, 5, {2027, 1, 1}},    // across the year
        {{2024, 3, 1}, 4, {2024, 2, 29}},     // across a leap day
        {{2026, 12, 15}, 0, {2026, 12, 15}},  // no day to go by
        {{2026, 12, 15}, 7, {2026, 12, 15}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.bugun.oy) + "-" + std::to_string(r.bugun.kun) + " day " + std::to_string(r.kun));
        const double d = proposedZamenDate(sanaRaqami(r.bugun.yil, r.bugun.oy, r.bugun.kun), r.kun);
        EXPECT_EQ(sanaQismlari(d), r.kutilgan);
    }

    // The editor opened on Friday's lesson from the grid.
    GridMaktab s;
    const int c = s.sinf("9V");
    const int L = s.dars(c, {{s.fan("Kimyo"), s.ustoz("Aliyev")}});
    darsniquyish(s, L, 0, 5, 4, ikkalaYarmi);
    EXPECT_EQ(sanaQismlari(yangiZamenOynasi(s, L, 1, 5, 4, ikkalaYarmi, sanaRaqami(2026, 12, 15)).sana),
              (SanaQismlari{2026, 12, 18}));
}

TEST(SubstitutionDate, AsksBeforeStoringADateOfAnotherWeekday) {
    UchZamen s;  // Tuesday's lesson; the records are dated on Tuesdays
    s.zamenbaza[2].sana = sanaRaqami(2025, 1, 22);  // a Wednesday, stored earlier
    struct Row { const char* nima; int zamen; int kun; SanaQismlari sana; std::vector<std::string> savolda; };
    const Row rows[] = {
        {"new, on the lesson's day", 0, 2, {2026, 12, 15}, {}},
        {"new, a Wednesday", 0, 2, {2026, 12, 16}, {"16.12.2026", "Chorshanba", "Seshanba"}},
        {"new, a Sunday", 0, 2, {2026, 12, 20}, {"20.12.2026", "Yakshanba", "Seshanba"}},
        {"new, a slot without a day", 0, 0, {2026, 12, 16}, {}},
        {"changed to a Monday", 1, 2, {2025, 1, 13}, {"13.01.2025", "Dushanba", "Seshanba"}},
        {"changed to another Tuesday", 1, 2, {2025, 1, 7}, {}},
        {"the stored Wednesday kept", 2, 2, {2025, 1, 22}, {}},
        {"the stored Wednesday moved to a Thursday", 2, 2, {2025, 1, 23}, {"23.01.2025", "Payshanba"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nima);
        ZamenKiritma k;
        k.joy = s.joy();
        k.joy.kun = r.kun;
        k.sana = sanaRaqami(r.sana.yil, r.sana.oy, r.sana.kun);
        const std::string savol = zamenDateQuestion(s, r.zamen, k);
        EXPECT_EQ(savol.empty(), r.savolda.empty()) << savol;
        for (const std::string& w : r.savolda) EXPECT_NE(savol.find(w), std::string::npos) << w << " in " << savol;
    }

    // The Russian edition asks in its own words.
    UchZamen ru(Edition::ru);
    ZamenKiritma k;
    k.joy = ru.joy();
    k.sana = sanaRaqami(2026, 12, 16);
    const std::string savol = zamenDateQuestion(ru, 0, k);
    for (const char* w : {"16.12.2026", "Среда", "Вторник"}) EXPECT_NE(savol.find(w), std::string::npos) << w << " in " << savol;
    EXPECT_EQ(savol.find("Seshanba"), std::string::npos);
}
