// The Russian edition speaks Russian: its text set, read from its sources, holds no Uzbek
// words and none of the misspellings once shown on every grid and report. Only the words a
// document stores or a reader matches exactly may stay as the documents have them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "texts/texts.h"

namespace zenkora::test {
namespace {

namespace fs = std::filesystem;

const fs::path textsDir = fs::path(ZENKORA_FIXTURES) / ".." / ".." / "src" / "texts";

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<fs::path> editionSources(const std::string& suffix) {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(textsDir))
        if (e.path().filename().string().ends_with(suffix)) r.push_back(e.path());
    return r;
}
std::vector<fs::path> russianSources() { return editionSources("_ru.cpp"); }

// The string literals of one source line.
std::vector<std::string> literals(const std::string& line) {
    std::vector<std::string> r;
    bool in = false;
    std::string cur;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!in) {
            if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
            if (c == '"') in = true, cur.clear();
            else if (c == '\'' && i + 2 < line.size()) i += line[i + 1] == '\\' ? 3 : 2;  // a char literal
        } else if (c == '\\' && i + 1 < line.size()) {
            ++i;  // an escape such as \n is no letter of a word
            cur += ' ';
        } else if (c == '"') {
            in = false;
            r.push_back(cur);
        } else {
            cur += c;
        }
    }
    return r;
}

// The text with the reports' markup (<br>, <b>) blanked out.
std::string withoutTags(const std::string& t) {
    std::string r = t;
    for (std::size_t i = r.find('<'); i != std::string::npos; i = r.find('<', i + 1)) {
        std::size_t j = i + 1;
        if (j < r.size() && r[j] == '/') ++j;
        while (j < r.size() && std::isalpha(static_cast<unsigned char>(r[j]))) ++j;
        if (j < r.size() && r[j] == '>' && j > i + 1) std::fill(r.begin() + static_cast<std::ptrdiff_t>(i), r.begin() + static_cast<std::ptrdiff_t>(j) + 1, ' ');
    }
    return r;
}

// The Latin words of a text: a letter, then letters, digits and apostrophes.
std::vector<std::string> latinWords(const std::string& t) {
    auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::vector<std::string> r;
    for (std::size_t i = 0; i < t.size();) {
        if (!latin(t[i])) { ++i; continue; }
        std::size_t j = i + 1;
        while (j < t.size() && (latin(t[j]) || std::isdigit(static_cast<unsigned char>(t[j])) || t[j] == '\'' || t[j] == '`')) ++j;
        r.push_back(t.substr(i, j - i));
        i = j;
    }
    return r;
}

// Latin words a Russian text may carry: key names, file formats, program names, addresses,
// and the captions of hidden columns that only carry record numbers.
const std::set<std::string> allowedLatin = {
    "Ok",     "OK",    "Ctrl", "Insert",  "Delete",     "Shift",  "Ins",     "Microsoft", "Word",  "Excel",
    "HTML",   "html",  "doc",  "xls",     "kvt",        "min",    "max",     "LibreOffice", "Writer", "Calc",
    "XP",     "www",   "kelvaron", "example", "info",   "Sekret", "sekret",  "Nomer",     "nomerr",
    "umumiyr", "zamenlist",  // status-hint keys: object names, never shown
};

// Fields whose words a document stores or the program matches against document data.
const std::vector<std::string> storedFields = {"t.daftarliFanlar"};

TEST(RussianTexts, HoldNoUzbekWordsNorFallBackOnTheUzbekSet) {
    std::vector<std::string> found;
    const auto sources = russianSources();
    ASSERT_GE(sources.size(), 18u) << textsDir;
    for (const fs::path& p : sources) {
        const std::string text = readAll(p);
        // A Russian set that starts from the Uzbek one shows Uzbek wherever it forgets a field.
        EXPECT_EQ(text.find("TextsUz("), std::string::npos) << p.filename();
        std::istringstream lines(text);
        std::string line;
        int n = 0;
        bool stored = false;
        while (std::getline(lines, line)) {
            ++n;
            if (line.starts_with("#include")) continue;
            for (const std::string& f : storedFields)
                if (line.find(f) != std::string::npos) stored = true;
            if (!stored)
                for (const std::string& raw : literals(line)) {
                    for (const std::string& w : latinWords(withoutTags(raw))) {
                        const bool hasDigit = w.find_first_of("0123456789") != std::string::npos;  // object names
                        if (w.size() < 2 || hasDigit || allowedLatin.count(w)) continue;
                        found.push_back(p.filename().string() + ":" + std::to_string(n) + ": " + w + "  in \"" + raw + "\"");
                    }
                }
            if (line.find(';') != std::string::npos) stored = false;
        }
    }
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

TEST(RussianTexts, CarryNoneOfTheKnownMisspellings) {
    const std::vector<std::string> wrong = {"Понидельник", "Учителы", "Преподавателы", "Передовать", "каманде",
                                            "Дабавление", "действытелние", "данние", "Учебний", "вноситель",
                                            "Област ", "Добавления", "Закрить", "Открить", "редактрования",
                                            "Просба", "печаты", "Мах.", "Недель"};
    std::vector<fs::path> files = russianSources();
    files.push_back(textsDir / "texts.cpp");
    for (const fs::path& p : files) {
        const std::string text = readAll(p);
        for (const std::string& w : wrong) EXPECT_EQ(text.find(w), std::string::npos) << p.filename() << ": " << w;
    }
    // The day names every grid and report prints, and the words stored in documents.
    const Texts& ru = texts(Edition::ru);
    EXPECT_EQ(ru.kunnomlari[1], "Понедельник");
    EXPECT_EQ(ru.reports.kunlar[1], "Понедельник");
    EXPECT_EQ(ru.editing.ustaKunlari[1], "Понедельник");
    // The week column of the substitutions list and of its printed report.
    EXPECT_EQ(ru.substitutions.zamenlistUstunlari[2], "Неделя");
    EXPECT_EQ(ru.reports.almashtirishlarUstunlar[2], "Неделя");
    EXPECT_EQ(ru.words.ha, "Да");
    EXPECT_EQ(ru.loadWizards.diqqat, "Внимание!");
    EXPECT_EQ(ru.words.erkak, "Erkak");  // pupil genders are the same letters in both editions
}

// The Uzbek edition's own slips, in texts it only shows.
TEST(UzbekTexts, CarryNoneOfTheKnownMisspellings) {
    const std::vector<std::string> wrong = {"Fan noni", "ranglii", "jafvalga"};
    const std::vector<fs::path> files = editionSources("_uz.cpp");
    ASSERT_GE(files.size(), 18u) << textsDir;
    for (const fs::path& p : files) {
        const std::string text = readAll(p);
        for (const std::string& w : wrong) EXPECT_EQ(text.find(w), std::string::npos) << p.filename() << ": " << w;
    }
}

}  // namespace
}  // namespace zenkora::test
