// Writes the sample school with most lessons placed by the automatic builder and one
// class locked, for looking at the timetable pages: placed_example PATH [constructions].
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/builder/timetable_builder.h"
#include "engine/document/document_writer.h"
#include "engine/editing/locks.h"
#include "engine/samples/school_generator.h"
#include "tool_options.h"

int main(int argc, char** argv) {
    using namespace zenkora;
    constexpr const char* usage = "usage: placed_example PATH [constructions]";
    if (const auto code = exitForOptions(argc, argv, usage)) return *code;
    if (argc < 2) {
        std::cerr << usage << '\n';
        return 1;
    }
    const int constructions = argc > 2 ? std::atoi(argv[2]) : 20;
    School s = makeMidSizeSchool(Edition::uz, 1);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    for (int i = 0; i < constructions; ++i) {
        b.construct();
        if (b.sinovYaxshiroq()) b.commit();
    }
    sinfniQulflash(s, 1, true);
    if (const auto error = jadvalniYozish(s, argv[1], SanaFormati{"dd.MM.yyyy"})) {
        std::cerr << error->message << '\n';
        return 1;
    }
    std::cout << argv[1] << ": unplaced " << b.qabuljarima().sinfqolgan << '\n';
    return 0;
}
