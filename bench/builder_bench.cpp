// The automatic builder on generated schools: one construction and one evaluation,
// with candidates per construction and the best value after 100 constructions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/builder/timetable_builder.h"
#include "engine/samples/school_generator.h"

namespace {

using namespace zenkora;

// Argument 0: the mid-size school; 1: the full-capacity school.
School makeSchool(benchmark::State& state) {
    const bool full = state.range(0) == 1;
    state.SetLabel(full ? "full-capacity" : "mid-size");
    return full ? makeFullCapacitySchool() : makeMidSizeSchool();
}

void BM_BuilderConstruction(benchmark::State& state) {
    School s = makeSchool(state);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    int64_t candidates = 0;
    for (auto _ : state) {
        b.construct();
        candidates += b.lastStats().nomzodlar;
    }
    state.counters["constructions_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                               benchmark::Counter::kIsRate);
    state.counters["candidates_per_construction"] =
        static_cast<double>(candidates) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_BuilderConstruction)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuilderTrialEvaluation(benchmark::State& state) {
    School s = makeSchool(state);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    b.construct();
    for (auto _ : state)
        benchmark::DoNotOptimize(sinovnibaholash(s, b.facts(), b.trial(), b.workList(), b.weights(), b.params().ishkuni));
}
BENCHMARK(BM_BuilderTrialEvaluation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A search of 100 constructions; reports the best trial value reached.
void BM_BuilderHundredConstructions(benchmark::State& state) {
    School s = makeSchool(state);
    double best = 0;
    for (auto _ : state) {
        TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
        best = b.qabuljarima().qiymat;
        for (int i = 0; i < 100; ++i) best = std::min(best, b.construct().qiymat);
    }
    state.counters["best_value"] = -best;
}
BENCHMARK(BM_BuilderHundredConstructions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Putting a trial into the accepted timetable and scoring it again: the part of an
// "Avtomat" tick that runs on the window's thread.
void BM_BuilderCommit(benchmark::State& state) {
    School s = makeSchool(state);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    for (auto _ : state) {
        state.PauseTiming();
        b.construct();
        state.ResumeTiming();
        b.commit();
    }
}
BENCHMARK(BM_BuilderCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
