// Substitutions keep naming the records they named when deletions renumber the tables,
// and every document saved along the way reads back whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "document_fixture.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/editing/lesson_deletion.h"
#include "engine/grid/drop_verdict.h"
#include "engine/grid/invariants.h"
#include "engine/grid/placement.h"
#include "engine/samples/school_generator.h"
#include "engine/school/substitution_references.h"

using namespace zenkora;
using namespace zenkora::doctest;
namespace fs = std::filesystem;

// The last record takes the deleted record's number, and the deleted one maps to 0. Removing 2 of
// 5 gives 5→2 and 2→0, while 3 and 4 keep theirs. Removing the last record maps only it to 0.
TEST(SubstitutionReferences, MovingTheLastRecordRenumbersOnlyIt) {
    EXPECT_EQ(oxirgisiniKuchirish(5, 2), (YangiRaqamlar{0, 1, 0, 3, 4, 2}));
    EXPECT_EQ(oxirgisiniKuchirish(5, 5), (YangiRaqamlar{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(oxirgisiniKuchirish(1, 1), (YangiRaqamlar{0, 0}));
}

TEST(SubstitutionReferences, EachKindRenumbersItsOwnFieldsAndNothingElse) {
    // Fields: class, old teacher, old subject, old room, new teacher, new subject, new room,
    // lesson. Record 1 and 3 are gone, record 2 is now 1; "none" (0) stays none.
    const YangiRaqamlar yangi{0, 0, 1, 0};
    // Initial record: class 3, old teacher/subject/room 3, new teacher/subject 2, new room 0,
    // lesson 3. Under yangi, 3→0 and 2→1, so each kind zeroes its 3s and turns its 2s into 1s.
    struct Case { ZamenMurojaati kind; std::array<int, 8> after; };
    const Case cases[] = {
        {ZamenMurojaati::dars, {3, 3, 3, 3, 2, 2, 0, 0}},
        {ZamenMurojaati::sinf, {0, 3, 3, 3, 2, 2, 0, 3}},
        {ZamenMurojaati::ustoz, {3, 0, 3, 3, 1, 2, 0, 3}},
        {ZamenMurojaati::fan, {3, 3, 0, 3, 2, 1, 0, 3}},
        {ZamenMurojaati::xona, {3, 3, 3, 0, 2, 2, 0, 3}},
    };
    for (const Case& c : cases) {
        School s;
        const int z = s.yangiZamen();
        s.zamenbaza[z] = zamentype{1, 2, toq, 45000, 3, 3, 3, 3, 2, 2, 0, 3, 1};
        zamenlarniQaytaRaqamlash(s, c.kind, yangi);
        const zamentype& r = s.zamenbaza[z];
        const std::array<int, 8> got{r.sinf, r.eskiustoz, r.eskifan, r.eskixona,
                                     r.yangiustoz, r.yangifan, r.yangixona, r.dars};
        EXPECT_EQ(got, c.after) << static_cast<int>(c.kind);
        // Day, date and group are not references, so no kind touches them.
        EXPECT_EQ(r.kun, 1);
        EXPECT_EQ(r.sana, 45000);
        EXPECT_EQ(r.guruh, 1);
    }
}

TEST(SubstitutionReferences, DeletedLessonLeavesTheSubstitutionWithNoLessonInADocumentThatReads) {
    School s = boyMaktab();
    ASSERT_EQ(s.zamenbaza[1].dars, 1);
    ASSERT_EQ(s.zamenbaza[2].dars, 2);
    const zamentype before = s.zamenbaza[2];
    // yuklamaniuchirish returns how many lessons it removed, here the single lesson 1.
    ASSERT_EQ(yuklamaniuchirish(s, {1}), 1);
    EXPECT_EQ(s.zamenbaza[1].dars, 0) << "the lesson is gone";
    EXPECT_EQ(s.zamenbaza[1].sinf, 1) << "the substitution keeps its class";
    EXPECT_EQ(s.zamenbaza[2].dars, 1) << "lesson 2 is lesson 1 now";
    zamentype moved = s.zamenbaza[2];
    moved.dars = before.dars;
    // Apart from the renumbered lesson, substitution 2 is unchanged field for field.
    EXPECT_EQ(moved, before);

    // The document written after the deletion must read back into a school equal under sameData.
    ReadResult r = jadvalniOqish(jadvalMatni(s), Edition::uz, {});
    ASSERT_TRUE(r.school) << r.error->message;
    EXPECT_TRUE(r.school->sameData(s));
}

namespace {

class Tasodif {
public:
    explicit Tasodif(uint32_t seed) : g_(seed) {}
    // Returns a when the range is empty (b < a). Otherwise it returns a plus the generator output
    // modulo the range width, so the fixed seed repeats the same run.
    int oraliq(int a, int b) { return b < a ? a : a + static_cast<int>(g_() % static_cast<uint32_t>(b - a + 1)); }

private:
    std::mt19937 g_;
};

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The whole file is read as raw bytes, so the comparison with jadvalMatni is byte for byte.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SubstitutionReferences, RandomEditsWithLessonDeletionsSaveDocumentsThatReadBackWhole) {
    School s = makeMidSizeSchool(Edition::uz, 11);
    ASSERT_GT(s.darssoni, 50);
    Tasodif t(7031);
    // Each lesson's identity, by its number now: what a substitution named must still be
    // what it names after every deletion.
    std::vector<int> kim(s.darssoni + 1);
    for (int L = 0; L <= s.darssoni; ++L) kim[L] = L;
    std::vector<int> kutilgan;  // per substitution: the identity it names, 0 for none
    for (int z = 1; z <= s.zamensoni; ++z) kutilgan.push_back(kim[s.zamenbaza[z].dars]);

    // When the table is full, yangiZamen returns 0 and nothing is pushed, keeping kutilgan[z - 1]
    // aligned with substitution z.
    auto zamenQush = [&] {
        const int L = t.oraliq(1, s.darssoni);
        const int z = s.yangiZamen();
        if (z == 0) return;
        const darstype& d = s.darsbaza[L];
        s.zamenbaza[z] = zamentype{static_cast<uint8_t>(t.oraliq(1, 6)), static_cast<uint8_t>(t.oraliq(1, 14)), toq,
                                   static_cast<double>(sanaRaqami(2025, 2, t.oraliq(1, 28))), d.sinf,
                                   d.guruhlar[1].ustoz, d.guruhlar[1].fan, 0, t.oraliq(1, s.ustozsoni),
                                   d.guruhlar[1].fan, 0, L, 1};
        kutilgan.push_back(kim[L]);
    };
    for (int i = 0; i < 30; ++i) zamenQush();

    std::string dir = (fs::temp_directory_path() / "zenkora-zamen-XXXXXX").string();
    // mkdtemp replaces the XXXXXX suffix in place, so the string must be writable and keep that
    // suffix.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path doc = fs::path(dir) / "maktab.kvt";
    int ochirildi = 0, saqlandi = 0;
    for (int qadam = 1; qadam <= 240; ++qadam) {
        // Values 0–4 try a placement, 5–7 delete lessons and 8–9 add a substitution.
        const int amal = t.oraliq(0, 9);
        if (amal < 5) {
            const int L = t.oraliq(1, s.darssoni);
            const darstype& d = s.darsbaza[L];
            const int kun = t.oraliq(1, ishKunlari), soat = t.oraliq(1, soatlar);
            // A type of 0 means the lesson has nothing left to place; a verdict with xaftaturi 0
            // refuses the slot.
            const int turi = joylashTuri(d.haftasoat[1] - d.quyilgan[1]);
            if (turi != 0) {
                const Verdikt v = darsniquyishmumkinmi(s, L, 1, kun, soat, 0, turi);
                if (v.xaftaturi != 0) darsniquyish(s, L, 1, kun, soat, v.xaftaturi);
            }
        } else if (amal < 8) {
            std::vector<int> uchir;
            for (int k = t.oraliq(1, 3); k > 0; --k) uchir.push_back(t.oraliq(1, s.darssoni));
            // Sorting is needed by binary_search below, and de-duplication keeps the returned
            // count equal to the distinct lessons asked for.
            std::sort(uchir.begin(), uchir.end());
            uchir.erase(std::unique(uchir.begin(), uchir.end()), uchir.end());
            ASSERT_EQ(yuklamaniuchirish(s, uchir), static_cast<int>(uchir.size()));
            // Survivors are listed in increasing old number, so the test expects deletion to keep
            // the remaining lessons in their order.
            std::vector<int> qoldi{0};
            for (int L = 1; L < static_cast<int>(kim.size()); ++L)
                if (!std::binary_search(uchir.begin(), uchir.end(), L)) qoldi.push_back(kim[L]);
            for (int L : uchir)
                for (int& k : kutilgan)
                    if (k == kim[L]) k = 0;
            kim = qoldi;
            ++ochirildi;
        } else {
            zamenQush();
        }
        for (int z = 1; z <= s.zamensoni; ++z)
            ASSERT_EQ(kim[s.zamenbaza[z].dars], kutilgan[z - 1]) << "step " << qadam << " substitution " << z;

        // Every 8th of the 240 steps saves, giving exactly 30 saves.
        if (qadam % 8 != 0) continue;
        ASSERT_FALSE(jadvalniYozish(s, doc.string(), {})) << "step " << qadam;
        ++saqlandi;
        const std::string saved = contents(doc);
        ReadResult r = jadvalFayliniOqish(doc.string(), Edition::uz, {});
        ASSERT_TRUE(r.school) << "step " << qadam << ": " << r.error->message;
        // Writing the read school again must reproduce the saved bytes exactly.
        EXPECT_EQ(jadvalMatni(*r.school), saved) << "step " << qadam;
        EXPECT_TRUE(r.school->sameData(s)) << "step " << qadam;
        const auto xatolar = invariantBuzilishlari(*r.school, 5);
        ASSERT_TRUE(xatolar.empty()) << "step " << qadam << ": " << xatolar.front();
        for (int z = 1; z <= r.school->zamensoni; ++z)
            ASSERT_EQ(kim[r.school->zamenbaza[z].dars], kutilgan[z - 1]) << "step " << qadam << " substitution " << z;
    }
    fs::remove_all(dir);
    // Roughly 30% of 240 steps delete, so more than 40 deletions is expected.
    EXPECT_GT(ochirildi, 40);
    EXPECT_EQ(saqlandi, 30);
    EXPECT_TRUE(std::count(kutilgan.begin(), kutilgan.end(), 0) > 0) << "some substitution lost its lesson";
}
