/*
 * Holds the record comparisons, the emptying of every table for a new document, the counters that
 * hand out record numbers, and a whole-school comparison. tozalash keeps each table at capacity+1
 * entries, and the counters hand out numbers from 1. It rewrites only records its empty tests
 * reject, so each per-type makeEmpty must reset every field its test reads. Otherwise a record
 * would be judged empty while still holding data. sameData compares each table only up to its
 * count.
 */
#include "engine/school/school.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace zenkora {

// Every stored field is compared, but the builder's per-day counts and candidate lists are not, so
// two teachers that differ only there are equal.
bool ustoztype::operator==(const ustoztype& o) const {
    return familiya == o.familiya && lavozimi == o.lavozimi && asosiyfan == o.asosiyfan &&
           asosiyxona == o.asosiyxona && bushjoy == o.bushjoy && jadval == o.jadval && belgi == o.belgi &&
           manzil == o.manzil && uyraqami == o.uyraqami && jinsi == o.jinsi &&
           tugilgansana == o.tugilgansana && millati == o.millati && malumoti == o.malumoti &&
           uquvyurti == o.uquvyurti && tamomlaganyili == o.tamomlaganyili && ishstaji == o.ishstaji &&
           uytelefon == o.uytelefon && qultelefon == o.qultelefon && elektronquti == o.elektronquti &&
           tavsif == o.tavsif;
}

// Compares whole group arrays, entries past guruhsoni included, but not birinchiish; sameLesson
// below is the count-aware comparison.
bool darstype::operator==(const darstype& o) const {
    return sinf == o.sinf && juftligi == o.juftligi && haftasoat == o.haftasoat && quyilgan == o.quyilgan &&
           birvaqtda == o.birvaqtda && guruhsoni == o.guruhsoni && guruhlar == o.guruhlar;
}

// emptyAll resizes any table whose size is not capacity+1, so after this call every table holds
// capacity+1 empty records and every count is 0.
School::School(Edition edition) : texts_(&texts(edition)) {
    tozalash();
    jadvalnomi = texts_->shell.yangiHujjatNomi;
}

namespace {

// A record that holds nothing is left alone: reading it is far cheaper than writing it
// again, and most records of a school are never used. Only used records are rebuilt.
template <class T>
void makeEmpty(T& r) {
    r = T{};
}

template <class T, class Empty>
void emptyAll(std::vector<T>& table, std::size_t size, const Empty& isEmpty) {
    // Clearing first makes resize build every entry new rather than keep old ones.
    if (table.size() != size) {
        table.clear();
        table.resize(size);
        return;
    }
    // Each record is only read when it is already empty, and rewritten otherwise.
    for (T& r : table)
        if (!isEmpty(r)) makeEmpty(r);
}

template <class T>
bool plain(const T& r) {
    // One empty record per type, built on first use, is the reference, so T needs operator==.
    static const T empty{};
    return r == empty;
}

// Equal bytes are equal values, and a record that was never written keeps the bytes it was
// made with: one memcmp settles most records, the field-by-field comparison the rest.
template <class T>
bool emptyBlock(const T& block) {
    static_assert(std::is_trivially_copyable_v<T>);
    static const T empty{};
    // A byte mismatch, such as in padding bytes, still falls back to ==, so memcmp only settles
    // the common case and never alone decides that a block is not empty.
    return std::memcmp(&block, &empty, sizeof block) == 0 || block == empty;
}

bool emptyPupil(const uquvchitype& u) {
    return u.familiya.empty() && u.sinfi.empty() && u.kimu.empty() && u.tavsif.empty() && u.jinsi.empty() &&
           u.tugilgansana == 0;
}

bool emptyClass(const sinftype& c) {
    if (!c.nomi.empty() || c.navbat || c.uquvchisoni || c.kunlikmin || c.kunlikmax || c.kiritilgansoni ||
        !emptyBlock(c.jadval))
        return false;
    // All pupil slots are scanned, not just those up to kiritilgansoni, because makeEmpty clears
    // every used slot.
    for (const uquvchitype& u : c.uquvchilar)
        if (!emptyPupil(u)) return false;
    return true;
}

// A class is a grid of plain bytes and 55 pupils that are mostly unused: emptied in place,
// it costs a fraction of a new record built and moved over it, which is most of the time
// an open document takes to empty a school. Every stored field is reset; the strings keep
// their room for the next document.
template <>
void makeEmpty(sinftype& c) {
    // The static_assert keeps the memset legal: the build fails if SinfJadval gains a member that
    // cannot be set byte by byte.
    static_assert(std::is_trivially_copyable_v<SinfJadval>);
    c.nomi.clear();
    c.navbat = c.uquvchisoni = c.kunlikmin = c.kunlikmax = c.kiritilgansoni = 0;
    std::memset(static_cast<void*>(&c.jadval), 0, sizeof c.jadval);  // every cell's fields are zero when empty
    for (uquvchitype& u : c.uquvchilar)
        if (!emptyPupil(u)) {
            for (std::string* t : {&u.familiya, &u.sinfi, &u.kimu, &u.tavsif, &u.jinsi}) t->clear();
            u.tugilgansana = 0;
        }
}

// Thousands of lessons: the same, field by field.
template <>
void makeEmpty(darstype& d) {
    // birinchiish is reset here and tested by emptyLesson although darstype's == ignores it.
    d.sinf = d.birvaqtda = d.guruhsoni = 0;
    d.juftligi.clear();
    d.haftasoat = {};
    d.quyilgan = {};
    d.birinchiish = 0;
    // Every group slot is reset, not only those up to guruhsoni, matching emptyLesson's scan of
    // all groups.
    for (guruhtype& g : d.guruhlar) {
        g.fan = g.ustoz = g.biriktirilgan = g.taqiqfan = g.daftar = 0;
        g.xona = {};
        g.urni.clear();
    }
}

// Teachers and rooms are mostly their week grids: those are zeroed where they stand
// rather than built anew and copied over, and the texts keep their room.
template <>
void makeEmpty(xonatype& r) {
    static_assert(std::is_trivially_copyable_v<HaftaJadval>);
    r.nomi.clear();
    r.joysoni = r.bino = 0;
    std::memset(static_cast<void*>(&r.jadval), 0, sizeof r.jadval);
}

template <>
void makeEmpty(ustoztype& u) {
    static_assert(std::is_trivially_copyable_v<HaftaJadval>);
    for (std::string* t : {&u.familiya, &u.lavozimi, &u.manzil, &u.uyraqami, &u.jinsi, &u.millati, &u.malumoti,
                           &u.uquvyurti, &u.tamomlaganyili, &u.uytelefon, &u.qultelefon, &u.elektronquti, &u.tavsif})
        t->clear();
    u.asosiyfan = u.asosiyxona = u.bushjoy = u.belgi = u.ishstaji = 0;
    u.tugilgansana = 0;
    std::memset(static_cast<void*>(&u.jadval), 0, sizeof u.jadval);
    // The builder's per-day counts are value-initialized whole.
    u.tuliqbush = u.yarimbush = u.tuliqdars = u.yarimdars = {};
    // The builder's candidate lists give their memory back, as a new teacher would.
    for (nomzodruyxattype* n : {&u.tuliqnomzod, &u.yarimnomzod}) {
        n->soni = {};
        // Swapping with a temporary frees the list's memory, where clear would keep its capacity.
        for (std::vector<int32_t>& list : n->ruyxat) std::vector<int32_t>().swap(list);
    }
}

bool emptySubject(const fantype& f) {
    return f.nomi.empty() && f.qisqanomi.empty() && f.soxasi.empty() && f.murakkablik == 0 && emptyBlock(f.dts) &&
           emptyBlock(f.uquvreja);
}

bool emptyRoom(const xonatype& r) { return r.nomi.empty() && r.joysoni == 0 && r.bino == 0 && emptyBlock(r.jadval); }

bool emptyTeacher(const ustoztype& u) {
    auto noCandidates = [](const nomzodruyxattype& n) {
        for (const auto& list : n.ruyxat)
            if (!list.empty()) return false;
        // A candidate list is empty only when every list is empty and its counts are all zero.
        return emptyBlock(n.soni);
    };
    for (const std::string* t : {&u.familiya, &u.lavozimi, &u.manzil, &u.uyraqami, &u.jinsi, &u.millati, &u.malumoti,
                                 &u.uquvyurti, &u.tamomlaganyili, &u.uytelefon, &u.qultelefon, &u.elektronquti,
                                 &u.tavsif})
        if (!t->empty()) return false;
    return u.asosiyfan == 0 && u.asosiyxona == 0 && u.bushjoy == 0 && u.belgi == 0 && u.ishstaji == 0 &&
           u.tugilgansana == 0 && emptyBlock(u.jadval) && emptyBlock(u.tuliqbush) && emptyBlock(u.yarimbush) &&
           emptyBlock(u.tuliqdars) && emptyBlock(u.yarimdars) && noCandidates(u.tuliqnomzod) &&
           noCandidates(u.yarimnomzod);
}

bool emptyLesson(const darstype& d) {
    if (d.sinf || !d.juftligi.empty() || d.birvaqtda || d.guruhsoni || d.birinchiish || !emptyBlock(d.haftasoat) ||
        !emptyBlock(d.quyilgan))
        return false;
    for (const guruhtype& g : d.guruhlar)
        if (g.fan || g.ustoz || g.biriktirilgan || g.taqiqfan || g.daftar || !g.urni.empty() || !emptyBlock(g.xona))
            return false;
    return true;
}

template <class List>
bool emptyList(const List& l) {
    return l.soni == 0 && emptyBlock(l.ruyxat);
}

}  // namespace

// sinfsoni and the other counts go to 0 after the tables, so numbering starts again at 1.
void School::tozalash() {
    emptyAll(sinfbaza, maxSinf + 1, emptyClass);
    emptyAll(fanbaza, maxFan + 1, emptySubject);
    emptyAll(xonabaza, maxXona + 1, emptyRoom);
    emptyAll(ustozbaza, maxUstoz + 1, emptyTeacher);
    emptyAll(darsbaza, maxDars + 1, emptyLesson);
    emptyAll(zamenbaza, maxZamen + 1, plain<zamentype>);
    // A class's lesson list also needs murakkab at 0, since emptyList reads only soni and ruyxat.
    emptyAll(sinfdarslari, maxSinf + 1, [](const sinfdarslaritype& l) { return l.murakkab == 0 && emptyList(l); });
    emptyAll(ustozdarslari, maxUstoz + 1, emptyList<ustozdarslaritype>);
    emptyAll(fandarslari, maxFan + 1, emptyList<fandarslaritype>);
    sinfsoni = fansoni = xonasoni = ustozsoni = darssoni = zamensoni = 0;
    vakantindeks = 0;
}

namespace {
// Returns the new record's number, 1 for the first, or 0 when the table is full. With count 3 and
// capacity 3, nothing changes and 0 is returned.
int grow(int32_t& count, int capacity) {
    if (count >= capacity) return 0;
    return ++count;
}
}  // namespace

int School::yangiSinf() { return grow(sinfsoni, maxSinf); }
int School::yangiFan() { return grow(fansoni, maxFan); }
int School::yangiXona() { return grow(xonasoni, maxXona); }
int School::yangiUstoz() { return grow(ustozsoni, maxUstoz); }
int School::yangiDars() { return grow(darssoni, maxDars); }
int School::yangiZamen() { return grow(zamensoni, maxZamen); }

// Returns 0 for a class number outside 1..sinfsoni or a class already holding maxUquvchi pupils.
int School::yangiUquvchi(int c) {
    if (c < 1 || c > sinfsoni) return 0;
    sinftype& s = sinfbaza[c];
    if (s.kiritilgansoni >= maxUquvchi) return 0;
    ++s.kiritilgansoni;
    // The slot is reset when handed out, so a leftover behind the count never reaches the new
    // pupil.
    s.uquvchilar[s.kiritilgansoni] = uquvchitype{};
    return s.kiritilgansoni;
}

namespace {

// Only what is in use counts: entries behind a count are leftovers that no one reads.
template <class T, class Same>
bool samePrefix(const std::vector<T>& a, const std::vector<T>& b, int to, const Same& same) {
    // Index 0 is skipped, as no counter hands it out.
    for (int i = 1; i <= to; ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

template <class A>
bool sameFirst(const A& a, const A& b, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

// A count outside 0..capacity is clamped, so a damaged count cannot index past a table; a negative
// count compares nothing.
int inUse(int count, int capacity) { return std::clamp(count, 0, capacity); }

// kiritilgansoni is compared before the pupils, so the pupil loop runs only when both classes hold
// the same number of them.
bool sameClass(const sinftype& a, const sinftype& b) {
    return a.nomi == b.nomi && a.navbat == b.navbat && a.uquvchisoni == b.uquvchisoni && a.kunlikmin == b.kunlikmin &&
           a.kunlikmax == b.kunlikmax && a.jadval == b.jadval && a.kiritilgansoni == b.kiritilgansoni &&
           sameFirst(a.uquvchilar, b.uquvchilar, 1, inUse(a.kiritilgansoni, maxUquvchi));
}

bool sameRoom(const xonatype& a, const xonatype& b) {
    return a.nomi == b.nomi && a.joysoni == b.joysoni && a.bino == b.bino && a.jadval == b.jadval;
}

// Attached rooms are compared only up to biriktirilgan, clamped to maxBiriktirilgan.
bool sameGroup(const guruhtype& a, const guruhtype& b) {
    return a.fan == b.fan && a.ustoz == b.ustoz && a.biriktirilgan == b.biriktirilgan && a.taqiqfan == b.taqiqfan &&
           a.urni == b.urni && a.daftar == b.daftar &&
           sameFirst(a.xona, b.xona, 1, inUse(a.biriktirilgan, maxBiriktirilgan));
}

// Groups past guruhsoni and birinchiish are not compared.
bool sameLesson(const darstype& a, const darstype& b) {
    if (!(a.sinf == b.sinf && a.juftligi == b.juftligi && a.birvaqtda == b.birvaqtda && a.guruhsoni == b.guruhsoni))
        return false;
    for (int g = 1; g <= inUse(a.guruhsoni, maxGuruh); ++g)
        if (a.haftasoat[g] != b.haftasoat[g] || a.quyilgan[g] != b.quyilgan[g] ||
            !sameGroup(a.guruhlar[g], b.guruhlar[g]))
            return false;
    return true;
}

template <class List>
bool sameList(const List& a, const List& b) {
    // The length is clamped to ruyxat's last index, so a count larger than the list compares the
    // whole list and no further.
    return a.soni == b.soni && sameFirst(a.ruyxat, b.ruyxat, 1, inUse(a.soni, static_cast<int>(a.ruyxat.size()) - 1));
}

}  // namespace

// Counts, settings and lesson times are compared first; each table is then compared only up to its
// count, so leftovers behind a count never make two schools differ. Teachers and substitutions use
// their full ==, so teachers differing only in builder lists still match.
bool School::sameData(const School& o) const {
    const int classes = inUse(sinfsoni, maxSinf);
    // Study loads are compared only for the classes in use; classes is taken from this school and
    // equals the other's, because sinfsoni is checked first.
    auto sameSubject = [classes](const fantype& a, const fantype& b) {
        return a.nomi == b.nomi && a.qisqanomi == b.qisqanomi && a.soxasi == b.soxasi &&
               a.murakkablik == b.murakkablik && sameFirst(a.dts, b.dts, 1, 9) &&
               sameFirst(a.uquvreja, b.uquvreja, 1, classes);
    };
    auto same = [](const auto& a, const auto& b) { return a == b; };
    return sinfsoni == o.sinfsoni && fansoni == o.fansoni && xonasoni == o.xonasoni &&
           ustozsoni == o.ustozsoni && darssoni == o.darssoni && zamensoni == o.zamensoni &&
           sozlamalar == o.sozlamalar && darsvaqtlari == o.darsvaqtlari &&
           samePrefix(sinfbaza, o.sinfbaza, classes, sameClass) &&
           samePrefix(fanbaza, o.fanbaza, inUse(fansoni, maxFan), sameSubject) &&
           samePrefix(xonabaza, o.xonabaza, inUse(xonasoni, maxXona), sameRoom) &&
           samePrefix(ustozbaza, o.ustozbaza, inUse(ustozsoni, maxUstoz), same) &&
           samePrefix(darsbaza, o.darsbaza, inUse(darssoni, maxDars), sameLesson) &&
           samePrefix(zamenbaza, o.zamenbaza, inUse(zamensoni, maxZamen), same) &&
           samePrefix(sinfdarslari, o.sinfdarslari, classes, sameList<sinfdarslaritype>) &&
           samePrefix(ustozdarslari, o.ustozdarslari, inUse(ustozsoni, maxUstoz), sameList<ustozdarslaritype>) &&
           samePrefix(fandarslari, o.fandarslari, inUse(fansoni, maxFan), sameList<fandarslaritype>);
}

}  // namespace zenkora
