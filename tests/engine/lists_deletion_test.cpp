#include <gtest/gtest.h>

#include <functional>

#include "engine/lists/classes.h"
#include "engine/lists/deletion.h"
#include "engine/lists/pupils.h"
#include "engine/lists/rooms.h"
#include "engine/lists/subjects.h"
#include "engine/lists/teachers.h"
#include "lists_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

bool darsSiz(const SinfJadval& j) {
    for (const auto& kun : j)
        for (const sinfsoattype& k : kun)
            if (k.toqsoni || k.juftsoni || k.toqdars != std::array<int32_t, 4>{} || k.juftdars != std::array<int32_t, 4>{} ||
                k.toqxona != std::array<uint8_t, 4>{} || k.toqqulf != std::array<uint8_t, 4>{})
                return false;
    return true;
}

bool darsSiz(const HaftaJadval& j) {
    for (const kuntype& kun : j)
        for (const soattype& k : kun.soatlar)
            if (k.toqdars || k.juftdars || k.toqguruh || k.juftguruh || k.toqqulf || k.juftqulf || k.toqxona || k.juftxona)
                return false;
    return true;
}

// Re-adds a record of the kind and checks that it lands in `slot` with nothing of an earlier occupant.
void yangisiBush(RuyxatMaktab& s, RuyxatTuri tur, int slot) {
    switch (tur) {
        case RuyxatTuri::sinf: {
            ASSERT_EQ(sinfQushish(s, "9-A", SinfMalumot{}), slot);
            EXPECT_EQ(s.sinfbaza[slot].kiritilgansoni, 0);
            EXPECT_TRUE(darsSiz(s.sinfbaza[slot].jadval));
            EXPECT_EQ(s.sinfdarslari[slot].soni, 0);
            for (int f = 1; f <= maxFan; ++f) EXPECT_EQ(s.fanbaza[f].uquvreja[slot], 0) << f;
            break;
        }
        case RuyxatTuri::fan: {
            auto n = fanlarniQushish(s, "Yangi fan", FanMalumot{"Yangi", "  -", 3});
            ASSERT_EQ(n.at(0).indeks, slot);
            EXPECT_EQ(s.fanbaza[slot].dts, (std::array<uint8_t, 10>{}));
            EXPECT_EQ(s.fanbaza[slot].uquvreja, (std::array<uint8_t, maxSinf + 1>{}));
            break;
        }
        case RuyxatTuri::xona: {
            auto n = xonalarniQushish(s, "Yangi xona", 20, 0);
            ASSERT_EQ(n.at(0).indeks, slot);
            EXPECT_TRUE(darsSiz(s.xonabaza[slot].jadval));
            break;
        }
        case RuyxatTuri::ustoz: {
            auto n = ustozlarniQushish(s, "Yangi ustoz", UstozMalumot{});
            ASSERT_EQ(n.at(0).indeks, slot);
            EXPECT_TRUE(darsSiz(s.ustozbaza[slot].jadval));
            EXPECT_EQ(s.ustozbaza[slot].belgi, 0);
            break;
        }
    }
    yashil(s);
}

}  // namespace

// Deleting record k moves the last record L into its slot. Whatever named L before names
// the same entity by name afterwards, in the lessons, the three grids, the teachers, the
// curriculum, the substitutions and the lesson-index lists; what named k names nothing.
TEST(ListDeletion, EveryReferenceKeepsNamingTheSameEntity) {
    struct Row {
        RuyxatTuri tur;
        std::string nomi;
        std::function<void(RuyxatMaktab&)> oldin;  // makes the record to delete, or the last one
    };
    auto hech = [](RuyxatMaktab&) {};
    auto vakant = [](RuyxatMaktab& s) { s.vakantindeks = s.ustoz("Vakant"); };
    const Row rows[] = {
        {RuyxatTuri::sinf, "5-B", hech},                                        // k < L
        {RuyxatTuri::sinf, "9-R", [](RuyxatMaktab& s) { s.sinf("9-R"); }},      // k = L
        {RuyxatTuri::fan, "Kimyo", hech},                                       // forbidden neighbour, main subject
        {RuyxatTuri::fan, "Geografiya", [](RuyxatMaktab& s) { s.fan("Geografiya"); }},
        {RuyxatTuri::xona, "102", hech},                                        // attached, placed, substitution
        {RuyxatTuri::xona, "104", hech},                                        // the last, used everywhere
        {RuyxatTuri::ustoz, "Karimov", vakant},                                 // "Vakant" moves down
        {RuyxatTuri::ustoz, "Vakant", vakant},                                  // k = L, the vacancy itself
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nomi);
        RuyxatMaktab s;
        r.oldin(s);
        yashil(s);
        const auto kutilgan = tasvir(s, r.nomi);
        const int L = r.tur == RuyxatTuri::sinf ? s.sinfsoni
                      : r.tur == RuyxatTuri::fan ? s.fansoni
                      : r.tur == RuyxatTuri::xona ? s.xonasoni
                                                  : s.ustozsoni;
        int savollar = 0;
        UchirishNatija n = ruyxatdanUchirish(s, r.tur, {r.nomi}, [&](const std::string&, bool) { return ++savollar, true; });
        EXPECT_EQ(savollar, 0);
        EXPECT_EQ(n.uchirildi, 1);
        EXPECT_EQ(tasvir(s), kutilgan);
        EXPECT_EQ(s.uzgardi, 1);
        yashil(s);
        // Selections follow the move: L now stands at k, k names nothing.
        EXPECT_EQ(n.yangiRaqami(L), n.qadamlar.at(0).k == L ? 0 : n.qadamlar.at(0).k);
        EXPECT_EQ(n.yangiRaqami(n.qadamlar.at(0).k), 0);
        yangisiBush(s, r.tur, L);
    }
}

TEST(ListDeletion, RefusesRecordsInUseAndWhatSubstitutionsName) {
    struct Row {
        RuyxatTuri tur;
        std::string nomi;
        std::string xabar;
    };
    const Row rows[] = {
        {RuyxatTuri::sinf, "7-A", "7-A sinfda yuklamalar mavjudligi uchun uni o'chirish mumkin emas!"},
        {RuyxatTuri::fan, "Ona tili", "Ona tili fani qatnashgan yuklamalar mavjudligi uchun uni o'chirish mumkin emas!"},
        {RuyxatTuri::ustoz, "Valiyev", "Valiyev da yuklamalar mavjudligi uchun uni o'chirish mumkin emas!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nomi);
        RuyxatMaktab s;
        const auto oldin = tasvir(s);
        std::vector<std::pair<std::string, bool>> xabarlar;
        auto n = ruyxatdanUchirish(s, r.tur, {r.nomi}, [&](const std::string& m, bool savol) {
            xabarlar.push_back({m, savol});
            return true;
        });
        EXPECT_EQ(n.uchirildi, 0);
        ASSERT_EQ(xabarlar.size(), 1u);
        EXPECT_EQ(xabarlar[0].first, r.xabar);
        EXPECT_FALSE(xabarlar[0].second);  // one row: a plain refusal, no question
        EXPECT_EQ(tasvir(s), oldin);
    }
    // Lessons gone, substitutions still naming them: refused as well, since a substitution
    // keeps numbers that would then name another record.
    RuyxatMaktab s;
    s.zamena(2, 2, 2, 2, 1);
    for (RuyxatTuri tur : {RuyxatTuri::sinf, RuyxatTuri::fan, RuyxatTuri::ustoz})
        EXPECT_EQ(uchirishRadi(s, tur, 2), UchirishRad::zamenaBor);
    EXPECT_EQ(uchirishRadi(s, RuyxatTuri::xona, 4), UchirishRad::yuq);  // rooms are never refused
}

// Five selected classes, the second in use: "Ha" goes on with the rest, "Yo'q" keeps them.
TEST(ListDeletion, MultiRowWalkAsksWhetherToGoOnAfterARefusal) {
    for (bool davom : {true, false}) {
        SCOPED_TRACE(davom);
        RuyxatMaktab s;
        for (const char* n : {"8-A", "8-B", "8-V"}) s.sinf(n);
        std::vector<bool> savollar;
        auto n = ruyxatdanUchirish(s, RuyxatTuri::sinf, {"5-B", "7-A", "8-A", "8-B", "8-V"},
                                   [&](const std::string& m, bool savol) {
                                       EXPECT_EQ(m.rfind("7-A", 0), 0u);
                                       savollar.push_back(savol);
                                       return davom;
                                   });
        EXPECT_EQ(savollar, std::vector<bool>{true});
        EXPECT_EQ(n.tuxtatildi, !davom);
        EXPECT_EQ(n.uchirildi, davom ? 4 : 1);
        std::vector<std::string> qolgan;
        for (int c = 1; c <= s.sinfsoni; ++c) qolgan.push_back(s.sinfbaza[c].nomi);
        std::sort(qolgan.begin(), qolgan.end());
        EXPECT_EQ(qolgan, davom ? std::vector<std::string>({"5-A", "6-A", "7-A"})
                                : std::vector<std::string>({"5-A", "6-A", "7-A", "8-A", "8-B", "8-V"}));
        // The lessons of 7-A follow it through the moves.
        EXPECT_EQ(s.sinfbaza[s.darsbaza[s.L1].sinf].nomi, "7-A");
        EXPECT_EQ(s.sinfbaza[s.darsbaza[s.L3].sinf].nomi, "5-A");
        yashil(s);
    }
}

// A room attached in place 2 of 4 leaves the other three in their order; its lessons stay
// placed without a room, and the locks of the moved room move with it.
TEST(ListDeletion, RoomLeavesAttachedListsAndPlacementsAndMovesItsLocks) {
    RuyxatMaktab s;
    s.darsbaza[s.L4].guruhlar[1].biriktirilgan = 4;
    s.darsbaza[s.L4].guruhlar[1].xona = {0, 1, 2, 3, 1, 0};
    ASSERT_EQ(s.r(4, 2, 3).toqqulf, 1);  // L3's group 2 is locked in room 4
    ruyxatdanUchirish(s, RuyxatTuri::xona, {"102"}, nullptr);
    const guruhtype& g = s.darsbaza[s.L4].guruhlar[1];
    EXPECT_EQ(g.biriktirilgan, 3);
    EXPECT_EQ(g.xona, (std::array<uint8_t, 6>{0, 1, 3, 1, 0, 0}));
    EXPECT_EQ(s.xonabaza[2].nomi, "104");
    EXPECT_EQ(s.r(2, 2, 3).toqqulf, 1);
    EXPECT_EQ(s.k(1, 2, 3).toqxona[1], 0);   // L3 group 1 was in 102: no room now
    EXPECT_EQ(s.k(1, 2, 3).toqdars[1], s.L3);
    EXPECT_EQ(s.k(1, 2, 3).toqxona[2], 2);   // group 2 in 104, now number 2
    yashil(s);
}

TEST(ListDeletion, PupilsLeaveTheirClassFromTheHighestSlotDown) {
    RuyxatMaktab s;
    const int c = s.sinf("9-B", 30);
    for (const char* n : {"P1", "P2", "P3", "P4", "P5"}) s.sinfbaza[c].uquvchilar[s.yangiUquvchi(c)].familiya = n;
    EXPECT_EQ(uquvchilarniUchirish(s, {{"9-B", 2}, {"9-B", 5}, {"7-A", 1}, {"Yo'q", 1}}), 3);
    EXPECT_EQ(s.sinfbaza[c].kiritilgansoni, 3);
    EXPECT_EQ(s.sinfbaza[c].uquvchilar[1].familiya, "P1");
    EXPECT_EQ(s.sinfbaza[c].uquvchilar[2].familiya, "P4");
    EXPECT_EQ(s.sinfbaza[c].uquvchilar[3].familiya, "P3");
    EXPECT_EQ(s.sinfbaza[4].kiritilgansoni, 0);
}
