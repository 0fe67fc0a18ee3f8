/*
 * Tests the report generator on the HisobotMaktab school, one aspect at a time. It covers colour
 * codes and black-and-white output, gauge values, HTML escaping and the well-formedness check, and
 * the teacher load statement. It also covers the day and week-half layout of timetable tables,
 * report file names and writing reports to disk. hisobot builds a report through hisobotTuz and
 * can record every gauge value, and sanoq counts substrings so structure can be checked without
 * golden files. The HisobotYozish tests each write into a fresh temporary folder and check the
 * written bytes and the exact failure messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include <csignal>

#include "engine/document/cp1251.h"
#include "engine/document/document_format.h"
#include "engine/reports/html_text.h"
#include "engine/reports/report_generator.h"
#include "engine/reports/report_lines.h"
#include "engine/reports/school_rows.h"
#include "html_check.h"
#include "reports_fixture.h"

namespace zenkora::test {
namespace {

// Counts overlapping occurrences too, since each search resumes one byte after the previous hit.
int sanoq(const std::string& matn, const std::string& bu) {
    int n = 0;
    for (std::size_t i = matn.find(bu); i != std::string::npos; i = matn.find(bu, i + 1)) ++n;
    return n;
}

// The lambda is always passed, but it records values only when the caller gave a vector.
std::string hisobot(const School& s, HisobotSorovi r, std::vector<int>* gauge = nullptr) {
    Gauge g = [&](int v) {
        if (gauge) gauge->push_back(v);
    };
    return hisobotTuz(s, r, g).matn;
}

TEST(HisobotRangi, TwoLowerCaseDigitsPerPartRedFirst) {
    struct Row {
        Rang rang;
        const char* kod;
    };
    // Each part prints as two lower-case hex digits, red first, so rgb(1, 2, 255) gives #0102ff; a
    // set top byte does not change the code.
    const Row rows[] = {{rgb(1, 2, 255), "\"#0102ff\""},
                        {rgb(0xA6, 0xCA, 0xF0), "\"#a6caf0\""},
                        {rgb(0xC0, 0xDC, 0xC0), "\"#c0dcc0\""},
                        {rgb(0xFF, 0xFF, 0xE1), "\"#ffffe1\""},
                        {0xFF000000u | rgb(0, 0, 0), "\"#000000\""}};  // the high byte is not a colour
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kod);
        EXPECT_EQ(rangkodi(r.rang), r.kod);
        // rangCss gives the same code without the quotes.
        EXPECT_EQ("\"" + rangCss(r.rang) + "\"", r.kod);
    }
}

TEST(HisobotRangi, BlackAndWhiteMakesEveryColourWhiteAndStyleSheetColoursAreUnquoted) {
    const HisobotMaktab s;
    HisobotSorovi r;
    // Three distinct colours that can be found in the output by their codes.
    r.ranglar = {rgb(1, 2, 255), rgb(3, 4, 5), rgb(6, 7, 8)};
    for (int mode : {chop::ustozlar, chop::sinfJadvali}) {
        SCOPED_TRACE(mode);
        r.chopturi = mode;
        // Classes 1 and 2, layout 1, without times, rooms or extras.
        r.jadval = {{1, 2}, 1, false, false, false};
        r.oqQora = true;
        const std::string oq = hisobot(s, r);
        EXPECT_EQ(oq.find("#0102ff"), std::string::npos);
        // In black and white, every BGCOLOR attribute and every style-sheet background must be
        // white, counted against all of them.
        EXPECT_EQ(sanoq(oq, "BGCOLOR=\"#ffffff\""), sanoq(oq, "BGCOLOR="));
        EXPECT_EQ(sanoq(oq, "background-color: #ffffff;"), sanoq(oq, "background-color:"));
        EXPECT_GT(sanoq(oq, "#ffffff"), 3);
        r.oqQora = false;
        const std::string rangli = hisobot(s, r);
        // The timetable places the colours in its style sheet, unquoted: the first as a
        // background, the second on TH.sub headers and the third on TD cells.
        if (mode == chop::sinfJadvali) {
            EXPECT_NE(rangli.find("background-color: #0102ff;}"), std::string::npos);
            EXPECT_NE(rangli.find("TH.sub {font-size:x-small;font-family:Arial,Helvetica,sans-serif; background-color: #030405;}"),
                      std::string::npos);
            EXPECT_NE(rangli.find("TD { background-color: #060708;}"), std::string::npos);
            EXPECT_EQ(rangli.find(": \"#"), std::string::npos);
        } else {
            EXPECT_NE(rangli.find("BGCOLOR=\"#0102ff\"><P ALIGN=CENTER><FONT SIZE=5 >"), std::string::npos);
            EXPECT_NE(rangli.find("<TD  BGCOLOR=\"#030405\"><P ><b>1</b></P></TD>"), std::string::npos);
        }
    }
}

TEST(HisobotGauge, NearestWholeNumberWithHalvesToEven) {
    struct Row {
        int base, done, total, want;
    };
    // The value is base plus 55 times done/total, with the share rounded half to even: 10 + 2.5
    // gives 12, 10 + 7.5 gives 18, and 5 + 27.5 gives 33; a total of 0 gives the base.
    const Row rows[] = {{5, 1, 2, 33},  {5, 1, 1, 60}, {5, 0, 3, 5},   {5, 1, 3, 23}, {5, 2, 3, 42},
                        {10, 1, 22, 12}, {10, 3, 22, 18}, {10, 5, 22, 22}, {5, 0, 0, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.done << "/" << r.total);
        EXPECT_EQ(gaugeQiymati(r.base, 55, r.done, r.total), r.want);
    }
}

TEST(HisobotGauge, ListReportsCountTheirRowsFromTheirOwnStart) {
    const HisobotMaktab s;
    struct Row {
        int mode;
        std::vector<int> gauge;
    };
    // With two rows, sinflar reports after each row (1/2 gives 33, 2/2 gives 60) and uquvchilar
    // before each (0/2 gives 5, 1/2 gives 33); the lesson list's three rows count from base 10,
    // giving 10, 28 and 47.
    const Row rows[] = {
        {chop::sinflar, {5, 33, 60}},             // counted from 1
        {chop::uquvchilar, {5, 5, 33}},           // counted from 0
        {chop::darslarSinf, {5, 10, 10, 28, 47}},  // 10 after the header, then from 0
        {chop::sinfJadvali, {5, 5}},              // 5 at every table's header
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        HisobotSorovi q;
        q.chopturi = r.mode;
        // Both row lists are given, even where a kind uses only one.
        q.jadval = {{1, 2}, 1, false, false, false};
        q.uquvchilar = HisobotMaktab::uquvchilar();
        q.darslar = HisobotMaktab::darslar();
        std::vector<int> g;
        hisobot(s, q, &g);
        EXPECT_EQ(g, r.gauge);
    }
}

TEST(HisobotMatni, DataTextsAreEscapedAndMarkupIsNot) {
    // All five markup characters are escaped, the apostrophe as a numeric reference.
    EXPECT_EQ(html("Karimov <b>&\"'"), "Karimov &lt;b&gt;&amp;&quot;&#39;");
    EXPECT_EQ(html("O'quv 5-A"), "O&#39;quv 5-A");
    const HisobotMaktab s;
    HisobotSorovi r;
    r.chopturi = chop::ustozlar;
    const std::string u = hisobot(s, r);
    // The name is escaped inside its cell, while the generator's own markup around the column
    // heading is not.
    EXPECT_NE(u.find("<P >Karimov &lt;b&gt;&amp;&quot;&#39;</P>"), std::string::npos);
    EXPECT_NE(u.find("<P ALIGN=CENTER><b><br>Familiya I.O.<br></b>"), std::string::npos);
    r.chopturi = chop::ustozJadvali;
    // The caption of a teacher timetable appends its suffix to the escaped name.
    r.jadval = {{s.karimov}, 1, false, false, false};
    const std::string j = hisobot(s, r);
    EXPECT_NE(j.find("<CAPTION ALIGN=LEFT>Karimov &lt;b&gt;&amp;&quot;&#39;ning dars jadvali</CAPTION>"),
              std::string::npos);
    EXPECT_EQ(htmlXatosi(j), "");
}

TEST(HisobotMatni, WellFormednessCheckCatchesBrokenMarkup) {
    // A bare ampersand, an unclosed tag, a cell outside a row, a bare less-than sign and an
    // unclosed attribute quote must each be reported.
    const char* buzuq[] = {"<html><b>a & b</b></html>", "<html><b>x</html>", "<table><td>x</td></table>",
                           "<html>1 < 2</html>", "<html><p a=\"x>y</p></html>"};
    for (const char* h : buzuq) EXPECT_NE(htmlXatosi(h), "") << h;
    // Entities, a void br and a nested table row must pass.
    EXPECT_EQ(htmlXatosi("<html><p>a<table><tr><td>&nbsp;<br></td></tr></table></html>"), "");
}

TEST(HisobotTarifikatsiya, RowsPerClassInTheGivenOrderThenSubjectsInTableOrder) {
    const HisobotMaktab s;
    // 34 weeks, with classes in the order 5-Б then 5-A.
    const YuklamaVaraqasi v = yuklamaVaraqasi(s, s.karimov, 34, {s.b5, s.a5});
    // Each row shows weeks times hours, a slash and the hours, with a comma and a trailing space
    // for fractional hours: 1,5 hours times 34 is 51, and the total is 51 + 34 + 34 + 68 = 187
    // over 5,5. The total and three note rows follow.
    const KuringanQatorlar want = {
        {"1", "Физика", "5-Б", "51 / 1,5 "}, {"2", "Ona tili", "5-Б", "34 / 1"},
        {"3", "Физика", "5-A", "34 / 1"},   {"4", "Ona tili", "5-A", "68 / 2"},
        {"", "", "Jami:", "187 / 5,5 "},
        {"", "Eslatma:", "", ""},
        {"", "Birinchi son yuklamadagi soatni xaftalar miqdoriga ko'paytirilganiga teng;", "", ""},
        {"", "Qiyshiq chiziqdan keyingi son yuklamadagi soatga teng.", "", ""}};
    EXPECT_EQ(v.ustoz, s.karimov);
    EXPECT_EQ(v.qatorlar, want);
}

TEST(HisobotTarifikatsiya, BothGroupsOfOneTeacherCountTwiceAndATeacherWithoutLessonsGetsZero) {
    HisobotMaktab s;
    // Adds a 5-A lesson whose two groups both belong to vakant, plus a group for another teacher,
    // so vakant's statement has one lesson row.
    s.dars(s.a5, {{s.mat, s.vakant, {}}, {s.mat, s.vakant, {}}, {s.fiz, s.aliyev, {}}}, false, 3);
    const YuklamaVaraqasi v = yuklamaVaraqasi(s, s.vakant, 10, {s.a5, s.b5});
    ASSERT_EQ(v.qatorlar.size(), 5u);
    // Both groups merge into one row: 10 weeks give 30 over 3 hours.
    EXPECT_EQ(v.qatorlar[0], (std::vector<std::string>{"1", "Matematika", "5-A", "30 / 3"}));
    // In the unchanged school teacher 3 has no lessons, so the statement is the total row, reading
    // 0 / 0, followed by the three notes.
    const YuklamaVaraqasi bush = yuklamaVaraqasi(HisobotMaktab(), 3, 10, {1, 2});
    ASSERT_EQ(bush.qatorlar.size(), 4u);
    EXPECT_EQ(bush.qatorlar[0][3], "0 / 0");
}

TEST(HisobotTarifikatsiya, ReportNamesTheStatementsTeacherAndStopsAtTheTotal) {
    const HisobotMaktab s;
    HisobotSorovi r;
    r.chopturi = chop::tarifikatsiya;
    r.tarifikatsiya = yuklamaVaraqasi(s, s.aliyev, 34, {s.a5, s.b5});
    const std::string h = hisobot(s, r);
    EXPECT_NE(h.find("<title>Aliyev A.A. tarifikatsiyasi</title>\r\n"), std::string::npos);
    // The note rows are not printed; the table ends with the total row.
    EXPECT_EQ(h.find("Eslatma"), std::string::npos);
    EXPECT_NE(h.find("<P >-</P></TD>\r\n<TD  BGCOLOR=\"#ffffe1\"><P ><b>Jami:</b></P></TD>"), std::string::npos);
    // Fewer than four rows: the title and the header only.
    r.tarifikatsiya.qatorlar.resize(3);
    EXPECT_EQ(sanoq(hisobot(s, r), "<TR VALIGN=TOP>"), 1);
}

// A school that works five days gets five day columns in the per-class, per-teacher and
// room tables: as many headers as every row has cells, no Saturday, and a table as wide as
// its columns. A row whose only lesson lies on the day off is not printed.
TEST(HisobotJadval, FiveWorkingDaysHeadFiveDaysOverRowsOfFiveCells) {
    HisobotMaktab s;
    // Saturday is dropped everywhere, and so is the period 5 row, which holds only a Saturday
    // lesson.
    s.sozlamalar.ishkuni = 5;
    struct Row {
        int chopturi;
        JadvalTanlovi jadval;
        const char* shanba;  // the day header a sixth day would have
        int kenglik;
    };
    // Width is a first column of 20, or 49 with times, plus five day widths that depend on the
    // options: 130 or 180 for classes, and 50 or 180 for teachers and rooms. The selections 99, 0
    // and -1 are ignored.
    const Row rows[] = {
        {chop::sinfJadvali, {{s.b5, 99, 0, -1}, 1, false, false, false}, "Shanba", 20 + 5 * 130},  // stale indexes left out
        {chop::sinfJadvali, {{s.a5}, 1, true, true, false}, "Shanba", 49 + 5 * 180},
        {chop::ustozJadvali, {{s.aliyev}, 1, false, false, false}, ">Sh<", 20 + 5 * 50},
        {chop::ustozJadvali, {{s.aliyev}, 1, true, true, true}, "Shanba", 49 + 5 * 180},
        {chop::xonaJadvali, {{s.x101}, 1, false, true, true}, "Shanba", 20 + 5 * 180},
        {chop::xonaJadvali, {{s.x101}, 1, true, false, false}, ">Sh<", 49 + 5 * 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.chopturi) + " " + row.shanba + " " + std::to_string(row.kenglik));
        HisobotSorovi r;
        r.chopturi = row.chopturi;
        r.jadval = row.jadval;
        const std::string h = hisobot(s, r);
        EXPECT_EQ(sanoq(h, "<TABLE "), 1);
        EXPECT_EQ(sanoq(h, "WIDTH=" + std::to_string(row.kenglik) + ">"), 1);
        // Class and teacher tables with rooms split each day into two columns; room tables never
        // do.
        const int f = row.chopturi != chop::xonaJadvali && row.jadval.xonalar ? 2 : 1;
        EXPECT_EQ(sanoq(h, "<TH COLSPAN=" + std::to_string(f) + " >"), 5);
        EXPECT_EQ(sanoq(h, "<Th CLASS=sub>"), 5 * f);
        // One column for the period, one more for times, then the day columns.
        EXPECT_EQ(sanoq(h, "<COL WIDTH="), 1 + (row.jadval.vaqtlar ? 1 : 0) + 5 * f);
        EXPECT_EQ(h.find(row.shanba), std::string::npos);
        const int qatorlar = sanoq(h, "<TR>\r\n<Th >");
        EXPECT_GT(qatorlar, 0);
        // Every printed row has a cell in every day column, so the cell count is rows times
        // columns.
        EXPECT_EQ(sanoq(h, "<TD"), 5 * f * qatorlar);
        EXPECT_EQ(h.find("<Th >5</th>"), std::string::npos);  // period 5 holds lessons on Saturday only
        EXPECT_EQ(htmlXatosi(h), "");
    }
}

// The week marks of the timetable reports are those of the edition's screens in Russian
// ("Неч.", "Чет.", as the substitutions and the room choice show the halves); the Uzbek
// edition keeps its "(t)" and "(j)".
TEST(HisobotJadval, WeekMarksInTheEditionsWords) {
    struct Row {
        Edition e;
        std::string toq, juft;
    };
    const Row rows[] = {
        {Edition::uz, " (t)", " (j)"},
        {Edition::ru, " (" + texts(Edition::ru).substitutions.toq + ")", " (" + texts(Edition::ru).substitutions.juft + ")"},
    };
    for (const Row& row : rows) {
        const HisobotMaktab s(row.e);
        // Marks from the other edition must not appear.
        const Row& boshqa = rows[row.e == Edition::uz ? 1 : 0];
        for (int chopturi : {chop::sinfJadvali, chop::ustozJadvali, chop::xonaJadvali}) {
            for (int kurinish : {0, 1, 2}) {
                // Room timetables have only layout 1.
                if (chopturi == chop::xonaJadvali && kurinish != 1) continue;
                SCOPED_TRACE(std::string(row.e == Edition::uz ? "uz " : "ru ") + std::to_string(chopturi) + " " +
                             std::to_string(kurinish));
                HisobotSorovi r;
                r.chopturi = chopturi;
                r.jadval = {{1, 2}, kurinish, false, true, true};
                const std::string h = hisobot(s, r);
                EXPECT_GT(sanoq(h, row.toq), 0);
                EXPECT_GT(sanoq(h, row.juft), 0);
                EXPECT_EQ(sanoq(h, boshqa.toq), 0);
                EXPECT_EQ(sanoq(h, boshqa.juft), 0);
            }
        }
    }
}

// A room cell joins the names it has with ", ": a free cell is empty whatever the options,
// and a free week half is its mark alone.
TEST(HisobotJadval, RoomCellsHaveNoSeparatorsWithoutNames) {
    for (const auto& [e, toqBelgi] : {std::pair{Edition::uz, " (t)"}, std::pair{Edition::ru, " (Неч.)"}}) {
        SCOPED_TRACE(toqBelgi);
        HisobotMaktab s(e);
        // The test relies on lesson 1 being the 5-A lesson placed in room 101 at Monday period 1.
        ASSERT_EQ(s.darsbaza[1].sinf, s.a5);
        s.darsbaza[1].guruhlar[1].ustoz = 0;  // Monday 1 in 101: a lesson whose teacher is none
        // Each pair is a (teacher, subject) display choice; for the room table, subject goes in
        // the fourth field of the options and teacher in the fifth.
        for (const auto& [ustoz, fan] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
            HisobotSorovi r;
            r.chopturi = chop::xonaJadvali;
            r.jadval = {{s.x101, s.x102}, 1, false, fan, ustoz};
            const std::string h = hisobot(s, r);
            // No separator may appear between two missing names, at the start or end of a line, or
            // before a week mark.
            EXPECT_EQ(h.find(", ,"), std::string::npos);
            EXPECT_EQ(h.find("\r\n, "), std::string::npos);
            EXPECT_EQ(h.find(", \r\n"), std::string::npos);
            EXPECT_EQ(h.find(",  ("), std::string::npos);
            // Every printed row of 101 has free cells: each is an empty line and "&nbsp;".
            EXPECT_NE(h.find("<TD>\r\n\r\n&nbsp;</TD>"), std::string::npos);
            // Tuesday 1 in 101 is the even week only: the odd half is its mark alone.
            EXPECT_NE(h.find(std::string("<TD>\r\n") + toqBelgi + "\r\n<br>\r\n5-"), std::string::npos);
            // With teachers only, the teacherless lesson shows the class alone; otherwise it shows
            // the class and the subject.
            EXPECT_NE(h.find(ustoz && !fan ? "<TD>\r\n5-A\r\n" : "<TD>\r\n5-A, Matematika\r\n"), std::string::npos);
        }
    }
}

// The curriculum report's <title> is its heading, in the edition's words.
TEST(HisobotReja, TitleIsTheHeadingInTheEditionsWords) {
    const std::pair<Edition, std::string> rows[] = {{Edition::uz, "O'quv reja"}, {Edition::ru, "Учебный план"}};
    for (const auto& [e, nomi] : rows) {
        SCOPED_TRACE(nomi);
        const HisobotMaktab s(e);
        HisobotSorovi r;
        r.chopturi = chop::uquvReja;
        r.reja = HisobotMaktab::reja();
        const std::string h = hisobot(s, r);
        // The heading appears exactly once as the title and once as the bold heading.
        EXPECT_EQ(sanoq(h, "<title>" + nomi + "</title>"), 1);
        EXPECT_EQ(sanoq(h, "<B><br>\r\n" + nomi + "\r\n</B>"), 1);
    }
}

TEST(HisobotJadval, RoomsHaveOnlyTheOneTablePerRoomLayout) {
    const HisobotMaktab s;
    HisobotSorovi r;
    r.chopturi = chop::xonaJadvali;
    // Layout 0 for rooms.
    r.jadval = {{1, 2}, 0, false, false, false};
    const std::string h = hisobot(s, r);
    // No table is printed, only the heading, and the document closes right after it.
    EXPECT_EQ(h.find("<TABLE"), std::string::npos);
    EXPECT_NE(h.find("Xonalar uchun dars jadvali\r\n</B></H1>\r\n</Body></HTML>\r\n"), std::string::npos);
}

TEST(HisobotFayli, NamesOfTheFileAndItsWordCopy) {
    struct Row {
        Edition e;
        int mode;
        const char* fayl;
        const char* word;
    };
    // Modes 14 and 0 have no file; a Word copy name adds 1 and .doc to a stem.
    const Row rows[] = {{Edition::uz, 1, "sinflar_ruyxati.html", "sinflar_ruyxati1.doc"},
                        {Edition::uz, 4, "Ustozlar_ruyxati.html", "usozlar_ruyxati1.doc"},
                        {Edition::uz, 6, "Uquv reja.html", "Uquv reja1.doc"},
                        {Edition::uz, 9, "yuklamalar ruyxati.html", "yuklamalar ruyxati1.doc"},
                        {Edition::uz, 15, "tarifikatsiya.html", "tarifikatsiya1.doc"},
                        {Edition::ru, 4, "список_учителей.html", "список_учителей1.doc"},
                        {Edition::ru, 13, "Расписание кабинетов.html", "Расписание кабинетов1.doc"},
                        {Edition::uz, 14, "", ""},
                        {Edition::uz, 0, "", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        const School s(r.e);
        EXPECT_EQ(hisobotFayli(s, r.mode), r.fayl);
        EXPECT_EQ(wordNusxaFayli(s, r.mode), r.word);
        HisobotSorovi q;
        q.chopturi = r.mode;
        // hisobotTuz records the same file name that hisobotFayli returns.
        EXPECT_EQ(hisobotTuz(s, q, {}).fayl, r.fayl);
    }
}

class HisobotYozish : public testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name give each test its own folder, which is cleared before and
        // after the test.
        papka_ = std::filesystem::temp_directory_path() /
                 ("zenkora_reports_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(papka_);
    }
    void TearDown() override { std::filesystem::remove_all(papka_); }
    std::filesystem::path papka_;
};

TEST_F(HisobotYozish, CreatesTheMissingFolderAndWritesCodePage1251) {
    const HisobotMaktab s(Edition::ru);
    HisobotSorovi r;
    r.chopturi = chop::sinflar;
    const Hisobot h = hisobotTuz(s, r, {});
    const std::filesystem::path hujjatlar = papka_ / "Hujjatlar";
    for (int marta = 0; marta < 2; ++marta) {  // the second run replaces the first
        const YozishNatija n = hisobotniYozish(hujjatlar.string(), h);
        ASSERT_TRUE(n.yozildi) << n.xato;
        EXPECT_EQ(n.yul, (hujjatlar / "список_классов.html").string());
        // The returned path is the full path of the file.
        EXPECT_TRUE(std::filesystem::path(n.yul).is_absolute());
    }
    std::ifstream f(hujjatlar / "список_классов.html", std::ios::binary);
    std::ostringstream bytes;
    bytes << f.rdbuf();
    EXPECT_EQ(bytes.str(), utf8ToCp1251(h.matn));
    EXPECT_NE(bytes.str().find("5-\xC1"), std::string::npos);  // "Б" in code page 1251
    // Only the report file remains, so neither run left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(hujjatlar), {}), 1);
}

// A write that fails names what stands in the way, or what the system said, with the full
// path it concerns, in the edition's words and never the system's English.
TEST_F(HisobotYozish, AFailedWriteSaysWhatIsWrongAndWhere) {
    namespace fs = std::filesystem;
    fs::create_directories(papka_);
    const fs::path hujjatlar = papka_ / "Hujjatlar";
    struct Case {
        const char* what;
        Edition edition;
        fs::path papka;   // where the report is written
        fs::path fayl;    // a file made there first, standing in the way
        fs::path folder;  // a folder made there first, standing in the way
        fs::path named;   // the path the message names
        bool inTheWay;    // told as a file in the way (else as the path and "a folder has this name")
    };
    // A file in place of the reports folder, or of a folder above it, is told as standing in the
    // way; a folder in place of the report file is told with its path and the folder-exists
    // reason.
    const Case cases[] = {
        {"a file where the reports folder should be", Edition::uz, hujjatlar, hujjatlar, {}, hujjatlar, true},
        {"a file where a folder above it should be", Edition::ru, hujjatlar / "ichida", hujjatlar, {}, hujjatlar, true},
        {"a folder where the report file should be", Edition::uz, hujjatlar, {}, hujjatlar / "sinflar_ruyxati.html",
         hujjatlar / "sinflar_ruyxati.html", false},
        {"the same in Russian", Edition::ru, hujjatlar, {}, hujjatlar / "список_классов.html",
         hujjatlar / "список_классов.html", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(hujjatlar);
        if (!c.fayl.empty()) std::ofstream(c.fayl) << "a file";
        if (!c.folder.empty()) fs::create_directories(c.folder);
        HisobotSorovi r;
        r.chopturi = chop::sinflar;
        // The edition passed to the writer chooses the language of the message.
        const YozishNatija n = hisobotniYozish(c.papka.string(), hisobotTuz(HisobotMaktab(c.edition), r, {}), c.edition);
        EXPECT_FALSE(n.yozildi);
        const Texts& t = texts(c.edition);
        EXPECT_EQ(n.xato, c.inTheWay ? xabarTuzish(t.reports.faylTuribdi, c.named.string())
                                     : xabarTuzish(t.reports.yuliVaSababi, c.named.string(), t.document.papkaBor));
        // Nothing is left behind, and what stood in the way is untouched.
        if (!c.fayl.empty()) {
            EXPECT_TRUE(fs::is_regular_file(c.fayl));
        }
        if (!c.folder.empty()) {
            EXPECT_TRUE(fs::is_empty(c.folder));
        }
        // No .tmp file may remain beside the path named in the message.
        EXPECT_FALSE(fs::exists(c.named.string() + ".tmp"));
    }
    // A default Hisobot, whose file name is empty, is not written.
    const YozishNatija hech = hisobotniYozish(papka_.string(), Hisobot{});
    EXPECT_FALSE(hech.yozildi);
}

// A report the disk cannot take whole (here: larger than the process may write) names the
// report file and the system's reason, and leaves no part of it.
TEST_F(HisobotYozish, AFileTheDiskCannotTakeNamesTheFile) {
    namespace fs = std::filesystem;
    HisobotSorovi r;
    r.chopturi = chop::sinflar;
    const Hisobot h = hisobotTuz(HisobotMaktab(Edition::ru), r, {});
    ASSERT_GT(h.matn.size(), 64u);
    // The current limit is saved so it can be restored after the write.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that going past the file size limit makes the write fail with an error
    // instead of ending the process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 64 bytes is below the report's size, checked above, so the write cannot complete.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const YozishNatija n = hisobotniYozish((papka_ / "Hujjatlar").string(), h, Edition::ru);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Like the limit just before it, the signal is restored ahead of any check, so later tests run
    // with the normal settings.
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(n.yozildi);
    const Texts& t = texts(Edition::ru);
    EXPECT_EQ(n.xato, xabarTuzish(t.reports.yuliVaSababi, (papka_ / "Hujjatlar" / "список_классов.html").string(),
                                  t.document.diskUchunKatta));
    // The folder exists but is empty, so no part of the report was left in it.
    EXPECT_TRUE(fs::is_empty(papka_ / "Hujjatlar"));
}

}  // namespace
}  // namespace zenkora::test
