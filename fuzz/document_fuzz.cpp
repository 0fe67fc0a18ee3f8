// Fuzz target of the document reader: any bytes are either refused with a line number
// or read into a school whose document, read and written again, is the same document.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"

using namespace zenkora;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "document fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Both editions and two date formats get their share of the inputs.
    const Edition edition = size % 2 ? Edition::ru : Edition::uz;
    const SanaFormati format{size % 3 ? "dd.MM.yyyy" : "M/d/yy"};

    ReadResult first = jadvalniOqish(bytes, edition, format);
    if ((first.school != nullptr) == first.error.has_value()) fail("a read must give a school or an error");
    if (first.error) {
        if (first.error->line < 0 || first.error->message.empty()) fail("an error names its line and reason");
        return 0;
    }
    const std::string written = jadvalMatni(*first.school, format);
    ReadResult second = jadvalniOqish(written, edition, format);
    if (!second.school) {
        std::fprintf(stderr, "%s\n", second.error->message.c_str());
        fail("the reader refused what the writer wrote");
    }
    if (jadvalMatni(*second.school, format) != written) fail("writing what was read changed the document");
    return 0;
}
