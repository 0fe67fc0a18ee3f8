// The loads page's views filled on the full-capacity school (3,750 lessons, 135 classes,
// 60 subjects, 255 teachers), as the page does it: the lesson list over " [Hammasi]" in
// each grouping, one class chosen in the filter, the grouping switch, and the curriculum
// grid of 60 subjects by 135 classes (its frame built by the page switch, then its cells
// and totals).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "engine/samples/school_generator.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/mainwindow/main_window.h"

namespace {

using namespace zenkora;

// One main window on the full school, its pick lists filled and the loads page entered.
struct Sahifa {
    School school = makeFullCapacitySchool(Edition::uz, 1);
    MainWindow window{school};
    Sahifa() {
        ruyxatlarniTuldirish(window);
        window.refillClassLists();
        window.refillSubjectLists();
        window.refillRoomLists();
        window.refillTeacherLists();
        school.rejauzgardi = 1;
        window.resize(1200, 800);
        window.showPage(MainWindow::yuklamalar);
        window.show();
        QApplication::processEvents();
    }
    LoadPage& page() { return *window.loadPage(); }
};

Sahifa& sahifa() {
    static Sahifa s;
    return s;
}

// range(0): 0 by class, 1 by teacher, 2 by subject, each over " [Hammasi]".
void BM_LessonListFillAll(benchmark::State& state) {
    LoadPage& p = sahifa().page();
    p.openView(LoadPage::darslar);
    for (int i = 0; i < state.range(0); ++i) p.switchGrouping();
    const Guruhlash filters[] = {Guruhlash::sinf, Guruhlash::ustoz, Guruhlash::fan};
    p.resetFilter(filters[state.range(0)]);
    int n = 0;
    for (auto _ : state) {
        p.withSound = false;
        n = p.fillLessonList();
        QApplication::processEvents();
    }
    state.counters["lessons"] = n;
    state.counters["rows"] = static_cast<double>(p.lessonListRows(0).size());
    while (p.grouping() != Guruhlash::sinf) p.switchGrouping();
}
BENCHMARK(BM_LessonListFillAll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The grouping switch, each click refilling the list for the filter it shows.
void BM_LessonListRegroup(benchmark::State& state) {
    LoadPage& p = sahifa().page();
    p.openView(LoadPage::darslar);
    for (Guruhlash g : {Guruhlash::sinf, Guruhlash::ustoz, Guruhlash::fan}) p.resetFilter(g);
    for (auto _ : state) {
        p.withSound = false;
        p.switchGrouping();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LessonListRegroup)->Unit(benchmark::kMillisecond);

// Choosing in the class filter: from " [Hammasi]" to one class and back.
void BM_LessonListRefilter(benchmark::State& state) {
    LoadPage& p = sahifa().page();
    p.openView(LoadPage::darslar);
    auto* classFilter = p.findChild<QComboBox*>("Comsinf");
    int i = 0;
    for (auto _ : state) {
        p.withSound = false;
        classFilter->setCurrentIndex(i++ % 2 == 0 ? 0 : 1);  // the filter's own change handler refills
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LessonListRefilter)->Unit(benchmark::kMillisecond);

// The curriculum grid's hour cells and totals from the records.
void BM_CurriculumGridFill(benchmark::State& state) {
    Sahifa& s = sahifa();
    s.page().openView(LoadPage::reja_);
    auto* reja = s.page().findChild<QTableWidget*>("reja");
    for (auto _ : state) {
        s.window.refreshCurriculum();
        QApplication::processEvents();
    }
    state.counters["cells"] = (reja->rowCount() - 2) * (reja->columnCount() - 4);
}
BENCHMARK(BM_CurriculumGridFill)->Unit(benchmark::kMillisecond);

// The curriculum grid from nothing: the page entered after subjects or classes changed
// (frame, headers, cells and totals), on a grid emptied first.
void BM_CurriculumGridRebuild(benchmark::State& state) {
    Sahifa& s = sahifa();
    s.page().openView(LoadPage::reja_);
    auto* reja = s.page().findChild<QTableWidget*>("reja");
    for (auto _ : state) {
        state.PauseTiming();
        s.window.showPage(MainWindow::ruyxatlar);
        reja->clear();
        reja->setRowCount(0);
        reja->setColumnCount(0);
        s.school.rejauzgardi = 1;
        QApplication::processEvents();
        state.ResumeTiming();
        s.window.showPage(MainWindow::yuklamalar);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CurriculumGridRebuild)->Unit(benchmark::kMillisecond);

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
