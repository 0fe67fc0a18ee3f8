// Writes the full-capacity school (135 classes, 255 teachers, 150 rooms, 3,750 lessons)
// with its timetable placed by the automatic builder, so that the program can be tried
// and measured on the largest school it holds:
//   full_capacity_example PATH [constructions] [seed]
// The best of the constructions (20 by default) is kept, as the search keeps a better
// trial; the same arguments write the same document.
#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/builder/timetable_builder.h"
#include "engine/document/document_writer.h"
#include "engine/samples/school_generator.h"
#include "tool_options.h"

int main(int argc, char** argv) {
    using namespace zenkora;
    constexpr const char* usage = "usage: full_capacity_example PATH [constructions] [seed]";
    if (const auto code = exitForOptions(argc, argv, usage)) return *code;
    if (argc < 2) {
        std::cerr << usage << '\n';
        return 1;
    }
    const int constructions = argc > 2 ? std::atoi(argv[2]) : 20;
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    School s = makeFullCapacitySchool(Edition::uz, seed);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(seed));
    for (int i = 0; i < constructions; ++i) {
        b.construct();
        if (b.sinovYaxshiroq()) b.commit();
    }
    s.uzgardi = 0;
    if (const auto error = jadvalniYozish(s, argv[1], SanaFormati{"dd.MM.yyyy"})) {
        std::cerr << error->message << '\n';
        return 1;
    }
    std::cout << argv[1] << ": " << s.sinfsoni << " classes, " << s.ustozsoni << " teachers, " << s.xonasoni
              << " rooms, " << s.darssoni << " lessons; unplaced half-hours " << b.qabuljarima().sinfqolgan << '\n';
    return 0;
}
