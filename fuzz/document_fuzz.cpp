// Fuzz target of the document reader: any bytes are either refused with a line number
// or read into a school whose three week grids mirror one another and whose document,
// read and written again, is the same document. The schools are kept between inputs:
// emptying a used school costs far less than making a new one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/grid/invariants.h"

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
    static School firstUz(Edition::uz), firstRu(Edition::ru), secondUz(Edition::uz), secondRu(Edition::ru);
    School& first = edition == Edition::uz ? firstUz : firstRu;
    School& second = edition == Edition::uz ? secondUz : secondRu;

    if (auto error = jadvalniOqish(bytes, first, format)) {
        if (error->line < 0 || error->message.empty()) fail("an error names its line and reason");
        return 0;
    }
    const auto broken = invariantBuzilishlari(first, 5, true);
    if (!broken.empty()) {
        for (const std::string& b : broken) std::fprintf(stderr, "%s\n", b.c_str());
        fail("an accepted document broke the week grids");
    }
    const std::string written = jadvalMatni(first);
    if (auto error = jadvalniOqish(written, second, format)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        fail("the reader refused what the writer wrote");
    }
    if (!second.sameData(first)) fail("the school read back differs from the one written");
    if (jadvalMatni(second) != written) fail("writing what was read changed the document");
    return 0;
}
