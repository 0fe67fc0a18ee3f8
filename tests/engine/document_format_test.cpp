// The document's lines as the writer lays them out and as the reader takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "document_fixture.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"

using namespace zenkora;
using namespace zenkora::doctest;

namespace {

// The day.month.year format most tests write and read with; oqi takes it as its default.
const SanaFormati nuqtali{"dd.MM.yyyy"};

// Returns the fixture's bytes unchanged, CR LF pairs included, so tests can compare whole
// documents; a file that cannot be opened yields an empty string, not an error.
std::string faylMatni(const std::string& name) {
    std::ifstream in(std::string(ZENKORA_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Line n (1-based) of the small school's document replaced by `text`.
std::string kichikBilan(int n, const std::string& text) {
    // Writes the small school under nuqtali, swaps one line and joins the lines again; `at` throws
    // for an n past the document's end, so a wrong line number stops the test instead of passing
    // unnoticed.
    auto lines = qatorlar(jadvalMatni(kichikMaktab(), nuqtali));
    lines.at(n - 1) = text;
    return birlashtir(lines);
}

// Reads a document, records a test failure when the reader reports an error, and hands back
// whatever school the reader built, which may be null.
std::unique_ptr<School> oqi(const std::string& doc, const SanaFormati& f = nuqtali, Edition e = Edition::uz) {
    ReadResult r = jadvalniOqish(doc, e, f);
    // The text after << is built only when the expectation fails, that is only when error holds a
    // value, so the dereference never meets an empty optional.
    EXPECT_FALSE(r.error.has_value()) << r.error->message;
    return std::move(r.school);
}

}  // namespace

TEST(DocumentFormat, EmptyDatabaseIsThirtyOneLines) {
    School s;
    std::string want;
    // The empty school's lines: five empty texts, six fixed numbers, 14 empty lines, then six zero
    // counts, each ended by CR LF; 5 + 6 + 14 + 6 = 31.
    for (int i = 0; i < 5; ++i) want += "\r\n";
    want += "6\r\n1\r\n1\r\n5\r\n9\r\n6\r\n";
    for (int i = 0; i < 14; ++i) want += "\r\n";
    for (int i = 0; i < 6; ++i) want += "0\r\n";
    EXPECT_EQ(jadvalMatni(s, nuqtali), want);
    auto back = oqi(want);
    ASSERT_TRUE(back);
    // Reading it back gives the same data, and with no teacher at all the vacancy index stays 0.
    EXPECT_TRUE(back->sameData(s));
    EXPECT_EQ(back->vakantindeks, 0);
}

TEST(DocumentFormat, SmallSchoolIsWrittenByteForByte) {
    // kichik.kvt was checked line by line against the layout; it pins every line's place.
    EXPECT_EQ(jadvalMatni(kichikMaktab(), nuqtali), faylMatni("kichik.kvt"));
}

// Three classes, one subject and one teacher, chosen so each coded line checked below can be
// worked out by hand.
TEST(DocumentFormat, HoursAndWorkingTimeLines) {
    School s;
    for (const char* nomi : {"5-A", "5-B", "5-V"}) sinfQush(s, nomi);
    const int f = fanQush(s, "Fizika");
    // uquvreja holds half-hours per class: 2, 9 and 12 stand for 1, 4.5 and 6 hours and are
    // written as the codes 2, 9 and b.
    s.fanbaza[f].uquvreja[1] = 2;   // 1 hour
    s.fanbaza[f].uquvreja[2] = 9;   // 4.5 hours
    s.fanbaza[f].uquvreja[3] = 12;  // 6 hours
    // Grades 1 to 8 get 12, 14, ..., 26 and grade 9 gets 30, which soatKodi writes as b v g d e j
    // k l and n.
    for (int g = 1; g <= 9; ++g) s.fanbaza[f].dts[g] = static_cast<uint8_t>(g == 9 ? 30 : 10 + 2 * g);
    // Class 1 has both halves of day 1, periods 1 to 3 closed; class 2 only the even half of day
    // 6, period 14.
    for (int p = 1; p <= 3; ++p) s.sinfbaza[1].jadval[1][p].toqyopiq = s.sinfbaza[1].jadval[1][p].juftyopiq = 1;
    s.sinfbaza[2].jadval[6][14].juftyopiq = 1;
    ustozQush(s, "Saidova M.");
    const auto lines = qatorlar(jadvalMatni(s, nuqtali));
    // 25 lines of settings and times, the count, 7 lines per class, the subject count.
    EXPECT_EQ(lines[32], "333" + std::string(81, '0'));
    EXPECT_EQ(lines[39], std::string(83, '0') + "2");
    EXPECT_EQ(lines[52], "bvgdejkln");
    EXPECT_EQ(lines[53], "29b");
    // The teacher added by ustozQush is expected with the same 14 codes on each of the six days.
    std::string week;
    for (int d = 0; d < 6; ++d) week += "33333311111111";
    EXPECT_EQ(lines[61], week);
    auto back = oqi(birlashtir(lines));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->sameData(s));
}

// Values 0 to 9 are written as their digits and even values 10 to 30 as the letters of `even`, the
// k-th letter for 10 + 2k: 16 has k = 3 and gives g. Odd 11 is written a, the code of 10, and 200
// is written n, the code of 30; soatQiymati rejects any letter outside the set, uppercase
// included.
TEST(DocumentFormat, HoursCode) {
    const std::string codes = "0123456789";
    for (int v = 0; v <= 9; ++v) EXPECT_EQ(soatKodi(static_cast<uint8_t>(v)), codes[v]);
    const std::string even = "abvgdejklmn";
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(soatKodi(static_cast<uint8_t>(10 + 2 * k)), even[k]);
        EXPECT_EQ(soatQiymati(even[k]), 10 + 2 * k);
    }
    EXPECT_EQ(soatKodi(11), 'a');
    EXPECT_EQ(soatKodi(200), 'n');
    EXPECT_FALSE(soatQiymati('c').has_value());
    EXPECT_FALSE(soatQiymati('A').has_value());
}

// Only the exact text 1 sets the gaps flag, so a trailing space or the word true reads as 0; only
// a lowercase e reads as Erkak, and E or an empty line both read as Ayol.
TEST(DocumentFormat, FlagsAndGendersAreTakenOnlyFromTheExactWord) {
    // Line 55 is the teacher's gaps flag, line 36 the pupil's gender.
    EXPECT_EQ(oqi(kichikBilan(55, "1"))->ustozbaza[1].bushjoy, 1);
    EXPECT_EQ(oqi(kichikBilan(55, "1 "))->ustozbaza[1].bushjoy, 0);
    EXPECT_EQ(oqi(kichikBilan(55, "true"))->ustozbaza[1].bushjoy, 0);
    EXPECT_EQ(oqi(kichikBilan(36, "e"))->sinfbaza[1].uquvchilar[1].jinsi, "Erkak");
    EXPECT_EQ(oqi(kichikBilan(36, "E"))->sinfbaza[1].uquvchilar[1].jinsi, "Ayol");
    EXPECT_EQ(oqi(kichikBilan(36, ""))->sinfbaza[1].uquvchilar[1].jinsi, "Ayol");
}

// The class line becomes 7-Gumanitar: the pupil's class text is derived from the class name, here
// 7-Gum, and every value checked below is rebuilt by the reader rather than read from a line.
TEST(DocumentFormat, ReaderFillsWhatTheDocumentDoesNotStore) {
    auto s = oqi(kichikBilan(27, "7-Gumanitar"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sinfbaza[1].uquvchilar[1].sinfi, "7-Gum");
    // Day 7 has no line in the document; the reader closes both halves of each of its periods for
    // the class.
    for (int p = 1; p <= soatlar; ++p) {
        EXPECT_EQ(s->sinfbaza[1].jadval[7][p].toqyopiq, 1);
        EXPECT_EQ(s->sinfbaza[1].jadval[7][p].juftyopiq, 1);
    }
    EXPECT_EQ(s->xonabaza[1].jadval[6].soatlar[14].juftish, 1);
    EXPECT_EQ(s->xonabaza[1].jadval[7].soatlar[14].juftish, 0);
    EXPECT_EQ(s->ustozbaza[1].jadval[7].soatlar[1].toqish, 0);
    EXPECT_EQ(s->rejauzgardi, 1);
    EXPECT_EQ(s->sinfuzgardi, 1);
    // The locked even-half placement of day 2, period 3, in all three grids.
    EXPECT_EQ(s->sinfbaza[1].jadval[2][3].juftdars[1], 1);
    EXPECT_EQ(s->sinfbaza[1].jadval[2][3].juftqulf[1], 1);
    EXPECT_EQ(s->ustozbaza[1].jadval[2].soatlar[3].juftqulf, 1);
    EXPECT_EQ(s->xonabaza[1].jadval[2].soatlar[3].juftqulf, 1);
    // The per-class and per-teacher lesson lists are rebuilt from the lessons, one entry each in
    // the small school.
    EXPECT_EQ(s->sinfdarslari[1].soni, 1);
    EXPECT_EQ(s->ustozdarslari[1].ruyxat[1], 1);
}

// Either edition's name, exactly: both editions open the same documents.
TEST(DocumentFormat, VacancyTeacherIsTheLastOneNamedSoInEitherEdition) {
    // Teachers 1 and 3 bear the edition's vacancy word exactly and teacher 4 has a trailing space,
    // so the last exact match, 3, is the index; reading under the other edition also gives 3.
    for (Edition e : {Edition::uz, Edition::ru}) {
        School s(e);
        const std::string& vakant = s.tx().words.vakant;
        ustozQush(s, vakant);
        ustozQush(s, "Saidova M.");
        ustozQush(s, vakant);
        ustozQush(s, vakant + " ");
        auto back = oqi(jadvalMatni(s, nuqtali), nuqtali, e);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->vakantindeks, 3);
        EXPECT_EQ(oqi(jadvalMatni(s, nuqtali), nuqtali, e == Edition::uz ? Edition::ru : Edition::uz)->vakantindeks, 3)
            << "the other edition finds it too";
    }
}

// CR LF becomes two spaces and a lone LF or a tab one space each, so the document keeps its 104
// lines and the text reads back with those spaces, the other counts unchanged.
TEST(DocumentFormat, LineBreaksInsideTextsBecomeSpaces) {
    School s = kichikMaktab();
    s.ustozbaza[1].tavsif = "birinchi\r\nikkinchi\tuchinchi\n";
    s.sozlamalar.direktornomi = "Karimov\nA.";
    const std::string doc = jadvalMatni(s, nuqtali);
    const auto lines = qatorlar(doc);
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[4], "Karimov A.");
    EXPECT_EQ(lines[70], "birinchi  ikkinchi uchinchi ");
    auto back = oqi(doc);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ustozbaza[1].tavsif, "birinchi  ikkinchi uchinchi ");
    EXPECT_EQ(back->darssoni, 1);
    EXPECT_EQ(back->zamensoni, 1);
}

TEST(DocumentFormat, ControlAndCodePageBytesAreTakenAsSuchWhereverTheyStandInAText) {
    // Long texts are looked at several bytes at a time: one odd byte is found at any place.
    struct Case { char byte; const char* read; };
    const Case cases[] = {{'\x01', " "}, {'\x1F', " "}, {'\t', " "}, {'\x80', "\xD0\x82"},
                          {'\xC0', "\xD0\x90"}, {'\xFF', "\xD1\x8F"}, {'\x7F', "\x7F"}, {' ', " "}};
    for (const Case& c : cases)
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'x');
            text[at] = c.byte;
            auto s = oqi(kichikBilan(5, text));
            ASSERT_TRUE(s);
            // The other 19 places stay x, so the expected text is the one byte's reading with at
            // x's before it and 19 - at after.
            EXPECT_EQ(s->sozlamalar.direktornomi, std::string(at, 'x') + c.read + std::string(19 - at, 'x'))
                << "byte " << int(static_cast<unsigned char>(c.byte)) << " at " << at;
        }
}

// A character with no code page byte is written as ? and read back as ?, while the other letters
// keep their one-byte codes.
TEST(DocumentFormat, CharactersOutsideTheCodePageAreWrittenAsQuestionMarks) {
    School s = kichikMaktab();
    s.sozlamalar.direktornomi = "Ёқубов Ш.";
    const auto lines = qatorlar(jadvalMatni(s, nuqtali));
    EXPECT_EQ(lines[4], "\xA8?\xF3\xE1\xEE\xE2 \xD8.");
    EXPECT_EQ(oqi(birlashtir(lines))->sozlamalar.direktornomi, "Ё?убов Ш.");
}

// The placed count is not taken from the stored value: the writer counts the grid's records, so
// setting it to 5 still yields the fixture's bytes.
TEST(DocumentFormat, PlacedCountIsTheNumberOfRecordsFound) {
    School s = kichikMaktab();
    s.darsbaza[1].quyilgan[1] = 5;  // disagrees with the one placement in the grid
    EXPECT_EQ(jadvalMatni(s, nuqtali), faylMatni("kichik.kvt"));
}

// Adds a second placement of lesson 1 on day 1, period 5, odd half; records are written by day, so
// it comes before the day-2 one, and the count line reads 2, not 3, because the other class's cell
// is not counted.
TEST(DocumentFormat, PlacementsAreTheLessonsOwnClassCellsInGridOrder) {
    School s = kichikMaktab();  // lesson 1 in class 1, placed on day 2, period 3, even half, locked, room 1
    joylash(s, 1, 1, 1, 5, toq, 1, 0);
    // A cell of another class naming lesson 1 is not one of its placements.
    const int other = sinfQush(s, "5-B");
    s.sinfbaza[other].jadval[1][1].toqsoni = 1;
    s.sinfbaza[other].jadval[1][1].toqdars[1] = 1;
    const std::string doc = jadvalMatni(s, nuqtali);
    EXPECT_NE(doc.find("\r\n2\r\n1\r\n5\r\n1\r\n0\r\n1\r\n2\r\n3\r\n2\r\n1\r\n1\r\n1\r\n2\r\n3\r\n2\r\n05.11.2024\r\n"), std::string::npos)
        << "two records, day by day, then the one substitution";
}

TEST(DocumentFormat, RecordOfAnotherWeekHalfIsReadButNotPlaced) {
    auto s = oqi(kichikBilan(88, "3"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->darsbaza[1].quyilgan[1], 0) << "the count is of the halves placed";
    EXPECT_EQ(s->sinfbaza[1].jadval[2][3], sinfsoattype{});
    EXPECT_EQ(s->zamensoni, 1);
    EXPECT_EQ(qatorlar(jadvalMatni(*s, nuqtali))[84], "0");
}

// Documents made by other tools or by hand hold texts longer than the program lets the
// user type into their fields: opening and saving gives back every one of them whole.
TEST(DocumentFormat, EveryTextIsKeptWholeThroughOpenAndSave) {
    // Longer than any field takes, with letters of the code page's upper half and the
    // curly apostrophe of Uzbek texts typed elsewhere.
    const std::string uzun = "O\x92zbekiston Respublikasi Xalq ta\x92limi vazirligi \xC6\xE8\xE7\xED\xFC \xB9 12, 2000-yil";
    struct Row {
        int line;
        const char* field;
        std::string value;
    };
    const Row rows[] = {
        {1, "viloyatnomi", uzun},   {2, "tumannomi", uzun},       {3, "tumanturi", uzun},
        {4, "muassasanomi", uzun},  {5, "direktornomi", uzun},    {12, "darsvaqtlari", uzun},
        {27, "sinf nomi", uzun},    {33, "uquvchi familiya", uzun + uzun}, {34, "kimu", uzun},
        {35, "uquvchi tavsif", uzun}, {40, "fan nomi", uzun},      {41, "qisqanomi", "Ona tili"},
        {42, "soxasi", uzun},       {47, "xona nomi", uzun},      {51, "ustoz familiya", uzun},
        {52, "lavozimi", uzun},     {59, "manzil", uzun},         {60, "uyraqami", uzun},
        {61, "jinsi", uzun},        {63, "millati", uzun},        {64, "malumoti", uzun},
        {65, "uquvyurti", uzun},    {66, "tamomlaganyili", "2000-yil iyun"},
        {68, "uytelefon", uzun},    {69, "qultelefon", uzun},     {70, "elektronquti", "saidova.mohira@maktab12.uz"},
        {71, "ustoz tavsif", uzun}, {75, "juftligi", uzun},       {81, "urni", uzun},
    };
    // For each field the long value is put on its line, read and written again; both that line and
    // the whole document must come back byte for byte.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        const std::string doc = kichikBilan(r.line, r.value);
        auto s = oqi(doc);
        ASSERT_TRUE(s);
        EXPECT_EQ(qatorlar(jadvalMatni(*s, nuqtali)).at(r.line - 1), r.value);
        EXPECT_EQ(jadvalMatni(*s, nuqtali), doc);
    }
}

TEST(DocumentFormat, DatesReadTheSameUnderEveryRegionalFormat) {
    const SanaFormati formats[] = {{"dd.MM.yyyy"}, {"MM/dd/yyyy"}, {"yyyy-MM-dd"}};
    const School s = kichikMaktab();  // 9 March 2012 and 5 November 2024: day and month both <= 12 once
    for (const SanaFormati& yozildi : formats) {
        const std::string doc = jadvalMatni(s, yozildi);
        const auto lines = qatorlar(doc);
        EXPECT_EQ(lines[36], "09.03.2012") << yozildi.pattern;
        EXPECT_EQ(lines[94], "05.11.2024") << yozildi.pattern;
        for (const SanaFormati& uqildi : formats) {
            auto back = oqi(doc, uqildi);
            ASSERT_TRUE(back) << yozildi.pattern << " read under " << uqildi.pattern;
            EXPECT_TRUE(back->sameData(s)) << yozildi.pattern << " read under " << uqildi.pattern;
        }
    }
}

TEST(DocumentFormat, OlderDocumentsWithRegionalDatesAreReadOrRefusedButNeverSwapped) {
    // Documents written before every date was dd.MM.yyyy hold the regional format of the
    // machine that wrote them.
    const SanaFormati formats[] = {{"dd.MM.yyyy"}, {"MM/dd/yyyy"}, {"yyyy-MM-dd"}, {"M/d/yy"}};
    const School s = kichikMaktab();
    for (const SanaFormati& yozildi : formats) {
        auto lines = qatorlar(jadvalMatni(s));
        lines[36] = sanaMatni(s.sinfbaza[1].uquvchilar[1].tugilgansana, yozildi);
        lines[61] = sanaMatni(s.ustozbaza[1].tugilgansana, yozildi);
        lines[94] = sanaMatni(s.zamenbaza[1].sana, yozildi);
        const std::string doc = birlashtir(lines);
        for (const SanaFormati& uqildi : formats) {
            ReadResult r = jadvalniOqish(doc, Edition::uz, uqildi);
            const std::string what = yozildi.pattern + " read under " + uqildi.pattern;
            if (yozildi.pattern == uqildi.pattern || yozildi.pattern == "dd.MM.yyyy") {
                ASSERT_TRUE(r.school) << what;
                EXPECT_TRUE(r.school->sameData(s)) << what;
            } else if (r.school) {
                EXPECT_TRUE(r.school->sameData(s)) << what << ": a date changed";
            } else {
                EXPECT_EQ(r.error->line, 37) << what;
            }
        }
    }
}

// Stripping every CR from the fixture leaves LF-only line ends, which must read to the same
// school.
TEST(DocumentFormat, LinesEndedByLineFeedAloneAreRead) {
    std::string doc = faylMatni("kichik.kvt");
    std::string lf;
    for (char c : doc)
        if (c != '\r') lf += c;
    auto s = oqi(lf);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->sameData(kichikMaktab()));
}

TEST(DocumentFormat, AnyLineMayEndInLineFeedAloneAmongCrLfLines) {
    // Empty lines next to each other (the teacher's gaps flag and working time) are where
    // a line end is easiest to take for part of the next line.
    auto lines = qatorlar(jadvalMatni(kichikMaktab(), nuqtali));
    lines.at(54) = "";
    lines.at(55) = "";
    const auto expected = oqi(birlashtir(lines));
    ASSERT_TRUE(expected);
    // Each line in turn ends in LF alone while the rest keep CR LF; every such document must read
    // to the same school as the all-CR-LF one.
    for (std::size_t bare = 0; bare < lines.size(); ++bare) {
        std::string doc;
        for (std::size_t i = 0; i < lines.size(); ++i) doc += lines[i] + (i == bare ? "\n" : "\r\n");
        ReadResult r = jadvalniOqish(doc, Edition::uz, nuqtali);
        ASSERT_TRUE(r.school) << "line " << bare + 1 << " ended by LF: " << r.error->message;
        EXPECT_TRUE(r.school->sameData(*expected)) << "line " << bare + 1 << " ended by LF";
    }
}

// sanaRaqami gives a day number with 0 at 30.12.1899 and -1 the day before; years are written with
// four digits, so 987 becomes 0987.
TEST(DocumentFormat, DatesAreWrittenAsDayMonthAndAFourDigitYear) {
    struct Case { double day; const char* line; double back; };
    const double leapDay = sanaRaqami(2024, 2, 29);
    const double lastDay = sanaRaqami(9999, 12, 31);
    const Case cases[] = {
        {static_cast<double>(sanaRaqami(1, 1, 1)), "01.01.0001", static_cast<double>(sanaRaqami(1, 1, 1))},
        {static_cast<double>(sanaRaqami(987, 6, 5)), "05.06.0987", static_cast<double>(sanaRaqami(987, 6, 5))},
        {lastDay, "31.12.9999", lastDay},
        {0, "30.12.1899", 0},
        {-1, "29.12.1899", -1},
        {leapDay + 0.75, "29.02.2024", leapDay},  // the time of day is not stored
        {lastDay + 1, "30.12.1899", 0},           // beyond the calendar: day 0
        {std::nan(""), "30.12.1899", 0},
    };
    for (const Case& c : cases) {
        School s = kichikMaktab();
        s.sinfbaza[1].uquvchilar[1].tugilgansana = c.day;
        const std::string doc = jadvalMatni(s);
        EXPECT_EQ(qatorlar(doc).at(36), c.line) << c.line;
        const auto back = oqi(doc);
        ASSERT_TRUE(back) << c.line;
        EXPECT_EQ(back->sinfbaza[1].uquvchilar[1].tugilgansana, c.back) << c.line;
    }
}

TEST(DocumentFormat, ALongTextIsWrittenWholeOnItsOneLine) {
    // Far longer than any buffer the writer gathers lines in, with letters of both code
    // pages and control characters all along it.
    School s = kichikMaktab();
    std::string text, expected;
    for (int i = 0; i < 5000; ++i) {
        text += "Ab\tЖ ";
        expected += "Ab Ж ";
    }
    s.ustozbaza[1].tavsif = text;
    const std::string doc = jadvalMatni(s);
    const auto lines = qatorlar(doc);
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[70].size(), 5000u * 5);
    const auto back = oqi(doc);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ustozbaza[1].tavsif, expected);
    EXPECT_EQ(jadvalMatni(*back), doc);
}
