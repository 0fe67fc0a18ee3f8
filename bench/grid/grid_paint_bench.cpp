// Painting the timetable grids off-screen, cell by cell as the grids do: a class week
// grid with three groups, rooms and locks in every cell, and the school overview of the
// full-capacity school.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "engine/grid/cell_picture.h"
#include "engine/grid/page_facts.h"
#include "engine/grid/placement.h"
#include "engine/samples/school_generator.h"
#include "ui/grid/cell_painter.h"

namespace {

using namespace zenkora;

const HolatRanglari ranglar = {QColor(128, 128, 128), QColor(255, 255, 200), QColor(170, 200, 255),
                               QColor(150, 255, 150), QColor(255, 150, 150), QColor(255, 200, 120)};

// One class whose every cell holds two different three-group lessons, one a week, each
// group with its room and locked.
School fullClassGrid() {
    School s;
    const int c = s.yangiSinf();
    s.sinfbaza[c].nomi = "11-A";
    const char* fanlar[] = {"Ingliz tili", "Nemis tili", "Fransuz tili"};
    for (const char* f : fanlar) {
        const int n = s.yangiFan();
        s.fanbaza[n].nomi = f;
        s.fanbaza[n].qisqanomi = std::string(f).substr(0, 3);
    }
    for (int i = 1; i <= 3; ++i) s.xonabaza[s.yangiXona()].nomi = "20" + std::to_string(i);
    for (int i = 1; i <= 6; ++i) s.ustozbaza[s.yangiUstoz()].familiya = "Ustoz" + std::to_string(i);
    int darslar[2];
    for (int k = 0; k < 2; ++k) {
        const int L = s.yangiDars();
        darstype& d = s.darsbaza[L];
        d.sinf = static_cast<uint8_t>(c);
        d.guruhsoni = 3;
        d.birvaqtda = 1;
        for (int g = 1; g <= 3; ++g) {
            d.guruhlar[g].fan = static_cast<uint8_t>(g);
            d.guruhlar[g].ustoz = static_cast<uint8_t>(g + 3 * k);
        }
        darslar[k] = L;
    }
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            for (int g = 1; g <= 3; ++g) {
                joylashuvniYozish(s, darslar[0], g, kun, soat, toq, static_cast<uint8_t>(g), 1);
                joylashuvniYozish(s, darslar[1], g, kun, soat, juft, static_cast<uint8_t>(g), 1);
            }
            s.sinfbaza[c].jadval[kun][soat].toqsoni = s.sinfbaza[c].jadval[kun][soat].juftsoni = 3;
        }
    return s;
}

void BM_ClassGrid(benchmark::State& state) {
    const School s = fullClassGrid();
    constexpr int katakeni = 160, rowHeight = 29;
    QImage grid(18 + ishKunlari * (katakeni + 1) + 2, 15 * rowHeight + 2, QImage::Format_RGB32);
    CellPainter painter;
    KatakRasmi r;
    for (auto _ : state) {
        QPainter p(&grid);
        for (int kun = 1; kun <= ishKunlari; ++kun)
            for (int soat = 1; soat <= soatlar; ++soat) {
                sinfKatagi(s, 1, kun, soat, true, r);
                painter.paint(p, QPoint(19 + (kun - 1) * (katakeni + 1) - 1, soat * rowHeight - 1), katakeni, r, ranglar);
            }
        p.end();
        benchmark::DoNotOptimize(grid.constBits());
    }
    state.counters["segments"] = static_cast<double>(r.soni);
}
BENCHMARK(BM_ClassGrid)->Unit(benchmark::kMillisecond);

void BM_SchoolOverview(benchmark::State& state) {
    School s = makeFullCapacitySchool();
    s.sozlamalar.navbatboshi1 = 1;
    s.sozlamalar.navbatdarslar = 7;
    const UmumiyDavrlar d = umumiyDavrlar(s.sozlamalar, 1);
    const int P = davrKengligi(180, d.soni), rowHeight = 29, columns = ishKunlari * d.soni;
    QImage grid(94 + columns * (P - 1) + 2, 30 * rowHeight, QImage::Format_RGB32);
    CellPainter painter;
    KatakRasmi r;
    // The rows of every teacher, painted a screenful (30 rows) at a time as the grid does.
    for (auto _ : state) {
        for (int first = 1; first <= s.ustozsoni; first += 30) {
            QPainter p(&grid);
            for (int t = first; t < first + 30 && t <= s.ustozsoni; ++t)
                for (int c = 0; c < columns; ++c) {
                    const int kun = c / d.soni + 1, soat = d.boshi + c % d.soni;
                    uustozKatagi(s, t, kun, soat, true, r);
                    if (soat == d.boshi) r.oqChiziq = 1;
                    if (soat == d.boshi + d.soni - 1) r.qoraChiziq = P - 1;
                    painter.paint(p, QPoint(94 + c * (P - 1) - 1, (t - first) * rowHeight - 1), P - 2, r, ranglar);
                }
        }
        benchmark::DoNotOptimize(grid.constBits());
    }
    state.counters["rows"] = s.ustozsoni;
}
BENCHMARK(BM_SchoolOverview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
