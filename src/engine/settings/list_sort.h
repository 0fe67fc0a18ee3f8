#pragma once
// Sort keys of the list views: rows compared by a number column or by a date column.
// The list view hands the comparison a sort key `data`: |data| - 1 is the sub-item
// compared (sub-item k is list column k + 1), and a negative key sorts descending.
#include <string_view>

#include "engine/document/ole_date.h"

namespace zenkora {

// The sub-item a sort key names.
int saralashUstuni(int data);

// A cell read as a decimal integer (leading spaces and a sign allowed); 0 when the
// text is not a 32-bit integer, so empty and non-number cells sort where 0 would.
int sonQiymati(std::string_view matn);

// A cell read as a date in `format`; a text that is not a date counts as 01.01.2009.
double sanaQiymati(std::string_view matn, const SanaFormati& format);

// -1, 0 or 1 as the first cell's number is smaller, equal or larger; negated when
// `data` is negative.
int sonbilanSolishtir(std::string_view a, std::string_view b, int data = 1);

// The same for dates; two dates less than a millisecond apart are equal.
int sanabilanSolishtir(std::string_view a, std::string_view b, const SanaFormati& format, int data = 1);

}  // namespace zenkora
