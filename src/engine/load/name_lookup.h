#pragma once
// Records found by the name a window shows. Names are unique within a table; where a
// damaged document repeats one, the record with the highest index counts, as it does
// everywhere a row of a list or grid is bound to its record.
#include <string_view>

#include "engine/school/school.h"

namespace zenkora {

int sinfNomidan(const School& s, std::string_view nomi);   // 0 when no class has that name
int fanNomidan(const School& s, std::string_view nomi);    // 0 when no subject has it
int ustozNomidan(const School& s, std::string_view nomi);  // 0 when no teacher has it
int xonaNomidan(const School& s, std::string_view nomi);   // 0 when no room has it

}  // namespace zenkora
