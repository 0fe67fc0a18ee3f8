// Google Benchmark by default; with --document PATH [--constructions N] [--seed S] the
// automatic builder is measured on that school document instead.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "builder_document_run.h"

namespace {

// True when the command line asks for the document mode; fills `o`. Exits on a bad option.
bool documentMode(int argc, char** argv, zenkora::DocumentRunOptions& o) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(1);
            }
            return argv[++i];
        };
        if (a == "--document") {
            o.path = value();
            asked = true;
        } else if (a == "--constructions") {
            o.constructions = std::strtoll(value().c_str(), nullptr, 10);
        } else if (a == "--seed") {
            o.seed = std::strtoull(value().c_str(), nullptr, 10);
        }
    }
    return asked;
}

}  // namespace

int main(int argc, char** argv) {
    zenkora::DocumentRunOptions o;
    if (documentMode(argc, argv, o)) return zenkora::runBuilderOnDocument(o, std::cout, std::cerr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
