#pragma once
// The words a document stores for a lesson's pairing rule, a group's position in the day
// and the vacancy teacher are the words of the edition that wrote them, and both editions
// open the same documents. So every reader takes either edition's word for the same rule,
// lists show the rule in the edition's own word, and a stored word is written over only
// when the user changes that field. Fields picked from a fixed list of words keep the same
// rule through word_lists.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/school/school.h"

namespace zenkora {

// Pairing rule of a lesson.
enum class Juftlik : uint8_t { yuq_belgi, yuq, ha, agar };  // "-" (or anything else), "Yo'q", "Ha", "Agar"
// Position word of a group.
enum class Urin : uint8_t { yuq_belgi, birinchi, oxirgi };  // "-" (or anything else), "Birinchi", "Oxirgi"

// The rule a stored word names in either edition; a word neither edition writes is no rule.
Juftlik juftlikQoidasi(std::string_view soz);
Urin urinQoidasi(std::string_view soz);

// The edition's own word for a rule ("-" for none).
const std::string& juftlikSozi(const StoredWords& w, Juftlik j);
const std::string& urinSozi(const StoredWords& w, Urin u);

// A stored word as this edition shows it: its own word for a word either edition writes,
// anything else as stored.
std::string juftlikKurinishi(const StoredWords& w, const std::string& saqlangan);
std::string urinKurinishi(const StoredWords& w, const std::string& saqlangan);

// Whether a teacher's name is the vacancy teacher's in either edition.
bool vakantNomimi(std::string_view nomi);
// The last teacher bearing either vacancy name; 0 when none does.
int vakantUstoz(const School& s);

}  // namespace zenkora
