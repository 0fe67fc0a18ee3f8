// Google Benchmark by default; with --document PATH [--constructions N] [--seed S]
// [--edition uz|ru] the automatic builder is measured on that school document instead, read
// by the edition named (Uzbek by default).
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
        } else if (a == "--edition") {
            const std::string e = value();
            if (e != "uz" && e != "ru") {
                std::cerr << "--edition must be uz or ru, not \"" << e << "\"\n";
                std::exit(1);
            }
            o.edition = e == "ru" ? zenkora::Edition::ru : zenkora::Edition::uz;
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
