// Scores of small hand-made timetables: every count and the total with the default weights.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "builder_fixture.h"
#include "engine/builder/evaluation.h"
#include "texts/texts.h"

namespace zenkora {

// Lets gtest print a jarimatype in failure messages, one labelled field per count, with the class
// and teacher unplaced counts shown as a pair and the total last.
void PrintTo(const jarimatype& j, std::ostream* os) {
    *os << "{qolgan " << j.sinfqolgan << "/" << j.ustozqolgan << ", kam " << j.kamkunlar << ", kop " << j.kopkunlar
        << ", darcha " << j.sinfdarcha << ", urin " << j.urinxato << ", ustozdarcha " << j.ustozdarcha << ", ketmaket "
        << j.ketmaket << ", bitta " << j.bittadars << ", bino " << j.binolar << ", g17 " << j.gigiyena17 << ", g89 "
        << j.gigiyena89 << ", chegara " << j.chegaralar << ", qiymat " << j.qiymat << "}";
}

namespace {

using test::BGuruh;
using test::BuilderMaktab;
using test::faqatJuft;
using test::faqatToq;
using test::ikkala;

// A school with one class, three teachers and a subject of difficulty 9 whose lesson asks
// for nothing, so the class's hardest difficulty is 9 and easy lessons never touch the edges.
struct Base {
    BuilderMaktab s;
    int c = 0, t1 = 0, t2 = 0, t3 = 0, oson = 0, qiyin = 0;
    explicit Base(const std::string& nomi = "5-A", int first = 1, int kunlikmin = 0) {
        // The class works from period `first` through period 7, and `kunlikmin` is passed on for
        // the row about days below the class's minimum.
        c = s.sinf(nomi, first, 7, kunlikmin);
        t1 = s.ustoz("Aliyev");
        t2 = s.ustoz("Boboyev");
        t3 = s.ustoz("Valiyev");
        oson = s.fan("Rasm", 1);
        qiyin = s.fan("Algebra", 9);
        s.dars(c, {{t1, qiyin}}, 0);
    }
};

// A row either adjusts the default Base through `setup` or, when `make` is set, starts from the
// Base that `make` returns. `setup` is called for every row, so every row must give one.
struct Row {
    const char* name;
    std::function<void(Base&)> setup;
    std::function<Base()> make;  // when the base itself differs
    jarimatype expected;
};

// Builds an expected score from pairs of pointer-to-member and count. Fields left out keep the
// values of a default-built jarimatype, and the total is set apart because it is a double.
jarimatype J(std::initializer_list<std::pair<int32_t jarimatype::*, int32_t>> counts, double qiymat) {
    jarimatype j;
    for (const auto& [field, v] : counts) j.*field = v;
    j.qiymat = qiymat;
    return j;
}

using J_ = jarimatype;

// With the default weights the rows' totals come to 500 per unplaced half-hour of a class and of a
// teacher, 30 per class gap or misplaced position word, and 20 per short day. Each of the other
// counts used here costs 10, so every total can be traced from its counts.
TEST(BuilderEvaluation, HandMadeTimetablesGiveEveryCountAndTheTotal) {
    const Row rows[] = {
        {"nothing required, nothing placed", [](Base&) {}, nullptr, J({}, 0)},
        {"unplaced half-hours of classes and teachers",
         [](Base& b) {
             // Three half-hours with one placed in the odd half leaves 2 unplaced. The two-group
             // lesson adds 2 for the class and 2 for each teacher, giving 4 for the class and 2 +
             // 4 = 6 for teachers, so 4 x 500 + 6 x 500 + 10 = 5010.
             const int L1 = b.s.dars(b.c, {{b.t1, b.oson}}, 3);
             b.s.quy(L1, 0, 3, 1, faqatToq);
             b.s.dars(b.c, {{b.t2, b.oson}, {b.t3, b.oson}}, 2);  // two groups together, none placed
         },
         nullptr, J({{&J_::sinfqolgan, 4}, {&J_::ustozqolgan, 6}, {&J_::bittadars, 1}}, 5010)},
        {"more than 255 unplaced half-hours count in full",
         [](Base& b) {
             // Two lessons of 255 half-hours each: the expected 510 shows the counts are not
             // capped at 255, and 510 x 500 + 510 x 500 = 510000.
             b.s.dars(b.c, {{b.t1, b.oson}}, 255);
             b.s.dars(b.c, {{b.t2, b.oson}}, 255);
         },
         nullptr, J({{&J_::sinfqolgan, 510}, {&J_::ustozqolgan, 510}}, 510000)},
        {"working periods before the first lesson are class gaps",
         [](Base& b) { b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 3, ikkala); }, nullptr,
         J({{&J_::sinfdarcha, 2}, {&J_::bittadars, 1}}, 70)},
        {"closed periods before the first lesson are no gaps",
         [](Base& b) { b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 3, ikkala); },
         [] { return Base("5-A", 3); }, J({{&J_::bittadars, 1}}, 10)},
        {"a teacher's run of two gaps",
         [](Base& b) {
             // The class starts at period 2 and the lessons sit at periods 2 and 5 on Wednesday.
             // Periods 3 and 4 form a run of two gaps for the class and for the teacher: 2 x 30 +
             // 2 x 10 + 2 x 10 = 100.
             const int L = b.s.dars(b.c, {{b.t1, b.oson}}, 4);
             b.s.quy(L, 0, 3, 2, ikkala);
             b.s.quy(L, 0, 3, 5, ikkala);
         },
         [] { return Base("5-A", 2); },
         J({{&J_::sinfdarcha, 2}, {&J_::ustozdarcha, 2}, {&J_::ketmaket, 2}}, 100)},
        {"a teacher's single gap",
         [](Base& b) {
             // With lessons at periods 2 and 4, only period 3 is empty, a single gap that adds
             // nothing to the run count: 30 + 10 = 40, and bittadars stays 0.
             const int L = b.s.dars(b.c, {{b.t1, b.oson}}, 4);
             b.s.quy(L, 0, 3, 2, ikkala);
             b.s.quy(L, 0, 3, 4, ikkala);
         },
         [] { return Base("5-A", 2); }, J({{&J_::sinfdarcha, 1}, {&J_::ustozdarcha, 1}}, 40)},
        {"a change of building",
         [](Base& b) {
             // The same lesson uses rooms in buildings 1 and 2 on consecutive periods, which is
             // one change of building costing 10.
             const int r1 = b.s.xona("101", 1), r2 = b.s.xona("201", 2);
             const int L = b.s.dars(b.c, {{b.t1, b.oson, {r1, r2}}}, 4);
             b.s.quy(L, 0, 3, 1, ikkala, r1);
             b.s.quy(L, 0, 3, 2, ikkala, r2);
         },
         nullptr, J({{&J_::binolar, 1}}, 10)},
        {"a room in building 0 never becomes the reference",
         [](Base& b) {
             // The same move starting from building 0 counts no change at all.
             const int r0 = b.s.xona("Zal", 0), r2 = b.s.xona("201", 2);
             const int L = b.s.dars(b.c, {{b.t1, b.oson, {r0, r2}}}, 4);
             b.s.quy(L, 0, 3, 1, ikkala, r0);
             b.s.quy(L, 0, 3, 2, ikkala, r2);
         },
         nullptr, J({}, 0)},
        {"a first-position lesson in second place",
         [](Base& b) {
             // The "Birinchi" lesson placed at period 2, behind another lesson, is one position
             // error costing 30.
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 1, ikkala);
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson, {}, 0, "Birinchi"}}, 2), 0, 3, 2, ikkala);
         },
         nullptr, J({{&J_::urinxato, 1}}, 30)},
        {"a last-position lesson followed by another",
         [](Base& b) {
             // The "Oxirgi" lesson at period 1 has a lesson after it at period 2, which is one
             // position error.
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson, {}, 0, "Oxirgi"}}, 2), 0, 3, 1, ikkala);
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 2, ikkala);
         },
         nullptr, J({{&J_::urinxato, 1}}, 30)},
        {"a last-position lesson in the even half only, then a lesson",
         [](Base& b) {
             // Only the even half of period 1 holds the "Oxirgi" lesson, and its odd half stays
             // empty. The row expects one class gap, one position error, one teacher gap and one
             // single lesson: 30 + 30 + 10 + 10 = 80.
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson, {}, 0, "Oxirgi"}}, 1), 0, 3, 1, faqatJuft);
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 2, ikkala);
         },
         nullptr,
         J({{&J_::sinfdarcha, 1}, {&J_::urinxato, 1}, {&J_::ustozdarcha, 1}, {&J_::bittadars, 1}}, 80)},
        {"the hardest subject first in the day",
         [](Base& b) {
             // The hardest subject (difficulty 9) opens the day, which is one edge count costing
             // 10.
             b.s.quy(b.s.dars(b.c, {{b.t1, b.qiyin}}, 2), 0, 3, 1, ikkala);
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 2, ikkala);
         },
         nullptr, J({{&J_::chegaralar, 1}}, 10)},
        {"the hardest subject last in the day",
         [](Base& b) {
             // Here the hardest subject closes the day, which also gives one edge count.
             b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 2), 0, 3, 1, ikkala);
             b.s.quy(b.s.dars(b.c, {{b.t1, b.qiyin}}, 2), 0, 3, 2, ikkala);
         },
         nullptr, J({{&J_::chegaralar, 1}}, 10)},
        {"days below the class's minimum, all six examined",
         [](Base& b) { b.s.quy(b.s.dars(b.c, {{b.t1, b.oson}}, 1), 0, 3, 1, faqatToq); },
         [] { return Base("5-A", 1, 1); }, J({{&J_::kamkunlar, 6}, {&J_::bittadars, 1}}, 130)},
        {"grade 9: equal loads on Wednesday and Saturday fall on Saturday",
         [](Base& b) {
             // Eight half-hours of difficulty 3 fill periods 1 and 2 in both halves on Wednesday
             // and on Saturday, so the two days carry equal loads. For grade 9 the tie counts on
             // Saturday and adds one gigiyena89.
             const int L = b.s.dars(b.c, {{b.t1, b.s.fan("Kimyo", 3)}}, 8);
             for (int d : {3, 6})
                 for (int p : {1, 2}) b.s.quy(L, 0, d, p, ikkala);
         },
         [] { return Base("9-A"); }, J({{&J_::gigiyena89, 1}}, 10)},
        {"grade 5: equal loads on Thursday and Friday fall on Friday",
         [](Base& b) {
             // The same load on Thursday and Friday for grade 5 ties, the tie counts on Friday,
             // and it adds one gigiyena17.
             const int L = b.s.dars(b.c, {{b.t1, b.s.fan("Kimyo", 3)}}, 8);
             for (int d : {4, 5})
                 for (int p : {1, 2}) b.s.quy(L, 0, d, p, ikkala);
         },
         nullptr, J({{&J_::gigiyena17, 1}}, 10)},
        {"three hard subjects make the heaviest day however large the sum",
         [](Base& b) {
             // Three difficulty-90 lessons fill Monday (sum 270) against a single difficulty-50
             // lesson on Wednesday. The row expects Monday to add one gigiyena17, plus one
             // bittadars and two edge counts: 10 + 10 + 20 = 40.
             const int fizika = b.s.fan("Fizika", 90);
             for (int p : {1, 2, 3}) b.s.quy(b.s.dars(b.c, {{b.t1, fizika}}, 2), 0, 1, p, ikkala);  // Monday: 270
             b.s.quy(b.s.dars(b.c, {{b.t1, b.s.fan("Tarix", 50)}}, 2), 0, 3, 1, ikkala);
         },
         nullptr, J({{&J_::bittadars, 1}, {&J_::gigiyena17, 1}, {&J_::chegaralar, 2}}, 40)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh Base, so no placement leaks from one row into the next.
        Base b = row.make ? row.make() : Base();
        row.setup(b);
        const jarimatype j = jadvalnibaholash(b.s, PenaltyWeights{});
        EXPECT_EQ(j, row.expected);
        // The stored total must equal a recomputation from the counts alone.
        EXPECT_EQ(j.qiymat, jarimaQiymati(j, PenaltyWeights{}));
    }
}

TEST(BuilderEvaluation, TheTrialScoreOfAResetTimetableCountsTheWorkList) {
    Base b;
    const int L1 = b.s.dars(b.c, {{b.t1, b.oson}}, 3);
    b.s.quy(L1, 0, 3, 1, ikkala, 0, true);            // locked: stays in the trial
    b.s.dars(b.c, {{b.t2, b.oson}, {b.t3, b.oson}}, 2);  // two groups together
    test::Sinov x(b.s);
    // Scores the trial state built by Sinov rather than the school's timetable. The locked
    // placement covers 2 of L1's 3 half-hours, leaving 1, and the unplaced two-group lesson adds 2
    // for the class and 2 for each of its two teachers.
    const jarimatype j = sinovnibaholash(b.s, x.f, x.t, x.w, PenaltyWeights{}, 6);
    EXPECT_EQ(j.sinfqolgan, 1 + 2);
    EXPECT_EQ(j.ustozqolgan, 1 + 2 * 2);
    EXPECT_EQ(j.bittadars, 1);
}

TEST(BuilderEvaluation, UnplacedHalfHoursAreShownAsPeriods) {
    // Half-hours are shown as periods. The count is halved, and an odd count adds ",5" by default
    // or the given separator, so 7 gives "3.5" and 1 gives "0,5".
    EXPECT_EQ(yarimSoatMatni(0), "0");
    EXPECT_EQ(yarimSoatMatni(2), "1");
    EXPECT_EQ(yarimSoatMatni(1), "0,5");
    EXPECT_EQ(yarimSoatMatni(7, '.'), "3.5");
}

// The days on which the heaviest day of a class named `sinf` counts against no hygiene rule.
std::vector<int> daysTheHeaviestDayMayFallOn(const char* sinf) {
    std::vector<int> out;
    // For each day a fresh Base gets four half-hours of difficulty 3 on that day alone, which
    // makes it the heaviest day. The day is kept when both hygiene counts stay 0.
    for (int d = 1; d <= 6; ++d) {
        Base b(sinf);
        const int L = b.s.dars(b.c, {{b.t1, b.s.fan("Kimyo", 3)}}, 4);
        for (int p : {1, 2}) b.s.quy(L, 0, d, p, ikkala);
        const jarimatype j = jadvalnibaholash(b.s, PenaltyWeights{});
        if (j.gigiyena17 == 0 && j.gigiyena89 == 0) out.push_back(d);
    }
    return out;
}

// The text with its line breaks read as spaces, every run of spaces as one.
std::string oneLine(const std::string& s) {
    std::string out;
    for (char ch : s) {
        const char c = ch == '\n' ? ' ' : ch;
        // A space is dropped only right after another space, so a leading space stays and "\n " or
        // " \n" collapse to one space.
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    }
    return out;
}

// The search window and the settings page name the days the builder counts, in both editions.
TEST(BuilderEvaluation, TheHygieneRulesNameTheDaysTheBuilderCounts) {
    struct DayWords {
        Edition edition;
        std::array<const char*, 7> from, to;  // day 1..6 as the rule's text inflects it
        const char* between;
    };
    // Index 0 of each table is unused because days run 1..6. The Russian text needs separate
    // "from" and "to" forms of each day, while the Uzbek uses the same word in both.
    const DayWords editions[] = {
        {Edition::uz,
         {"", "DUSHANBA", "SESHANBA", "CHORSHANBA", "PAYSHANBA", "JUMA", "SHANBA"},
         {"", "DUSHANBA", "SESHANBA", "CHORSHANBA", "PAYSHANBA", "JUMA", "SHANBA"},
         " kundan to "},
        {Edition::ru,
         {"", "ПОНЕДЕЛЬНИКА", "ВТОРНИКА", "СРЕДЫ", "ЧЕТВЕРГА", "ПЯТНИЦЫ", "СУББОТЫ"},
         {"", "ПОНЕДЕЛЬНИК", "ВТОРНИК", "СРЕДУ", "ЧЕТВЕРГ", "ПЯТНИЦУ", "СУББОТУ"},
         " по "},
    };
    const struct {
        const char* sinf;
        std::size_t label, hint;  // the rule's place among the search window's and the settings page's texts
    } rules[] = {{"5-A", 11, 7}, {"9-A", 12, 8}};
    for (const auto& rule : rules) {
        const std::vector<int> days = daysTheHeaviestDayMayFallOn(rule.sinf);
        ASSERT_FALSE(days.empty());
        // The allowed days must form one unbroken run, so that the text can name it by its first
        // and last day alone.
        ASSERT_EQ(days.back() - days.front() + 1, static_cast<int>(days.size())) << rule.sinf;
        for (const DayWords& e : editions) {
            const Texts& t = texts(e.edition);
            const std::string range = std::string(e.from[static_cast<std::size_t>(days.front())]) + e.between +
                                      e.to[static_cast<std::size_t>(days.back())];
            SCOPED_TRACE(std::string(rule.sinf) + ": " + range);
            // The range is searched for in the line-joined texts, so a line break inside the
            // rule's wording does not hide it.
            EXPECT_NE(oneLine(t.builder.jarimaNomlari[rule.label]).find(range), std::string::npos);
            EXPECT_NE(oneLine(t.settings.jarimaIzohlari[rule.hint]).find(range), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace zenkora
