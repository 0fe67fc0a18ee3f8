#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/grid/invariants.h"
#include "engine/lists/classes.h"
#include "engine/lists/rooms.h"
#include "engine/lists/teachers.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/samples/school_generator.h"

using namespace zenkora;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::string examplePath = std::string(ZENKORA_FIXTURES) + "/../../examples/maktab.kvt";

School sample() {
    const ReadResult read = jadvalniOqish(readFile(examplePath), Edition::uz, SanaFormati{"dd.MM.yyyy"});
    if (read.error || !read.school) ADD_FAILURE() << "examples/maktab.kvt does not read";
    return read.school ? *read.school : School();
}

}  // namespace

// The committed sample is what the generator and the writer make today; when either
// changes on purpose, rebuild it with tools/make_example and commit it.
TEST(ExampleDocument, CommittedSampleMatchesGeneratorAndWriter) {
    const std::string committed = readFile(examplePath);
    ASSERT_FALSE(committed.empty()) << examplePath;
    const School school = makeMidSizeSchool(Edition::uz, 1);
    EXPECT_TRUE(committed == jadvalMatni(school, SanaFormati{"dd.MM.yyyy"}))
        << "examples/maktab.kvt is out of date: run tools/make_example";
}

TEST(ExampleDocument, SampleReadsBackIntoTheGeneratedSchool) {
    const ReadResult read = jadvalniOqish(readFile(examplePath), Edition::uz, SanaFormati{"dd.MM.yyyy"});
    ASSERT_FALSE(read.error.has_value()) << read.error->line << ": " << read.error->message;
    ASSERT_TRUE(read.school);
    const School expected = makeMidSizeSchool(Edition::uz, 1);
    EXPECT_TRUE(read.school->sameData(expected));
    EXPECT_EQ(read.school->vakantindeks, expected.vakantindeks);
    EXPECT_EQ(invariantBuzilishlari(*read.school), std::vector<std::string>{});
}

// Every generated school survives the document in both editions, so the generator
// makes only what the document can hold.
TEST(ExampleDocument, GeneratedSchoolsSurviveTheDocument) {
    for (Edition ed : {Edition::uz, Edition::ru}) {
        for (const School& s : {makeMidSizeSchool(ed, 5), makeSmallSchoolWithTimetable(ed, 5), makeFullCapacitySchool(ed, 5)}) {
            const SanaFormati format{"dd.MM.yyyy"};
            const ReadResult read = jadvalniOqish(jadvalMatni(s, format), ed, format);
            ASSERT_FALSE(read.error.has_value()) << read.error->line << ": " << read.error->message;
            EXPECT_TRUE(read.school->sameData(s)) << s.sinfsoni << " classes";
        }
    }
}

// The first edit a user makes to the sample must take nothing away unasked: an unchanged
// class, teacher or room passes every check those editors run. The sample is also mostly
// placed and uses the fields of education the subject editor offers.
TEST(ExampleDocument, SamplePassesEveryCheckAnEditRuns) {
    const School s = sample();
    ASSERT_GT(s.sinfsoni, 0);
    for (int c = 1; c <= s.sinfsoni; ++c) {
        // Measured from a class of one pupil working every period, the check weighs every
        // room against the stored pupils and every placement against the stored time.
        SinfMalumot birUquvchi;
        birUquvchi.uquvchisoni = 1;
        for (auto* hafta : {&birUquvchi.ish.toq, &birUquvchi.ish.juft})
            for (auto& kun : *hafta) kun.fill(true);
        const OzgarishRuyxati r = sinfTasiri(s, c, birUquvchi, sinfSozlamalari(s, c));
        EXPECT_TRUE(r.bush()) << s.sinfbaza[c].nomi << ": " << (r.qatorlar.size() > 2 ? r.qatorlar[2] : "");
    }
    // Measured from a teacher working every period with no methodical day, the check weighs
    // every placement against the stored time and methodical days.
    UstozMalumot doimIshlaydi;
    doimIshlaydi.ish = tuliqIshVaqti(ishKunlari);
    for (int t = 1; t <= s.ustozsoni; ++t)
        EXPECT_TRUE(ustozTasiri(s, t, doimIshlaydi, ustozSozlamalari(s, t)).bush()) << s.ustozbaza[t].familiya;
    for (int x = 1; x <= s.xonasoni; ++x) {
        School tekshirilgan = s;
        xonaUrinlariniTekshirish(tekshirilgan, x, s.xonabaza[x].joysoni);
        EXPECT_TRUE(tekshirilgan.sameData(s)) << s.xonabaza[x].nomi;
    }

    int yarimlar = 0, quyilgan = 0;
    for (int L = 1; L <= s.darssoni; ++L)
        for (int g = 1; g <= s.darsbaza[L].guruhsoni; ++g) {
            yarimlar += s.darsbaza[L].haftasoat[g];
            quyilgan += s.darsbaza[L].quyilgan[g];
        }
    EXPECT_GT(quyilgan * 2, yarimlar) << quyilgan << " of " << yarimlar << " half-hours placed";

    const std::vector<std::string>& soxalar = s.tx().lists.taLimSoxalari;
    for (int f = 1; f <= s.fansoni; ++f)
        EXPECT_NE(std::find(soxalar.begin(), soxalar.end(), s.fanbaza[f].soxasi), soxalar.end())
            << s.fanbaza[f].nomi << ": " << s.fanbaza[f].soxasi;
}
