#pragma once
// One run of the report generator: the report of the request as the text of its file, and
// writing that file into the documents folder.
#include <string>

#include "engine/reports/report_request.h"
#include "engine/school/school.h"

namespace zenkora {

struct Hisobot {
    std::string fayl;       // the file's name in the documents folder ("" when the mode writes nothing)
    std::string wordNusxa;  // the name of its Word copy
    std::string matn;       // the file's lines in UTF-8, each ended by CR LF
};

// The report's file name and the name of its Word copy in the school's edition.
std::string hisobotFayli(const School& s, int chopturi);
std::string wordNusxaFayli(const School& s, int chopturi);

// Builds the report of `r.chopturi` and moves the gauge as the rows are written. A mode
// that writes no report gives an empty `fayl`.
Hisobot hisobotTuz(const School& s, const HisobotSorovi& r, const Gauge& gauge);

struct YozishNatija {
    bool yozildi = false;
    std::string yul;   // the absolute path written
    std::string xato;  // why not, in the edition's words
};

// Writes the report into `papka` (created when missing) in code page 1251, replacing a
// file of the same name. The file appears whole or not at all.
YozishNatija hisobotniYozish(const std::string& papka, const Hisobot& h, Edition edition = Edition::uz);

}  // namespace zenkora
