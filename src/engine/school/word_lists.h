#pragma once
// Fields whose value is picked from a fixed list of words. Each edition offers the list in
// its own words, and not always in the same order, while both editions open the same
// documents. So a stored word of either edition is read as the item it names, shown in the
// edition's own word, and kept as stored until the user picks another item.
#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.h"

namespace zenkora {

enum class WordList {
    education,         // a teacher's education level
    teacherGender,     // stored as the edition stores it ("Женской"), shown as its editor offers it ("Женский")
    pupilGender,       // stored as "Erkak"/"Ayol" by both editions, shown in the edition's words
    profile,           // a pupil's study profile
    districtKind,      // the school's district or city
    fieldOfEducation,  // a subject's field
};

// The items the edition offers, in its order.
const std::vector<std::string>& wordListItems(Edition e, WordList list);

// The edition's item that a stored word names: the word of either edition, or one an older,
// narrower field stored cut. -1 for a word no edition offers.
int wordListIndex(Edition e, WordList list, std::string_view stored);

// A stored word as the edition shows it: its own item, or the word as stored when it is
// no item.
std::string shownWord(Edition e, WordList list, const std::string& stored);

// What the field stores once item `chosen` is picked where `stored` was: the stored word
// while it still names that item, the edition's word for the item otherwise. A `chosen`
// outside the list keeps the stored word.
std::string wordToStore(Edition e, WordList list, const std::string& stored, int chosen);

}  // namespace zenkora
