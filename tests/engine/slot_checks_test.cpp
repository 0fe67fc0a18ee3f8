#include <gtest/gtest.h>

#include "engine/grid/slot_checks.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// How one half of the class cell is occupied before the check.
enum class Hol { bush, bir, ikki1, ikki2, uch2, yopiq };

void holniYoz(sinfsoattype& k, Xafta h, Hol hol) {
    switch (hol) {
        case Hol::bush: break;
        case Hol::bir: k.soni(h) = 1; k.dars(h)[1] = 9; break;
        case Hol::ikki1: k.soni(h) = 2; k.dars(h)[1] = 9; break;
        case Hol::ikki2: k.soni(h) = 2; k.dars(h)[2] = 9; break;
        case Hol::uch2: k.soni(h) = 3; k.dars(h)[2] = 9; break;
        case Hol::yopiq: k.yopiq(h) = 1; break;
    }
}

struct SinfHoli {
    Hol toqHol, juftHol;
    int G, slot, turi;
    bool ha;
    Sabab sabab;
};

const SinfHoli sinfJadvali[] = {
    // A free half takes any group count.
    {Hol::bush, Hol::bush, 1, 1, 1, true, Sabab::yuq},
    {Hol::bush, Hol::bush, 2, 2, 2, true, Sabab::yuq},
    {Hol::bush, Hol::bush, 3, 3, 3, true, Sabab::yuq},
    // A half holding a one-group lesson refuses everything.
    {Hol::bir, Hol::bush, 1, 1, 1, false, Sabab::sinfBand},
    {Hol::bir, Hol::bush, 2, 2, 1, false, Sabab::sinfBand},
    {Hol::bir, Hol::bush, 3, 3, 1, false, Sabab::sinfBand},
    {Hol::bir, Hol::bush, 1, 1, 2, true, Sabab::yuq},  // the even half is free
    {Hol::bir, Hol::bush, 1, 1, 3, false, Sabab::sinfBand},
    // A half divided in two takes the other slot of another two-group lesson only.
    {Hol::ikki1, Hol::bush, 2, 2, 1, true, Sabab::yuq},
    {Hol::ikki1, Hol::bush, 2, 1, 1, false, Sabab::sinfBand},
    {Hol::ikki2, Hol::ikki2, 2, 1, 3, true, Sabab::yuq},
    {Hol::ikki2, Hol::bush, 2, 2, 3, false, Sabab::sinfBand},
    {Hol::ikki1, Hol::bush, 1, 1, 1, false, Sabab::sinfBand},
    {Hol::ikki1, Hol::bush, 3, 3, 1, false, Sabab::sinfBand},
    // A half divided in three.
    {Hol::uch2, Hol::bush, 3, 1, 1, true, Sabab::yuq},
    {Hol::uch2, Hol::bush, 3, 2, 1, false, Sabab::sinfBand},
    {Hol::uch2, Hol::bush, 2, 1, 1, false, Sabab::sinfBand},
    // A closed half refuses even when empty; closed is written before taken.
    {Hol::yopiq, Hol::bush, 1, 1, 1, false, Sabab::sinfIshVaqtiEmas},
    {Hol::yopiq, Hol::bush, 1, 1, 2, true, Sabab::yuq},
    {Hol::bush, Hol::yopiq, 2, 1, 3, false, Sabab::sinfIshVaqtiEmas},
    {Hol::yopiq, Hol::bir, 1, 1, 3, false, Sabab::sinfBand},
    // Slot and group count out of range, bad half kind: no, without a text.
    {Hol::bush, Hol::bush, 2, 3, 1, false, Sabab::yuq},
    {Hol::bush, Hol::bush, 4, 1, 1, false, Sabab::yuq},
    {Hol::bush, Hol::bush, 3, 0, 1, false, Sabab::yuq},
    {Hol::yopiq, Hol::bush, 1, 1, 0, false, Sabab::yuq},
    {Hol::yopiq, Hol::bush, 1, 1, 4, false, Sabab::yuq},
    // For one group the slot plays no part.
    {Hol::bush, Hol::bush, 1, 3, 1, true, Sabab::yuq},
};

}  // namespace

TEST(SlotChecks, ClassSlotMatrix) {
    GridMaktab s;
    const int sinf = s.sinf("5A");
    for (const SinfHoli& c : sinfJadvali) {
        s.k(sinf, 2, 3) = sinfsoattype{};
        holniYoz(s.k(sinf, 2, 3), toq, c.toqHol);
        holniYoz(s.k(sinf, 2, 3), juft, c.juftHol);
        Javob j = sinfbushmi(s, sinf, c.G, c.slot, 2, 3, c.turi);
        SCOPED_TRACE(testing::Message() << "odd " << int(c.toqHol) << " even " << int(c.juftHol) << " G " << c.G
                                        << " slot " << c.slot << " kind " << c.turi);
        EXPECT_EQ(j.ha, c.ha);
        EXPECT_EQ(j.sabab, c.sabab);
        if (c.sabab != Sabab::yuq) {
            EXPECT_EQ(j.kim, sinf);
        }
    }
}

TEST(SlotChecks, TeacherWorkingTimeBusyAndMethodicalDay) {
    struct Holat {
        int toqish, juftish, toqdars, juftdars, metod, turi;
        bool ha;
        Sabab sabab;
    };
    const Holat jadval[] = {
        {1, 1, 0, 0, 0, 1, true, Sabab::yuq},
        {1, 1, 0, 0, 0, 3, true, Sabab::yuq},
        {0, 1, 0, 0, 0, 1, false, Sabab::ustozIshVaqtiEmas},  // free but not working
        {0, 1, 0, 0, 0, 2, true, Sabab::yuq},
        {0, 1, 0, 0, 0, 3, false, Sabab::ustozIshVaqtiEmas},
        {1, 1, 0, 5, 0, 2, false, Sabab::ustozBand},
        {1, 1, 0, 5, 0, 1, true, Sabab::yuq},
        {0, 1, 5, 0, 0, 1, false, Sabab::ustozBand},           // busy is written after not working
        {1, 1, 0, 0, 1, 1, false, Sabab::ustozMetodKuni},      // the methodical day wins over working flags
        {0, 0, 5, 5, 1, 3, false, Sabab::ustozMetodKuni},      // ... and over every other reason
        {1, 1, 0, 0, 0, 7, false, Sabab::yuq},                 // bad half kind, no text
        {1, 1, 0, 0, 1, 0, false, Sabab::ustozMetodKuni},      // bad half kind: only the methodical text
    };
    GridMaktab m;
    const int tm = m.ustoz("Karimov A.");
    for (const Holat& h : jadval) {
        GridMaktab& s = m;
        const int t = tm;
        soattype& k = s.t(t, 4, 6);
        k.toqish = h.toqish; k.juftish = h.juftish; k.toqdars = h.toqdars; k.juftdars = h.juftdars;
        s.ustozbaza[t].jadval[4].uslubiykun = h.metod;
        Javob j = ustozbushmi(s, t, 4, 6, h.turi);
        SCOPED_TRACE(testing::Message() << "case " << (&h - jadval));
        EXPECT_EQ(j.ha, h.ha);
        EXPECT_EQ(j.sabab, h.sabab);
    }
    // The methodical day refuses every period of that day.
    GridMaktab s;
    int t = s.ustoz("Karimov A.");
    s.ustozbaza[t].jadval[2].uslubiykun = 1;
    for (int soat = 1; soat <= soatlar; ++soat) EXPECT_FALSE(ustozbushmi(s, t, 2, soat, 1).ha);
    EXPECT_TRUE(ustozbushmi(s, t, 3, 1, 1).ha);
}

TEST(SlotChecks, BusyRooms) {
    GridMaktab s;
    int r = s.xona("101");
    s.r(r, 1, 1).toqdars = 4;  // odd half only
    EXPECT_FALSE(xonabushmi(s, r, 1, 1, 1).ha);
    EXPECT_TRUE(xonabushmi(s, r, 1, 1, 2).ha);
    EXPECT_FALSE(xonabushmi(s, r, 1, 1, 3).ha);
    EXPECT_TRUE(xonabushmi(s, r, 1, 2, 3).ha);
    Javob j = xonabushmi(s, r, 1, 2, 5);  // bad half kind is refused with the room text
    EXPECT_FALSE(j.ha);
    EXPECT_EQ(j.sabab, Sabab::xonaBand);
    // A room number outside the table (a damaged document) is refused, never read.
    EXPECT_FALSE(xonabushmi(s, 200, 1, 1, 1).ha);
    EXPECT_FALSE(xonabushmi(s, r, 9, 1, 1).ha);
}

TEST(SlotChecks, RefusalTextsOfBothEditions) {
    struct Matn {
        Sabab sabab;
        const char* uz;
        const char* ru;
    };
    const Matn jadval[] = {
        {Sabab::xonaBand, "Biriktirilgan xona(lar) band!", "На этом уроке кабинет уже занят!"},
        {Sabab::ustozIshVaqtiEmas, "Karimov A.ning ish vaqti emas!", "Karimov A. не работает в данное время!"},
        {Sabab::ustozBand, "Karimov A. band!", "Karimov A. уже занят!"},
        {Sabab::ustozMetodKuni, "Karimov A.ning metod kuni!", "Karimov A.: методический день!"},
        {Sabab::sinfIshVaqtiEmas, "5A- sinfning ish vaqti emas!", "5A- класс не работает в данное время!"},
        {Sabab::sinfBand, "5A- sinf band!", "5A- класс уже занят!"},
        {Sabab::xonaBandToq, "Biriktirilgan xona(lar) band!", "Закреплённый кабинет(ы) занят!"},
        {Sabab::xonaBandQilingan, "Biriktirilgan xona(lar) band qilingan!", "Кабинет(ы) уже занят!"},
        {Sabab::sinfBandQilingan, "5A- sinf band qilingan!", "5A- класс уже занят!"},
        {Sabab::ustozIshVaqtiEmasVerdikt, "Karimov A.ning ish vaqti emas!", "Karimov A. не работает в данное время!"},
        {Sabab::ustozBandQilingan, "Karimov A. band qilingan!", "Karimov A. уже занят!"},
        {Sabab::ustozMetodKuniNuqta, "Karimov A.ning metod kuni.", "Karimov A.: методический день."},
        {Sabab::ustozUslubiyKuni, "Karimov A.ning uslubiy kuni.", "Karimov A.: методический день"},
        {Sabab::yuq, "", ""},
    };
    for (Edition e : {Edition::uz, Edition::ru}) {
        GridMaktab s(e);
        int c = s.sinf("5A");
        int t = s.ustoz("Karimov A.");
        ASSERT_EQ(c, 1);
        ASSERT_EQ(t, 1);
        for (const Matn& m : jadval)
            EXPECT_EQ(sababMatni(s, m.sabab, 1), e == Edition::uz ? m.uz : m.ru) << int(m.sabab);
    }
}
