/*
 * Computes the texts and numbers the timetable pages show around the grids. It sums subject
 * difficulty per day, builds the lesson-list rows with hours written as halves, and tells whether
 * a class or teacher has every lesson placed by walking their lesson-index lists. It also computes
 * the period range and widths of the overview.
 */
#include "engine/grid/page_facts.h"

#include "engine/grid/cell_picture.h"
#include "engine/grid/cells.h"
#include "engine/school/edition_words.h"

namespace zenkora {

namespace {

// Slot g of the cell is read as group g of lesson L. A missing lesson, group or subject counts 0.
int murakkablik(const School& s, int dars, int guruh) {
    const darstype* d = darsi(s, dars);
    if (!d || guruh < 1 || guruh > maxGuruh) return 0;
    const int f = d->guruhlar[static_cast<std::size_t>(guruh)].fan;
    return f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size()) ? s.fanbaza[static_cast<std::size_t>(f)].murakkablik : 0;
}

// Only the first occupied slot counts, so a half with three groups adds one subject's difficulty,
// not three.
int yarimMurakkabligi(const School& s, const sinfsoattype& k, Xafta h) {
    const int n = std::clamp<int>(k.soni(h), 0, maxGuruh);
    for (int g = 1; g <= n; ++g)
        if (int L = k.dars(h)[static_cast<std::size_t>(g)]; L != 0) return murakkablik(s, L, g);
    return 0;
}

std::string nomi(const School& s, int fan) {
    return fan >= 1 && fan <= sigim(s.fansoni, s.fanbaza.size()) ? s.fanbaza[static_cast<std::size_t>(fan)].nomi
                                                                  : std::string();
}

}  // namespace

std::pair<int, int> kunMurakkabligi(const School& s, int sinf, int kun) {
    const sinftype* c = sinfi(s, sinf);
    // With period 1 fixed, this tests only that the day is 1..6.
    if (!c || !darsKatagi(kun, 1)) return {0, 0};
    std::pair<int, int> sum{0, 0};
    // Periods 0 and 15 are left out of the sum.
    for (int p = 1; p <= soatlar; ++p) {
        const sinfsoattype& k = c->jadval[static_cast<std::size_t>(kun)][static_cast<std::size_t>(p)];
        sum.first += yarimMurakkabligi(s, k, toq);
        sum.second += yarimMurakkabligi(s, k, juft);
    }
    return sum;
}

std::string kunSarlavhasi(const School& s, int kun, std::pair<int, int> m) {
    // A day outside 1..7 gets an empty name, giving for example " - 23".
    const std::string& nom = kun >= 1 && kun <= kunlar ? s.tx().kunnomlari[static_cast<std::size_t>(kun)] : std::string();
    std::string t = nom;
    t.append(" - ").append(std::to_string(m.first));
    // When both weeks sum alike, only one number is shown.
    if (m.first != m.second) t.append(1, '/').append(std::to_string(m.second));
    return t;
}

namespace {
// Half-hours as hours: 3 gives "1,5", 4 gives "2".
std::string yarimlarMatni(int yarim) {
    // Example: 3 gives "1" and then ",5"; 4 gives "2".
    std::string t = std::to_string(yarim / 2);
    if (yarim % 2 != 0) t.append(",5");
    return t;
}
}  // namespace

std::string quyilganMatni(int quyilgan, int haftasoat) {
    std::string t = yarimlarMatni(quyilgan);
    t.append(1, '/').append(yarimlarMatni(haftasoat));
    return t;
}

std::vector<DarsQatori> darsQatorlari(const School& s, int dars, int raqam) {
    std::vector<DarsQatori> rows;
    const darstype* d = darsi(s, dars);
    if (!d) return rows;
    const int G = guruhSoni(*d);
    // At least one row is built, so a lesson with an unusable group count still shows group 1's
    // data.
    for (int g = 1; g <= std::max(G, 1); ++g) {
        const guruhtype& gr = d->guruhlar[static_cast<std::size_t>(g)];
        const auto gi = static_cast<std::size_t>(g);
        DarsQatori r{};
        if (g == 1) {
            r[0] = std::to_string(raqam);
            const sinftype* c = sinfi(s, d->sinf);
            r[1] = c ? c->nomi : std::string();
            r[3] = juftlikKurinishi(s.tx().words, d->juftligi);
            // "+" marks groups that go together and "-" separate groups. For a one-group lesson,
            // this column and the group column stay empty.
            r[4] = std::string(G > 1 ? (d->birvaqtda ? "+" : "-") : "");
            r[5] = std::string(G > 1 ? "1" : "");
        } else {
            r[5] = std::to_string(g);
        }
        r[2] = quyilganMatni(d->quyilgan[gi], d->haftasoat[gi]);
        r[6] = nomi(s, gr.fan);
        const ustoztype* t = ustozi(s, gr.ustoz);
        r[7] = t ? t->familiya : std::string();
        // Rooms not in the table are skipped, and the rest are joined with ", ".
        for (int i = 1; i <= std::min<int>(gr.biriktirilgan, maxBiriktirilgan); ++i) {
            const xonatype* x = xonasi(s, gr.xona[static_cast<std::size_t>(i)]);
            if (!x) continue;
            if (!r[8].empty()) r[8] += ", ";
            r[8] += x->nomi;
        }
        r[9] = nomi(s, gr.taqiqfan);
        r[10] = urinKurinishi(s.tx().words, gr.urni);
        r[11] = std::string(gr.daftar ? "+" : "-");
        r[12] = std::to_string(dars);
        rows.push_back(std::move(r));
    }
    return rows;
}

bool darsTuliqmi(const School& s, int dars) {
    const darstype* d = darsi(s, dars);
    // A lesson not in the table, or one with an unusable group count, counts as fully placed.
    if (!d) return true;
    for (int g = 1; g <= guruhSoni(*d); ++g)
        if (d->quyilgan[static_cast<std::size_t>(g)] != d->haftasoat[static_cast<std::size_t>(g)]) return false;
    return true;
}

namespace {

template <class Ruyxat>
bool hammasiTuliq(const School& s, const Ruyxat& r) {
    // Works for any list with soni and ruyxat. The count is clamped to the list's size less one,
    // since element 0 is not used.
    const int n = std::clamp<int>(r.soni, 0, static_cast<int>(r.ruyxat.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (!darsTuliqmi(s, r.ruyxat[static_cast<std::size_t>(i)])) return false;
    return true;
}

}  // namespace

bool sinfTuliqmi(const School& s, int sinf) {
    // An index outside the list table counts as fully placed.
    return sinf >= 1 && sinf < static_cast<int>(s.sinfdarslari.size()) ? hammasiTuliq(s, s.sinfdarslari[static_cast<std::size_t>(sinf)])
                                                                        : true;
}

bool ustozTuliqmi(const School& s, int ustoz) {
    return ustoz >= 1 && ustoz < static_cast<int>(s.ustozdarslari.size())
               ? hammasiTuliq(s, s.ustozdarslari[static_cast<std::size_t>(ustoz)])
               : true;
}

std::vector<int> ustozDarslari(const School& s, int ustoz) {
    std::vector<int> out;
    if (ustoz < 1 || ustoz >= static_cast<int>(s.ustozdarslari.size())) return out;
    const ustozdarslaritype& r = s.ustozdarslari[static_cast<std::size_t>(ustoz)];
    // The count is clamped to 0..maxUstozDarslari.
    const int n = std::clamp<int>(r.soni, 0, maxUstozDarslari);
    for (int i = 1; i <= n; ++i) out.push_back(r.ruyxat[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<int> familiyaDarslari(const School& s, const std::string& familiya) {
    std::vector<int> out;
    for (int L = 1; L <= sigim(s.darssoni, s.darsbaza.size()); ++L) {
        const darstype& d = s.darsbaza[static_cast<std::size_t>(L)];
        // All three group slots are searched whatever the group count, and the break lists each
        // lesson at most once.
        for (int g = 1; g <= maxGuruh; ++g) {
            const ustoztype* t = ustozi(s, d.guruhlar[static_cast<std::size_t>(g)].ustoz);
            if (t && t->familiya == familiya) {
                out.push_back(L);
                break;
            }
        }
    }
    return out;
}

UmumiyDavrlar umumiyDavrlar(const Sozlamalar& z, int navbat) {
    static constexpr int yuq = 0;
    int boshi = navbat == 1 ? z.navbatboshi1 : navbat == 2 ? z.navbatboshi2 : navbat == 3 ? z.navbatboshi3 : yuq;
    // A shift other than 1..3 has start 0, which gives start 1 with no periods.
    if (boshi < 1 || boshi > soatlar) return {std::max(boshi, 1), 0};
    const int L = z.navbatdarslar;
    // Example: start 10 with 7 lessons would reach period 16, so 14 + 1 - 10 = 5 periods are
    // shown.
    return {boshi, boshi + L - 1 <= soatlar ? L : soatlar + 1 - boshi};
}

int kunBulimiKengligi(int w, int N) {
    if (N <= 0) return w;
    // Example with N = 6: w = 95 becomes 90, and w = 40 is raised to 60.
    return w >= 10 * N ? w - w % N : 10 * N;
}

// N = 0 gives 0 rather than dividing by zero.
int davrKengligi(int w6, int N) { return N <= 0 ? 0 : juftgaYaxlitla(static_cast<double>(w6) / N); }

}  // namespace zenkora
