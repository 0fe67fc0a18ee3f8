/*
 * Adds, reads and saves classes, and works out what a settings edit would undo. Settings pass
 * between the record and `SinfMalumot` through `sozlamalarniYozish` and `sinfSozlamalari`, where a
 * working flag stands for a zero closed byte. `sinfTasiri` runs `SinfSkaneri` over the placed
 * lessons with the old and new settings, listing placements in newly closed time or in rooms too
 * small for a grown class, and attached rooms that have become too small. `sinfTasiriniQullash`
 * then removes those placements and detaches those rooms. `uzgarishBilan` replays the editor's
 * steps to rebuild the final settings, and `sinfUzgarishiniSaqlash` writes only the bytes that
 * differ.
 */
#include "engine/lists/classes.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/load/small_rooms.h"
#include "engine/school/field_ranges.h"
#include "engine/settings/settings_rules.h"

namespace zenkora {

namespace {

// Clamps into the range before narrowing, so an out-of-range value never wraps in the byte.
uint8_t bayt(int v, const SonOraligi& r) { return static_cast<uint8_t>(r.chegarala(v)); }

// The ranges are those the document may hold, so that a class keeps what it was read with.
void sozlamalarniYozish(sinftype& k, const SinfMalumot& m) {
    k.navbat = bayt(m.navbat, baytOraligi);
    k.uquvchisoni = bayt(m.uquvchisoni, uquvchisoniOraligi);
    k.kunlikmin = bayt(m.kunlikmin, kunlikDarslarOraligi);
    k.kunlikmax = bayt(m.kunlikmax, kunlikDarslarOraligi);
    // Every day of the grid is written, not only the working days.
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            k.jadval[kun][soat].toqyopiq = m.ish.toq[kun][soat] ? 0 : 1;
            k.jadval[kun][soat].juftyopiq = m.ish.juft[kun][soat] ? 0 : 1;
        }
}

// An unknown teacher or subject gives an empty name in the list line.
std::string ism(const School& s, int t) { return t >= 1 && t <= s.ustozsoni ? s.ustozbaza[t].familiya : std::string(); }
std::string fanNomi(const School& s, int f) { return f >= 1 && f <= s.fansoni ? s.fanbaza[f].nomi : std::string(); }

// The scan of one class edit, kept apart so that each rule reads as one function. Each
// rule runs only for what the edit changes: a class that already sits in small rooms or
// keeps a lesson in its closed time is the user's own arrangement, and an untouched OK
// must not take it apart.
class SinfSkaneri {
public:
    // Holds references to the school and to both settings, so a scanner must not outlive them.
    // `oshdi_` is true only when the student count grows; a class that shrinks never triggers the
    // room rules.
    SinfSkaneri(const School& s, int c, const SinfMalumot& oldin, const SinfMalumot& m)
        : s_(s), tx_(s.tx()), c_(c), oldin_(oldin), m_(m), oshdi_(m.uquvchisoni > oldin.uquvchisoni) {}

    OzgarishRuyxati operator()() {
        // The list opens with the removal heading and a blank line; `xonalar` drops both when no
        // placement gets listed.
        r_.qatorlar = {tx_.lists.olibTashlanmoqda, ""};
        // Only working days are scanned, their count clamped to 0..ishKunlari.
        const int ishkuni = std::clamp<int>(s_.sozlamalar.ishkuni, 0, ishKunlari);
        for (int kun = 1; kun <= ishkuni; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) katak(kun, soat);
        if (oshdi_) xonalar();
        // `r_` is moved out, so each scanner gives one result.
        return std::move(r_);
    }

private:
    enum class Tur { oddiy, toqYopiq, juftYopiq };

    static bool ishlaydi(const SinfMalumot& m, Xafta h, int kun, int soat) {
        return h == toq ? m.ish.toq[kun][soat] : m.ish.juft[kun][soat];
    }
    // The half stops being working time with this edit.
    bool yopildi(Xafta h, int kun, int soat) const { return ishlaydi(oldin_, h, kun, soat) && !ishlaydi(m_, h, kun, soat); }

    bool kichik(const sinfsoattype& k, Xafta h, int g) const {
        const int x = k.xona(h)[g];
        // A room counts as small only for a grown class and only when it is found in the table.
        // The need is the new student count shared by the half's group count.
        return oshdi_ && xonasi(s_, x) && s_.xonabaza[x].joysoni < yaxlitBulish(m_.uquvchisoni, k.soni(h));
    }

    void ruyxatga(const sinfsoattype& k, Xafta h, int g, int kun, int soat, Tur tur, bool yopiqSababli) {
        const int L = k.dars(h)[g];
        const darstype* d = darsi(s_, L);
        if (!d) return;  // an empty slot names no placement
        const std::string& soatSuzi = tur == Tur::toqYopiq    ? tx_.lists.soatSinfToqYopiq
                                      : tur == Tur::juftYopiq ? tx_.lists.soatSinfJuftYopiq
                                                              : tx_.lists.soatSinf;
        const std::string& sinfSuzi = tur == Tur::toqYopiq    ? tx_.lists.sinfSinfToqYopiq
                                      : tur == Tur::juftYopiq ? tx_.lists.sinfSinfJuftYopiq
                                                              : tx_.lists.sinfSinf;
        // Each line reads: day name, period, wording, class name, wording, teacher surname,
        // subject.
        r_.qatorlar.push_back(tx_.kunnomlari[kun] + ", " + std::to_string(soat) + soatSuzi + s_.sinfbaza[c_].nomi +
                              sinfSuzi + ism(s_, d->guruhlar[g].ustoz) + ", " + fanNomi(s_, d->guruhlar[g].fan));
        r_.joylashuvlar = true;
        (yopiqSababli ? r_.vaqtYopildi : r_.uquvchiOshdi) = true;
        if (g > 1 && birgami(*d)) return;  // removing group 1 takes all of them
        // Groups 2 and up of a together lesson still get their list line; only their removal entry
        // is spared.
        r_.olibtashlash.push_back({L, kun, soat, g});
    }

    // The rule of one half alone: closed now, every slot goes; otherwise the slots in small rooms.
    void yarim(const sinfsoattype& k, Xafta h, int g, int kun, int soat) {
        if (yopildi(h, kun, soat))
            ruyxatga(k, h, g, kun, soat, h == toq ? Tur::toqYopiq : Tur::juftYopiq, true);
        else if (kichik(k, h, g))
            ruyxatga(k, h, g, kun, soat, Tur::oddiy, false);
    }

    void katak(int kun, int soat) {
        const sinfsoattype& k = s_.sinfbaza[c_].jadval[kun][soat];
        const int o = std::clamp(k.toqsoni, 0, maxGuruh), e = std::clamp(k.juftsoni, 0, maxGuruh);
        // Equal group counts in both halves may hold whole-week placements, and those are judged
        // as one.
        if (o > 0 && o == e) {
            for (int g = 1; g <= o; ++g) {
                // A slot holding the same lesson in both halves is listed once, through the odd
                // half. Closing either half removes it, and its room is judged by the odd half.
                // Any other slot is judged half by half.
                if (k.toqdars[g] != 0 && k.toqdars[g] == k.juftdars[g]) {
                    if (yopildi(toq, kun, soat) || yopildi(juft, kun, soat))
                        ruyxatga(k, toq, g, kun, soat, Tur::oddiy, true);
                    else if (kichik(k, toq, g))
                        ruyxatga(k, toq, g, kun, soat, Tur::oddiy, false);
                } else {
                    yarim(k, toq, g, kun, soat);
                    yarim(k, juft, g, kun, soat);
                }
            }
            return;
        }
        // When the halves' counts differ, each half is scanned up to its own count.
        for (int g = 1; g <= o; ++g) yarim(k, toq, g, kun, soat);
        for (int g = 1; g <= e; ++g) yarim(k, juft, g, kun, soat);
    }

    void xonalar() {
        const sinfdarslaritype& ruyxat = s_.sinfdarslari[c_];
        // Clamped so that a bad count never reads past the list.
        const int n = std::clamp(ruyxat.soni, 0, maxSinfDarslari);
        for (int i = 1; i <= n; ++i) {
            const darstype* d = darsi(s_, ruyxat.ruyxat[i]);
            if (!d) continue;
            const int G = guruhSoni(*d);
            // The need per group is the new student count shared by the lesson's group count.
            const int kerak = yaxlitBulish(m_.uquvchisoni, G);
            for (int g = 1; g <= G; ++g) {
                const guruhtype& gr = d->guruhlar[g];
                std::string qator;
                for (int x : kichikXonalari(s_, gr, kerak)) {
                    if (!r_.xonalar) {
                        // With no placement listed, the removal heading and blank line go, so the
                        // list starts with the rooms heading.
                        if (!r_.joylashuvlar) r_.qatorlar.clear();
                        r_.qatorlar.insert(r_.qatorlar.end(), {"", tx_.lists.xonalarSarlavha1, tx_.lists.xonalarSarlavha2, ""});
                        r_.xonalar = true;
                        r_.uquvchiOshdi = true;
                    }
                    // One line per group: the first small room opens it, and each further room is
                    // appended after a comma.
                    if (qator.empty())
                        qator = s_.sinfbaza[c_].nomi + tx_.lists.xonaQatoriSinf + ism(s_, gr.ustoz) + ", " +
                                fanNomi(s_, gr.fan) + ", " + s_.xonabaza[x].nomi;
                    else
                        qator += ", " + s_.xonabaza[x].nomi;
                }
                if (!qator.empty()) r_.qatorlar.push_back(qator);
            }
        }
    }

    const School& s_;
    const Texts& tx_;
    int c_;
    const SinfMalumot& oldin_;
    const SinfMalumot& m_;
    bool oshdi_;
    OzgarishRuyxati r_;
};

}  // namespace

// Exact, case-sensitive match; the last of several equal names wins, and 0 means none.
int sinfTopish(const School& s, std::string_view nomi) {
    int topildi = 0;
    for (int c = 1; c <= s.sinfsoni; ++c)
        if (s.sinfbaza[c].nomi == nomi) topildi = c;
    return topildi;
}

int sinfQushish(School& s, std::string_view nomi, const SinfMalumot& m) {
    // An empty or existing name, or a full table, adds nothing and leaves the flags as they were.
    if (nomi.empty() || sinfTopish(s, nomi)) return 0;
    const int c = s.yangiSinf();
    if (c == 0) return 0;
    s.sinfbaza[c] = sinftype{};
    s.sinfdarslari[c] = sinfdarslaritype{};
    // Every subject's curriculum hours for this record are cleared, so the new class starts with
    // none.
    for (fantype& f : s.fanbaza) f.uquvreja[c] = 0;
    s.sinfbaza[c].nomi = std::string(nomi);
    sozlamalarniYozish(s.sinfbaza[c], m);
    s.uzgardi = 1;
    s.sinfuzgardi = 1;
    return c;
}

SinfMalumot sinfSozlamalari(const School& s, int c) {
    const sinftype* k = sinfi(s, c);
    // An unknown class gives default settings.
    if (!k) return {};
    SinfMalumot m{k->navbat, k->uquvchisoni, k->kunlikmin, k->kunlikmax, {}};
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            // Any closed byte other than 0 reads as closed.
            m.ish.toq[kun][soat] = k->jadval[kun][soat].toqyopiq == 0;
            m.ish.juft[kun][soat] = k->jadval[kun][soat].juftyopiq == 0;
        }
    return m;
}

OzgarishRuyxati sinfTasiri(const School& s, int c, const SinfMalumot& m) {
    // The old settings are the class's stored ones.
    return sinfTasiri(s, c, sinfSozlamalari(s, c), m);
}

OzgarishRuyxati sinfTasiri(const School& s, int c, const SinfMalumot& oldin, const SinfMalumot& m) {
    if (!sinfi(s, c)) return {};
    return SinfSkaneri(s, c, oldin, m)();
}

void sinfTasiriniQullash(School& s, int c, const OzgarishRuyxati& r, int uquvchisoni) {
    // Placements are removed first; attached rooms are pruned only when the scan listed rooms. The
    // pruning is judged by `uquvchisoni`, not by the list, so it must be the count that was
    // scanned.
    olibtashlashniQullash(s, r.olibtashlash);
    if (!r.xonalar || !sinfi(s, c)) return;
    // Lessons are found by scanning the whole lesson table for this class, not through the class's
    // own lesson list.
    for (int L = 1; L <= s.darssoni; ++L) {
        darstype& d = s.darsbaza[L];
        if (d.sinf != c) continue;
        const int G = guruhSoni(d);
        const int kerak = yaxlitBulish(uquvchisoni, G);
        for (int g = 1; g <= G; ++g) {
            guruhtype& gr = d.guruhlar[g];
            std::array<uint8_t, maxBiriktirilgan + 1> qolgan{};
            int n = 0;
            for (int j = 1; j <= std::clamp<int>(gr.biriktirilgan, 0, maxBiriktirilgan); ++j) {
                const int x = gr.xona[j];
                // Rooms not in the table are kept. Example: with kerak 25, a 20-seat room is
                // dropped and a 30-seat room after it moves up to position 1, with the rest of the
                // array left at 0.
                if (xonasi(s, x) && s.xonabaza[x].joysoni < kerak) continue;
                qolgan[++n] = gr.xona[j];
            }
            gr.xona = qolgan;
            gr.biriktirilgan = static_cast<uint8_t>(n);
        }
    }
}

IshVaqti sinfIshVaqti(const Sozlamalar& z, const SinfMalumot& uzi, int navbat, int kunlikmax) {
    // The class keeps its own working time only while the shift and the most lessons are its own.
    // Any other pair gets the standard working time, so going back to the stored pair brings back
    // the stored time.
    if (navbat == uzi.navbat && kunlikmax == uzi.kunlikmax) return uzi.ish;
    return sinfStandartIshVaqti(z, navbat, kunlikmax);
}

namespace {

// The shift and bounds given in the editor at one moment; none: each class keeps its own.
struct GivenSettings {
    std::optional<int> navbat, kunlikmin, kunlikmax;

    // Any kind other than navbat and kunlikmin maps to kunlikmax.
    std::optional<int>& operator[](ClassEditStep::Kind k) {
        return k == ClassEditStep::Kind::navbat ? navbat : k == ClassEditStep::Kind::kunlikmin ? kunlikmin : kunlikmax;
    }
    // Settings `m` with these laid over them, the working time as it was.
    SinfMalumot laidOver(SinfMalumot m) const {
        if (navbat) m.navbat = *navbat;
        if (kunlikmin) m.kunlikmin = *kunlikmin;
        if (kunlikmax) m.kunlikmax = *kunlikmax;
        // A bound given alone pulls the other along: with min 3, max 5 and only min 6 given, max
        // becomes 6. When both are given, neither is adjusted.
        if (kunlikmin && !kunlikmax && m.kunlikmax < m.kunlikmin) m.kunlikmax = m.kunlikmin;
        if (kunlikmax && !kunlikmin && m.kunlikmin > m.kunlikmax) m.kunlikmin = m.kunlikmax;
        return m;
    }
};

}  // namespace

// Rebuilds the settings at OK by replaying the editor's steps, in order, over the class's own
// settings.
SinfMalumot uzgarishBilan(const Sozlamalar& z, const SinfMalumot& uzi, const SinfUzgarishi& u) {
    using Kind = ClassEditStep::Kind;
    const auto aStepGives = [&u](Kind k) {
        return std::any_of(u.steps.begin(), u.steps.end(), [k](const ClassEditStep& q) { return q.kind == k; });
    };
    GivenSettings given;
    // A kind that no step records starts at the value its box ends with. A kind that some step
    // records starts unset and is filled in as the steps replay.
    for (Kind k : {Kind::navbat, Kind::kunlikmin, Kind::kunlikmax}) {
        const std::optional<int> endsWith = GivenSettings{u.navbat, u.kunlikmin, u.kunlikmax}[k];
        if (!aStepGives(k)) given[k] = endsWith;
    }
    SinfMalumot m = given.laidOver(uzi);
    m.ish = sinfIshVaqti(z, uzi, m.navbat, m.kunlikmax);
    // A change of the shift or of the most lessons refills the grids, as the editor does.
    const auto take = [&](const GivenSettings& b) {
        const SinfMalumot n = b.laidOver(uzi);
        // Refills the working time only when the shift or the most lessons change, and that wipes
        // earlier strokes: a stroke before a shift step is lost, while a stroke after it stays.
        if (n.navbat != m.navbat || n.kunlikmax != m.kunlikmax) m.ish = sinfIshVaqti(z, uzi, n.navbat, n.kunlikmax);
        m.navbat = n.navbat, m.kunlikmin = n.kunlikmin, m.kunlikmax = n.kunlikmax;
    };
    const int ishkuni = ishkuniOraligi.chegarala(z.ishkuni);
    for (const ClassEditStep& q : u.steps) {
        if (q.kind != Kind::stroke) {
            given[q.kind] = q.number;
            take(given);
            continue;
        }
        // A stroke is drawn only within the period band of the current shift and most lessons, on
        // days up to the clamped working-day count.
        const DavrOraligi band = navbatDavrlari(z, m.navbat, m.kunlikmax);
        chiziqniChizish(m.ish, q.chiziq, ishkuni, band.boshi, band.oxiri);
    }
    // The numbers the boxes end with: the steps reach them already.
    take({u.navbat, u.kunlikmin, u.kunlikmax});
    // The student count is taken only when given and has no effect on the working time.
    if (u.uquvchisoni) m.uquvchisoni = *u.uquvchisoni;
    return m;
}

void sinfUzgarishiniSaqlash(School& s, int c, const SinfUzgarishi& u) {
    if (!sinfi(s, c)) return;
    sinftype& k = s.sinfbaza[c];
    const SinfMalumot oldin = sinfSozlamalari(s, c);
    const SinfMalumot m = uzgarishBilan(s.sozlamalar, oldin, u);
    // A byte is written only where its value changes, so a class keeps what it was read with.
    if (m.navbat != oldin.navbat) k.navbat = bayt(m.navbat, baytOraligi);
    if (m.uquvchisoni != oldin.uquvchisoni) k.uquvchisoni = bayt(m.uquvchisoni, uquvchisoniOraligi);
    if (m.kunlikmin != oldin.kunlikmin) k.kunlikmin = bayt(m.kunlikmin, kunlikDarslarOraligi);
    if (m.kunlikmax != oldin.kunlikmax) k.kunlikmax = bayt(m.kunlikmax, kunlikDarslarOraligi);
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            // Likewise per half: an unchanged cell keeps whatever closed byte it held.
            if (m.ish.toq[kun][soat] != oldin.ish.toq[kun][soat]) k.jadval[kun][soat].toqyopiq = m.ish.toq[kun][soat] ? 0 : 1;
            if (m.ish.juft[kun][soat] != oldin.ish.juft[kun][soat]) k.jadval[kun][soat].juftyopiq = m.ish.juft[kun][soat] ? 0 : 1;
        }
    s.uzgardi = 1;
    s.sinfuzgardi = 1;
}

void sinfniSaqlash(School& s, int c, const SinfMalumot& m) {
    if (!sinfi(s, c)) return;
    // Unlike `sinfUzgarishiniSaqlash`, this rewrites every setting and every closed byte.
    sozlamalarniYozish(s.sinfbaza[c], m);
    s.uzgardi = 1;
    s.sinfuzgardi = 1;
}

}  // namespace zenkora
