// The loads page's work on a school whose every table is full: the lesson rows of each
// grouping and the curriculum grid of 60 subjects by 135 classes.
#include <benchmark/benchmark.h>

#include "engine/load/curriculum.h"
#include "engine/load/lesson_list.h"
#include "engine/load/load_check.h"
#include "engine/samples/school_generator.h"

namespace {

using namespace zenkora;

const School& fullSchool() {
    static const School s = makeFullCapacitySchool(Edition::uz, 1);
    return s;
}

// Returns the numbers 1 to n in order, e.g. 3 gives {1, 2, 3} and 0 an empty vector; used as the
// order of records numbered from 1.
std::vector<int> birdan(int n) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i + 1;
    return v;
}

void BM_LessonListRows(benchmark::State& state) {
    const School& s = fullSchool();
    const auto g = static_cast<Guruhlash>(state.range(0));
    // The record count of the grouping: classes, teachers, or otherwise subjects.
    const int n = g == Guruhlash::sinf ? s.sinfsoni : g == Guruhlash::ustoz ? s.ustozsoni : s.fansoni;
    const std::vector<int> tartib = birdan(n);
    std::size_t qatorlar = 0;
    for (auto _ : state) {
        const auto darslar = ruyxatDarslari(s, g, 0, tartib);
        // Reset on every pass, so the counter reports the rows of a single pass; nomer numbers the
        // lessons from 1 in list order.
        qatorlar = 0;
        int nomer = 0;
        for (int L : darslar) qatorlar += darsqatori(s, L, ++nomer).size();
        benchmark::DoNotOptimize(ruyxatJami(s, darslar));
    }
    state.counters["rows"] = static_cast<double>(qatorlar);
}

void BM_CurriculumGrid(benchmark::State& state) {
    const School& s = fullSchool();
    const std::vector<int> fanlar = birdan(s.fansoni), sinflar = birdan(s.sinfsoni);
    for (auto _ : state) benchmark::DoNotOptimize(rejaJadvali(s, fanlar, sinflar));
}

void BM_LoadCheck(benchmark::State& state) {
    const School& s = fullSchool();
    // The check and the conversion of its result to text both run inside the timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(tekshiruvMatni(s, 0, yuklamaniTekshirish(s), ','));
}

}  // namespace

// Arguments 0, 1 and 2 are cast directly to Guruhlash.
BENCHMARK(BM_LessonListRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurriculumGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCheck)->Unit(benchmark::kMillisecond);
