// Damaged and foreign documents are refused with the line where they go wrong, and
// nothing of them reaches the caller.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "document_fixture.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/grid/invariants.h"

using namespace zenkora;
using namespace zenkora::doctest;

namespace {

// The kichikMaktab document's lines, split once and kept. Callers copy them with auto before
// changing a line.
const std::vector<std::string>& kichikQatorlar() {
    static const std::vector<std::string> lines = qatorlar(jadvalMatni(kichikMaktab(), {}));
    return lines;
}

// Reads a document in the uz edition with default options.
ReadResult oqiBilan(const std::string& doc) { return jadvalniOqish(doc, Edition::uz, {}); }

// Requires a refusal with no school and the error at `line`. The message must be built from the
// qatordaXato template with the line number and the reason. `what` names the case in failures.
void refusedAt(const std::string& doc, int line, const std::string& reason, const std::string& what) {
    ReadResult r = jadvalniOqish(doc, Edition::uz, {});
    ASSERT_TRUE(r.error) << what;
    EXPECT_FALSE(r.school) << what;
    EXPECT_EQ(r.error->line, line) << what << ": " << r.error->message;
    EXPECT_EQ(r.error->message, xabarTuzish(texts(Edition::uz).document.qatordaXato, std::to_string(line), reason))
        << what;
}

}  // namespace

TEST(DocumentDamage, EachBadLineIsNamed) {
    const DocumentTexts& tx = texts(Edition::uz).document;
    // A number out of range is refused naming the range its field or table allows.
    auto oraliq = [&tx](int min, int max) {
        return xabarTuzish(tx.chegaradanTashqari, std::to_string(min), std::to_string(max));
    };
    // Line numbers are those of tests/fixtures/kichik.kvt.
    struct Case { const char* what; int line; const char* text; std::string reason; };
    // Ranges follow the document's own counts. With one class, one subject and one teacher, a
    // reference to them allows only 1, or 0 to 1 where 0 is allowed. A number beyond any integer
    // type, or 256 for a byte-sized field, is refused by range rather than wrapped.
    const Case cases[] = {
        {"136 classes", 26, "136", oraliq(0, 135)},
        {"a count too large for any number", 26, "99999999999999999999999", oraliq(0, 135)},
        {"56 pupils", 32, "56", oraliq(0, 55)},
        {"working days beyond a byte", 6, "256", oraliq(1, 6)},
        {"no working days", 6, "0", oraliq(1, 6)},
        {"7 working days", 6, "7", oraliq(1, 6)},
        {"200 working days", 6, "200", oraliq(1, 6)},
        {"no shift", 7, "0", oraliq(1, 3)},
        {"9 shifts", 7, "9", oraliq(1, 3)},
        {"first shift from period 11", 8, "11", oraliq(1, 10)},
        {"second shift from period 2", 9, "2", oraliq(3, 14)},
        {"third shift from period 15", 10, "15", oraliq(6, 14)},
        {"one lesson per shift", 11, "1", oraliq(2, 10)},
        {"11 lessons per shift", 11, "11", oraliq(2, 10)},
        {"101 planned pupils", 29, "101", oraliq(0, 100)},
        {"at least 15 lessons a day", 30, "15", oraliq(0, 14)},
        {"at most 15 lessons a day", 31, "15", oraliq(0, 14)},
        {"61 subjects", 39, "61", oraliq(0, 60)},
        {"151 rooms", 46, "151", oraliq(0, 150)},
        {"256 teachers", 50, "256", oraliq(0, 255)},
        {"main subject beyond the subjects", 53, "2", oraliq(0, 1)},
        {"3751 lessons", 72, "3751", oraliq(0, 3750)},
        {"lesson of class 0", 73, "0", oraliq(1, 1)},
        {"lesson of a class beyond the count", 73, "2", oraliq(1, 1)},
        {"four groups", 77, "4", oraliq(1, 3)},
        {"no group", 77, "0", oraliq(1, 3)},
        {"teacher beyond the count", 78, "2", oraliq(1, 1)},
        {"teacher 0", 78, "0", oraliq(1, 1)},
        {"subject beyond the count", 79, "2", oraliq(1, 1)},
        {"forbidden subject beyond the count", 80, "5", oraliq(0, 1)},
        {"6 attached rooms", 83, "6", oraliq(0, 5)},
        {"attached room beyond the count", 84, "2", oraliq(0, 1)},
        {"day 9", 86, "9", oraliq(1, 6)},
        {"day 0", 86, "0", oraliq(1, 6)},
        {"period 15", 87, "15", oraliq(1, 14)},
        {"placement room beyond the count", 90, "2", oraliq(0, 1)},
        {"256 substitutions", 91, "256", oraliq(0, 255)},
        {"substitution on day 7", 92, "7", oraliq(1, 6)},
        {"substitution in week half 3", 94, "3", oraliq(1, 2)},
        {"substitution of a class beyond the count", 96, "2", oraliq(0, 1)},
        {"substitute teacher beyond the count", 100, "2", oraliq(0, 1)},
        {"substitution of a lesson beyond the count", 103, "2", oraliq(0, 1)},
        {"substitution of group 4", 104, "4", oraliq(1, 3)},
        {"letters for a number", 26, "1O", tx.butunSonEmas},
        {"a sign", 32, "-1", tx.butunSonEmas},
        {"a plus sign", 32, "+1", tx.butunSonEmas},
        {"a space", 28, " 1", tx.butunSonEmas},
        {"an empty number", 43, "", tx.butunSonEmas},
        {"a fraction", 67, "1.5", tx.butunSonEmas},
        {"a date that does not exist", 37, "31.02.2012", tx.sanaEmas},
        {"a date in words", 62, "17 May 1980", tx.sanaEmas},
        {"an empty date", 95, "", tx.sanaEmas},
    };
    // Each case damages a fresh copy of the lines, so exactly one line is wrong.
    for (const Case& c : cases) {
        auto lines = kichikQatorlar();
        lines.at(c.line - 1) = c.text;
        refusedAt(birlashtir(lines), c.line, c.reason, c.what);
    }
}

// The ends of the ranges are read, and written back as they were read. Line numbers are
// those of tests/fixtures/kichik.kvt.
TEST(DocumentDamage, NumbersAtTheEndsOfTheirRangesAreKept) {
    struct Case { const char* what; int line; const char* text; };
    // Each value read must come back byte for byte when written. A daily minimum above the maximum
    // is still accepted.
    const Case cases[] = {
        {"no shift", 28, "0"},
        {"shift 255", 28, "255"},
        {"no planned pupils", 29, "0"},
        {"100 planned pupils", 29, "100"},
        {"no lessons a day", 30, "0"},
        {"at least 14 lessons a day, more than at most", 30, "14"},
        {"at most 14 lessons a day", 31, "14"},
        {"no difficulty", 43, "0"},
        {"difficulty 255", 43, "255"},
        {"no seats", 48, "0"},
        {"255 seats", 48, "255"},
        {"building 255", 49, "255"},
        {"255 years of service", 67, "255"},
        {"born in year 1", 62, "01.01.0001"},
        {"born in year 9999", 62, "31.12.9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = kichikQatorlar();
        lines.at(c.line - 1) = c.text;
        const std::string doc = birlashtir(lines);
        ReadResult r = oqiBilan(doc);
        ASSERT_FALSE(r.error) << r.error->message;
        // Writing the school read must reproduce the document with its changed line.
        EXPECT_EQ(jadvalMatni(*r.school, {}), doc);
    }
}

TEST(DocumentDamage, TruncatedDocumentNamesTheMissingLine) {
    const DocumentTexts& tx = texts(Edition::uz).document;
    const auto lines = kichikQatorlar();
    for (int kept : {0, 1, 25, 60, 90, 103}) {
        std::vector<std::string> part(lines.begin(), lines.begin() + kept);
        refusedAt(birlashtir(part), kept + 1, tx.faylTugadi, "kept " + std::to_string(kept));
    }
    std::string doc = birlashtir(lines);
    // Drops the final CR LF, leaving the last line unterminated.
    doc.resize(doc.size() - 2);
    EXPECT_FALSE(jadvalniOqish(doc, Edition::uz, {}).error) << "a last line without CR LF is still a line";
}

// Line numbers are those of tests/fixtures/kichik.kvt: 104 lines, its one substitution
// on lines 92 to 104 after the count on line 91.
TEST(DocumentDamage, LinesAfterTheLastRecordAreRefusedUnlessBlank) {
    const std::string& reason = texts(Edition::uz).document.ortiqchaQator;
    const auto lines = kichikQatorlar();
    struct Case { const char* what; int countTo; std::vector<std::string> tail; int refusedLine; };
    const Case cases[] = {
        {"the substitution count damaged down to 0", 0, {}, 92},
        {"a stray line", 1, {"x"}, 105},
        {"a stray line after blank ones", 1, {"", "   ", "\t", "0"}, 108},
        {"a number after the end", 1, {"1"}, 105},
        {"blank lines", 1, {"", ""}, 0},
        {"spaces, tabs and a lone CR", 1, {" \t ", "\r"}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> doc = lines;
        doc.at(90) = std::to_string(c.countTo);
        doc.insert(doc.end(), c.tail.begin(), c.tail.end());
        if (c.refusedLine) {
            refusedAt(birlashtir(doc), c.refusedLine, reason, c.what);
        } else {
            // Blank lines, including ones of spaces, tabs or a lone CR, are accepted after the
            // last record.
            ReadResult r = oqiBilan(birlashtir(doc));
            EXPECT_FALSE(r.error) << c.what << ": " << r.error->message;
        }
    }
    // Ended by bare LFs, or by nothing at all after the last line, the document is whole.
    std::string lf;
    for (const std::string& l : lines) lf += l + "\n";
    // Lines ended by LF alone also read. Two further LFs are blank lines, while "x" after one is
    // refused.
    EXPECT_FALSE(oqiBilan(lf + "\n\n").error);
    EXPECT_TRUE(oqiBilan(lf + "\nx").error);
    // The Russian edition names the line in its own words.
    std::vector<std::string> doc = lines;
    doc.push_back("x");
    // The same damage read in the ru edition must give the message built from that edition's
    // texts.
    ReadResult ru = jadvalniOqish(birlashtir(doc), Edition::ru, {});
    ASSERT_TRUE(ru.error);
    EXPECT_EQ(ru.error->message,
              xabarTuzish(texts(Edition::ru).document.qatordaXato, "105", texts(Edition::ru).document.ortiqchaQator));
}

TEST(DocumentDamage, FullLessonListRefusesTheLessonThatOverflowsIt) {
    School s = kichikMaktab();
    // Adds lessons 2 to maxSinfDarslari + 1, all of class 1, so the class holds one lesson more
    // than its list allows.
    for (int k = 2; k <= maxSinfDarslari + 1; ++k) darsQush(s, 1, 2, {{1, 1, {}}});
    // Each added lesson has 12 lines; lesson 2 starts on line 91.
    const int line = 91 + (maxSinfDarslari + 1 - 2) * 12;
    refusedAt(jadvalMatni(s, {}), line, texts(Edition::uz).document.ruyxatTuldi, "76 lessons of one class");
    // Lowering darssoni drops the last lesson from the written document, leaving maxSinfDarslari
    // lessons of the class.
    s.darssoni = maxSinfDarslari;
    EXPECT_FALSE(jadvalniOqish(jadvalMatni(s, {}), Edition::uz, {}).error) << "75 fit";
}

TEST(DocumentDamage, RandomBytesAreRefusedWithoutHarm) {
    // A fixed seed repeats the same rounds on every run. Each document is up to 3999 bytes, about
    // a quarter of them LF, so it has many lines.
    std::mt19937 rng(2024);
    for (int round = 0; round < 20; ++round) {
        std::string doc(static_cast<std::size_t>(rng() % 4000), '\0');
        for (char& c : doc) c = static_cast<char>(rng() % 4 == 0 ? '\n' : rng() % 256);
        ReadResult r = jadvalniOqish(doc, Edition::uz, {});
        // Every round must be refused at a line of at least 1, with no school.
        ASSERT_TRUE(r.error);
        EXPECT_GE(r.error->line, 1);
        EXPECT_FALSE(r.school);
    }
}

namespace {

// Two lessons, the second placed at day 4 period 5 odd; `sinf`, `ustoz` and `xona` choose
// whether it shares the first one's class, teacher or room (1) or has its own (2).
// Returns the document and the line where the second lesson's placement record starts.
std::pair<std::string, int> ikkiDars(int sinf, int ustoz, int xona) {
    School s = kichikMaktab();
    sinfQush(s, "6-B");
    ustozQush(s, "Olimov B.");
    xonaQush(s, "102");
    // Subject 1, with xona used both as the lesson's attached room and as its placement's room.
    const int d = darsQush(s, sinf, 2, {{ustoz, 1, {static_cast<uint8_t>(xona)}}});
    joylash(s, d, 1, 4, 5, toq, static_cast<uint8_t>(xona), 0);
    rebuildLessonLists(s);
    const std::string doc = jadvalMatni(s);
    // The substitutions (a count and one record of 13 lines) follow the last placement.
    return {doc, static_cast<int>(qatorlar(doc).size()) - 14 - 5 + 1};
}

}  // namespace

TEST(DocumentDamage, PlacementsThatMeetInOneHalfAreRefusedAtTheLaterOne) {
    const DocumentTexts& tx = texts(Edition::uz).document;
    struct Case { const char* what; int sinf, ustoz, xona; bool refused; };
    const Case cases[] = {
        {"same class", 1, 2, 2, true},
        {"same teacher", 2, 1, 2, true},
        {"same room", 2, 2, 1, true},
        {"nothing shared", 2, 2, 2, false},
    };
    for (const Case& c : cases) {
        auto [doc, line] = ikkiDars(c.sinf, c.ustoz, c.xona);
        // Each variant, as written by the program, first reads without error.
        ASSERT_TRUE(oqiBilan(doc).school) << c.what << ": the document as written reads";
        auto lines = qatorlar(doc);
        // Moved onto the first lesson's half: day 2, period 3, even.
        lines.at(line - 1) = "2";
        lines.at(line) = "3";
        lines.at(line + 1) = "2";
        const std::string moved = birlashtir(lines);
        // A shared class, teacher or room is refused at the second record with ustmaUst. With
        // nothing shared, the moved document reads and writes back unchanged.
        if (c.refused) {
            refusedAt(moved, line, tx.ustmaUst, c.what);
        } else {
            ReadResult r = jadvalniOqish(moved, Edition::uz, {});
            ASSERT_TRUE(r.school) << c.what << ": " << r.error->message;
            EXPECT_EQ(jadvalMatni(*r.school), moved) << c.what << ": nothing dropped";
        }
    }
}

TEST(DocumentDamage, SamePlacementTwiceIsRefused) {
    auto lines = kichikQatorlar();
    // Lesson 1's one record (lines 86-90) twice, its count raised to 2.
    lines.at(84) = "2";
    const std::vector<std::string> record(lines.begin() + 85, lines.begin() + 90);
    lines.insert(lines.begin() + 90, record.begin(), record.end());
    refusedAt(birlashtir(lines), 91, texts(Edition::uz).document.ustmaUst, "duplicate record");
}

TEST(DocumentDamage, GroupsThatGoTogetherPlacedApartAreRefused) {
    School s = kichikMaktab();
    const int t2 = ustozQush(s, "Olimov B.");
    // Two groups, of teachers 1 and t2, marked to be taught together and both placed at day 4,
    // period 5, toq.
    const int d = darsQush(s, 1, 2, {{1, 1, {}}, {t2, 1, {}}}, true);
    for (int g = 1; g <= 2; ++g) joylash(s, d, g, 4, 5, toq, 0, 0);
    rebuildLessonLists(s);
    const std::string doc = jadvalMatni(s);
    ASSERT_TRUE(oqiBilan(doc).school);
    auto lines = qatorlar(doc);
    // Group 2's record is the last before the substitutions; group 1's is 5 lines and the
    // group 2 fields (7 lines) before it.
    const int group2 = static_cast<int>(lines.size()) - 14 - 5 + 1;
    const int group1 = group2 - 7 - 5;
    // Line group1 holds group 1's day, 4, which confirms the arithmetic.
    ASSERT_EQ(lines.at(group1 - 1), "4");
    lines.at(group2) = "6";  // group 2 one period later
    // The refusal names group 1's record, not the line that was changed.
    refusedAt(birlashtir(lines), group1, texts(Edition::uz).document.birgaEmas, "groups apart");
}

TEST(DocumentDamage, OneTeacherOfTwoGroupsTaughtTogetherIsNoConflict) {
    // The program places such a lesson: the teacher's one cell holds one of the groups, the
    // class grid both, and the document keeps both.
    School s = kichikMaktab();
    // Both groups of the together lesson have teacher 1 and subject 1 and share day 4, period 5,
    // toq.
    const int d = darsQush(s, 1, 2, {{1, 1, {}}, {1, 1, {}}}, true);
    for (int g = 1; g <= 2; ++g) joylash(s, d, g, 4, 5, toq, 0, 0);
    rebuildLessonLists(s);
    const std::string doc = jadvalMatni(s);
    ReadResult r = oqiBilan(doc);
    ASSERT_TRUE(r.school) << r.error->message;
    EXPECT_EQ(jadvalMatni(*r.school), doc);
    // Group 2's placement is counted after reading, and invariantBuzilishlari finds nothing.
    EXPECT_EQ(r.school->darsbaza[d].quyilgan[2], 1);
    EXPECT_TRUE(invariantBuzilishlari(*r.school, 5, true).empty());
}

TEST(DocumentDamage, AFileReadIntoAKeptSchoolIsReadWholeOrLeavesItEmpty) {
    // A directory per process id, so runs at the same time do not share files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zenkora-kept-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Writes the document in binary mode and returns the file's path.
    auto write = [&](const std::string& name, const std::string& doc) {
        std::ofstream(dir / name, std::ios::binary) << doc;
        return (dir / name).string();
    };
    auto lines = kichikQatorlar();
    lines.at(lines.size() - 13) = "x";  // the substitution's day: the last record, read after everything else
    const std::string whole = write("butun.kvt", jadvalMatni(boyMaktab(), {}));
    const std::string damaged = write("buzuq.kvt", birlashtir(lines));

    // A school with data of its own and uzgardi set, to see that a refused read leaves all of it.
    School s;
    s.sozlamalar.muassasanomi = "Eski maktab";
    s.darsvaqtlari[1] = "8:00";
    s.uzgardi = 1;
    const School before = s;
    const auto error = jadvalFayliniOqish(damaged, s, {});
    ASSERT_TRUE(error);
    // The file read refuses with the same message as reading the same text in memory.
    EXPECT_EQ(error->message, jadvalniOqish(birlashtir(lines), Edition::uz, {}).error->message);
    EXPECT_TRUE(s.sameData(before)) << "no record of the refused document stays";
    EXPECT_EQ(s.sinfbaza[1], sinftype{});
    EXPECT_EQ(s.darsbaza[1], darstype{});
    EXPECT_EQ(s.rejauzgardi, before.rejauzgardi);
    EXPECT_EQ(s.uzgardi, 1);

    // A whole file replaces the school's content with what the file holds.
    ASSERT_FALSE(jadvalFayliniOqish(whole, s, {}));
    EXPECT_TRUE(s.sameData(boyMaktab()));
    EXPECT_TRUE(s.sameData(*jadvalFayliniOqish(whole, Edition::uz, {}).school));
    // A path with no file gives an error.
    EXPECT_TRUE(jadvalFayliniOqish((dir / "yuq.kvt").string(), s, {}));
    EXPECT_TRUE(s.sameData(boyMaktab())) << "a file that cannot be read leaves the school as it was";
    // Removes the files so the next run starts empty.
    std::filesystem::remove_all(dir);
}
