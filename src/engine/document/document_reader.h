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
// flags that make the loads page rebuild its grid. Placements that meet in one class,
// teacher or room half are refused at the line of the later one, and so is a line that is
// not blank after the last record, so nothing is read that the next save would drop.
// Windows bring themselves up to date from the school afterwards.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/document/document_format.h"
#include "engine/document/document_stamp.h"
#include "engine/document/ole_date.h"
#include "engine/school/school.h"

namespace zenkora {

struct ReadResult {
    std::unique_ptr<School> school;      // set when the whole document was read
    std::optional<DocumentError> error;  // set when it was refused
    HujjatIzi izi{};                     // of the file read, by jadvalFayliniOqish
};

// The largest file taken for a document. A full school is a few megabytes; anything far
// larger is not a timetable and is refused before it is read.
inline constexpr long long engKattaHujjat = 64ll << 20;

// Reads document bytes. Dates are read as "dd.MM.yyyy" (what the program writes), then in
// the regional `format` (documents written before under these settings).
ReadResult jadvalniOqish(std::string_view bytes, Edition edition, const SanaFormati& format);

// The same into a school the caller keeps, which is emptied first (cheaper than a new one
// where many documents are read). On an error the school holds what was read until then.
std::optional<DocumentError> jadvalniOqish(std::string_view bytes, School& s, const SanaFormati& format);

// Reads the document file at `path`; a file larger than engKattaHujjat is refused unread.
ReadResult jadvalFayliniOqish(const std::string& path, Edition edition, const SanaFormati& format);

// The same into a school the caller keeps, which is emptied first: a new school is
// megabytes the system has to hand over page by page, where an emptied one is already
// there. Refused, the school is left empty, with the settings, period times and document
// flags it had before. Read whole, `izi` (when given) records the file as read.
std::optional<DocumentError> jadvalFayliniOqish(const std::string& path, School& s, const SanaFormati& format,
                                               HujjatIzi* izi = nullptr);

}  // namespace zenkora
