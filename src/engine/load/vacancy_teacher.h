#pragma once
// The vacancy teacher "Vakant": a post without a teacher that lessons can be given to.
#include "engine/school/school.h"

namespace zenkora {

// Makes sure a teacher named "Vakant" exists: adds it, working in both halves of every
// period of the working days, when no teacher has that name, and points `vakantindeks`
// at it. Sets `uzgardi` when it adds. Returns the teacher's index, or 0 when the teacher
// table is full and none exists (`vakantindeks` is then 0 too).
int vakantniTaminlash(School& s);

}  // namespace zenkora
