// A long random sequence of timetable edits on a generated school, with the invariant
// checker after every step. The seed is fixed, so a failing step reproduces.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/editing/erase.h"
#include "engine/editing/lesson_deletion.h"
#include "engine/editing/lock_wizard.h"
#include "engine/editing/locks.h"
#include "engine/editing/room_change.h"
#include "engine/grid/drop_verdict.h"
#include "engine/grid/invariants.h"
#include "engine/grid/placement.h"
#include "engine/samples/school_generator.h"

using namespace zenkora;

namespace {

// Wraps a seeded mt19937, so the same seed gives the same sequence of steps.
class Tasodif {
public:
    explicit Tasodif(uint32_t seed) : g_(seed) {}
    int son(int n) { return n <= 0 ? 0 : static_cast<int>(g_() % static_cast<uint32_t>(n)); }  // 0..n-1
    // Inclusive on both ends: oraliq(1, 6) is 1 + son(6), which is in 1..6. If b < a, son returns
    // 0 and the result is a.
    int oraliq(int a, int b) { return a + son(b - a + 1); }
    bool tanga() { return son(2) == 0; }

private:
    std::mt19937 g_;
};

struct Joy {
    int L = 0, g = 0, kun = 0, soat = 0;
    Xafta h = toq;
};

// A random placed slot of the school, found by probing class cells.
Joy bandJoy(const School& s, Tasodif& t) {
    // At most 200 random probes of (class, day, period, week half, group 1..3) are made; the first
    // non-zero lesson found is returned.
    for (int urinish = 0; urinish < 200; ++urinish) {
        const int c = t.oraliq(1, s.sinfsoni);
        const int kun = t.oraliq(1, ishKunlari), soat = t.oraliq(1, soatlar);
        const Xafta h = t.tanga() ? toq : juft;
        const sinfsoattype& k = s.sinfbaza[c].jadval[kun][soat];
        const int g = t.oraliq(1, 3);
        if (k.dars(h)[g] != 0) return {k.dars(h)[g], g, kun, soat, h};
    }
    // When nothing is found, an all-zero Joy is returned, and the step's operation receives it as
    // it is.
    return {};
}

// What a user drag does: ask the verdict over a random cell and drop when it accepts.
bool quy(School& s, Tasodif& t) {
    const int L = t.oraliq(1, s.darssoni);
    const darstype& d = s.darsbaza[L];
    if (d.guruhsoni < 1) return false;
    // A lesson whose groups run together (birvaqtda 1), or one with a single group, is always
    // handled through group 1.
    const int g = (d.birvaqtda == 1 || d.guruhsoni == 1) ? 1 : t.oraliq(1, d.guruhsoni);
    // The kind is derived from the half-hours still unplaced; a kind of 0 skips the step.
    const int turi = joylashTuri(d.haftasoat[g] - d.quyilgan[g]);
    if (turi == 0) return false;
    const int kun = t.oraliq(1, ishKunlari), soat = t.oraliq(1, soatlar), y = t.oraliq(0, 30);
    const Verdikt v = darsniquyishmumkinmi(s, L, g, kun, soat, y, turi);
    // What gets placed is the verdict's xaftaturi, not turi, and a value of 0 is a refusal.
    if (v.xaftaturi == 0) return false;
    return darsniquyish(s, L, g, kun, soat, v.xaftaturi).quyildi;
}

std::string tasodifiyNom(const School& s, Tasodif& t, UstaDoirasi d) {
    switch (d) {
        case UstaDoirasi::sinflar: return s.sinfbaza[t.oraliq(1, s.sinfsoni)].nomi;
        case UstaDoirasi::ustozlar: return s.ustozbaza[t.oraliq(1, s.ustozsoni)].familiya;
        case UstaDoirasi::xonalar: return s.xonabaza[t.oraliq(1, s.xonasoni)].nomi;
        case UstaDoirasi::fanlar: return s.fanbaza[t.oraliq(1, s.fansoni)].nomi;
        default: return {};
    }
}

}  // namespace

TEST(GridRandom, ThousandsOfEditsKeepTheGridsConsistent) {
    School s = makeMidSizeSchool(Edition::uz, 7);
    ASSERT_GT(s.darssoni, 0);
    ASSERT_TRUE(invariantBuzilishlari(s).empty());
    Tasodif t(20240611);
    int quyildi = 0, uchirildi = 0, xonasi = 0, ochirildi = 0;
    for (int qadam = 1; qadam <= 3000; ++qadam) {
        // amal lies in 0..99 and picks the operation by band: 40 placements, 15 erasures, 12
        // darsniQulflash calls, 10 qulfsizniUchirish calls, 12 room changes, 3 load deletions, 2
        // class or teacher locks, 2 clears and 4 wizard runs.
        const int amal = t.son(100);
        if (amal < 40) {
            quyildi += quy(s, t);
        } else if (amal < 55) {
            const Joy j = bandJoy(s, t);
            uchirildi += darsniuchirish(s, j.L, j.g, j.kun, j.soat);
        } else if (amal < 67) {
            const Joy j = bandJoy(s, t);
            // The last argument is true two times in three.
            darsniQulflash(s, j.L, j.g, j.kun, j.soat, j.h, t.son(3) != 0);
        } else if (amal < 77) {
            const Joy j = bandJoy(s, t);
            uchirildi += qulfsizniUchirish(s, j.L, j.g, j.kun, j.soat, j.h);
        } else if (amal < 89) {
            const Joy j = bandJoy(s, t);
            // One room change in eight asks for "-" instead of a room name.
            const std::string nom = t.son(8) == 0 ? "-" : s.xonabaza[t.oraliq(1, s.xonasoni)].nomi;
            xonasi += xonaniAlmashtirish(s, j.L, j.g, j.kun, j.soat, t.oraliq(1, 3), nom).rad == XonaRad::yuq;
        } else if (amal < 92) {
            ochirildi += yuklamaniuchirish(s, {t.oraliq(1, s.darssoni)});
        } else if (amal < 94) {
            (t.tanga() ? sinfniQulflash(s, t.oraliq(1, s.sinfsoni), t.tanga())
                       : ustozniQulflash(s, t.oraliq(1, s.ustozsoni), t.tanga()));
        } else if (amal < 96) {
            (t.tanga() ? sinfniTozalash(s, t.oraliq(1, s.sinfsoni)) : ustozniTozalash(s, t.oraliq(1, s.ustozsoni)));
        } else {
            UstaTanlovi tanlov;
            // son(6) draws 0..5; any value that tasodifiyNom does not handle reaches its default
            // branch and gives empty names.
            tanlov.doira = static_cast<UstaDoirasi>(t.son(6));
            tanlov.nomlar = {tasodifiyNom(s, t, tanlov.doira), tasodifiyNom(s, t, tanlov.doira)};
            tanlov.kunlari[t.oraliq(1, ishKunlari)] = true;
            ustaniBajarish(s, static_cast<UstaRejimi>(t.son(3)), tanlov);
        }
        const auto xatolar = invariantBuzilishlari(s, 5);
        // front() is read only when the assertion fails, so the list is non-empty at that point,
        // and with the fixed seed the reported step and amal replay the failure.
        ASSERT_TRUE(xatolar.empty()) << "step " << qadam << " operation " << amal << ": " << xatolar.front();
    }
    // The sequence really exercised the operations, not only refusals.
    EXPECT_GT(quyildi, 150);
    // This counts both erasure kinds, darsniuchirish and qulfsizniUchirish.
    EXPECT_GT(uchirildi, 150);
    EXPECT_GT(xonasi, 50);
    EXPECT_GT(ochirildi, 8);
}
