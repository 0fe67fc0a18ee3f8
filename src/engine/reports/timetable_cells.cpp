/*
 * Writes the lesson and room cells of the class and teacher timetables as HTML lines into
 * HisobotMatni. SinfJadvali reads a class's slot, which holds up to maxGuruh groups for each of
 * the odd and the even week; UstozJadvali reads a teacher's slot, which holds one lesson and group
 * per week. Both print an entry held in both weeks once and unmarked, and an entry of one week
 * only followed by that week's mark. The names come from JadvalNomlari.
 */
#include "engine/reports/timetable_cells.h"

#include <algorithm>

namespace zenkora {

namespace {

// A damaged document may hold a group count beyond the three slots; never read past them.
int slotlar(int32_t soni) { return std::clamp<int>(soni, 0, maxGuruh); }

// The group number prefix, as "2. ", appears only when the slot holds more than one group.
std::string raqam(int k, int soni) { return soni > 1 ? std::to_string(k) + ". " : std::string(); }


}  // namespace

// Indexes the class's week directly, with no range check on the class, day or period.
const sinfsoattype& SinfJadvali::katak(int c, int kun, int soat) const {
    return s_.sinfbaza[static_cast<std::size_t>(c)].jadval[static_cast<std::size_t>(kun)][static_cast<std::size_t>(soat)];
}

bool SinfJadvali::band(int c, int kun, int soat) const {
    const sinfsoattype& k = katak(c, kun, soat);
    return k.toqsoni != 0 || k.juftsoni != 0;
}

void SinfJadvali::darsKatagi(HisobotMatni& out, int c, int kun, int soat) const {
    const sinfsoattype& k = katak(c, kun, soat);
    out.satr("<TD>");
    auto yozuv = [&](int L, int g, const std::string& matn) {
        // Without teachers the subject is the whole entry; with them the subject turns bold and
        // the group's teacher follows on its own line.
        if (!ustozlar_) {
            out.satr(matn);
            return;
        }
        out.satr("<b>" + matn + "</b>");
        out.satr("<br>" + n_.darsUstozi(L, g));
    };
    const int toqSoni = slotlar(k.toqsoni), juftSoni = slotlar(k.juftsoni);
    // Worked case: odd lessons 5 and 7 with even lessons 5 and 8 give "1. " and lesson 5's subject
    // unmarked, then "2. " and lesson 7's subject with the odd mark, then "2. " and lesson 8's
    // subject with the even mark.
    for (int g = 1; g <= toqSoni; ++g) {
        if (g > 1) out.satr("<br>");
        const int L = k.toqdars[static_cast<std::size_t>(g)];
        const bool harXafta = L == k.juftdars[static_cast<std::size_t>(g)];
        yozuv(L, g, raqam(g, toqSoni) + n_.darsFani(L, g) + (harXafta ? "" : n_.toqBelgi()));
    }
    for (int g = 1; g <= juftSoni; ++g) {
        const int L = k.juftdars[static_cast<std::size_t>(g)];
        if (L == k.toqdars[static_cast<std::size_t>(g)]) continue;  // printed as an every-week entry
        out.satr("<br>");
        yozuv(L, g, raqam(g, juftSoni) + n_.darsFani(L, g) + n_.juftBelgi());
    }
    // A free slot gets a non-breaking space so the cell is still drawn.
    out.satr(band(c, kun, soat) ? "</TD>" : "&nbsp;</TD>");
}

void SinfJadvali::xonaKatagi(HisobotMatni& out, int c, int kun, int soat, bool biriKetin) const {
    const sinfsoattype& k = katak(c, kun, soat);
    out.satr(biriKetin ? "<TD>" : "<TD >");
    const int toqSoni = slotlar(k.toqsoni), juftSoni = slotlar(k.juftsoni);
    for (int g = 1; g <= toqSoni; ++g) {
        if (g > 1) out.satr("<br>");
        const auto u = static_cast<std::size_t>(g);
        out.satr(n_.xona(k.toqxona[u]) + (k.toqdars[u] == k.juftdars[u] ? "" : n_.toqBelgi()));
        // The extra break matches the teacher line of the lesson cell beside it, so each room
        // stays level with its lesson.
        if (ustozlar_) out.satr("<br>");
    }
    for (int g = 1; g <= juftSoni; ++g) {
        const auto u = static_cast<std::size_t>(g);
        if (k.juftdars[u] == k.toqdars[u]) continue;
        out.satr("<br>");
        out.satr(n_.xona(k.juftxona[u]) + n_.juftBelgi());
        if (ustozlar_) out.satr("<br>");
    }
    out.satr("&nbsp;</TD>");
}

const soattype& UstozJadvali::katak(int t, int kun, int soat) const {
    return s_.ustozbaza[static_cast<std::size_t>(t)]
        .jadval[static_cast<std::size_t>(kun)]
        .soatlar[static_cast<std::size_t>(soat)];
}

bool UstozJadvali::band(int t, int kun, int soat) const {
    const soattype& k = katak(t, kun, soat);
    return k.toqdars != 0 || k.juftdars != 0;
}

std::string UstozJadvali::yozuv(int L, int g) const {
    // The number goes only before a real lesson and group whose lesson has more than one group.
    const bool raqamli = L != 0 && g != 0 && n_.guruhSoni(L) > 1;
    return (raqamli ? std::to_string(g) + ". " : std::string()) + n_.darsSinfi(L);
}

void UstozJadvali::darsKatagi(HisobotMatni& out, int t, int kun, int soat) const {
    const soattype& k = katak(t, kun, soat);
    const bool birxil = k.toqdars == k.juftdars;
    out.satr("<TD>");
    out.satr(yozuv(k.toqdars, k.toqguruh) + (birxil ? "" : n_.toqBelgi()));
    if (fanlar_) out.satr("<br>" + n_.darsFani(k.toqdars, k.toqguruh));
    if (!birxil) {
        out.satr("<br>");
        out.satr(yozuv(k.juftdars, k.juftguruh) + n_.juftBelgi());
        if (fanlar_) out.satr("<br>" + n_.darsFani(k.juftdars, k.juftguruh));
    }
    out.satr("&nbsp;</TD>");
}

void UstozJadvali::xonaKatagi(HisobotMatni& out, int t, int kun, int soat, bool biriKetin) const {
    const soattype& k = katak(t, kun, soat);
    const bool birxil = k.toqdars == k.juftdars;
    out.satr(biriKetin ? "<TD>" : "<TD >");
    out.satr(n_.xona(k.toqxona) + (birxil ? "" : n_.toqBelgi()));
    if (fanlar_) out.satr("<br>");
    if (!birxil) {
        // In the one-table-each layout the break before the even room is dropped when the odd week
        // has no lesson.
        if (!biriKetin || k.toqdars != 0) out.satr("<br>");
        out.satr(n_.xona(k.juftxona) + n_.juftBelgi());
        if (fanlar_) out.satr("<br>");
    }
    out.satr("&nbsp;</TD>");
}

}  // namespace zenkora
