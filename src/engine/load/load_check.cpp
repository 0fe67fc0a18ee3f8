/*
 * Compares each class's curriculum value per subject with the load units that qoplanganBirliklar
 * gives, and turns the differences into the check's message or report. Curriculum values are
 * half-hours and loads are sixths of a half-hour, so the comparison multiplies by 6 and the
 * display divides by 2 and by 12.
 */
#include "engine/load/load_check.h"


#include "engine/grid/cells.h"
#include "engine/load/curriculum.h"
#include "engine/load/curriculum_lessons.h"

namespace zenkora {

std::vector<YuklamaFarqi> yuklamaniTekshirish(const School& s, int sinf) {
    std::vector<YuklamaFarqi> farqlar;
    // A class number that names no class gives no differences, the same result as a full match.
    if (sinf != 0 && !sinfi(s, sinf)) return farqlar;
    const auto yuk = qoplanganBirliklar(s);
    for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) {
        if (sinf != 0 && c != sinf) continue;
        for (int f = 1; f <= sigim(s.fansoni, s.fanbaza.size()); ++f) {
            const int reja = s.fanbaza[f].uquvreja[c];
            // Example: a curriculum value of 4 half-hours expects 24 units; a load of 23 units is
            // reported.
            if (static_cast<long long>(reja) * 6 != yuk[c][f]) farqlar.push_back({c, f, reja, yuk[c][f]});
        }
    }
    return farqlar;
}

namespace {

// sur / maxraj hours as the program writes hours everywhere: whole hours bare, a fraction
// rounded to at most two decimals ("6,67", "0,75", "0,5"); a thirteen-digit tail of a third
// reads as noise to a deputy director.
std::string son(long long sur, long long maxraj, char ajratgich) {
    // Example: sur 20, maxraj 3 gives a=20, b=3, yuzdan=(2000+1)/3=667, so "6,67". sur 1, maxraj 2
    // gives 50, so "0,5", because a zero last digit is dropped. The sign is set apart from the
    // rounding, so rounding acts on the magnitude.
    if (sur % maxraj == 0) return std::to_string(sur / maxraj);
    const bool manfiy = (sur < 0) != (maxraj < 0);
    const long long a = sur < 0 ? -sur : sur;
    const long long b = maxraj < 0 ? -maxraj : maxraj;
    const long long yuzdan = (a * 100 + b / 2) / b;  // hundredths, rounded half up
    std::string m = manfiy ? "-" : "";
    m += std::to_string(yuzdan / 100);
    int kasr = static_cast<int>(yuzdan % 100);
    if (kasr != 0) {
        m += ajratgich;
        m += static_cast<char>('0' + kasr / 10);
        if (kasr % 10 != 0) m += static_cast<char>('0' + kasr % 10);
    }
    return m;
}

}  // namespace

TekshiruvMatni tekshiruvMatni(const School& s, int sinf, const std::vector<YuklamaFarqi>& farqlar, char ajratgich) {
    const LoadTexts& t = s.tx().load;
    // `b` picks the text variant, 0 for all classes and 1 for one class; the class name is empty
    // for all classes.
    const int b = sinf == 0 ? 0 : 1;
    const std::string nomi = sinf == 0 ? std::string() : s.sinfbaza[sinf].nomi;
    TekshiruvMatni m;
    if (farqlar.empty()) {
        m.xabar = t.mosOldi[b] + nomi + t.mosKeyin[b];
        return m;
    }
    m.mos = false;
    // The report opens with the heading, the errors line and a blank line, and each difference is
    // followed by a blank line.
    m.satrlar = {t.mosEmasOldi[b] + nomi + t.mosEmasKeyin[b], t.xatolar, ""};
    for (const YuklamaFarqi& f : farqlar) {
        // The curriculum value is shown in hours (half-hours / 2) and the load in hours (units /
        // 12). Example: 80 units shows as "6,67".
        std::string satr = s.sinfbaza[f.sinf].nomi + ", " + s.fanbaza[f.fan].nomi + t.rejada + " " + son(f.reja, 2, ajratgich);
        if (f.birlik != 0) satr += t.yuklamada[b] + son(f.birlik, 12, ajratgich) + t.yuklamaOxiri;
        else satr += t.yuklamaYuq[b];
        m.satrlar.push_back(satr);
        m.satrlar.push_back("");
    }
    return m;
}

}  // namespace zenkora
