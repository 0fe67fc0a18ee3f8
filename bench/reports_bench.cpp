// Timetable reports of the full-capacity school: every class and every teacher in one file,
// built and written to disk as a print run does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>

#include "engine/reports/report_generator.h"
#include "engine/samples/school_generator.h"

namespace {

using namespace zenkora;

const School& maktab() {
    static const School s = makeFullCapacitySchool();
    return s;
}

void jadvalHisobot(benchmark::State& state, int chopturi) {
    const School& s = maktab();
    HisobotSorovi r;
    r.chopturi = chopturi;
    r.jadval.kurinish = static_cast<int>(state.range(0));
    r.jadval.vaqtlar = r.jadval.xonalar = r.jadval.qushimcha = true;
    r.jadval.tanlanganlar.resize(static_cast<std::size_t>(chopturi == chop::sinfJadvali ? s.sinfsoni : s.ustozsoni));
    std::iota(r.jadval.tanlanganlar.begin(), r.jadval.tanlanganlar.end(), 1);
    const std::string papka = (std::filesystem::temp_directory_path() / "zenkora_reports_bench").string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Hisobot h = hisobotTuz(s, r, {});
        const YozishNatija n = hisobotniYozish(papka, h);
        if (!n.yozildi) state.SkipWithError(n.xato.c_str());
        bytes = h.matn.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    std::filesystem::remove_all(papka);
}

void BM_SinfJadvallari(benchmark::State& state) { jadvalHisobot(state, chop::sinfJadvali); }
void BM_UstozJadvallari(benchmark::State& state) { jadvalHisobot(state, chop::ustozJadvali); }

}  // namespace

// Argument: the layout, 0 a table a day, 1 a table each, 2 all in one table.
BENCHMARK(BM_SinfJadvallari)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UstozJadvallari)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
