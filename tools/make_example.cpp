// Writes the sample school document examples/maktab.kvt (or the path given as the
// first argument): the generated mid-size school with Uzbek names, dates as dd.MM.yyyy.
// A test compares the committed file with what this produces, so rerun it after a
// change to the generator or the document writer and commit the new file.
#include <iostream>
#include <string>

#include "engine/document/document_writer.h"
#include "engine/samples/school_generator.h"
#include "tool_options.h"

int main(int argc, char** argv) {
    using namespace zenkora;
    if (const auto code = exitForOptions(argc, argv, "usage: make_example [PATH]")) return *code;
    const std::string path = argc > 1 ? argv[1] : ZENKORA_EXAMPLE;
    const School school = makeMidSizeSchool(Edition::uz, 1);
    if (const auto error = jadvalniYozish(school, path, SanaFormati{"dd.MM.yyyy"})) {
        std::cerr << error->message << '\n';
        return 1;
    }
    std::cout << path << '\n';
    return 0;
}
