#pragma once
// What this program last read from or wrote to its document file. Two instances may have
// one document open: before a save replaces the file, its present contents are compared
// with this record, so the work another instance saved in between is not overwritten
// without a word.
#include <cstdint>
#include <string>
#include <string_view>

namespace zenkora {

struct HujjatIzi {
    bool bor = false;        // false: nothing read or written yet, so nothing to compare
    long long hajm = 0;      // bytes
    long long vaqt = 0;      // modification time, nanoseconds since 1970
    std::uint64_t xesh = 0;  // of the contents

    bool operator==(const HujjatIzi&) const = default;
};

std::uint64_t baytlarXeshi(std::string_view bytes);

// The record of `bytes` read from or written to a file modified at `vaqt`.
HujjatIzi hujjatIzi(std::string_view bytes, long long vaqt);

// The record of the file at `path` as it is now (a link is followed); empty when there is
// no ordinary file there or it cannot be read.
HujjatIzi faylIzi(const std::string& path);

// True when the file at `path` no longer holds what `oxirgi` records. Only the contents
// count: a file saved again with the same bytes, or only touched, loses nothing when it is
// replaced; a file changed and then given back its old time does. A file that is gone, or
// an empty record, is no change either.
bool boshqaUzgartirganmi(const HujjatIzi& oxirgi, const std::string& path);

}  // namespace zenkora
