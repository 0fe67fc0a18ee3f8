#pragma once
// Measuring the automatic builder on one school document from the command line.
#include <cstdint>
#include <ostream>
#include <string>

#include "texts/texts.h"

namespace zenkora {

struct DocumentRunOptions {
    std::string path;
    int64_t constructions = 100;
    uint64_t seed = 1;
    Edition edition = Edition::uz;  // the edition that reads the document
};

// Reads the document, runs the constructions and prints the figures; returns the exit code.
int runBuilderOnDocument(const DocumentRunOptions& o, std::ostream& out, std::ostream& err);

}  // namespace zenkora
