// Every report kind of the small report school, in both editions, compared byte for byte
// with the files under tests/fixtures/reports. ZENKORA_UPDATE_GOLDENS=1 rewrites them
// (then read each one against what the report must hold before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/document/cp1251.h"
#include "engine/reports/report_generator.h"
#include "engine/reports/school_rows.h"
#include "html_check.h"
#include "reports_fixture.h"

namespace zenkora::test {
namespace {

// One golden case: the file name stem, the report kind and the options that go into the request.
struct Oltin {
    const char* nomi;
    int chopturi;
    // The timetable layout index, 0, 1 or 2.
    int kurinish = 0;
    // These three follow the selection and the layout in JadvalTanlovi, in that order.
    bool vaqtlar = false, xonalar = false, qushimcha = false;
    Bichim bichim = Bichim::html;
    bool oqQora = false;
    // Indexes selected for timetable kinds; some cases reverse or narrow them.
    std::vector<int> tanlangan = {1, 2};
};

// Every name becomes an .html fixture file whatever the format, so the Word and Excel cases are
// compared at the same kind of path.
const Oltin oltinlar[] = {
    {"sinflar", chop::sinflar},
    {"fanlar_oq_qora", chop::fanlar, 0, false, false, false, Bichim::html, true},
    {"xonalar", chop::xonalar},
    {"ustozlar", chop::ustozlar},
    {"uquvchilar", chop::uquvchilar},
    {"uquv_reja", chop::uquvReja},
    {"darslar", chop::darslarUstoz},
    {"almashtirishlar", chop::almashtirishlar},
    {"tarifikatsiya", chop::tarifikatsiya},
    {"sinf_kunlab_word", chop::sinfJadvali, 0, true, true, true, Bichim::word},
    {"sinf_biriketin", chop::sinfJadvali, 1, false, false, false, Bichim::html, false, {2, 1}},
    {"sinf_birjadvalda", chop::sinfJadvali, 2, false, true, false, Bichim::excel},
    {"ustoz_kunlab", chop::ustozJadvali, 0, true, false, false},
    {"ustoz_biriketin_word", chop::ustozJadvali, 1, false, true, false, Bichim::word},
    {"ustoz_birjadvalda", chop::ustozJadvali, 2, false, true, true},
    {"xona", chop::xonaJadvali, 1, true, true, true, Bichim::html, false, {1, 2}},
    {"xona_word", chop::xonaJadvali, 1, false, false, true, Bichim::word, false, {2}},
};

// Fills in every list the windows would show, so each kind finds the rows it needs; the load
// statement is for s.karimov over 34 weeks, with classes 5-Б then 5-A.
HisobotSorovi sorov(const HisobotMaktab& s, const Oltin& o) {
    HisobotSorovi r;
    r.chopturi = o.chopturi;
    r.oqQora = o.oqQora;
    r.bichim = o.bichim;
    r.jadval = {o.tanlangan, o.kurinish, o.vaqtlar, o.xonalar, o.qushimcha};
    r.uquvchilar = HisobotMaktab::uquvchilar();
    r.reja = HisobotMaktab::reja();
    r.darslar = HisobotMaktab::darslar();
    r.almashtirishlar = HisobotMaktab::almashtirishlar();
    r.tarifikatsiya = yuklamaVaraqasi(s, s.karimov, 34, {s.b5, s.a5});
    return r;
}

// A file that cannot be opened reads as an empty string, so a missing golden fails the comparison.
std::string faylMatni(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(HisobotOltin, EveryKindInBothEditionsMatchesItsFile) {
    // Any value of the variable, even 0, switches the test to rewriting.
    const bool yangilash = std::getenv("ZENKORA_UPDATE_GOLDENS") != nullptr;
    for (Edition e : {Edition::uz, Edition::ru}) {
        const HisobotMaktab s(e);
        const std::filesystem::path papka =
            std::filesystem::path(ZENKORA_FIXTURES) / "reports" / (e == Edition::uz ? "uz" : "ru");
        for (const Oltin& o : oltinlar) {
            SCOPED_TRACE(papka.filename().string() + "/" + o.nomi);
            // No gauge callback is passed.
            const Hisobot h = hisobotTuz(s, sorov(s, o), {});
            // The goldens hold code page 1251 bytes, not the UTF-8 that the generator produces.
            const std::string bytes = utf8ToCp1251(h.matn);
            const std::filesystem::path fayl = papka / (std::string(o.nomi) + ".html");
            if (yangilash) {
                std::filesystem::create_directories(papka);
                // The file is written before the comparison, so in update mode the comparison
                // passes by construction.
                std::ofstream(fayl, std::ios::binary) << bytes;
            }
            EXPECT_EQ(bytes, faylMatni(fayl));
            // htmlXatosi returns an empty string for well-formed markup.
            EXPECT_EQ(htmlXatosi(h.matn), "");
            // Lines end in CR LF and nothing else; every character survives the code page.
            for (std::size_t i = 0; i < h.matn.size(); ++i) {
                if (h.matn[i] == '\n') {
                    // ASSERT stops at the first bare line feed instead of reporting every one.
                    ASSERT_TRUE(i > 0 && h.matn[i - 1] == '\r') << "byte " << i;
                }
            }
            // A round trip through the code page must give back the same text, so no character was
            // replaced in conversion.
            EXPECT_EQ(cp1251ToUtf8(bytes), h.matn);
            // The raw belgiliNom and the student row's <i> must not appear; only their escaped
            // forms may.
            EXPECT_EQ(h.matn.find(belgiliNom), std::string::npos);
            EXPECT_EQ(h.matn.find("<i>"), std::string::npos);
            // No report prints the school's attributes (the help says so).
            for (const std::string* a : {&s.sozlamalar.viloyatnomi, &s.sozlamalar.tumannomi, &s.sozlamalar.muassasanomi,
                                         &s.sozlamalar.direktornomi})
                EXPECT_EQ(h.matn.find(*a), std::string::npos) << *a;
        }
    }
}

}  // namespace
}  // namespace zenkora::test
