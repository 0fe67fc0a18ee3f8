#pragma once
#include <string>

#include "texts/texts.h"

namespace zenkora {

// What a failed open, read or write of a file says to the user: the edition's own words for
// the failures a user can act on (no permission, a read-only disk, a full disk, a missing
// folder), and for any other the edition's general words with the system's text after them.
// `writing` tells whether the user was saving, which decides the words for no permission.
std::string tizimSababi(int err, bool writing, Edition edition);

}  // namespace zenkora
