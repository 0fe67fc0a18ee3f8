#pragma once
// Writes the whole school into the timetable document: code page 1251, one value per
// line, CR LF after every line.
#include <optional>
#include <string>

#include "engine/document/document_format.h"
#include "engine/document/document_stamp.h"
#include "engine/document/ole_date.h"
#include "engine/school/school.h"

namespace zenkora {

// The bytes of the document for the school. Texts with line breaks or other control
// characters are written with spaces in their place, so every later line stays where
// the reader expects it; a text longer than its field is written as the reader keeps it;
// dates are written dd.MM.yyyy whatever the regional format; the placed half-hours of a
// group are the number of placements found in its class's grid, which is what the
// records that follow hold.
std::string jadvalMatni(const School& s);
// The regional format no longer changes what is written; kept for callers that pass it.
inline std::string jadvalMatni(const School& s, const SanaFormati&) { return jadvalMatni(s); }

// Saves the document at `path` safely: the bytes go to a temporary file with a short name
// in the same folder, are flushed to the disk, read back and read by the document reader
// (dates in `format` too), and only then renamed over the old document. A link is saved
// at its target. A read-only document, a folder in its place, a file-size limit, a full
// disk, or a saved copy that does not read back all give the error; the old document is
// then untouched and no temporary file stays. The temporary files that saves killed
// half-way left in the folder are removed first (see save_temp_files.h). The school is not
// changed (the caller clears `uzgardi` on success).
std::optional<DocumentError> jadvalniYozish(const School& s, const std::string& path,
                                           const SanaFormati& format);

// What a save with a check did.
struct SaqlashNatijasi {
    std::optional<DocumentError> xato;  // set when the save failed
    bool boshqaYozgan = false;          // nothing written: the file changed since `oxirgi`
    HujjatIzi izi;                      // of what was written, when it was
};

// jadvalniYozish that first makes sure the document is still what this program last read
// or wrote (`oxirgi`; an empty record skips the check). When another program has changed
// it since, nothing is written and `boshqaYozgan` is set, so the user can be asked.
SaqlashNatijasi jadvalniSaqlash(const School& s, const std::string& path, const SanaFormati& format,
                                const HujjatIzi& oxirgi);

// The same safe replacement for any bytes, without the reading back.
std::optional<DocumentError> faylniXavfsizYozish(const std::string& path, const std::string& bytes,
                                                 Edition edition);

}  // namespace zenkora
