#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/grid/invariants.h"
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
