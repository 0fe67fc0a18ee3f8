#pragma once
// Reads a timetable document into a fresh school. The reader checks every count against
// its table's capacity and every index against the table it points into, so a damaged
// or foreign file is refused with the line where it went wrong, and the caller's own
// school is never touched by a document that fails.
//
// What the reader fills besides the stored fields: `vakantindeks` (the last teacher
// named with the edition's vacancy word), each pupil's `sinfi`, day 7 of every class
// closed, every room available on days 1-6, the placed lessons in the class, teacher
// and room grids, the weekly hours of groups 2 and 3, the three lesson lists, and the
// flags that make the loads page rebuild its grid. Windows bring themselves up to date
// from the school afterwards.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/document/document_format.h"
#include "engine/document/ole_date.h"
#include "engine/school/school.h"

namespace zenkora {

struct ReadResult {
    std::unique_ptr<School> school;      // set when the whole document was read
    std::optional<DocumentError> error;  // set when it was refused
};

// Reads document bytes. Dates are read in `format`, then in "dd.MM.yyyy".
ReadResult jadvalniOqish(std::string_view bytes, Edition edition, const SanaFormati& format);

// Reads the document file at `path`.
ReadResult jadvalFayliniOqish(const std::string& path, Edition edition, const SanaFormati& format);

}  // namespace zenkora
