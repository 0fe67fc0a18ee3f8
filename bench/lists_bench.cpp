// Deleting a class, subject, room or teacher from a school whose every table is full:
// the reference check, the move of the last record with the renumbering of every
// reference (3,750 lessons, the three grids, the substitutions) and the rebuild of the
// lesson-index lists. Record 1 is taken whether lessons use it or not, so the work is
// that of a deletion that moves the last record.
#include <benchmark/benchmark.h>

#include "engine/lists/deletion.h"
#include "engine/load/lesson_index.h"
#include "engine/samples/school_generator.h"

namespace {

using namespace zenkora;

const School& fullSchool() {
    static const School s = makeFullCapacitySchool(Edition::uz, 1);
    return s;
}

void BM_ListDeletion(benchmark::State& state) {
    const auto tur = static_cast<RuyxatTuri>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        School s = fullSchool();
        state.ResumeTiming();
        benchmark::DoNotOptimize(uchirishRadi(s, tur, 1));
        yozuvniUchirish(s, tur, 1);
        if (tur != RuyxatTuri::xona) rebuildLessonLists(s);
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

BENCHMARK(BM_ListDeletion)
    ->ArgName("sinf0_fan1_xona2_ustoz3")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
