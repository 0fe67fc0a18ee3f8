#pragma once
// The in-memory school database: record types, fixed-capacity tables and the
// document's settings. Every array that the school numbers from 1 keeps its
// element 0 ("none"), so an unchecked reference to index 0 reads empty data
// instead of running off the table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/builder/weights.h"
#include "texts/texts.h"

namespace zenkora {

// Capacities of the tables.
inline constexpr int maxSinf = 135;
inline constexpr int maxFan = 60;
inline constexpr int maxXona = 150;
inline constexpr int maxUstoz = 255;
inline constexpr int maxDars = 3750;
inline constexpr int maxZamen = 255;
inline constexpr int maxUquvchi = 55;
inline constexpr int maxGuruh = 3;
inline constexpr int maxBiriktirilgan = 5;
inline constexpr int maxSinfDarslari = 75;
inline constexpr int maxUstozDarslari = 500;
inline constexpr int maxFanDarslari = 150;

// Week model: days 1..7 stored (1..6 scheduled), periods 0..15 stored (1..14 used).
inline constexpr int kunlar = 7;
inline constexpr int ishKunlari = 6;
inline constexpr int soatlar = 14;
inline constexpr int davrlar = 16;

// Capacities of the fixed-capacity text fields, in characters: the most the user types or
// pastes into each. A longer text read from a document is kept whole (see keptText).
namespace cap {
inline constexpr std::size_t uquvchiFamiliya = 50, sinfi = 5, kimu = 50, uquvchiTavsif = 50,
                             jinsi = 8;  // 7 letters in "Мужской"; the file has no widths
inline constexpr std::size_t fanNomi = 20, qisqanomi = 6,
                             soxasi = 21;  // "  Физическая культура" whole, as the field list offers it
inline constexpr std::size_t xonaNomi = 20;
inline constexpr std::size_t ustozFamiliya = 20, lavozimi = 25, manzil = 50, uyraqami = 15,
                             millati = 15, malumoti = 19,  // "To'ldirilmagam oliy" whole
                             uquvyurti = 40, tamomlaganyili = 8,
                             uytelefon = 15, qultelefon = 15, elektronquti = 20;
inline constexpr std::size_t juftligi = 10, urni = 20;
}  // namespace cap

// Week half of a placement, as the document stores it.
enum Xafta : uint8_t { toq = 1, juft = 2 };

// One (day, period) cell of a class grid. Arrays indexed by group slot 1..3 keep slot 0 unused.
struct sinfsoattype {
    uint8_t toqyopiq = 0;
    uint8_t juftyopiq = 0;
    int32_t toqsoni = 0;
    int32_t juftsoni = 0;
    std::array<int32_t, 4> toqdars{};
    std::array<int32_t, 4> juftdars{};
    std::array<uint8_t, 4> toqxona{};
    std::array<uint8_t, 4> juftxona{};
    std::array<uint8_t, 4> toqqulf{};
    std::array<uint8_t, 4> juftqulf{};

    // The same fields chosen by week half, so code that treats both halves alike is written once.
    uint8_t& yopiq(Xafta h) { return h == toq ? toqyopiq : juftyopiq; }
    int32_t& soni(Xafta h) { return h == toq ? toqsoni : juftsoni; }
    std::array<int32_t, 4>& dars(Xafta h) { return h == toq ? toqdars : juftdars; }
    std::array<uint8_t, 4>& xona(Xafta h) { return h == toq ? toqxona : juftxona; }
    std::array<uint8_t, 4>& qulf(Xafta h) { return h == toq ? toqqulf : juftqulf; }
    uint8_t yopiq(Xafta h) const { return h == toq ? toqyopiq : juftyopiq; }
    int32_t soni(Xafta h) const { return h == toq ? toqsoni : juftsoni; }
    const std::array<int32_t, 4>& dars(Xafta h) const { return h == toq ? toqdars : juftdars; }
    const std::array<uint8_t, 4>& xona(Xafta h) const { return h == toq ? toqxona : juftxona; }
    const std::array<uint8_t, 4>& qulf(Xafta h) const { return h == toq ? toqqulf : juftqulf; }
    bool operator==(const sinfsoattype&) const = default;
};

// One period of a teacher's or a room's grid.
struct soattype {
    uint8_t toqish = 0;
    uint8_t juftish = 0;
    int32_t toqdars = 0;
    int32_t juftdars = 0;
    uint8_t toqguruh = 0;
    uint8_t juftguruh = 0;
    uint8_t toqxona = 0;
    uint8_t juftxona = 0;
    uint8_t toqqulf = 0;
    uint8_t juftqulf = 0;

    uint8_t& ish(Xafta h) { return h == toq ? toqish : juftish; }
    int32_t& dars(Xafta h) { return h == toq ? toqdars : juftdars; }
    uint8_t& guruh(Xafta h) { return h == toq ? toqguruh : juftguruh; }
    uint8_t& xona(Xafta h) { return h == toq ? toqxona : juftxona; }
    uint8_t& qulf(Xafta h) { return h == toq ? toqqulf : juftqulf; }
    uint8_t ish(Xafta h) const { return h == toq ? toqish : juftish; }
    int32_t dars(Xafta h) const { return h == toq ? toqdars : juftdars; }
    uint8_t guruh(Xafta h) const { return h == toq ? toqguruh : juftguruh; }
    uint8_t xona(Xafta h) const { return h == toq ? toqxona : juftxona; }
    uint8_t qulf(Xafta h) const { return h == toq ? toqqulf : juftqulf; }
    bool operator==(const soattype&) const = default;
};

struct kuntype {
    uint8_t uslubiykun = 0;
    std::array<soattype, davrlar> soatlar{};
    bool operator==(const kuntype&) const = default;
};

// Week grids are plain arrays: the builder's trial copies are single copies.
using SinfJadval = std::array<std::array<sinfsoattype, davrlar>, kunlar + 1>;  // [day 1..7][period 0..15]
using HaftaJadval = std::array<kuntype, kunlar + 1>;                            // [day 1..7]

struct uquvchitype {
    std::string familiya;
    std::string sinfi;
    std::string kimu;
    std::string tavsif;
    std::string jinsi;
    double tugilgansana = 0;
    bool operator==(const uquvchitype&) const = default;
};

struct sinftype {
    // Every field has its initialiser: a class made in a table is written once, not first
    // zeroed whole and then written again.
    sinftype() noexcept {}
    std::string nomi;
    uint8_t navbat = 0;
    uint8_t uquvchisoni = 0;
    uint8_t kunlikmin = 0;
    uint8_t kunlikmax = 0;
    SinfJadval jadval{};
    uint8_t kiritilgansoni = 0;
    std::array<uquvchitype, maxUquvchi + 1> uquvchilar{};  // 1..55
    bool operator==(const sinftype&) const = default;
};

struct fantype {
    std::string nomi;
    std::string qisqanomi;
    std::string soxasi;
    uint8_t murakkablik = 0;
    std::array<uint8_t, 10> dts{};                 // grades 1..9
    std::array<uint8_t, maxSinf + 1> uquvreja{};   // classes 1..135
    bool operator==(const fantype&) const = default;
};

struct xonatype {
    std::string nomi;
    uint8_t joysoni = 0;
    uint8_t bino = 0;
    HaftaJadval jadval{};
    bool operator==(const xonatype&) const = default;
};

// The builder's per-teacher candidate block, per shift 1..3. Its lists are sized
// by the builder from the school, never from a fixed 100.
struct nomzodruyxattype {
    std::array<int32_t, 4> soni{};
    std::array<std::vector<int32_t>, 4> ruyxat{};
};

struct ustoztype {
    std::string familiya;
    std::string lavozimi;
    uint8_t asosiyfan = 0;
    uint8_t asosiyxona = 0;
    uint8_t bushjoy = 0;
    HaftaJadval jadval{};
    uint8_t belgi = 0;
    std::string manzil;
    std::string uyraqami;
    std::string jinsi;
    double tugilgansana = 0;
    std::string millati;
    std::string malumoti;
    std::string uquvyurti;
    std::string tamomlaganyili;
    uint8_t ishstaji = 0;
    std::string uytelefon;
    std::string qultelefon;
    std::string elektronquti;
    std::string tavsif;
    // Builder working fields, per shift 1..3; never stored.
    std::array<int32_t, 4> tuliqbush{};
    std::array<int32_t, 4> yarimbush{};
    std::array<int32_t, 4> tuliqdars{};
    std::array<int32_t, 4> yarimdars{};
    nomzodruyxattype tuliqnomzod;
    nomzodruyxattype yarimnomzod;

    // Equality of the stored data only: the builder's scratch is not part of a teacher.
    bool operator==(const ustoztype& o) const;
};

struct guruhtype {
    uint8_t fan = 0;
    uint8_t ustoz = 0;
    uint8_t biriktirilgan = 0;
    std::array<uint8_t, maxBiriktirilgan + 1> xona{};  // 1..5
    uint8_t taqiqfan = 0;
    std::string urni;
    uint8_t daftar = 0;
    bool operator==(const guruhtype&) const = default;
};

struct darstype {
    uint8_t sinf = 0;
    std::string juftligi;
    std::array<uint8_t, 4> haftasoat{};  // groups 1..3
    std::array<uint8_t, 4> quyilgan{};
    uint8_t birvaqtda = 0;
    uint8_t guruhsoni = 0;
    std::array<guruhtype, 4> guruhlar{};  // 1..3
    int32_t birinchiish = 0;              // builder scratch; never stored

    bool operator==(const darstype& o) const;
};

struct zamentype {
    uint8_t kun = 0;
    uint8_t soat = 0;
    uint8_t xafta = 0;
    double sana = 0;
    uint8_t sinf = 0;
    int32_t eskiustoz = 0;
    uint8_t eskifan = 0;
    uint8_t eskixona = 0;
    int32_t yangiustoz = 0;
    uint8_t yangifan = 0;
    uint8_t yangixona = 0;
    int32_t dars = 0;
    uint8_t guruh = 0;
    bool operator==(const zamentype&) const = default;
};

// Lesson-number lists; element 0 of `ruyxat` stays 0 so "last entry is i" works on an empty list.
struct sinfdarslaritype {
    int32_t soni = 0;
    std::array<int32_t, maxSinfDarslari + 1> ruyxat{};
    uint8_t murakkab = 0;  // the hardest subject difficulty, worked out by the builder; never stored
    bool operator==(const sinfdarslaritype&) const = default;
};
struct ustozdarslaritype {
    int32_t soni = 0;
    std::array<int32_t, maxUstozDarslari + 1> ruyxat{};
    bool operator==(const ustozdarslaritype&) const = default;
};
struct fandarslaritype {
    int32_t soni = 0;
    std::array<int32_t, maxFanDarslari + 1> ruyxat{};
    bool operator==(const fandarslaritype&) const = default;
};

// The school settings that the document stores, with their start-up values.
struct Sozlamalar {
    std::string viloyatnomi;
    std::string tumannomi;
    std::string tumanturi;
    std::string muassasanomi;
    std::string direktornomi;
    uint8_t ishkuni = 6;
    uint8_t navbatsoni = 1;
    uint8_t navbatboshi1 = 1;
    uint8_t navbatboshi2 = 5;
    uint8_t navbatboshi3 = 9;
    uint8_t navbatdarslar = 6;
    bool operator==(const Sozlamalar&) const = default;
};

// One school: every table, count and setting. The program holds one; tests make many.
class School {
public:
    explicit School(Edition edition = Edition::uz);

    const Texts& tx() const { return *texts_; }

    // Tables, sized once to capacity + 1 so that index 0 ("none") always exists.
    std::vector<sinftype> sinfbaza;
    std::vector<fantype> fanbaza;
    std::vector<xonatype> xonabaza;
    std::vector<ustoztype> ustozbaza;
    std::vector<darstype> darsbaza;
    std::vector<zamentype> zamenbaza;  // 1..255; element 0 unused
    int32_t sinfsoni = 0;
    int32_t fansoni = 0;
    int32_t xonasoni = 0;
    int32_t ustozsoni = 0;
    int32_t darssoni = 0;
    int32_t zamensoni = 0;

    std::vector<sinfdarslaritype> sinfdarslari;
    std::vector<ustozdarslaritype> ustozdarslari;
    std::vector<fandarslaritype> fandarslari;

    Sozlamalar sozlamalar;
    std::array<std::string, soatlar + 1> darsvaqtlari{};  // period times 1..14, as shown and stored
    // Settings in force that the document does not store: every run starts with the default
    // weights; the weeks come back from the preferences file.
    PenaltyWeights jarimalar;
    LoadStatementWeeks yuklamaXaftalari;

    // Document state.
    std::string jadvalfayli;
    std::string jadvalnomi;
    uint8_t nomsiz = 1;
    uint8_t uzgardi = 0;
    int32_t vakantindeks = 0;
    uint8_t rejauzgardi = 0;
    uint8_t sinfuzgardi = 0;

    // Adding a record: the new index, or 0 when the table is full (nothing is written).
    int yangiSinf();
    int yangiFan();
    int yangiXona();
    int yangiUstoz();
    int yangiDars();
    int yangiZamen();
    // Adds an empty pupil to class c: the pupil's number, or 0 when the class holds 55.
    int yangiUquvchi(int c);

    // Returns every record 0..capacity to empty and every count to 0. Settings stay. Cheap
    // on a school that was used: only records that hold something are written.
    void tozalash();

    // Equality of the stored data in use: records 1..count, and within them only the
    // entries their own counts use (pupils, groups, attached rooms, curriculum of the
    // classes there are, list entries); settings and period times.
    bool sameData(const School& o) const;

private:
    const Texts* texts_;
};

}  // namespace zenkora
