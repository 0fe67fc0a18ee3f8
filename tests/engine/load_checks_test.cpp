/*
 * Tests two checks over a school fixture: the load check and the timetable check. The load check
 * compares each class's per-subject lesson hours with the curriculum, and the timetable check
 * inspects one class's placed lessons. Load tests build lessons with `dars`, set plan values
 * through `fanbaza[...].uquvreja`, collect mismatches with `yuklamaniTekshirish` and render them
 * with `tekshiruvMatni` using a chosen decimal separator. Timetable tests build a `JadvalMaktab`,
 * place lessons with `darsniquyish` and read `holat`, `kun` and `matn` from
 * `sinfJadvaliniTekshirish`. Plan and load values are in half-hours and print as hours, so a plan
 * of 5 reads "2,5- soat".
 */
#include <gtest/gtest.h>

#include "engine/grid/placement.h"
#include "engine/load/load_check.h"
#include "engine/load/timetable_check.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

// Physics gets 2×14/3 + 2×4/3 = 12 and Informatika 16/2 = 8. Each plan therefore matches exactly,
// but only if the shares are summed as exact fractions.
TEST(LoadCheck, ThirdsOfAHalfHourAddUpExactly) {
    YukMaktab s;
    const int inf = s.fan("Informatika");
    // Matematika gets 14/3 + 16/2 + 4/3 = 14 half-hours, which floating point misses.
    s.dars(s.a5, {{s.mat, s.karimov}, {s.fiz, s.aliyev}, {s.fiz, s.sobirov}}, false, 14);
    s.dars(s.a5, {{s.mat, s.karimov}, {inf, s.aliyev}}, false, 16);
    s.dars(s.a5, {{s.mat, s.karimov}, {s.fiz, s.aliyev}, {s.fiz, s.sobirov}}, false, 4);
    // volatile keeps the sum a runtime double, so the assertion below really shows the float
    // result is not 14.
    volatile double f = 14.0 / 3 + 16.0 / 2 + 4.0 / 3;
    ASSERT_NE(f, 14.0);  // the fixture does show the rounding
    s.fanbaza[s.mat].uquvreja[s.a5] = 14;
    s.fanbaza[s.fiz].uquvreja[s.a5] = 12;
    s.fanbaza[inf].uquvreja[s.a5] = 8;
    EXPECT_TRUE(yuklamaniTekshirish(s).empty());
    // Class 0 gives the whole-school heading, and an empty mismatch list gives mos true.
    const TekshiruvMatni m = tekshiruvMatni(s, 0, {}, ',');
    EXPECT_TRUE(m.mos);
    EXPECT_EQ(m.xabar, "Maktabning darslari tekshirildi. Darslar o'quv rejaga mos keladi.");
    EXPECT_EQ(tekshiruvMatni(s, s.a5, {}, ',').xabar,
              "5-A sinfning darslari tekshirildi. Darslar o'quv rejaga mos keladi.");
}

TEST(LoadCheck, ReportLinesOfTheWholeSchoolAndOfOneClass) {
    YukMaktab s;
    s.fanbaza[s.mat].uquvreja[s.a5] = 5;
    s.dars(s.a5, {{s.mat, s.karimov}}, false, 4);
    s.dars(s.a5, {{s.fiz, s.aliyev}, {s.fiz, s.sobirov}}, false, 3);  // two groups of one subject count once
    s.fanbaza[s.fiz].uquvreja[s.a5] = 3;
    s.fanbaza[s.ona].uquvreja[s.b5] = 2;
    // Each of the two subjects in this 5-B lesson gets 3/2 = 1.5 half-hours, printed as 0,75
    // hours.
    s.dars(s.b5, {{s.mat, s.karimov}, {s.fiz, s.aliyev}}, false, 3);  // 1,5 and 1,5 half-hours

    const auto hammasi = yuklamaniTekshirish(s);
    const TekshiruvMatni m = tekshiruvMatni(s, 0, hammasi, ',');
    EXPECT_FALSE(m.mos);
    // The report is a heading, a "found errors" line and a blank, then each mismatch followed by a
    // blank. Mismatches run class by class, so 5-A precedes 5-B. Matematika: plan 5 → 2,5, load 4
    // → 2. Ona tili has a plan of 2 but no lessons, so its load reads yo'q.
    EXPECT_EQ(m.satrlar, (std::vector<std::string>{
                             "Maktabning darslari tekshirildi. Darslar o'quv rejaga mos kelmaydi.",
                             "Topilgan xatoliklar quyidagilar:",
                             "",
                             "5-A, Matematika: rejada  2,5- soat, yuklamada 2- soat.",
                             "",
                             "5-B, Matematika: rejada  0- soat, yuklamada 0,75- soat.",
                             "",
                             "5-B, Fizika: rejada  0- soat, yuklamada 0,75- soat.",
                             "",
                             "5-B, Ona tili: rejada  1- soat, yuklamada  yo'q.",
                             "",
                         }));
    const auto bir = yuklamaniTekshirish(s, s.b5);
    // Only 5-B's three mismatches remain when the class is given.
    ASSERT_EQ(bir.size(), 3u);
    // With '.' as separator, 0.75 is printed with a dot. Mismatch lines sit at indexes 3, 5 and 7.
    const TekshiruvMatni b = tekshiruvMatni(s, s.b5, bir, '.');
    EXPECT_EQ(b.satrlar[0], "5-B sinfning darslari tekshirildi. Darslar o'quv rejaga mos kelmaydi.");
    EXPECT_EQ(b.satrlar[3], "5-B, Matematika: rejada  0- soat, yuklamada 0.75- soat.");
    EXPECT_EQ(b.satrlar[7], "5-B, Ona tili: rejada  1- soat, yuklamada yo'q.");

    // The ru edition translates the fixed text, while class and subject names stay as the fixture
    // set them.
    YukMaktab r(Edition::ru);
    r.fanbaza[r.mat].uquvreja[r.a5] = 4;
    const TekshiruvMatni rm = tekshiruvMatni(r, 0, yuklamaniTekshirish(r), ',');
    EXPECT_EQ(rm.satrlar[0], "Уроки школы проверены. Уроки не соответствуют учебному плану.");
    // A plan of 4 half-hours prints as 2 hours, and a missing load prints as нет.
    EXPECT_EQ(rm.satrlar[3], "5-A, Matematika: по учебному плану 2- час, в нагрузке нет.");
}

TEST(LoadCheck, FractionsAreRoundedToTwoDecimalsAsHoursAreWritten) {
    YukMaktab s;
    // Two half-hours over three subjects give each 2/3 half-hour = 1/3 hour, printed 0,33.
    s.dars(s.a5, {{s.mat, s.karimov}, {s.fiz, s.aliyev}, {s.ona, s.sobirov}}, false, 2);
    const auto f = yuklamaniTekshirish(s, s.a5);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(tekshiruvMatni(s, s.a5, f, ',').satrlar[3], "5-A, Matematika: rejada  0- soat, yuklamada 0,33- soat.");
    // 20/3 hours rounds up, never "6.66666666666667".
    YukMaktab r(Edition::ru);
    // Together with the next line this gives 40/3 half-hours = 20/3 hours = 6.666…, printed as
    // 6,67.
    r.dars(r.a5, {{r.mat, r.karimov}, {r.fiz, r.aliyev}, {r.ona, r.sobirov}}, false, 30);
    r.dars(r.a5, {{r.mat, r.karimov}, {r.fiz, r.aliyev}, {r.ona, r.sobirov}}, false, 10);
    EXPECT_EQ(tekshiruvMatni(r, r.a5, yuklamaniTekshirish(r, r.a5), ',').satrlar[3],
              "5-A, Matematika: по учебному плану 0- час, в нагрузке 6,67- час.");
}

namespace {

// 5-A in the first shift (first period 1), days 1..ishkuni: one lesson per day at the
// periods given, both halves, of a subject of difficulty `murakkab`.
struct JadvalMaktab : YukMaktab {
    // Renames class a5 so the grade in its name can be varied, and puts it in shift 1.
    explicit JadvalMaktab(const std::string& nomi = "5-A", Edition e = Edition::uz) : YukMaktab(e) {
        sinfbaza[a5].nomi = nomi;
        sinfbaza[a5].navbat = 1;
    }
    // Creates a fresh subject named after the next subject count, then makes one lesson worth two
    // half-hours per listed period. It places that lesson on day kun at each period and returns
    // the lesson index.
    int kunga(int kun, std::initializer_list<int> soatlar_, int murakkab = 5) {
        const int f = fan("F" + std::to_string(fansoni + 1));
        fanbaza[f].murakkablik = static_cast<uint8_t>(murakkab);
        const int L = dars(a5, {{f, karimov}}, false, 2 * static_cast<int>(soatlar_.size()));
        for (int p : soatlar_) darsniquyish(*this, L, 0, kun, p, 3);
        return L;
    }
    // Day numbers follow list order, so six entries cover Monday to Saturday. Each day's
    // difficulty is twice its entry because two periods are filled.
    void hafta(std::initializer_list<int> murakkablar) {
        int kun = 0;
        for (int m : murakkablar) kunga(++kun, {1, 2}, m);
    }
};

}  // namespace

// Table-driven: each row prepares a fresh fixture and expects one state and its exact message.
TEST(TimetableCheck, EachCaseGivesItsMessage) {
    const std::string oldi = "5-A sinf dars jadvali tekshirilganda, ";
    struct Row {
        const char* nima;
        std::function<void(JadvalMaktab&)> tayyor;
        JadvalHolati holat;
        std::string matn;
    };
    const Row rows[] = {
        {"an empty working first period is a gap", [](JadvalMaktab&) {}, JadvalHolati::bushliq,
         oldi + "Dushanba kungi 1- soatda bo'shliq mavjudligi aniqlandi!"},
        {"an empty half between two lessons",
         [](JadvalMaktab& s) {
             // Wednesday already has periods 1 and 2, so adding period 4 leaves period 3 empty.
             s.hafta({5, 5, 5, 5, 5, 5});
             s.kunga(3, {4});
         },
         JadvalHolati::bushliq, oldi + "Chorshanba kungi 3- soatda bo'shliq mavjudligi aniqlandi!"},
        {"one group of two placed in a half",
         [](JadvalMaktab& s) {
             s.hafta({5, 5, 5, 5, 5, 5});
             // This is a two-group lesson placed in only one half on Tuesday at period 3. Filling
             // period 4 after it shows that a half-empty period counts as a gap.
             const int L = s.dars(s.a5, {{s.mat, s.aliyev}, {s.fiz, s.sobirov}}, false, 1);
             darsniquyish(s, L, 1, 2, 3, 1);
             s.kunga(2, {4});
         },
         JadvalHolati::bushliq, oldi + "Seshanba kungi 3- soatda bo'shliq mavjudligi aniqlandi!"},
        {"a closed day has no gap but too few lessons",
         [](JadvalMaktab& s) {
             s.hafta({5, 5, 5, 5, 5, 5});
             s.sinfbaza[s.a5].kunlikmin = 2;
             s.sozlamalar.ishkuni = 6;
             // Every Saturday period is emptied and closed. A closed day is not reported as a gap,
             // but its lesson count is then below kunlikmin of 2.
             for (int p = 1; p <= soatlar; ++p) {
                 darsniuchirish(s, s.k(s.a5, 6, p).toqdars[1], 1, 6, p);
                 s.k(s.a5, 6, p).toqyopiq = s.k(s.a5, 6, p).juftyopiq = 1;
             }
         },
         JadvalHolati::kam, oldi + "Shanba kungi darslar 2 soatdan kamligi aniqlandi!"},
        {"not everything placed",
         [](JadvalMaktab& s) {
             s.hafta({5, 5, 5, 5, 5, 5});
             // Raising this lesson's weekly hours beyond what is placed reports unplaced lessons.
             s.darsbaza[1].haftasoat[1] = 6;
         },
         JadvalHolati::tushmagan, oldi + "darslar to'liq jadvalga tushirilmaganligi aniqlandi!"},
        {"equal Tuesday and Friday: Friday under the general rule",
         [](JadvalMaktab& s) { s.hafta({5, 10, 5, 5, 10, 5}); }, JadvalHolati::gigiyena,
         "Dars jadvali tuzilgan, lekin, Juma kungi yuklamaning eng yuqori ekanligi uchun, sanitariya-gigiyeniya "
         "qoidalari buzilayotgani aniqlandi!"},
        {"a Monday maximum stays Monday when Saturday ties",
         [](JadvalMaktab& s) { s.hafta({10, 5, 5, 5, 5, 10}); }, JadvalHolati::gigiyena,
         "Dars jadvali tuzilgan, lekin, Dushanba kungi yuklamaning eng yuqori ekanligi uchun, sanitariya-gigiyeniya "
         "qoidalari buzilayotgani aniqlandi!"},
        {"sums above 255 do not wrap",
         [](JadvalMaktab& s) {
             // Monday sums 3×100 = 300 against 150 elsewhere. If the sum were held in eight bits,
             // 300 would wrap to 44 and Monday would no longer be the maximum.
             for (int kun = 1; kun <= 6; ++kun) s.kunga(kun, {1, 2, 3}, kun == 1 ? 100 : 50);
         },
         JadvalHolati::gigiyena,
         "Dars jadvali tuzilgan, lekin, Dushanba kungi yuklamaning eng yuqori ekanligi uchun, sanitariya-gigiyeniya "
         "qoidalari buzilayotgani aniqlandi!"},
        {"in order", [](JadvalMaktab& s) { s.hafta({5, 10, 7, 5, 5, 5}); }, JadvalHolati::tartibli,
         "5-A sinf dars jadvali tartibli tuzilgan."},
    };
    // SCOPED_TRACE labels any failure with the row's description.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nima);
        JadvalMaktab s;
        r.tayyor(s);
        const JadvalTekshiruvi t = sinfJadvaliniTekshirish(s, s.a5);
        EXPECT_EQ(t.holat, r.holat);
        EXPECT_EQ(t.matn, r.matn);
    }
}

TEST(TimetableCheck, TheGradeRuleIsTheCheckedClasssOwn) {
    // Equal Tuesday and Friday maxima: Tuesday counts for grades 8 and 9.
    JadvalMaktab s8("8-A");
    // Tuesday and Friday tie at 20. For grade 8 the tie counts as Tuesday, so no hygiene violation
    // is reported.
    s8.hafta({5, 10, 5, 5, 10, 5});
    EXPECT_EQ(sinfJadvaliniTekshirish(s8, s8.a5).holat, JadvalHolati::tartibli);
    JadvalMaktab s9("9-B");
    s9.hafta({5, 5, 5, 5, 5, 10});
    // For 9-B the unique Saturday maximum is reported as day 6.
    EXPECT_EQ(sinfJadvaliniTekshirish(s9, s9.a5).kun, 6);
    // With five working days the sixth is never seen.
    JadvalMaktab s5;
    s5.sozlamalar.ishkuni = 5;
    // Saturday's 60 is ignored with five working days, which leaves Tuesday as the maximum and the
    // timetable in order.
    s5.hafta({5, 10, 7, 5, 5, 30});
    EXPECT_EQ(sinfJadvaliniTekshirish(s5, s5.a5).holat, JadvalHolati::tartibli);
    // Day 6 difficulty is still computed as 30×2 = 60.
    EXPECT_EQ(kunMurakkabligi(s5, s5.a5)[6][0], 60);

    JadvalMaktab r("5-A", Edition::ru);
    // With no lessons placed, Monday's first period is the first gap found.
    EXPECT_EQ(sinfJadvaliniTekshirish(r, r.a5).matn, "При проверке расписания класса 5-A обнаружено окно в день- Понедельник на 1 уроке");
}

TEST(TimetableCheck, ASecondShiftCountsFromItsFirstPeriod) {
    for (int soni : {7, 6}) {
        SCOPED_TRACE(soni);
        JadvalMaktab s;
        s.sozlamalar.ishkuni = 1;
        s.sozlamalar.navbatboshi2 = 8;
        s.sinfbaza[s.a5].navbat = 2;
        s.sinfbaza[s.a5].kunlikmin = 7;
        // Lessons sit at periods 8 through 7+soni, counted from the second shift's first period.
        for (int i = 0; i < soni; ++i) s.kunga(1, {8 + i});
        // With one working day Monday is the hardest day: the next rule fails, not this one.
        EXPECT_EQ(sinfJadvaliniTekshirish(s, s.a5).holat, soni == 7 ? JadvalHolati::gigiyena : JadvalHolati::kam);
    }
}
