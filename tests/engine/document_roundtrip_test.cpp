// Writing, reading and writing again gives the same bytes and the same school.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/samples/school_generator.h"

using namespace zenkora;
using namespace zenkora::doctest;

namespace {

// Writes s, reads it with the same edition and format, and expects no error, the same data and,
// written again, the first document's bytes; an ASSERT failing here leaves only this helper, so
// the caller goes on to its next case.
void roundTrip(const School& s, const SanaFormati& f) {
    const std::string first = jadvalMatni(s, f);
    ReadResult r = jadvalniOqish(first, s.tx().edition, f);
    ASSERT_FALSE(r.error) << r.error->message;
    ASSERT_TRUE(r.school);
    EXPECT_TRUE(r.school->sameData(s));
    EXPECT_EQ(jadvalMatni(*r.school, f), first);
}

}  // namespace

TEST(DocumentRoundTrip, RichSchoolInBothEditions) {
    for (Edition e : {Edition::uz, Edition::ru}) {
        const School s = boyMaktab(e);
        roundTrip(s, {"dd.MM.yyyy"});
        roundTrip(s, {"M/d/yy"});
        // An empty format works for both writing and reading; of the rich school's two vacancy
        // teachers the reader keeps the later one.
        ReadResult r = jadvalniOqish(jadvalMatni(s, {}), e, {});
        ASSERT_TRUE(r.school);
        EXPECT_EQ(r.school->vakantindeks, 4) << "the later of the two vacancy teachers";
        EXPECT_EQ(r.school->xonabaza[0], xonatype{}) << "a placement without a room leaves room element 0 empty";
    }
}

// Generated schools from seeds 1 and 7, plus a full-capacity one, each in one date format.
TEST(DocumentRoundTrip, GeneratedSchools) {
    roundTrip(makeMidSizeSchool(Edition::uz, 1), {"dd.MM.yyyy"});
    roundTrip(makeMidSizeSchool(Edition::ru, 7), {"yyyy-MM-dd"});
    roundTrip(makeFullCapacitySchool(Edition::uz, 1), {"dd.MM.yyyy"});
}
