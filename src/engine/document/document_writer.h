#pragma once
// Writes the whole school into the timetable document: code page 1251, one value per
// line, CR LF after every line.
#include <optional>
#include <string>

#include "engine/document/document_format.h"
#include "engine/document/ole_date.h"
#include "engine/school/school.h"

namespace zenkora {

// The bytes of the document for the school. Texts with line breaks or other control
// characters are written with spaces in their place, so every later line stays where
// the reader expects it; the placed half-hours of a group are the number of placements
// found in its class's grid, which is what the records that follow hold.
std::string jadvalMatni(const School& s, const SanaFormati& format);

// Saves the document at `path` safely: the bytes go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the old document. On any
// failure the old document is untouched and the error is returned; nothing otherwise.
// The school is not changed (the caller clears `uzgardi` on success).
std::optional<DocumentError> jadvalniYozish(const School& s, const std::string& path,
                                           const SanaFormati& format);

// The same safe replacement for any bytes (the writer's file step on its own).
std::optional<DocumentError> faylniXavfsizYozish(const std::string& path, const std::string& bytes,
                                                 Edition edition);

}  // namespace zenkora
