// Painting the timetable grids off-screen, cell by cell as the grids do: a class week
// grid with three groups, rooms and locks in every cell, and a screenful of the school
// overview of the full-capacity school; then the pages' real grids at the maximised size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>
#include <QImage>
#include <QPainter>

#include "engine/grid/cell_picture.h"
#include "engine/grid/page_facts.h"
#include "engine/grid/placement.h"
#include "engine/samples/school_generator.h"
#include "engine/builder/timetable_builder.h"
#include "ui/grid/cell_painter.h"
#include "ui/grid/timetable_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/mainwindow/main_window.h"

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
                painter.paint(p, QPoint(19 + (kun - 1) * (katakeni + 1) - 1, soat * rowHeight - 1), QSize(katakeni, rowHeight - 1), r, ranglar);
            }
        p.end();
        benchmark::DoNotOptimize(grid.constBits());
    }
    state.counters["segments"] = static_cast<double>(r.soni);
}
BENCHMARK(BM_ClassGrid)->Unit(benchmark::kMillisecond);

// The overview of every teacher is 255 rows, eight and a half screens of 30 rows; the
// grid paints what is on the screen, so one screenful is timed at a time, in turn.
void BM_SchoolOverviewScreen(benchmark::State& state) {
    School s = makeFullCapacitySchool();
    s.sozlamalar.navbatboshi1 = 1;
    s.sozlamalar.navbatdarslar = 7;
    const UmumiyDavrlar d = umumiyDavrlar(s.sozlamalar, 1);
    const int P = davrKengligi(180, d.soni), rowHeight = 29, columns = ishKunlari * d.soni;
    QImage grid(94 + columns * (P - 1) + 2, 30 * rowHeight, QImage::Format_RGB32);
    CellPainter painter;
    KatakRasmi r;
    int first = 1;
    for (auto _ : state) {
        QPainter p(&grid);
        for (int t = first; t < first + 30 && t <= s.ustozsoni; ++t)
            for (int c = 0; c < columns; ++c) {
                const int kun = c / d.soni + 1, soat = d.boshi + c % d.soni;
                uustozKatagi(s, t, kun, soat, true, r);
                if (soat == d.boshi) r.oqChiziq = 1;
                if (soat == d.boshi + d.soni - 1) r.qoraChiziq = P - 1;
                painter.paint(p, QPoint(94 + c * (P - 1) - 1, (t - first) * rowHeight - 1), QSize(P - 2, rowHeight - 1), r, ranglar);
            }
        p.end();
        benchmark::DoNotOptimize(grid.constBits());
        first = first + 30 > s.ustozsoni ? 1 : first + 30;
    }
    state.counters["rows"] = s.ustozsoni;
    state.counters["screens_for_all_rows"] = s.ustozsoni / 30.0;
}
BENCHMARK(BM_SchoolOverviewScreen)->Unit(benchmark::kMillisecond);

// The real grids of the timetable pages (item view, delegate, headers) in a main window of
// the maximised size, on the full-capacity school placed by the builder: one whole paint
// of the grid as it stands on its page. range(0): 0 class, 1 teacher, 2 room, 3 overview.
struct GridPage {
    School school = placed(makeFullCapacitySchool(Edition::uz, 1));
    MainWindow window{school};
    static School placed(School s) {
        TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
        for (int i = 0; i < 20; ++i) {
            b.construct();
            if (b.sinovYaxshiroq()) b.commit();
        }
        return s;
    }
    GridPage() {
        ruyxatlarniTuldirish(window);
        window.refillClassLists();
        window.refillSubjectLists();
        window.refillRoomLists();
        window.refillTeacherLists();
        window.resize(1600, 1000);
        window.showPage(MainWindow::darsJadvali);
        window.show();
        QApplication::processEvents();
    }
};

void BM_RealGridPaint(benchmark::State& state) {
    static GridPage page;
    TimetablePage& t = *page.window.timetablePage();
    const int which = static_cast<int>(state.range(0));
    const int tabs[] = {TimetablePage::sinflar, TimetablePage::ustozlar, TimetablePage::xonalar, TimetablePage::maktab};
    const char* grids[] = {"sinfr", "ustozr", "xonar", "umumiyr"};
    t.showView(tabs[which]);
    QApplication::processEvents();
    auto* grid = t.findChild<QTableWidget*>(QString::fromLatin1(grids[which]));
    QImage image(grid->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(grid->width()) + "x" + std::to_string(grid->height()));
}
BENCHMARK(BM_RealGridPaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
