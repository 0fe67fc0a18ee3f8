#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/grid/placement.h"
#include "engine/lists/catalogue.h"
#include "engine/lists/class_names.h"
#include "engine/lists/classes.h"
#include "engine/lists/list_rows.h"
#include "engine/lists/names.h"
#include "engine/lists/pupils.h"
#include "engine/lists/rooms.h"
#include "engine/lists/subjects.h"
#include "engine/lists/teachers.h"
#include "engine/lists/working_time.h"
#include "engine/load/class_picker.h"
#include "engine/school/fixed_text.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {
std::vector<NomHolati> holatlar(const std::vector<NomNatijasi>& n) {
    std::vector<NomHolati> v;
    for (const auto& x : n) v.push_back(x.holat);
    return v;
}
constexpr NomHolati Q = NomHolati::qushildi, T = NomHolati::takror, F = NomHolati::tuldi;
}  // namespace

TEST(ListNames, CommaSeparatedNames) {
    struct Row {
        const char* matn;
        std::vector<std::string> nomlar;
    };
    const Row rows[] = {
        {"Fizika, Kimyo,  Biologiya", {"Fizika", "Kimyo", "Biologiya"}},
        {"Fizika ,Kimyo", {"Fizika ", "Kimyo"}},
        {"Ali, ", {"Ali"}},
        {",,  , ", {}},
        {"   ", {}},
        {"Ona tili", {"Ona tili"}},
    };
    for (const Row& r : rows) EXPECT_EQ(nomlarniAjratish(r.matn), r.nomlar) << r.matn;
    EXPECT_TRUE(bushmi("   "));
    EXPECT_FALSE(bushmi(" a "));
}

// A stored text cut by an older, narrower field still selects its pick-list item.
TEST(ListNames, PickListItemOfAStoredText) {
    const std::vector<std::string> m = texts(Edition::uz).lists.malumotlar;
    EXPECT_EQ(tanlovIndeksi(m, "To'ldirilmagam oliy", 15), 1);
    EXPECT_EQ(tanlovIndeksi(m, "To'ldirilmagam ", 15), 1);
    EXPECT_EQ(tanlovIndeksi(m, "O'rta", 15), 2);
    EXPECT_EQ(tanlovIndeksi(m, "To'ldiril", 15), -1);
    const std::vector<std::string> f = texts(Edition::ru).lists.taLimSoxalari;
    EXPECT_EQ(tanlovIndeksi(f, "  Физическая культур", 20), 6);
}

// The editors refuse a name the document would store cut: the first such name of a list,
// or the whole text naming one record; characters, not bytes, are counted.
TEST(ListNames, NameLongerThanItsField) {
    struct Row {
        const char* matn;
        bool bitta;
        const char* uzun;
    };
    const Row rows[] = {
        {"Tarix, Tarixiy-geografik o'lkashunoslik, Fizika", false, "Tarixiy-geografik o'lkashunoslik"},
        {"Informatika va axbor,  Kimyo", false, ""},  // exactly 20
        {"Краеведение Узбекистана", false, "Краеведение Узбекистана"},
        {"Абдурахмонова Гулнор", false, ""},  // 20 characters in 39 bytes
        {"A, B, C", true, ""},
        {"Karimov, Aliyev, Saidov", true, "Karimov, Aliyev, Saidov"},
    };
    for (const Row& r : rows) EXPECT_EQ(sigmaydiganNom(r.matn, 20, r.bitta), r.uzun) << r.matn;
}

// A changed subject keeps a field the editor's list does not hold unless one was picked;
// a field the list holds follows the box, in the word it was stored in while the box
// shows the same item. Items of the Uzbek list: 0 "  Filologiya", 1 "  Matematika",
// 5 "  San'at", 8 "  -".
TEST(SubjectEditor, FieldTheListDoesNotHoldIsKeptUnlessPicked) {
    GridMaktab s;
    s.fanbaza[s.fan("Adabiyot")].soxasi = "Filologiya";
    s.fanbaza[s.fan("Algebra")].soxasi = "  Matematika";
    s.fanbaza[s.fan("Geometriya")].soxasi = "  Математика";
    EXPECT_EQ(uzgartiriladiganSoxa(s, 1, 8, false), "Filologiya");
    EXPECT_EQ(uzgartiriladiganSoxa(s, 1, -1, false), "Filologiya");
    EXPECT_EQ(uzgartiriladiganSoxa(s, 1, 0, true), "  Filologiya");
    EXPECT_EQ(uzgartiriladiganSoxa(s, 2, 5, false), "  San'at");
    EXPECT_EQ(uzgartiriladiganSoxa(s, 2, -1, false), "  Matematika");  // the box shows none
    EXPECT_EQ(uzgartiriladiganSoxa(s, 3, 1, false), "  Математика");
    EXPECT_EQ(uzgartiriladiganSoxa(s, 3, 1, true), "  Математика");
    EXPECT_EQ(uzgartiriladiganSoxa(s, 3, 5, false), "  San'at");
}

TEST(SubjectEditor, AddsEachNameWithItsShortName) {
    GridMaktab s;
    auto n = fanlarniQushish(s, "Fizika, Kimyo,  Biologiya", {"Fiz", "  Tabiiy bilimlar", 9});
    EXPECT_EQ(holatlar(n), (std::vector<NomHolati>{Q, Q, Q}));
    ASSERT_EQ(s.fansoni, 3);
    EXPECT_EQ(s.fanbaza[1].qisqanomi, "Fiz");
    EXPECT_EQ(s.fanbaza[2].qisqanomi, "Kimyo");
    EXPECT_EQ(s.fanbaza[3].nomi, "Biologiya");
    EXPECT_EQ(s.fanbaza[3].qisqanomi, "Biolo");
    EXPECT_EQ(s.fanbaza[3].soxasi, "  Tabiiy bilimlar");
    EXPECT_EQ(s.rejauzgardi, 1);
    EXPECT_TRUE(yanaSurash(n));
}

TEST(SubjectEditor, DuplicatesLimitsAndCutNames) {
    GridMaktab s;
    for (int i = 0; i < 58; ++i) s.fan("F" + std::to_string(i));
    s.fan("Informatika va axbor");  // a 20-character name, as stored
    // A name longer than the field is cut first, so it meets the stored one.
    auto n = fanlarniQushish(s, "informatika va axborot texnologiyalari, A, B, C", {});
    EXPECT_EQ(holatlar(n), (std::vector<NomHolati>{T, Q, F}));
    EXPECT_EQ(n[0].nomi, "informatika va axbor");
    EXPECT_EQ(s.fansoni, 60);
    EXPECT_FALSE(yanaSurash(n));
    // Renaming into another subject's name in another letter case is refused; its own name is kept.
    EXPECT_FALSE(fanniUzgartirish(s, 1, "f1", {}));
    EXPECT_TRUE(fanniUzgartirish(s, 1, "F0", {"F0", "  -", 5}));
    EXPECT_EQ(s.fanbaza[1].murakkablik, 5);
}

// A slot freed earlier (or left by a document made anew) holds nothing of its occupant.
TEST(SubjectEditor, ANewSubjectStartsWithoutHours) {
    GridMaktab s;
    s.fanbaza[1].uquvreja[3] = 6;
    s.fanbaza[1].dts[2] = 4;
    fanlarniQushish(s, "Tarix", {});
    EXPECT_EQ(s.fanbaza[1].uquvreja[3], 0);
    EXPECT_EQ(s.fanbaza[1].dts[2], 0);
}

TEST(RoomEditor, NewRoomsWorkEveryPeriodAndStartEmpty) {
    GridMaktab s;
    s.xonabaza[1].jadval[2].soatlar[3].toqdars = 7;  // a phantom lesson in the slot
    auto n = xonalarniQushish(s, "101, 102, 101", 25, 3);
    EXPECT_EQ(holatlar(n), (std::vector<NomHolati>{Q, Q, T}));
    EXPECT_EQ(s.xonabaza[1].jadval[2].soatlar[3].toqdars, 0);
    for (int kun = 1; kun <= 7; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            EXPECT_EQ(s.xonabaza[2].jadval[kun].soatlar[soat].juftish, kun <= 6 ? 1 : 0);
    EXPECT_EQ(s.xonabaza[2].bino, 3);
}

// 30 pupils: a whole-class lesson no longer fits 25 seats, a two-group lesson still does.
TEST(RoomEditor, FewerSeatsTakeTheRoomFromLessonsItNoLongerSeats) {
    GridMaktab s;
    int c = s.sinf("8-A", 30);
    int t1 = s.ustoz("A"), t2 = s.ustoz("B"), t3 = s.ustoz("C");
    int r = s.xona("31", 30), r2 = s.xona("32"), r3 = s.xona("33"), r4 = s.xona("34");
    int butun = s.dars(c, {{1, t1, {r2, r, r3, r4, r2}}});
    int ikki = s.dars(c, {{1, t2, {r}}, {1, t3, {r3}}});
    darsniquyish(s, butun, 0, 2, 3, 1);  // room r2 first
    s.darsbaza[butun].guruhlar[1].xona = {0, uint8_t(r), uint8_t(r2), uint8_t(r3), uint8_t(r4), uint8_t(r2)};
    darsniquyish(s, butun, 0, 2, 4, 1);  // now in r
    darsniquyish(s, ikki, 1, 3, 1, 3);
    ASSERT_EQ(s.k(c, 2, 4).toqxona[1], r);
    EXPECT_TRUE(xonalarniUzgartirish(s, {r}, nullptr, 25, 0));
    EXPECT_EQ(s.darsbaza[butun].guruhlar[1].biriktirilgan, 4);
    EXPECT_EQ(s.darsbaza[butun].guruhlar[1].xona, (std::array<uint8_t, 6>{0, uint8_t(r2), uint8_t(r3), uint8_t(r4), uint8_t(r2), 0}));
    EXPECT_EQ(s.k(c, 2, 4).toqdars[1], butun);  // still placed, without a room
    EXPECT_EQ(s.k(c, 2, 4).toqxona[1], 0);
    EXPECT_EQ(s.t(t1, 2, 4).toqxona, 0);
    EXPECT_EQ(s.r(r, 2, 4).toqdars, 0);
    EXPECT_EQ(s.k(c, 3, 1).toqxona[1], r);  // 15 per group still fit
    EXPECT_EQ(s.xonabaza[r].joysoni, 25);
    yashil(s);
    // A new name that another room has, in another letter case, is refused.
    s.xonabaza[r2].nomi = "Sport zal";
    const std::string nom = "SPORT ZAL";
    EXPECT_FALSE(xonalarniUzgartirish(s, {r}, &nom, 20, 0));
    EXPECT_EQ(s.xonabaza[r].joysoni, 25);
}

// A room stored too small for a group (by hand, or by another program) keeps that group while
// its seats stay as they are: only a change of seats is checked.
TEST(RoomEditor, UnchangedSeatsTakeNothingAway) {
    GridMaktab s;
    int c = s.sinf("8-A", 30);
    int t = s.ustoz("A");
    int r = s.xona("31", 20);
    int L = s.dars(c, {{1, t, {r}}});
    darsniquyish(s, L, 0, 2, 4, 1);
    ASSERT_EQ(s.k(c, 2, 4).toqxona[1], r);
    EXPECT_TRUE(xonalarniUzgartirish(s, {r}, nullptr, 20, 3));
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].biriktirilgan, 1);
    EXPECT_EQ(s.k(c, 2, 4).toqxona[1], r);
    EXPECT_EQ(s.xonabaza[r].bino, 3);
    EXPECT_TRUE(xonalarniUzgartirish(s, {r}, nullptr, 21, 3));
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].biriktirilgan, 0);
    EXPECT_EQ(s.k(c, 2, 4).toqxona[1], 0);
}

// Several rooms given one change: the value the user changed reaches each room, the other
// keeps each room's own, and only a room whose own seats change is checked.
TEST(RoomEditor, SeveralRoomsTakeOnlyTheChangedValue) {
    struct Row {
        const char* change;
        std::optional<int> joysoni, bino;
        std::array<int, 2> joylar, binolar;
        std::vector<int> biriktirilgan;  // the attached rooms left, by position (1: "31", 2: "Sport zali")
    };
    const Row rows[] = {
        {"nothing", {}, {}, {20, 60}, {1, 0}, {1, 2}},
        {"building", {}, 3, {20, 60}, {3, 3}, {1, 2}},  // "31" stays attached though too small
        {"seats", 20, {}, {20, 20}, {1, 0}, {1}},       // only the sports hall's seats went down
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        GridMaktab s;
        const int c = s.sinf("8-A", 30);
        const int t = s.ustoz("A");
        const std::array<int, 2> xonalar = {s.xona("31", 20), s.xona("Sport zali", 60)};
        s.xonabaza[xonalar[0]].bino = 1;
        const int L = s.dars(c, {{1, t, {xonalar[0], xonalar[1]}}});
        EXPECT_TRUE(xonalarniUzgartirish(s, {xonalar[0], xonalar[1]}, nullptr, r.joysoni, r.bino));
        std::vector<int> qolgan;
        for (int j = 1; j <= s.darsbaza[L].guruhlar[1].biriktirilgan; ++j)
            qolgan.push_back(s.darsbaza[L].guruhlar[1].xona[j] == xonalar[0] ? 1 : 2);
        EXPECT_EQ(qolgan, r.biriktirilgan);
        for (int i : {0, 1}) {
            EXPECT_EQ(s.xonabaza[xonalar[i]].joysoni, r.joylar[i]) << i;
            EXPECT_EQ(s.xonabaza[xonalar[i]].bino, r.binolar[i]) << i;
        }
    }
}

// Several subjects given one change: the field item or the difficulty the user changed
// reaches each, the other keeps each subject's own, whatever word it is stored in.
TEST(SubjectEditor, SeveralSubjectsTakeOnlyTheChangedValue) {
    struct Row {
        const char* change;
        std::optional<int> soxa, murakkablik;
        std::array<const char*, 3> soxalar;
        std::array<int, 3> murakkabliklar;
    };
    const Row rows[] = {
        {"nothing", {}, {}, {"  Tabiiy bilimlar", "Tarix fani", "  Филология"}, {8, 3, 5}},
        {"difficulty", {}, 9, {"  Tabiiy bilimlar", "Tarix fani", "  Филология"}, {9, 9, 9}},
        // Item 0 is philology: the Russian word that already names it stays.
        {"field", 0, {}, {"  Filologiya", "  Filologiya", "  Филология"}, {8, 3, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        GridMaktab s;
        const std::array<int, 3> fanlar = {s.fan("Fizika"), s.fan("Tarix"), s.fan("Adabiyot")};
        const std::array<const char*, 3> soxalar = {"  Tabiiy bilimlar", "Tarix fani", "  Филология"};
        const std::array<int, 3> murakkabliklar = {8, 3, 5};
        for (int i : {0, 1, 2}) {
            s.fanbaza[fanlar[i]].soxasi = soxalar[i];
            s.fanbaza[fanlar[i]].murakkablik = static_cast<uint8_t>(murakkabliklar[i]);
        }
        fanlarniUzgartirish(s, {fanlar[0], fanlar[1], fanlar[2]}, r.soxa, r.murakkablik);
        for (int i : {0, 1, 2}) {
            EXPECT_EQ(s.fanbaza[fanlar[i]].soxasi, r.soxalar[i]) << i;
            EXPECT_EQ(s.fanbaza[fanlar[i]].murakkablik, r.murakkabliklar[i]) << i;
        }
    }
}

// What an editor is given back is stored as it is wherever a document may hold it; only a
// class's planned pupils and lessons a day keep to their ranges.
TEST(ListRecords, EditorsStoreEveryNumberADocumentHolds) {
    for (int v : {0, 41, 101, 255}) {
        SCOPED_TRACE(v);
        GridMaktab s;
        int f = s.fan("Fizika");
        int r = s.xona("31");
        int t = s.ustoz("A");
        int c = s.sinf("5-A");
        EXPECT_TRUE(fanniUzgartirish(s, f, "Fizika", {"Fiz", "-", v}));
        EXPECT_EQ(s.fanbaza[f].murakkablik, v);
        fanlarniUzgartirish(s, {f}, std::nullopt, v);
        EXPECT_EQ(s.fanbaza[f].murakkablik, v);
        EXPECT_TRUE(xonalarniUzgartirish(s, {r}, nullptr, v, v));
        EXPECT_EQ(s.xonabaza[r].joysoni, v);
        EXPECT_EQ(s.xonabaza[r].bino, v);
        UstozMalumot m;
        m.ishstaji = v;
        ustozniSaqlash(s, t, "A", m);
        EXPECT_EQ(s.ustozbaza[t].ishstaji, v);
        SinfMalumot k;
        k.navbat = v;
        k.uquvchisoni = v;
        k.kunlikmin = k.kunlikmax = v;
        sinfniSaqlash(s, c, k);
        EXPECT_EQ(s.sinfbaza[c].navbat, v);
        EXPECT_EQ(s.sinfbaza[c].uquvchisoni, std::min(v, 100));
        EXPECT_EQ(s.sinfbaza[c].kunlikmax, std::min(v, soatlar));
    }
}

TEST(TeacherEditor, AddsNamesSkippingDuplicatesAndStopsAtTheLimit) {
    GridMaktab s;
    s.ustoz("t1");
    auto n = ustozlarniQushish(s, "T1,T2", {});
    EXPECT_EQ(holatlar(n), (std::vector<NomHolati>{T, Q}));
    EXPECT_EQ(s.ustozbaza[2].familiya, "T2");
    while (s.ustozsoni < 254) s.ustoz("U" + std::to_string(s.ustozsoni));
    n = ustozlarniQushish(s, "X, Y, Z", {});
    EXPECT_EQ(holatlar(n), (std::vector<NomHolati>{Q, F}));
    EXPECT_EQ(s.ustozsoni, 255);
}

TEST(TeacherEditor, StoresPickListTextsWholeAndCutsTheRest) {
    GridMaktab s(Edition::ru);
    UstozMalumot m;
    m.jinsi = s.tx().words.ustozAyol;
    m.malumoti = "Неполное высшее";
    m.lavozimi = std::string(30, 'x');
    ustozlarniQushish(s, "Иванова Мария Петровна", m);
    const ustoztype& u = s.ustozbaza[1];
    EXPECT_EQ(u.familiya, "Иванова Мария Петров");
    EXPECT_EQ(u.jinsi, "Женской");
    EXPECT_EQ(u.malumoti, "Неполное высшее");
    EXPECT_EQ(u.lavozimi.size(), 25u);
    GridMaktab z;
    m.malumoti = "To'ldirilmagam oliy";
    ustozlarniQushish(z, "A", m);
    EXPECT_EQ(z.ustozbaza[1].malumoti, "To'ldirilmagam oliy");
}

// A document made elsewhere may hold a text longer than its field takes. An editor's
// change that gives it back keeps it whole, an edit keeps at most that length, and a
// record holding a text within the field is still cut to the field's capacity.
TEST(ListRecords, ATextLongerThanItsFieldKeepsItsLengthThroughAChange) {
    using Change = std::function<void(School&, const std::string&)>;
    using Held = std::function<std::string&(School&)>;
    struct Row {
        const char* field;
        std::size_t capacity;
        Held held;
        Change change;
    };
    std::vector<Row> rows = {
        {"teacher's name", cap::ustozFamiliya, [](School& s) -> std::string& { return s.ustozbaza[1].familiya; },
         [](School& s, const std::string& v) { ustozniSaqlash(s, 1, v, {}); }},
        {"subject's name", cap::fanNomi, [](School& s) -> std::string& { return s.fanbaza[1].nomi; },
         [](School& s, const std::string& v) { fanniUzgartirish(s, 1, v, {"F", "", 1}); }},
        {"subject's short name", cap::qisqanomi, [](School& s) -> std::string& { return s.fanbaza[1].qisqanomi; },
         [](School& s, const std::string& v) { fanniUzgartirish(s, 1, s.fanbaza[1].nomi, {v, "", 1}); }},
        {"subjects' field", cap::soxasi, [](School& s) -> std::string& { return s.fanbaza[1].soxasi; },
         [](School& s, const std::string& v) { fanniUzgartirish(s, 1, s.fanbaza[1].nomi, {s.fanbaza[1].qisqanomi, v, 1}); }},
        {"room's name", cap::xonaNomi, [](School& s) -> std::string& { return s.xonabaza[1].nomi; },
         [](School& s, const std::string& v) { xonalarniUzgartirish(s, {1}, &v, 30, 0); }},
        {"pupil's name", cap::uquvchiFamiliya, [](School& s) -> std::string& { return s.sinfbaza[1].uquvchilar[1].familiya; },
         [](School& s, const std::string& v) { uquvchiniUzgartirish(s, 1, 1, v, {}); }},
        {"pupil's description", cap::uquvchiTavsif, [](School& s) -> std::string& { return s.sinfbaza[1].uquvchilar[1].tavsif; },
         [](School& s, const std::string& v) { uquvchiniUzgartirish(s, 1, 1, "P", {"", v, "", 0}); }},
    };
    struct TeacherField {
        const char* field;
        std::size_t capacity;
        std::string ustoztype::*held;
        std::string UstozMalumot::*given;
    };
    const TeacherField teacherFields[] = {
        {"position", cap::lavozimi, &ustoztype::lavozimi, &UstozMalumot::lavozimi},
        {"address", cap::manzil, &ustoztype::manzil, &UstozMalumot::manzil},
        {"house number", cap::uyraqami, &ustoztype::uyraqami, &UstozMalumot::uyraqami},
        {"nationality", cap::millati, &ustoztype::millati, &UstozMalumot::millati},
        {"school finished", cap::uquvyurti, &ustoztype::uquvyurti, &UstozMalumot::uquvyurti},
        {"year finished", cap::tamomlaganyili, &ustoztype::tamomlaganyili, &UstozMalumot::tamomlaganyili},
        {"home phone", cap::uytelefon, &ustoztype::uytelefon, &UstozMalumot::uytelefon},
        {"mobile phone", cap::qultelefon, &ustoztype::qultelefon, &UstozMalumot::qultelefon},
        {"e-mail", cap::elektronquti, &ustoztype::elektronquti, &UstozMalumot::elektronquti},
    };
    for (const TeacherField& f : teacherFields) {
        rows.push_back({f.field, f.capacity, [held = f.held](School& s) -> std::string& { return s.ustozbaza[1].*held; },
                        [given = f.given](School& s, const std::string& v) {
                            UstozMalumot m;
                            m.*given = v;
                            ustozniSaqlash(s, 1, s.ustozbaza[1].familiya, m);
                        }});
    }
    std::string uzun;  // 60 letters of two bytes each: longer than any of these fields
    for (int i = 0; i < 60; ++i) uzun += "Ж";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        GridMaktab s;
        s.ustoz("T");
        s.fan("F");
        s.xona("R");
        s.yangiUquvchi(s.sinf("5-A"));
        s.sinfbaza[1].uquvchilar[1].familiya = "P";
        r.held(s) = uzun;
        r.change(s, uzun);
        EXPECT_EQ(r.held(s), uzun) << "given back unchanged";
        r.change(s, uzun + "yy");
        EXPECT_EQ(r.held(s), uzun) << "an edit keeps the length it had";
        r.held(s) = "x";
        r.change(s, uzun);
        EXPECT_EQ(r.held(s), fitText(uzun, r.capacity)) << "a short text is cut at the field's capacity";
    }
}

TEST(TeacherEditor, VacancyTeacherIsMadeWithEveryFieldSet) {
    GridMaktab s;
    s.sozlamalar.ishkuni = 5;
    s.ustozbaza[1].jadval[3].uslubiykun = 1;  // left by a deleted teacher
    s.ustozbaza[1].bushjoy = 1;
    s.ustozbaza[1].jadval[6].soatlar[2].toqish = 1;
    EXPECT_EQ(vakantQushish(s).holat, Q);
    const ustoztype& u = s.ustozbaza[1];
    EXPECT_EQ(u.familiya, "Vakant");
    EXPECT_EQ(s.vakantindeks, 1);
    EXPECT_EQ(u.bushjoy, 0);
    for (int kun = 1; kun <= 7; ++kun) {
        EXPECT_EQ(u.jadval[kun].uslubiykun, 0);
        for (int soat = 1; soat <= soatlar; ++soat) EXPECT_EQ(u.jadval[kun].soatlar[soat].toqish, kun <= 5 ? 1 : 0);
    }
    s.ustoz("Boshqa");
    EXPECT_EQ(vakantQushish(s).holat, T);  // the second press
    EXPECT_EQ(s.vakantindeks, 1);
    EXPECT_EQ(s.ustozsoni, 2);
}

TEST(ClassEditor, NewClassStartsEmptyWithItsWorkingTime) {
    GridMaktab s;
    s.sinfbaza[1].kiritilgansoni = 3;
    s.sinfbaza[1].jadval[1][1].toqdars[1] = 9;
    s.fanbaza[2].uquvreja[1] = 4;
    SinfMalumot m;
    m.ish = sinfStandartIshVaqti(s.sozlamalar, 1, 6);
    EXPECT_EQ(sinfQushish(s, "5-A", m), 1);
    EXPECT_EQ(sinfQushish(s, "5-A", m), 0);  // a name is one class
    EXPECT_EQ(s.sinfbaza[1].kiritilgansoni, 0);
    EXPECT_EQ(s.sinfbaza[1].jadval[1][1].toqdars[1], 0);
    EXPECT_EQ(s.fanbaza[2].uquvreja[1], 0);
    EXPECT_EQ(s.sinfbaza[1].jadval[1][6].toqyopiq, 0);
    EXPECT_EQ(s.sinfbaza[1].jadval[1][7].toqyopiq, 1);
    EXPECT_EQ(s.sinfbaza[1].jadval[7][1].juftyopiq, 1);
}

TEST(PupilEditor, PlannedCountLimitsThePupils) {
    GridMaktab s;
    int c = s.sinf("5-A", 25);
    for (int i = 0; i < 24; ++i) s.yangiUquvchi(c);
    UquvchiMalumot m{"-", "a", "Erkak", 40000};
    auto n = uquvchilarniQushish(s, c, "Ali, Vali", m);
    EXPECT_EQ(n.qushildi, 1);
    EXPECT_TRUE(n.tuldi);
    EXPECT_EQ(s.sinfbaza[c].uquvchilar[25].familiya, "Ali");
    EXPECT_EQ(s.sinfbaza[c].uquvchilar[25].sinfi, "5-A");
    s.sinfbaza[c].uquvchisoni = 20;  // lowered below the pupils it holds
    EXPECT_EQ(uquvchilarniQushish(s, c, "Soli", m).qushildi, 0);
    int d = s.sinf("5-B", 100);
    EXPECT_EQ(uquvchilarniQushish(s, d, "Ali, ", m).qushildi, 1);
    while (s.sinfbaza[d].kiritilgansoni < 55) s.yangiUquvchi(d);
    EXPECT_TRUE(uquvchilarniQushish(s, d, "Soli", m).tuldi);  // never beyond 55
    EXPECT_TRUE(uquvchiniUzgartirish(s, d, 1, "Ali, Vali", m));
    EXPECT_EQ(s.sinfbaza[d].uquvchilar[1].familiya, "Ali, Vali");
}

TEST(Catalogue, AddsTheMissingStandardSubjectsOnce) {
    GridMaktab s;
    s.sinf("5-A");
    KatalogNatija n = katalogdanQushish(s);
    EXPECT_EQ(n.qushildi, 27);
    EXPECT_EQ(s.fanbaza[16].nomi, "Biologiya");
    EXPECT_EQ(s.fanbaza[16].qisqanomi, "Biol.");
    EXPECT_EQ(s.fanbaza[1].dts[3], 20);
    EXPECT_EQ(s.fanbaza[1].uquvreja[1], 0);
    EXPECT_EQ(katalogdanQushish(s).qushildi, 0);
    EXPECT_EQ(s.fansoni, 27);

    GridMaktab f;
    f.fan("fizika");
    katalogdanQushish(f);
    EXPECT_EQ(f.fanbaza[15].nomi, "Kimyo");  // row 14 skipped, the later rows move up

    GridMaktab full;
    for (int i = 0; i < 50; ++i) full.fan("F" + std::to_string(i));
    n = katalogdanQushish(full);
    EXPECT_EQ(n.qushildi, 10);
    EXPECT_EQ(n.sigmadi, 17);
    EXPECT_EQ(katalogSigmadiMatni(full, n), "Fanlar soni 60 taga yetdi: katalogning 17 ta fani qo'shilmadi.");

    GridMaktab ru(Edition::ru);
    katalogdanQushish(ru);
    EXPECT_EQ(ru.fanbaza[26].soxasi, "  Физическая культура");
    EXPECT_EQ(ru.fanbaza[7].nomi, "Идея национальной не");
}

TEST(WorkingTime, DefaultBandsAndPaintStrokes) {
    Sozlamalar z;
    z.navbatboshi2 = 5;
    z.navbatboshi3 = 14;
    IshVaqti v = sinfStandartIshVaqti(z, 2, 6);
    for (int soat = 1; soat <= soatlar; ++soat) EXPECT_EQ(v.toq[1][soat], soat >= 5 && soat <= 10) << soat;
    EXPECT_FALSE(v.juft[7][5]);
    v = sinfStandartIshVaqti(z, 3, 7);
    EXPECT_TRUE(v.juft[6][14]);
    EXPECT_FALSE(v.juft[6][13]);

    EXPECT_EQ(buyashKataklari(1, 0, 6, 1, 6).size(), 6u);       // "  Du": the band only
    EXPECT_EQ(buyashKataklari(0, 0, 6, 8, 13).size(), 36u);     // the corner
    EXPECT_TRUE(buyashKataklari(2, 3, 6, 8, 13).empty());       // outside the band
    EXPECT_TRUE(buyashKataklari(6, 0, 5, 1, 14).empty());       // Saturday of a five-day week
    EXPECT_EQ(buyashKataklari(0, 4, 5, 1, 14), (std::vector<GridKatak>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
}

TEST(ClassNames, GradeAndLetter) {
    for (Edition e : {Edition::uz, Edition::ru}) {
        const Texts& tx = texts(e);
        for (int d = 1; d <= 9; ++d)
            for (int h = 1; h <= 15; ++h) {
                int d2 = 0, h2 = 0;
                ASSERT_TRUE(sinfKatagi(tx, sinfNomi(tx, d, h), d2, h2));
                EXPECT_EQ(d2 * 100 + h2, d * 100 + h);
            }
    }
    int d = 0, h = 0;
    EXPECT_EQ(sinfNomi(texts(Edition::uz), 5, 3), "5-V");
    EXPECT_FALSE(sinfKatagi(texts(Edition::uz), "10-A", d, h));
    EXPECT_FALSE(sinfKatagi(texts(Edition::uz), "5-Q", d, h));
}

// A document made by one edition and opened in the other: its classes are found in the
// cells of the letters in the same place, so neither picker offers a look-alike name.
TEST(ClassNames, EitherEditionsLetters) {
    struct Row {
        Edition ed;
        const char* nomi;
        int daraja, harf;
    };
    const Row rows[] = {
        {Edition::ru, "5-V", 5, 3},   {Edition::ru, "5-\xD0\x92", 5, 3},  // Latin V, Cyrillic В
        {Edition::uz, "7-\xD0\x96", 7, 7}, {Edition::uz, "7-J", 7, 7},   // Cyrillic Ж, Latin J
        {Edition::ru, "1-R", 1, 15},  {Edition::ru, "1-\xD0\xA0", 1, 15},
        {Edition::uz, "9-Q", 0, 0},   {Edition::ru, "9-\xD0\xA9", 0, 0},  // Щ has no cell
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nomi);
        int d = 0, h = 0;
        EXPECT_EQ(sinfKatagi(texts(r.ed), r.nomi, d, h), r.daraja != 0);
        EXPECT_EQ(d * 100 + h, r.daraja * 100 + r.harf);
    }

    // The lesson editor's picker names the cell by the class itself; a class spelled with
    // the edition's own letter keeps its cell when both spellings exist.
    School s(Edition::ru);
    for (const char* n : {"5-A", "6-\xD0\x90", "6-A", "7-B"}) s.sinfbaza[s.yangiSinf()].nomi = n;
    SinfTanlagich t;
    t.toldirish(s);
    EXPECT_EQ(t.nomi(5, 1), "5-A");
    EXPECT_EQ(t.nomi(6, 1), "6-\xD0\x90");
    EXPECT_EQ(t.nomi(7, 2), "7-B");  // Latin B is the second letter, Б
    EXPECT_TRUE(t.tanla("5-A"));
    EXPECT_FALSE(t.tanla("6-A"));
}

TEST(ListNames, TypingIntoANameBox) {
    struct Row {
        const char* matn;
        const char* belgi;
        bool vergulsiz;
        bool mumkin;
    };
    const Row rows[] = {
        {"", " ", false, false},        {"", ",", false, false},       {"Ali", " ", false, true},
        {"Ali ", " ", false, false},    {"Ali ", ",", false, false},   {"Ali,", ",", false, false},
        {"Ali", ",", false, true},      {"Ali", ",", true, false},     {"Ali", ".", false, false},
        {"Ali", "#", false, false},     {"Ali", "\\", false, false},   {"Ali", "'", false, true},
        {"", "Ш", false, true},
    };
    for (const Row& r : rows) EXPECT_EQ(nomBelgisiMumkin(r.matn, r.belgi, r.vergulsiz), r.mumkin) << r.matn << r.belgi;
    EXPECT_TRUE(nomBelgisiMumkin("Karimov A", ".", true, true));
}

TEST(ListNames, ListEntryLinesJoinOntoTheNameBox) {
    std::string birinchi;
    EXPECT_EQ(ruyxatniQushish("", {"Fizika", "Kimyo", "Biologiya"}, &birinchi), "Fizika, Kimyo, Biologiya");
    EXPECT_EQ(birinchi, "Fizika");
    EXPECT_EQ(ruyxatniQushish("Tarix", {"Fizika", "Kimyo"}), "Tarix, Fizika, Kimyo");
    EXPECT_EQ(ruyxatniQushish("Tarix,", {"Fizika"}), "Tarix,Fizika");
    EXPECT_EQ(ruyxatniQushish("", {"", "Kimyo", "  ", "   "}), ", Kimyo,    ");
    EXPECT_EQ(ruyxatniQushish("Tarix", {}), "Tarix");
    EXPECT_EQ(nomlarniAjratish(ruyxatniQushish("", {"", "Kimyo", "   "})), std::vector<std::string>{"Kimyo"});
}

// A school entered through the editors alone comes back from its document unchanged,
// the whole pick-list texts included.
TEST(ListRecords, ASchoolEnteredThroughTheEditorsSurvivesItsDocument) {
    for (Edition e : {Edition::uz, Edition::ru}) {
        School s(e);
        const ListsTexts& t = s.tx().lists;
        SinfMalumot sm;
        sm.ish = sinfStandartIshVaqti(s.sozlamalar, 1, 6);
        sinfQushish(s, sinfNomi(s.tx(), 5, 1), sm);
        sinfQushish(s, sinfNomi(s.tx(), 5, 2), sm);
        katalogdanQushish(s);
        fanlarniQushish(s, "Fizika2, Kimyo2", {"Fz", t.taLimSoxalari[6], 4});
        xonalarniQushish(s, "101, 102", 30, 1);
        UstozMalumot um;
        um.ish = tuliqIshVaqti(6);
        um.uslubiykun[3] = true;
        um.asosiyfan = 2;
        um.asosiyxona = 1;
        um.jinsi = s.tx().words.ustozAyol;
        um.malumoti = t.malumotlar[1];
        ustozlarniQushish(s, "Karimova N.A., Olimov B.", um);
        vakantQushish(s);
        uquvchilarniQushish(s, 1, "Ali Valiyev, Soli Aliyev", {t.profillar[2], "a'lochi", s.tx().words.erkak, 40000});
        ReadResult r = jadvalniOqish(jadvalMatni(s, SanaFormati{}), e, SanaFormati{});
        ASSERT_TRUE(r.school);
        EXPECT_TRUE(r.school->sameData(s));
        EXPECT_EQ(r.school->ustozbaza[1].malumoti, t.malumotlar[1]);
        EXPECT_EQ(r.school->fanbaza[29].soxasi, t.taLimSoxalari[6]);
    }
}

TEST(ListRows, RowTextsOfTheFiveLists) {
    GridMaktab s;
    int f = s.fan("Fizika");
    s.fanbaza[f].murakkablik = 9;
    s.fanbaza[f].soxasi = "  Tabiiy bilimlar";
    int r = s.xona("101", 25);
    s.sinf("5-A", 28);
    UstozMalumot m;
    m.ish = tuliqIshVaqti(5);
    m.uslubiykun[2] = m.uslubiykun[4] = true;
    m.asosiyfan = f;
    m.bushjoy = true;
    ustozlarniQushish(s, "Nazarov", m);
    EXPECT_EQ(fanQatori(s, f), (std::vector<std::string>{"Fizika", "9", "  Tabiiy bilimlar"}));
    EXPECT_EQ(xonaQatori(s, r), (std::vector<std::string>{"101", "25", ""}));
    EXPECT_EQ(sinfQatori(s, 1), (std::vector<std::string>{"5-A", "0", "28", "0", "0", "1"}));
    EXPECT_EQ(ustozQatori(s, 1, ", "),
              (std::vector<std::string>{"Nazarov", "", "Fizika", "", " Sh,  Ya", " Sh,  Ya", " Se,  Pa", "+"}));
    EXPECT_EQ(ustozTahririQatori(s, "Nazarov", m, "Fizika", "-"),
              (std::vector<std::string>{"Nazarov", "", "Fizika", "-", "  Sh,  Ya", "  Sh,  Ya", "Se, Pa", " +"}));
}
