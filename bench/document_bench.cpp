// Writing and reading the document of a school whose every table is full.
#include <benchmark/benchmark.h>

#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/samples/school_generator.h"

namespace {

using namespace zenkora;

// Built once on the first call, through the function-local static, and shared by every benchmark
// of this file.
const School& fullSchool() {
    static const School s = makeFullCapacitySchool(Edition::uz, 1);
    return s;
}

void BM_DocumentWrite(benchmark::State& state) {
    const School& s = fullSchool();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string doc = jadvalMatni(s, SanaFormati{});
        // Only the last document's size is kept, for the bytes counter.
        bytes = doc.size();
        benchmark::DoNotOptimize(doc);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_DocumentRead(benchmark::State& state) {
    // The document is written once, outside the loop, so that only reading is timed.
    const std::string doc = jadvalMatni(fullSchool(), SanaFormati{});
    for (auto _ : state) {
        ReadResult r = jadvalniOqish(doc, Edition::uz, SanaFormati{});
        // A read result without a school is a refusal and stops the benchmark with an error.
        if (!r.school) state.SkipWithError("the full-capacity document was refused");
        benchmark::DoNotOptimize(r);
    }
}

// New and Open start from an empty school: a new one, or a used one emptied again.
void BM_NewSchool(benchmark::State& state) {
    for (auto _ : state) {
        School s(Edition::uz);
        benchmark::DoNotOptimize(s.sinfbaza.data());
    }
}

void BM_EmptyingAFullSchool(benchmark::State& state) {
    School s(Edition::uz);
    const std::string doc = jadvalMatni(fullSchool());
    for (auto _ : state) {
        state.PauseTiming();
        // The read is outside the timed part, so only tozalash is measured; a true result of this
        // overload is treated as a refusal.
        if (jadvalniOqish(doc, s, SanaFormati{})) state.SkipWithError("the full-capacity document was refused");
        state.ResumeTiming();
        s.tozalash();
        benchmark::DoNotOptimize(s.sinfbaza.data());
    }
}

// The same read as above, timed, with no emptying between, so each read goes into the school the
// one before filled.
void BM_ReadingIntoAKeptSchool(benchmark::State& state) {
    School s(Edition::uz);
    const std::string doc = jadvalMatni(fullSchool());
    for (auto _ : state)
        if (jadvalniOqish(doc, s, SanaFormati{})) state.SkipWithError("the full-capacity document was refused");
}

}  // namespace

// Every benchmark here runs seven repetitions and reports only their aggregates.
BENCHMARK(BM_NewSchool)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_EmptyingAFullSchool)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadingIntoAKeptSchool)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DocumentWrite)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DocumentRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
