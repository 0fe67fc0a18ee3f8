/*
 * Fills a School with generated sample data, in Uzbek or Russian as the edition chooses, from one
 * seeded splitmix64 generator, so the same edition and seed give the same school. Each public
 * builder runs one pipeline in a fixed order: settings and period times, subjects, rooms, classes
 * with pupils, teachers, lessons made through DarsYaratuvchi, curricula summed from the lessons,
 * placements into the class, teacher and room timetables, substitutions, then rebuildLessonLists.
 * Every step draws from the shared Rng, so reordering steps or adding one draw changes everything
 * made after it. Later steps read what earlier ones stored: lessons need teachers' subjects and
 * rooms, placements need lessons and open periods, substitutions need placed lessons.
 */
#include "engine/samples/school_generator.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/load/lesson_index.h"
#include "engine/school/fixed_text.h"

namespace zenkora {

namespace {

// splitmix64: tiny, fast and the same on every platform.
class Rng {
public:
    // The seed is the whole starting state, so two generators with equal seeds produce equal
    // sequences.
    explicit Rng(uint64_t seed) : s_(seed) {}
    // Advances the state by a fixed odd increment, then mixes it with two xor-shift-multiply
    // rounds and a final xor-shift; all arithmetic wraps modulo 2^64, as unsigned types define.
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1 (0 when n < 2).
    int below(int n) { return n < 2 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // Inclusive on both ends: between(1, 5) is 1 + below(5), so 1..5. When hi <= lo, below gets n
    // < 2 and the result is lo.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // below(100) is 0..99, so chance(30) is true for 30 of the 100 values; chance(0) is never true
    // and chance(100) always is.
    bool chance(int percent) { return below(100) < percent; }

private:
    // The only state; each next() moves it by the increment before mixing.
    uint64_t s_;
};

// Days since 1 January 1970 of a civil date (proleptic Gregorian calendar).
int64_t kunRaqami(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// OLE day number of a date: whole days since 30 December 1899.
double oleSana(int y, int m, int d) { return static_cast<double>(kunRaqami(y, m, d) - kunRaqami(1899, 12, 30)); }

// A random day of a year, as an OLE day number.
double yilKuni(Rng& r, int yil) { return oleSana(yil, 1, 1) + r.below(365); }

// Every text field of the generated school goes through fitText with that field's capacity before
// it is stored.
void put(std::string& field, std::string_view text, std::size_t capacity) { field = fitText(text, capacity); }

// Set from the edition in each builder; each call returns the Uzbek or the Russian form of the
// pair given.
struct Til {
    bool ru;
    const char* operator()(const char* uz, const char* rus) const { return ru ? rus : uz; }
};

// ---------------------------------------------------------------- reference data

struct FanNamuna {
    const char* uz;
    const char* uzQisqa;
    const char* ru;
    const char* ruQisqa;
    // Index into soxalar, so it must stay in 0..7; soxaMatni does not check it.
    int soxa;
    uint8_t murakkablik;
    // Half-hours a week for each grade; fanlar copies entry g-1 to fan.dts[g], so index 0 is grade
    // 1.
    std::array<uint8_t, 9> dts;  // half-hours, grades 1..9
};

// The subjects of a general-education school with their state-standard hours.
const std::array<FanNamuna, 20> fanNamunalari{{
    {"Ona tili", "Ona t", "Родной язык", "Р.яз", 0, 60, {8, 8, 8, 8, 8, 8, 6, 6, 6}},
    {"Adabiyot", "Adab", "Литература", "Лит", 0, 50, {0, 0, 0, 0, 4, 4, 4, 4, 4}},
    {"O'qish", "O'qis", "Чтение", "Чтен", 0, 45, {8, 8, 8, 8, 0, 0, 0, 0, 0}},
    {"Matematika", "Mat", "Математика", "Мат", 1, 80, {8, 8, 8, 8, 10, 10, 0, 0, 0}},
    {"Algebra", "Alg", "Алгебра", "Алг", 1, 90, {0, 0, 0, 0, 0, 0, 6, 6, 6}},
    {"Geometriya", "Geom", "Геометрия", "Геом", 1, 90, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
    {"Ingliz tili", "Ingl", "Английский язык", "Англ", 0, 70, {4, 4, 4, 4, 6, 6, 6, 6, 6}},
    {"Rus tili", "Rus t", "Русский язык", "Рус", 0, 60, {0, 4, 4, 4, 4, 4, 4, 4, 4}},
    {"Tarix", "Tarix", "История", "Ист", 3, 50, {0, 0, 0, 0, 4, 4, 4, 4, 6}},
    {"Tabiatshunoslik", "Tabia", "Природоведение", "Прир", 2, 40, {2, 2, 2, 2, 4, 0, 0, 0, 0}},
    {"Biologiya", "Biol", "Биология", "Биол", 2, 60, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
    {"Geografiya", "Geogr", "География", "Геогр", 2, 50, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
    {"Fizika", "Fiz", "Физика", "Физ", 2, 85, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
    {"Kimyo", "Kimyo", "Химия", "Хим", 2, 85, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
    {"Informatika", "Inf", "Информатика", "Инф", 1, 70, {0, 0, 0, 0, 2, 2, 2, 2, 4}},
    {"Jismoniy tarbiya", "Jis t", "Физкультура", "Физк", 5, 20, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {"Musiqa", "Musiq", "Музыка", "Муз", 4, 15, {2, 2, 2, 2, 2, 2, 2, 0, 0}},
    {"Tasviriy san'at", "Tas s", "ИЗО", "ИЗО", 4, 15, {2, 2, 2, 2, 2, 2, 2, 0, 0}},
    {"Texnologiya", "Texn", "Технология", "Техн", 6, 25, {2, 2, 2, 2, 4, 4, 4, 2, 2}},
    {"Odobnoma", "Odob", "Этика", "Этика", 7, 10, {2, 2, 2, 2, 0, 0, 0, 0, 0}},
}};
// Subject ids of the table rows, counted from 1 in table order: row 6 is English (id 7), row 14
// informatics (id 15), row 18 technology (id 19). They match only while fanlar creates the
// subjects in table order with ids 1, 2, 3, … from yangiFan.
constexpr int inglizTili = 7, informatika = 15, texnologiya = 19;

// Fields of education, as the subject editor's list offers them: the position of each
// in that list of the Uzbek and of the Russian edition (the Russian list has no
// "Ma'naviyat" and puts ethics with the social subjects).
struct SoxaUrni {
    // Position in the Uzbek edition's taLimSoxalari list.
    int uz;
    // Position in the Russian edition's taLimSoxalari list.
    int ru;
};
// Indexed by FanNamuna::soxa. For example field 7 (ethics) is {4, 2}: entry 4 of the Uzbek list,
// entry 2 of the Russian one, the same entry as field 7's neighbour field 3.
const std::array<SoxaUrni, 8> soxalar{{{0, 0}, {1, 1}, {3, 3}, {2, 2}, {5, 4}, {7, 6}, {6, 5}, {4, 2}}};

// The soxalar lookup is unchecked, so soxa must be 0..7; the list lookup uses at() and throws
// std::out_of_range when the edition's list is shorter than the position.
const std::string& soxaMatni(const School& s, int soxa) {
    const SoxaUrni u = soxalar[static_cast<std::size_t>(soxa)];
    return s.tx().lists.taLimSoxalari.at(static_cast<std::size_t>(s.tx().edition == Edition::ru ? u.ru : u.uz));
}

// Each pair is {Uzbek, Russian}, picked by Til; the same layout holds for the name and title
// tables below.
const std::array<std::array<const char*, 2>, 30> familiyalar{{
    {"Karimov", "Каримов"},   {"Rahimov", "Рахимов"},     {"Yusupov", "Юсупов"},     {"Aliyev", "Алиев"},
    {"Toshmatov", "Тошматов"}, {"Ergashev", "Эргашев"},   {"Nazarov", "Назаров"},    {"Xolmatov", "Холматов"},
    {"Saidov", "Саидов"},     {"Umarov", "Умаров"},       {"Qodirov", "Кадыров"},    {"Murodov", "Мурадов"},
    {"Sobirov", "Собиров"},   {"Jo'rayev", "Джураев"},    {"Hamidov", "Хамидов"},    {"Ismoilov", "Исмаилов"},
    {"Abdullayev", "Абдуллаев"}, {"Mirzayev", "Мирзаев"}, {"Sultonov", "Султанов"},  {"Xasanov", "Хасанов"},
    {"Husanov", "Хусанов"},   {"Olimov", "Олимов"},       {"Nurmatov", "Нурматов"},  {"Tursunov", "Турсунов"},
    {"Bakirov", "Бакиров"},   {"Rustamov", "Рустамов"},   {"Salimov", "Салимов"},    {"Valiyev", "Валиев"},
    {"Zokirov", "Закиров"},   {"Yo'ldoshev", "Юлдашев"},
}};
const std::array<std::array<const char*, 2>, 10> erkakIsmlar{{{"Aziz", "Азиз"}, {"Bobur", "Бобур"},
                                                              {"Jasur", "Жасур"}, {"Sardor", "Сардор"},
                                                              {"Otabek", "Отабек"}, {"Sherzod", "Шерзод"},
                                                              {"Doston", "Достон"}, {"Jamshid", "Жамшид"},
                                                              {"Ulug'bek", "Улугбек"}, {"Temur", "Тёмур"}}};
const std::array<std::array<const char*, 2>, 10> ayolIsmlar{{{"Madina", "Мадина"}, {"Dilnoza", "Дилноза"},
                                                             {"Nilufar", "Нилуфар"}, {"Malika", "Малика"},
                                                             {"Shahnoza", "Шахноза"}, {"Gulnora", "Гулнора"},
                                                             {"Zarina", "Зарина"}, {"Sevara", "Севара"},
                                                             {"Kamola", "Камола"}, {"Feruza", "Феруза"}}};
// Letters of the class names, as the class picker offers them.
const std::array<const char*, 15> harflarUz{"A", "B", "V", "G", "D", "E", "J", "Z",
                                            "K", "L", "M", "N", "O", "P", "R"};
const std::array<const char*, 15> harflarRu{"А", "Б", "В", "Г", "Д", "Е", "Ж", "З",
                                            "К", "Л", "М", "Н", "О", "П", "Р"};
// Twenty letters and the closing NUL; callers index it only with % 20, so the NUL is never read.
const char initsiallarUz[] = "ABDFGHIJKLMNORSTUXYZ";
const std::array<const char*, 20> initsiallarRu{"А", "Б", "Д", "Ф", "Г", "Х", "И", "Ж", "К", "Л",
                                                "М", "Н", "О", "Р", "С", "Т", "У", "Ш", "Ю", "З"};

// ---------------------------------------------------------------- settings and period times

void maktabSozlamalari(School& s, const Til& t, int navbatlar) {
    Sozlamalar& z = s.sozlamalar;
    z.viloyatnomi = t("Toshkent viloyati", "Ташкентская область");
    z.tumannomi = t("Chirchiq", "Чирчик");
    z.tumanturi = t("Shaxar", "Город");
    z.muassasanomi = t("12-sonli umumiy o'rta ta'lim maktabi", "Общеобразовательная школа №12");
    z.direktornomi = t("Karimova Dilnoza Azizovna", "Каримова Дилноза Азизовна");
    z.ishkuni = 6;
    z.navbatsoni = static_cast<uint8_t>(navbatlar);
    z.navbatboshi1 = 1;
    z.navbatboshi2 = 8;
    z.navbatboshi3 = 8;
    z.navbatdarslar = 7;
}

// Two-digit hours and minutes, for example 530 → "08:50"; hours above 99 would not fit the two
// digits.
std::string soatMatni(int daqiqa) {
    const int h = daqiqa / 60, m = daqiqa % 60;
    std::string out;
    out += static_cast<char>('0' + h / 10);
    out += static_cast<char>('0' + h % 10);
    out += ':';
    out += static_cast<char>('0' + m / 10);
    out += static_cast<char>('0' + m % 10);
    return out;
}

// Period p starts 50 minutes after period p-1 and lasts 45: p = 1 gives "08:00-08:45", p = 2
// "08:50-09:35".
void darsVaqtlari(School& s) {
    for (int p = 1; p <= soatlar; ++p) {
        const int boshi = 8 * 60 + (p - 1) * 50;
        s.darsvaqtlari[p] = soatMatni(boshi) + "-" + soatMatni(boshi + 45);
    }
}

// First and last period of a class's shift.
std::pair<int, int> navbatOraligi(const School& s, int navbat) {
    const Sozlamalar& z = s.sozlamalar;
    // Shift 2 and 3 use their own start; any other value, 0 included, falls back to shift 1.
    const int boshi = navbat == 3 ? z.navbatboshi3 : navbat == 2 ? z.navbatboshi2 : z.navbatboshi1;
    // The end is clipped to soatlar, so a late shift may get fewer than navbatdarslar periods.
    return {boshi, std::min(soatlar, boshi + z.navbatdarslar - 1)};
}

// ---------------------------------------------------------------- reference tables

void fanlar(School& s, const Til& t, Rng& r, int soni) {
    for (int i = 1; i <= soni; ++i) {
        const int f = s.yangiFan();
        fantype& fan = s.fanbaza[f];
        if (i <= static_cast<int>(fanNamunalari.size())) {
            const FanNamuna& n = fanNamunalari[i - 1];
            put(fan.nomi, t(n.uz, n.ru), cap::fanNomi);
            put(fan.qisqanomi, t(n.uzQisqa, n.ruQisqa), cap::qisqanomi);
            put(fan.soxasi, soxaMatni(s, n.soxa), cap::soxasi);
            fan.murakkablik = n.murakkablik;
            for (int g = 1; g <= 9; ++g) fan.dts[g] = n.dts[g - 1];
        } else {
            const std::string raqam = std::to_string(i);
            put(fan.nomi, std::string(t("Fakultativ ", "Факультатив ")) + raqam, cap::fanNomi);
            put(fan.qisqanomi, std::string(t("Fk", "Фк")) + raqam, cap::qisqanomi);
            // i % 7 keeps electives in fields 0..6, inside soxalar.
            put(fan.soxasi, soxaMatni(s, i % 7), cap::soxasi);
            fan.murakkablik = static_cast<uint8_t>(r.between(10, 90));
            for (int g = 5; g <= 9; ++g) fan.dts[g] = r.chance(30) ? 2 : 0;
        }
    }
}

// Rooms fill buildings `binoda` at a time and are numbered building*100 + position: with binoda
// 15, room 17 is in building 2 with number 202.
void xonalar(School& s, const Til& t, Rng& r, int soni, int binoda) {
    for (int i = 1; i <= soni; ++i) {
        const int x = s.yangiXona();
        xonatype& xona = s.xonabaza[x];
        const int bino = 1 + (i - 1) / binoda;
        const int raqam = bino * 100 + (i - 1) % binoda + 1;
        // Only the last room of buildings 1 and 2 get special names, the gym and the computer
        // room.
        if (i == binoda)
            put(xona.nomi, t("Sport zali", "Спортзал"), cap::xonaNomi);
        else if (i == 2 * binoda)
            put(xona.nomi, t("Informatika xonasi", "Кабинет информатики"), cap::xonaNomi);
        else
            put(xona.nomi, std::string(t("", "Каб. ")) + std::to_string(raqam) + t("-xona", ""), cap::xonaNomi);
        // Classrooms seat a whole class; one room in five is a small one for subgroups. One
        // draw, as ever, so that the schools made after the rooms stay what they were.
        const int zar = r.below(100);
        // The gym seats 60; otherwise draws 0..19 give 12..18 seats and 20..99 give 32..40. For
        // example zar 13 gives 12+6 = 18, zar 50 gives 32+5 = 37.
        xona.joysoni = static_cast<uint8_t>(i == binoda ? 60 : zar < 20 ? 12 + zar % 7 : 32 + zar % 9);
        xona.bino = static_cast<uint8_t>(bino);
        // As the document reader leaves them: available in every scheduled period.
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) xona.jadval[d].soatlar[p].toqish = xona.jadval[d].soatlar[p].juftish = 1;
    }
}

// harf indexes the 15-letter arrays, so it must be 0..14: (7, 2) gives "7-V" or "7-В".
std::string sinfNomi(const Til& t, int sinf, int harf) {
    return std::to_string(sinf) + "-" + (t.ru ? harflarRu[harf] : harflarUz[harf]);
}

// Makes up to `soni` pupils; a female pupil gets "a" added to the surname, and the patronymic
// always comes from the male names.
void uquvchilar(School& s, const Til& t, Rng& r, int c, int soni) {
    sinftype& sinf = s.sinfbaza[c];
    // Reads the grade from the first character of the class name, so it works only for
    // single-digit grades.
    const int grade = sinf.nomi[0] - '0';
    const StoredWords& w = s.tx().words;
    static const std::array<const char*, 4> profillar{"-", "Gumanitar-filiolog", "Gumanitar", "Tabiiy-matematik"};
    for (int i = 0; i < soni; ++i) {
        const int u = s.yangiUquvchi(c);
        // A zero from yangiUquvchi ends the loop, so fewer than `soni` pupils can be made.
        if (u == 0) return;
        uquvchitype& q = sinf.uquvchilar[u];
        const bool erkak = r.chance(50);
        const auto& fam = familiyalar[r.below(static_cast<int>(familiyalar.size()))];
        const auto& ism = erkak ? erkakIsmlar[r.below(10)] : ayolIsmlar[r.below(10)];
        const auto& ota = erkakIsmlar[r.below(10)];
        std::string nom = std::string(t(fam[0], fam[1])) + (erkak ? "" : t("a", "а")) + " " + t(ism[0], ism[1]) + " " +
                          t(ota[0], ota[1]);
        nom += erkak ? t(" o'g'li", "ович") : t(" qizi", "овна");
        put(q.familiya, nom, cap::uquvchiFamiliya);
        put(q.sinfi, sinf.nomi, cap::sinfi);
        // Only grades 8 and 9 draw a profile, any of the four including "-".
        put(q.kimu, grade >= 8 ? profillar[r.below(4)] : profillar[0], cap::kimu);
        put(q.tavsif, r.chance(10) ? t("Sport to'garagi", "Спортивная секция") : "", cap::uquvchiTavsif);
        put(q.jinsi, erkak ? w.erkak : w.ayol, cap::jinsi);
        // Grade 1 pupils are born in 2018 and each grade higher one year earlier, so grade 9 is
        // born in 2010.
        q.tugilgansana = yilKuni(r, 2018 - (grade - 1));
    }
}

// Opens the periods of the class's shift on the scheduled days; everything else is
// closed, day 7 in full, as the document reader leaves it.
void sinfIshVaqti(School& s, Rng& r, int c) {
    sinftype& sinf = s.sinfbaza[c];
    auto [lo, hi] = navbatOraligi(s, sinf.navbat);
    // First-grade classes keep at most 6 periods of their shift.
    if (sinf.nomi[0] == '1') hi = std::min(hi, lo + 5);
    for (int d = 1; d <= kunlar; ++d)
        for (int p = 1; p <= soatlar; ++p) {
            // The last day (kunlar) is closed in full, as are periods outside lo..hi.
            const uint8_t yopiq = (d == kunlar || p < lo || p > hi) ? 1 : 0;
            sinf.jadval[d][p].toqyopiq = sinf.jadval[d][p].juftyopiq = yopiq;
        }
    if (r.chance(20))  // a short Saturday
        for (int p = hi - 1; p <= hi; ++p) sinf.jadval[6][p].toqyopiq = sinf.jadval[6][p].juftyopiq = 1;
    // Closes only the odd-week half of the last period on one weekday 1..5.
    if (r.chance(10)) sinf.jadval[r.between(1, 5)][hi].toqyopiq = 1;
}

// One class to create: its grade, its letter index into the letter arrays (0..14) and its shift.
struct SinfTartibi {
    int grade;
    int harf;
    int navbat;
};

// Classes are made in the order given; a zero from yangiSinf stops the whole list.
void sinflar(School& s, const Til& t, Rng& r, const std::vector<SinfTartibi>& tartib, int uquvchiSoni(int, Rng&)) {
    for (const SinfTartibi& st : tartib) {
        const int c = s.yangiSinf();
        if (c == 0) return;
        sinftype& sinf = s.sinfbaza[c];
        sinf.nomi = sinfNomi(t, st.grade, st.harf);
        sinf.navbat = static_cast<uint8_t>(st.navbat);
        // Daily lesson bounds by grade: grade 1 3..5, grades 2..4 4..6, above that 5..7.
        sinf.kunlikmin = static_cast<uint8_t>(st.grade == 1 ? 3 : st.grade <= 4 ? 4 : 5);
        sinf.kunlikmax = static_cast<uint8_t>(st.grade == 1 ? 5 : st.grade <= 4 ? 6 : 7);
        sinfIshVaqti(s, r, c);
        // The callback sees the new class id and the shared Rng, so its draws fall between those
        // of this loop.
        const int n = uquvchiSoni(c, r);
        // The stored count is the pupils made plus 0..4, clamped to 1..100, so it can exceed the
        // pupil list, and a class of 0 pupils still records at least 1.
        sinf.uquvchisoni = static_cast<uint8_t>(std::clamp(n + r.between(0, 4), 1, 100));
        uquvchilar(s, t, r, c, n);
    }
}

// Teachers 1..n-1 share the subjects in proportion to their hours; teacher n is the vacancy.
void ustozlar(School& s, const Til& t, Rng& r, int soni, bool vakant) {
    const StoredWords& w = s.tx().words;
    std::vector<int> ogirlik(s.fansoni + 1, 0);
    int jami = 0;
    for (int f = 1; f <= s.fansoni; ++f) {
        for (int g = 1; g <= 9; ++g) ogirlik[f] += s.fanbaza[f].dts[g];
        // Weights are each subject's total half-hours over grades 1..9, at least 2, so electives
        // without hours still count.
        ogirlik[f] = std::max(ogirlik[f], 2);
        jami += ogirlik[f];
    }
    // Regular teachers, excluding the vacancy slot at the end.
    const int oddiy = vakant ? soni - 1 : soni;
    // Teacher i takes the subject whose cumulative share covers position i (every subject gets one first).
    std::vector<int> fanlari;
    // First one teacher per subject in id order, as far as the count allows.
    for (int f = 1; f <= s.fansoni && static_cast<int>(fanlari.size()) < oddiy; ++f) fanlari.push_back(f);
    for (int f = 1, qoldi = oddiy - static_cast<int>(fanlari.size()); f <= s.fansoni && qoldi > 0; ++f) {
        // Spreads the remaining teachers in proportion to weight, rounded down. In the mid-size
        // school 59 regular teachers and 20 subjects leave 39; the weights total 480, and Ona tili
        // (weight 66) gets 66*39/480 = 5 more, so 6 in all.
        int k = ogirlik[f] * (oddiy - s.fansoni) / std::max(jami, 1);
        k = std::min(k, qoldi);
        for (int i = 0; i < k; ++i) fanlari.push_back(f);
        qoldi -= k;
    }
    // Rounding leftovers go round-robin from subject 1; f % fansoni + 1 cycles through 1..fansoni.
    for (int f = 1; static_cast<int>(fanlari.size()) < oddiy; f = f % s.fansoni + 1) fanlari.push_back(f);
    // Sorting gives the teachers of one subject consecutive ids.
    std::sort(fanlari.begin(), fanlari.end());

    // A random rotation of the surname list, so teacher 1's surname depends on the seed.
    const int sdvig = r.below(static_cast<int>(familiyalar.size()));
    static const std::array<std::array<const char*, 2>, 4> lavozimlar{{{"O'qituvchi", "Учитель"},
                                                                      {"Oliy toifali o'qituvchi", "Учитель высшей категории"},
                                                                      {"Direktor o'rinbosari", "Завуч"},
                                                                      {"Direktor", "Директор"}}};
    static const std::array<std::array<const char*, 2>, 3> malumotlar{{{"Oliy", "Высшее"},
                                                                      {"O'rta", "Средн. спец."},
                                                                      {"-", "-"}}};
    static const std::array<std::array<const char*, 2>, 3> millatlar{{{"O'zbek", "Узбек"}, {"Rus", "Русский"},
                                                                     {"Tojik", "Таджик"}}};
    for (int i = 1; i <= soni; ++i) {
        const int u = s.yangiUstoz();
        if (u == 0) return;
        ustoztype& us = s.ustozbaza[u];
        // Only the last teacher made can be the vacancy.
        const bool vakantmi = vakant && i == soni;
        const bool erkak = r.chance(45);
        if (vakantmi) {
            put(us.familiya, w.vakant, cap::ustozFamiliya);
        } else {
            const int k = i - 1;
            const auto& fam = familiyalar[(k + sdvig) % familiyalar.size()];
            // b counts how many times the surname list has wrapped, and b and b+k choose the
            // initials, so repeated surnames get different initials. For example k = 31 gives b =
            // 1 and initial indexes 1 and 12.
            const int b = k / static_cast<int>(familiyalar.size());
            std::string nom = std::string(t(fam[0], fam[1])) + (erkak ? "" : t("a", "а")) + " ";
            if (t.ru)
                nom += std::string(initsiallarRu[b % 20]) + "." + initsiallarRu[(b + k) % 20] + ".";
            else
                nom += std::string(1, initsiallarUz[b % 20]) + "." + std::string(1, initsiallarUz[(b + k) % 20]) + ".";
            put(us.familiya, nom, cap::ustozFamiliya);
            // k is below oddiy here, the size of fanlari, so the lookup stays in range.
            us.asosiyfan = static_cast<uint8_t>(fanlari[k]);
            // Teacher u may get room u as their own room, but only while u is a room id.
            if (u <= s.xonasoni && r.chance(70)) us.asosiyxona = static_cast<uint8_t>(u);
        }
        // Teacher 1 is the director, teacher 2 the deputy, others 30% top category; the vacancy is
        // a plain teacher.
        const int lav = vakantmi ? 0 : i == 1 ? 3 : i == 2 ? 2 : r.chance(30) ? 1 : 0;
        put(us.lavozimi, t(lavozimlar[lav][0], lavozimlar[lav][1]), cap::lavozimi);
        us.bushjoy = r.chance(30) ? 1 : 0;
        // Working time: every scheduled period, with some gaps and methodical days.
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) us.jadval[d].soatlar[p].toqish = us.jadval[d].soatlar[p].juftish = 1;
        if (!vakantmi) {
            if (r.chance(30)) us.jadval[r.between(1, ishKunlari)].uslubiykun = 1;
            if (r.chance(30)) {
                const int d = r.between(1, ishKunlari);
                for (int p = 1; p <= 2; ++p) us.jadval[d].soatlar[p].toqish = us.jadval[d].soatlar[p].juftish = 0;
            }
            // Closes only the even-week half of day 6.
            if (r.chance(10))
                for (int p = 1; p <= soatlar; ++p) us.jadval[6].soatlar[p].juftish = 0;
        }
        // The vacancy keeps only its name, title and working time; personal details stay unset.
        if (vakantmi) continue;
        put(us.manzil, t("Chirchiq sh., Amir Temur ko'chasi", "г. Чирчик, ул. Амира Темура"), cap::manzil);
        put(us.uyraqami, std::to_string(r.between(1, 120)) + t("-uy", ""), cap::uyraqami);
        put(us.jinsi, erkak ? w.ustozErkak : w.ustozAyol, cap::jinsi);
        const int yil = r.between(1962, 1998);
        us.tugilgansana = yilKuni(r, yil);
        const auto& mil = millatlar[r.chance(80) ? 0 : r.between(1, 2)];
        put(us.millati, t(mil[0], mil[1]), cap::millati);
        const auto& mal = malumotlar[r.chance(85) ? 0 : r.between(1, 2)];
        put(us.malumoti, t(mal[0], mal[1]), cap::malumoti);
        put(us.uquvyurti, t("Toshkent davlat pedagogika universiteti", "Ташкентский педуниверситет"), cap::uquvyurti);
        put(us.tamomlaganyili, std::to_string(yil + 22), cap::tamomlaganyili);
        // Graduation is birth year + 22 and experience counts from it to 2024, clamped to 0..40:
        // born 1990 gives 2012 and 12 years.
        us.ishstaji = static_cast<uint8_t>(std::clamp(2024 - (yil + 22), 0, 40));
        put(us.uytelefon, "70 5" + std::to_string(r.between(10, 99)) + "-" + std::to_string(r.between(10, 99)) + "-" +
                              std::to_string(r.between(10, 99)),
            cap::uytelefon);
        put(us.qultelefon, "+998 90 " + std::to_string(r.between(1000000, 9999999)), cap::qultelefon);
        put(us.elektronquti, "t" + std::to_string(u) + "@maktab12.uz", cap::elektronquti);
        us.tavsif = r.chance(20) ? t("Sinf rahbari", "Классный руководитель") : "";
    }
    // Reached only when every teacher was created, since a zero from yangiUstoz returns earlier;
    // the vacancy then is the last teacher.
    if (vakant) s.vakantindeks = s.ustozsoni;
}

// ---------------------------------------------------------------- lessons

class DarsYaratuvchi {
public:
    // `ustozSigimi`: the most half-hours a week a teacher is given while another can take
    // the group (0: no limit).
    DarsYaratuvchi(School& s, Rng& r, int ustozSigimi = 0)
        : s_(s), r_(r), ustozDarsi_(maxUstoz + 1, 0), ustozSoati_(maxUstoz + 1, 0), fanDarsi_(maxFan + 1, 0),
          ustozSigimi_(ustozSigimi) {}

    // One lesson of class c: groups' subjects, weekly half-hours, together or separately.
    int dars(int c, const std::vector<int>& fanlar, int haftasoat, bool birvaqtda) {
        // A zero from yangiDars means no lesson was made, and the caller gets 0.
        const int L = s_.yangiDars();
        if (L == 0) return 0;
        const StoredWords& w = s_.tx().words;
        darstype& d = s_.darsbaza[L];
        d.sinf = static_cast<uint8_t>(c);
        const int G = static_cast<int>(fanlar.size());
        d.guruhsoni = static_cast<uint8_t>(G);
        // A one-group lesson is never marked as placed together.
        d.birvaqtda = birvaqtda && G > 1 ? 1 : 0;
        // The first four lessons show every pairing rule; the rest mostly have none.
        const std::array<const std::string*, 4> juftliklar{&w.chiziq, &w.ha, &w.yuq, &w.agar};
        // Lessons 1..4 take the four pairing rules in turn (L-1); later lessons get "-" 70% of the
        // time, else one of the three others.
        const int j = L <= 4 ? L - 1 : r_.chance(70) ? 0 : r_.between(1, 3);
        put(d.juftligi, *juftliklar[j], cap::juftligi);
        // Pupils per group, rounded up: a room seats its group when seats * groups >= pupils.
        const int kerak = (s_.sinfbaza[c].uquvchisoni + G - 1) / G;
        std::vector<int> ustozlari;
        for (int g = 1; g <= G; ++g) {
            guruhtype& gr = d.guruhlar[g];
            gr.fan = static_cast<uint8_t>(fanlar[g - 1]);
            // The teachers already picked for this lesson go in as `band`, so two groups of one
            // lesson never share a teacher.
            gr.ustoz = static_cast<uint8_t>(ustozTanlash(gr.fan, haftasoat, ustozlari));
            ustozlari.push_back(gr.ustoz);
            d.haftasoat[g] = static_cast<uint8_t>(haftasoat);
            biriktirish(gr, kerak);
            if (r_.chance(15)) gr.taqiqfan = static_cast<uint8_t>(r_.between(1, s_.fansoni));
            const std::array<const std::string*, 3> urinlar{&w.chiziq, &w.birinchi, &w.oxirgi};
            ++guruhlarSoni_;
            // Counts groups over all lessons of this builder: groups 1..3 get the three place
            // rules in turn, later ones "-" 85% of the time.
            const int u = guruhlarSoni_ <= 3 ? guruhlarSoni_ - 1 : r_.chance(85) ? 0 : r_.between(1, 2);
            put(gr.urni, *urinlar[u], cap::urni);
            gr.daftar = r_.chance(30) ? 1 : 0;
            ustozDarsi_[gr.ustoz]++;
            // Both counters feed ustozTanlash: the group count caps a teacher at maxUstozDarslari,
            // the half-hours drive the limit and the least-load choice.
            ustozSoati_[gr.ustoz] += haftasoat;
        }
        // Counts each distinct subject once per lesson: groups {7, 7, 9} add 1 to subject 7 and 1
        // to subject 9.
        for (int g = 1; g <= G; ++g)
            if (std::find(fanlar.begin(), fanlar.begin() + g - 1, fanlar[g - 1]) == fanlar.begin() + g - 1)
                fanDarsi_[fanlar[g - 1]]++;
        return L;
    }

    // A subject whose lesson list still has room, near `f` in table order.
    int sigadiganFan(int f) const {
        for (int k = 0; k < s_.fansoni; ++k) {
            // Scans ids cyclically from f: with 20 subjects and f = 20 the order is 20, 1, 2, …,
            // 19.
            const int x = (f - 1 + k) % s_.fansoni + 1;
            // Keeps three lessons' room below maxFanDarslari; if no subject has it, f itself is
            // returned.
            if (fanDarsi_[x] < maxFanDarslari - 3) return x;
        }
        return f;
    }

private:
    // The least-loaded teacher of the subject that is not already teaching another group of
    // the lesson; with a load limit, a teacher who has reached it only when nobody else is left.
    int ustozTanlash(int fan, int haftasoat, const std::vector<int>& band) {
        // A teacher fits when there is no limit or the new half-hours keep them at or under it.
        auto sigadi = [&](int u) { return ustozSigimi_ == 0 || ustozSoati_[u] + haftasoat <= ustozSigimi_; };
        auto mumkin = [&](int u) {
            return u != s_.vakantindeks && ustozDarsi_[u] < maxUstozDarslari &&
                   std::find(band.begin(), band.end(), u) == band.end();
        };
        // Now and then a group waits for a teacher still to be hired.
        const int v = s_.vakantindeks;
        // A 3% draw sends the group to the vacancy when it is under the lesson cap and the limit
        // and not already in this lesson.
        if (v && r_.chance(3) && ustozDarsi_[v] < maxUstozDarslari && sigadi(v) &&
            std::find(band.begin(), band.end(), v) == band.end())
            return v;
        int eng = 0, engBall = 0;
        // Pass 0 takes teachers of the subject within the limit, pass 1 any teacher within it,
        // pass 2 any teacher; the first pass that finds one ends the search, and 0 comes back when
        // none does.
        for (int pass = 0; pass < 3 && eng == 0; ++pass)
            for (int u = 1; u <= s_.ustozsoni; ++u) {
                if (!mumkin(u) || (pass == 0 && s_.ustozbaza[u].asosiyfan != fan) || (pass < 2 && !sigadi(u))) continue;
                // Lowest score wins; jitter 0..5 against 4 per half-hour only lets a teacher with
                // one more half-hour win: 10 half-hours score 40..45, 11 score 44..49, so the
                // second wins only at 44 against 45.
                const int ball = ustozSoati_[u] * 4 + r_.below(6);
                if (eng == 0 || ball < engBall) eng = u, engBall = ball;
            }
        return eng;
    }

    // 0 to 5 attached rooms, the teacher's own room first; only rooms that seat the
    // group's `kerak` pupils, as the class and room editors' seat checks require.
    void biriktirish(guruhtype& gr, int kerak) {
        // Chances of 0..5 attached rooms in percent; the loop below turns a 0..99 draw into k. For
        // example 65: 65-20 = 45, 45-40 = 5, 5 < 20, so k = 2.
        static const std::array<int, 6> ulush{20, 40, 20, 10, 5, 5};
        int k = 0;
        for (int x = r_.below(100); k < 5 && x >= ulush[k]; ++k) x -= ulush[k];
        auto sigadi = [&](int x) { return s_.xonabaza[x].joysoni >= kerak; };
        std::vector<int> sigadiganlar;
        for (int x = 1; x <= s_.xonasoni; ++x)
            if (sigadi(x)) sigadiganlar.push_back(x);
        const int own = s_.ustozbaza[gr.ustoz].asosiyxona;
        std::vector<int> xonalar;
        // The teacher's own room counts toward k and is added only when it seats the group.
        if (k > 0 && own && sigadi(own)) xonalar.push_back(own);
        // At most 50 draws, so with few fitting rooms the group can end with fewer than k rooms,
        // or none.
        for (int guard = 0; static_cast<int>(xonalar.size()) < k && !sigadiganlar.empty() && guard < 50; ++guard) {
            const int x = sigadiganlar[static_cast<std::size_t>(r_.below(static_cast<int>(sigadiganlar.size())))];
            if (std::find(xonalar.begin(), xonalar.end(), x) == xonalar.end()) xonalar.push_back(x);
        }
        gr.biriktirilgan = static_cast<uint8_t>(xonalar.size());
        // Room slots of a group are numbered from 1.
        for (std::size_t i = 0; i < xonalar.size(); ++i) gr.xona[i + 1] = static_cast<uint8_t>(xonalar[i]);
    }

    // Held by reference, so the builder must not outlive the school or the generator.
    School& s_;
    Rng& r_;
    // Indexed by teacher or subject id: groups given to each teacher, their weekly half-hours, and
    // lessons per subject.
    std::vector<int> ustozDarsi_, ustozSoati_, fanDarsi_;
    // Counts groups over every lesson made, which decides the first three groups' place rules.
    int guruhlarSoni_ = 0;
    int ustozSigimi_ = 0;
};

// Half-hours of class time a lesson takes: separately placed groups each need a half of
// their own, groups placed together share one.
int sinfVaqti(int haftasoat, int guruhlar, bool birvaqtda) {
    // For example 4 half-hours in 2 groups: 8 when placed separately, 4 together.
    return birvaqtda || guruhlar == 1 ? haftasoat : haftasoat * guruhlar;
}

// Open half-hours of a class on the working days.
int ochiqYarimlar(const School& s, int c) {
    // Counts each day, period and half of the working days not closed: a shift-1 class of grades
    // 2..9 on six days of 7 periods has 6*7*2 = 84 before its random closures.
    int n = 0;
    for (int d = 1; d <= s.sozlamalar.ishkuni; ++d)
        for (int p = 1; p <= soatlar; ++p)
            for (Xafta h : {toq, juft}) n += s.sinfbaza[c].jadval[d][p].yopiq(h) ? 0 : 1;
    return n;
}

// The lessons of one class: its grade's state-standard subjects, some in subgroups,
// then small extra lessons up to `soni`. With a limit (`sigim` > 0), the lessons take at
// most that many half-hours of class time: subgroups go together and extra lessons
// shrink where the draw would pass it, so the timetable can be completed.
void sinfDarslari(School& s, Rng& r, DarsYaratuvchi& y, int c, int soni, int qushimchaBoshi, int sigim = 0) {
    const int grade = s.sinfbaza[c].nomi[0] - '0';
    int bor = 0, band = 0;
    // Whether a lesson of `vaqt` half-hours still leaves one half-hour for each lesson after it.
    auto sigadi = [&](int vaqt) { return sigim == 0 || band + vaqt + (soni - bor - 1) <= sigim; };
    auto dars = [&](const std::vector<int>& fanlari, int h, bool birvaqtda) {
        const int G = static_cast<int>(fanlari.size());
        // First fallback: placing the groups together cuts the class time to h.
        if (!sigadi(sinfVaqti(h, G, birvaqtda))) birvaqtda = true;
        // Second fallback: h shrinks to what still leaves one half-hour per remaining lesson, at
        // least 1. With sigim 63, 60 taken and 17 of 20 made, h becomes max(1, 63-60-2) = 1.
        if (!sigadi(sinfVaqti(h, G, birvaqtda))) h = std::max(1, sigim - band - (soni - bor - 1));
        y.dars(c, fanlari, h, birvaqtda);
        band += sinfVaqti(h, G, birvaqtda);
        ++bor;
    };
    // Only the 20 reference subjects carry grade hours here, each at most once per class.
    for (int f = 1; f <= std::min<int>(s.fansoni, 20) && bor < soni; ++f) {
        const int h = s.fanbaza[f].dts[grade];
        if (h == 0) continue;
        // The subject can move to another one with room in its lesson list, so the rules below
        // test the subject actually used.
        const int fan = y.sigadiganFan(f);
        // English in grades 7..9 is in three groups 30% of the time, else in two from grade 2;
        // informatics and technology from grade 5 are always two groups placed together.
        if (fan == inglizTili && grade >= 7 && r.chance(30))
            dars({fan, fan, fan}, h, r.chance(50));
        else if (fan == inglizTili && grade >= 2)
            dars({fan, fan}, h, r.chance(50));
        else if (fan == informatika || (fan == texnologiya && grade >= 5))
            dars({fan, fan}, h, true);
        else
            dars({fan}, h, false);
    }
    // Extra lessons take 1, 2, 2 or 4 half-hours, so 2 is drawn twice as often.
    static const std::array<int, 4> soatlari{1, 2, 2, 4};
    while (bor < soni) {
        // Extras come from ids qushimchaBoshi..fansoni: any subject in the mid-size school, only
        // ids 21 and up in the full-capacity one.
        const int a = std::min(qushimchaBoshi, s.fansoni);
        const int fan = y.sigadiganFan(r.between(a, s.fansoni));
        const int h = soatlari[r.below(4)];
        // One group 80% of the time, two 12%, three 8%.
        const int G = r.chance(80) ? 1 : r.chance(60) ? 2 : 3;
        std::vector<int> fanlari(G, fan);
        // Now and then the last group teaches another subject.
        if (G > 1 && r.chance(30)) fanlari[G - 1] = y.sigadiganFan(r.between(1, s.fansoni));
        dars(fanlari, h, r.chance(50));
    }
}

// The curriculum of every class is what its lessons teach (group 1's subject).
void uquvRejasi(School& s) {
    // Adds only group 1's weekly half-hours to the class's entry for that subject, capped at 30.
    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        uint8_t& v = s.fanbaza[d.guruhlar[1].fan].uquvreja[d.sinf];
        int yangi = std::min(v + d.haftasoat[1], 30);
        // The check runs after each addition: 8 plus 3 gives 11, stored as 10, while 4 plus 5
        // stays 9.
        if (yangi > 10 && yangi % 2) --yangi;  // whole hours only above 5
        v = static_cast<uint8_t>(yangi);
    }
}

// ---------------------------------------------------------------- placements

struct Joy {
    // The half the group is placed in.
    Xafta h;
    // Group number within the lesson, from 1.
    int g;
    // Room id, or 0 when the group has no attached room.
    int xona;
};

// Whether the groups of lesson L can go into (day, period) in the given halves, and
// with which rooms; fills `joylar` when they can.
bool sigadimi(const School& s, int L, const std::vector<int>& guruhlar, int kun, int soat,
              std::initializer_list<Xafta> yarimlar, std::vector<Joy>& joylar) {
    // On failure `joylar` may hold part of the groups, so callers use it only after a true result.
    const darstype& d = s.darsbaza[L];
    joylar.clear();
    if (kun < 1 || kun > s.sozlamalar.ishkuni || soat < 1 || soat > soatlar) return false;
    for (Xafta h : yarimlar) {
        const sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
        if (k.yopiq(h)) return false;
        // Teacher and room clashes are checked within one half, since the two halves hold separate
        // lessons.
        std::vector<int> ustozlar, xonalar;
        for (int g : guruhlar) {
            // A slot holding lessons takes another only when this lesson is not placed together,
            // the slot records the same group count and this group's cell is empty.
            if (k.soni(h) != 0 && (d.birvaqtda || k.soni(h) != d.guruhsoni || k.dars(h)[g] != 0)) return false;
            const guruhtype& gr = d.guruhlar[g];
            const kuntype& uk = s.ustozbaza[gr.ustoz].jadval[kun];
            // The teacher must not be on a methodical day, must work this half and must be free in
            // it.
            if (uk.uslubiykun || !uk.soatlar[soat].ish(h) || uk.soatlar[soat].dars(h) != 0) return false;
            if (std::find(ustozlar.begin(), ustozlar.end(), gr.ustoz) != ustozlar.end()) return false;
            ustozlar.push_back(gr.ustoz);
            int xona = -1;
            if (gr.biriktirilgan == 0) xona = 0;
            // Takes the first attached room free in that half and not already used by another
            // group of this call; a group with rooms but none free blocks the slot.
            for (int i = 1; i <= gr.biriktirilgan && xona < 0; ++i) {
                const int x = gr.xona[i];
                if (s.xonabaza[x].jadval[kun].soatlar[soat].dars(h) == 0 &&
                    std::find(xonalar.begin(), xonalar.end(), x) == xonalar.end())
                    xona = x;
            }
            if (xona < 0) return false;
            if (xona) xonalar.push_back(xona);
            joylar.push_back({h, g, xona});
        }
    }
    return true;
}

// Expects `joylar` from a true sigadimi call for the same lesson and slot, with nothing changed
// between the two.
void quyish(School& s, int L, int kun, int soat, const std::vector<Joy>& joylar, bool qulf) {
    darstype& d = s.darsbaza[L];
    const uint8_t q = qulf ? 1 : 0;
    for (const Joy& j : joylar) {
        sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
        // The class cell records the lesson's group count, which sigadimi compares for later
        // lessons in the same slot.
        k.soni(j.h) = d.guruhsoni;
        k.dars(j.h)[j.g] = L;
        k.xona(j.h)[j.g] = static_cast<uint8_t>(j.xona);
        k.qulf(j.h)[j.g] = q;
        soattype& u = s.ustozbaza[d.guruhlar[j.g].ustoz].jadval[kun].soatlar[soat];
        u.dars(j.h) = L;
        u.guruh(j.h) = static_cast<uint8_t>(j.g);
        u.xona(j.h) = static_cast<uint8_t>(j.xona);
        u.qulf(j.h) = q;
        // Room 0 means no room, so no room timetable is written.
        if (j.xona) {
            soattype& x = s.xonabaza[j.xona].jadval[kun].soatlar[soat];
            x.dars(j.h) = L;
            x.guruh(j.h) = static_cast<uint8_t>(j.g);
            x.qulf(j.h) = q;
        }
        // Counts per half, so a whole period placed in both halves adds 2.
        d.quyilgan[j.g]++;
    }
}

// The group sets that are placed as one: all groups together, or each on its own.
std::vector<std::vector<int>> birliklar(const darstype& d) {
    std::vector<std::vector<int>> out;
    if (d.birvaqtda || d.guruhsoni <= 1) {
        std::vector<int> hammasi;
        for (int g = 1; g <= d.guruhsoni; ++g) hammasi.push_back(g);
        out.push_back(hammasi);
    } else {
        for (int g = 1; g <= d.guruhsoni; ++g) out.push_back({g});
    }
    return out;
}

// Places lesson L at random free slots of its class's shift, a whole period where
// two halves are still to place; gives up after `urinish` tries per group set.
void tasodifiyJoylash(School& s, Rng& r, int L, int urinish, int qulfFoizi) {
    const darstype& d = s.darsbaza[L];
    const auto [lo, hi] = navbatOraligi(s, s.sinfbaza[d.sinf].navbat);
    std::vector<Joy> joylar;
    for (const std::vector<int>& b : birliklar(d)) {
        // Group 1 of each set stands for the set: all groups of a lesson share haftasoat and are
        // placed together, so they progress equally.
        for (int t = 0; t < urinish && d.quyilgan[b[0]] < d.haftasoat[b[0]]; ++t) {
            const int kun = r.between(1, s.sozlamalar.ishkuni), soat = r.between(lo, hi);
            const bool qulf = r.chance(qulfFoizi);
            // With two or more half-hours left a whole period is tried first; `continue` skips the
            // single-half try after success.
            if (d.haftasoat[b[0]] - d.quyilgan[b[0]] >= 2 && sigadimi(s, L, b, kun, soat, {toq, juft}, joylar)) {
                quyish(s, L, kun, soat, joylar, qulf);
                continue;
            }
            // Otherwise, or when both halves do not fit, one random half of the same slot is
            // tried.
            const Xafta h = r.chance(50) ? toq : juft;
            if (sigadimi(s, L, b, kun, soat, {h}, joylar)) quyish(s, L, kun, soat, joylar, qulf);
        }
    }
}

void joylashtirish(School& s, Rng& r, int foiz, int urinish, int qulfFoizi) {
    // Each lesson is placed with chance `foiz` percent; the rest stay unplaced.
    for (int L = 1; L <= s.darssoni; ++L)
        if (r.chance(foiz)) tasodifiyJoylash(s, r, L, urinish, qulfFoizi);
}

// ---------------------------------------------------------------- substitutions

// Substitutions for placed lessons, on dates of the school year whose weekday is the
// lesson's day; even-week halves fall in odd-numbered weeks from 2 September 2024.
void zamenalar(School& s, Rng& r, int soni) {
    const double boshi = oleSana(2024, 9, 2);  // a Monday
    // At most soni*400 draws, so fewer substitutions may be made when free teachers are rare.
    for (int guard = 0; s.zamensoni < soni && guard < soni * 400; ++guard) {
        const int c = r.between(1, s.sinfsoni), kun = r.between(1, s.sozlamalar.ishkuni), soat = r.between(1, soatlar);
        const Xafta h = r.chance(50) ? toq : juft;
        const sinfsoattype& k = s.sinfbaza[c].jadval[kun][soat];
        if (k.soni(h) == 0) continue;
        const int g = r.between(1, k.soni(h));
        const int L = k.dars(h)[g];
        // A cell of a separately placed lesson can be empty for this group, so the draw is
        // skipped.
        if (L == 0) continue;
        const guruhtype& gr = s.darsbaza[L].guruhlar[g];
        int yangi = 0;
        // Up to 20 random teachers are tried for one who works this half, has no lesson and no
        // methodical day there, and is not the original teacher.
        for (int t = 0; t < 20 && yangi == 0; ++t) {
            const int u = r.between(1, s.ustozsoni);
            const soattype& us = s.ustozbaza[u].jadval[kun].soatlar[soat];
            if (u != gr.ustoz && us.ish(h) && us.dars(h) == 0 && !s.ustozbaza[u].jadval[kun].uslubiykun) yangi = u;
        }
        if (yangi == 0) continue;
        const int z = s.yangiZamen();
        zamentype& zm = s.zamenbaza[z];
        zm.kun = static_cast<uint8_t>(kun);
        zm.soat = static_cast<uint8_t>(soat);
        zm.xafta = h;
        // Picks one of 16 week pairs: odd-half lessons fall in even-numbered weeks from the start
        // Monday, even-half lessons a week later, plus the weekday offset. Even half, pair 3, day
        // 2 gives 7*7+1 = 50 days after the start, a Tuesday.
        zm.sana = boshi + 7 * (2 * r.between(0, 15) + (h == juft ? 1 : 0)) + (kun - 1);
        zm.sinf = static_cast<uint8_t>(c);
        zm.eskiustoz = gr.ustoz;
        zm.eskifan = gr.fan;
        zm.eskixona = k.xona(h)[g];
        zm.yangiustoz = yangi;
        // The substitute teaches their own subject when they have one, else the original; the room
        // stays the same.
        zm.yangifan = s.ustozbaza[yangi].asosiyfan ? s.ustozbaza[yangi].asosiyfan : gr.fan;
        zm.yangixona = k.xona(h)[g];
        zm.dars = L;
        zm.guruh = static_cast<uint8_t>(g);
    }
}

// 20..30 pupils per class.
int urtachaSinf(int, Rng& r) { return r.between(20, 30); }
// Classes 1, 11, 21, … get maxUquvchi pupils, all others 0..6.
int toliqSinf(int c, Rng& r) { return c % 10 == 1 ? maxUquvchi : r.between(0, 6); }

}  // namespace

School makeMidSizeSchool(Edition ed, uint64_t seed) {
    School s(ed);
    Rng r(seed);
    const Til t{ed == Edition::ru};
    maktabSozlamalari(s, t, 2);
    darsVaqtlari(s);
    fanlar(s, t, r, 20);
    // 30 rooms, 15 per building: room 15 is the gym, room 30 the computer room.
    xonalar(s, t, r, 30, 15);
    std::vector<SinfTartibi> tartib;
    // Grades 5..7 get four letters and the others three, 30 classes in all; grades 2..4 and
    // letters 2 and 3 of grade 6 go to shift 2.
    for (int g = 1; g <= 9; ++g)
        for (int h = 0; h < (g >= 5 && g <= 7 ? 4 : 3); ++h)
            tartib.push_back({g, h, (g >= 2 && g <= 4) || (g == 6 && h >= 2) ? 2 : 1});
    sinflar(s, t, r, tartib, urtachaSinf);
    // 60 teachers, the last one the vacancy, so 59 share the subjects.
    ustozlar(s, t, r, 60, true);
    DarsYaratuvchi y(s, r, 44);
    // The timetable can be completed: each class's lessons leave a quarter of its open time
    // spare (its groups keep to rooms that seat them), and a teacher takes at most 44
    // half-hours while a colleague is free to.
    for (int c = 1; c <= s.sinfsoni; ++c) sinfDarslari(s, r, y, c, 20, 1, ochiqYarimlar(s, c) * 3 / 4);
    uquvRejasi(s);
    // 65% of lessons placed with up to 40 tries per group set, a quarter of placements locked.
    joylashtirish(s, r, 65, 40, 25);
    zamenalar(s, r, 24);
    // Runs after every edit of lessons and timetables, so it sees the final state.
    rebuildLessonLists(s);
    s.uzgardi = 0;
    return s;
}

School makeFullCapacitySchool(Edition ed, uint64_t seed) {
    School s(ed);
    Rng r(seed);
    const Til t{ed == Edition::ru};
    maktabSozlamalari(s, t, 2);
    darsVaqtlari(s);
    // maxFan subjects, so every id past 20 is an elective.
    fanlar(s, t, r, maxFan);
    // maxXona rooms in buildings of 30.
    xonalar(s, t, r, maxXona, 30);
    std::vector<SinfTartibi> tartib;
    for (int g = 1; g <= 9; ++g)
        for (int h = 0; h < 15; ++h) tartib.push_back({g, h, h % 2 ? 2 : 1});
    sinflar(s, t, r, tartib, toliqSinf);
    ustozlar(s, t, r, maxUstoz, true);
    // No teacher load limit, so pass 0 of ustozTanlash takes any subject teacher under the lesson
    // cap.
    DarsYaratuvchi y(s, r);
    // 3750 lessons: 28 for the first 105 classes, 27 for the other 30.
    for (int c = 1; c <= s.sinfsoni; ++c) sinfDarslari(s, r, y, c, c <= 105 ? 28 : 27, 21);
    uquvRejasi(s);
    // Only 30% of lessons placed, with 12 tries per group set.
    joylashtirish(s, r, 30, 12, 25);
    zamenalar(s, r, maxZamen);
    rebuildLessonLists(s);
    s.uzgardi = 0;
    return s;
}

School makeSmallSchoolWithTimetable(Edition ed, uint64_t seed) {
    School s(ed);
    Rng r(seed);
    const Til t{ed == Edition::ru};
    maktabSozlamalari(s, t, 1);
    // One shift of 6 periods, 1..6.
    s.sozlamalar.navbatdarslar = 6;
    darsVaqtlari(s);
    fanlar(s, t, r, 20);
    // Six rooms in one building; room 6 is named the gym and seats 60.
    xonalar(s, t, r, 6, 6);
    // Four classes, 5-A, 5-B, 6-A and 6-B, of 3..6 pupils each.
    sinflar(s, t, r, {{5, 0, 1}, {5, 1, 1}, {6, 0, 1}, {6, 1, 1}}, [](int, Rng& rr) { return rr.between(3, 6); });
    // Every class works periods 1..6 of every day, both weeks, and may have 2 to 6 lessons a day.
    for (int c = 1; c <= s.sinfsoni; ++c) {
        s.sinfbaza[c].kunlikmin = 2;
        s.sinfbaza[c].kunlikmax = 6;
    }
    // Replaces the random closures of sinfIshVaqti: periods 1..6 open in both halves on the
    // working days, later ones closed.
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p)
                s.sinfbaza[c].jadval[d][p].toqyopiq = s.sinfbaza[c].jadval[d][p].juftyopiq = p > 6 ? 1 : 0;
    // Eight teachers and no vacancy; their subjects and working times are overwritten below.
    ustozlar(s, t, r, 8, false);
    // One teacher per subject, every teacher free all week except one methodical day.
    static const std::array<int, 8> ustozFani{1, 4, 7, 7, 9, 11, 16, 15};
    for (int u = 1; u <= 8; ++u) {
        ustoztype& us = s.ustozbaza[u];
        us.asosiyfan = static_cast<uint8_t>(ustozFani[u - 1]);
        us.asosiyxona = 0;
        for (int d = 1; d <= ishKunlari; ++d) {
            us.jadval[d].uslubiykun = 0;
            // Clears the random gaps and methodical day that ustozlar drew.
            for (int p = 1; p <= soatlar; ++p) us.jadval[d].soatlar[p].toqish = us.jadval[d].soatlar[p].juftish = 1;
        }
    }
    // Teacher 8 teaches both informatics groups and loses day 6.
    s.ustozbaza[8].jadval[6].uslubiykun = 1;

    // Rooms 1..4 are the classes' own rooms; 5 and 6 serve the subgroups.
    struct Reja {
        // One pair per group; teacher ids refer to the eight teachers above.
        std::vector<std::pair<int, int>> guruhlar;  // (subject, teacher)
        int haftasoat;
        bool birvaqtda;
        // 2 stores the "no" pairing word, which the placement loop reads as at most once a day.
        int juftlik;  // 0 "-", 2 at most once a day
    };
    // Seven lessons per class take 6+8+4+3+4+4+2*2 = 33 of its 72 open half-hours, since the
    // informatics groups are placed separately.
    const std::vector<Reja> rejalar{
        {{{1, 1}}, 6, false, 0},          {{{4, 2}}, 8, false, 0}, {{{7, 3}, {7, 4}}, 4, true, 0},
        {{{9, 5}}, 3, false, 0},          {{{11, 6}}, 4, false, 0}, {{{16, 7}}, 4, false, 2},
        {{{15, 8}, {15, 8}}, 2, false, 0},
    };
    const StoredWords& w = s.tx().words;
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (const Reja& rj : rejalar) {
            const int L = s.yangiDars();
            darstype& d = s.darsbaza[L];
            d.sinf = static_cast<uint8_t>(c);
            d.juftligi = rj.juftlik == 2 ? w.yuq : w.chiziq;
            d.birvaqtda = rj.birvaqtda ? 1 : 0;
            d.guruhsoni = static_cast<uint8_t>(rj.guruhlar.size());
            for (int g = 1; g <= d.guruhsoni; ++g) {
                guruhtype& gr = d.guruhlar[g];
                gr.fan = static_cast<uint8_t>(rj.guruhlar[g - 1].first);
                gr.ustoz = static_cast<uint8_t>(rj.guruhlar[g - 1].second);
                gr.urni = w.chiziq;
                d.haftasoat[g] = static_cast<uint8_t>(rj.haftasoat);
                // A one-group lesson uses the class's own room, class c in room c; subgroups get
                // rooms 5 and 6, group 1 preferring 5 and group 2 preferring 6.
                if (g == 1 && d.guruhsoni == 1) {
                    gr.biriktirilgan = 1;
                    gr.xona[1] = static_cast<uint8_t>(c);
                } else {
                    gr.biriktirilgan = 2;
                    gr.xona[1] = static_cast<uint8_t>(g == 1 ? 5 : 6);
                    gr.xona[2] = static_cast<uint8_t>(g == 1 ? 6 : 5);
                }
            }
        }
    // Curricula are summed from these fixed lessons, like the other schools.
    uquvRejasi(s);

    // Plant the timetable: random slots first, then every slot in order, so each lesson
    // lands whatever the seed.
    std::vector<Joy> joylar;
    auto kundaBormi = [&](int L, int kun) {
        // Group cells are indexed from 1, so the search starts past element 0.
        const sinfsoattype* k = s.sinfbaza[s.darsbaza[L].sinf].jadval[kun].data();
        for (int p = 1; p <= soatlar; ++p)
            for (Xafta h : {toq, juft})
                if (k[p].soni(h) && std::find(k[p].dars(h).begin() + 1, k[p].dars(h).end(), L) != k[p].dars(h).end())
                    return true;
        return false;
    };
    for (int L = 1; L <= s.darssoni; ++L) {
        const darstype& d = s.darsbaza[L];
        const bool birMarta = d.juftligi == w.yuq;
        for (const std::vector<int>& b : birliklar(d)) {
            // 200 random tries, then 6*6*2 = 72 ordered ones covering every day, period and half
            // once.
            for (int urinish = 0; d.quyilgan[b[0]] < d.haftasoat[b[0]] && urinish < 6 * 6 * 2 + 200; ++urinish) {
                const bool tartibli = urinish >= 200;
                const int n = urinish - 200;
                // n = 25 gives day 3, period 1 and the even half.
                const int kun = tartibli ? n / 12 + 1 : r.between(1, 6);
                const int soat = tartibli ? n / 2 % 6 + 1 : r.between(1, 6);
                // A once-a-day lesson skips any day that already holds it.
                if (birMarta && kundaBormi(L, kun)) continue;
                const bool qulf = r.chance(25);
                const int qoldi = d.haftasoat[b[0]] - d.quyilgan[b[0]];
                // With two or more left a whole period is tried; a single half only when one
                // remains or in the ordered phase.
                if (qoldi >= 2 && sigadimi(s, L, b, kun, soat, {toq, juft}, joylar)) {
                    quyish(s, L, kun, soat, joylar, qulf);
                } else if (qoldi == 1 || tartibli) {
                    // In the random phase n is negative and n % 2 is 0 or -1, so the half still
                    // alternates from try to try.
                    const Xafta h = n % 2 ? juft : toq;
                    if (sigadimi(s, L, b, kun, soat, {h}, joylar)) quyish(s, L, kun, soat, joylar, qulf);
                }
            }
        }
    }
    // Placement is done, so the lesson lists are rebuilt from the final timetables.
    rebuildLessonLists(s);
    s.uzgardi = 0;
    return s;
}

}  // namespace zenkora
