/*
 * Turns indexes from the school's tables into HTML-escaped names, checking each index against its
 * table's count. Lesson-based names go from the lesson to its group and then to the subject or
 * teacher index, with each step checked.
 */
#include "engine/reports/timetable_names.h"

#include "engine/reports/html_text.h"

namespace zenkora {

namespace {

// Tables are indexed from 1; index i is read only when 1 <= i <= count.
template <class Record>
std::string nomi(const std::vector<Record>& table, int i, int count) {
    return i >= 1 && i <= count ? html(table[static_cast<std::size_t>(i)].nomi) : std::string();
}

}  // namespace

std::string JadvalNomlari::sinf(int c) const { return nomi(s_.sinfbaza, c, s_.sinfsoni); }
std::string JadvalNomlari::xona(int x) const { return nomi(s_.xonabaza, x, s_.xonasoni); }
std::string JadvalNomlari::ustoz(int t) const {
    return t >= 1 && t <= s_.ustozsoni ? html(s_.ustozbaza[static_cast<std::size_t>(t)].familiya) : std::string();
}

std::string JadvalNomlari::darsSinfi(int L) const {
    return L >= 1 && L <= s_.darssoni ? sinf(s_.darsbaza[static_cast<std::size_t>(L)].sinf) : std::string();
}

const guruhtype* JadvalNomlari::guruh(int L, int g) const {
    // The group is checked against the maxGuruh slots, not against the lesson's own guruhsoni.
    if (L < 1 || L > s_.darssoni || g < 1 || g > maxGuruh) return nullptr;
    return &s_.darsbaza[static_cast<std::size_t>(L)].guruhlar[static_cast<std::size_t>(g)];
}

std::string JadvalNomlari::darsFani(int L, int g) const {
    const guruhtype* gr = guruh(L, g);
    return gr ? nomi(s_.fanbaza, gr->fan, s_.fansoni) : std::string();
}

std::string JadvalNomlari::darsUstozi(int L, int g) const {
    const guruhtype* gr = guruh(L, g);
    return gr ? ustoz(gr->ustoz) : std::string();
}

int JadvalNomlari::guruhSoni(int L) const {
    // The stored count is returned as it is, without clamping.
    return L >= 1 && L <= s_.darssoni ? s_.darsbaza[static_cast<std::size_t>(L)].guruhsoni : 0;
}

}  // namespace zenkora
