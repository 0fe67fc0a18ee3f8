#pragma once
#include <array>
#include <string>

namespace zenkora {

// The list entry dialog's captions. The four window and group captions name the editor
// the dialog serves, in the order teachers, subjects, rooms, pupils.
struct ListEntryTexts {
    std::array<std::string, 4> oynaSarlavhalari;
    std::array<std::string, 4> guruhSarlavhalari;
    std::string quyish;        // the memo's context menu item
    std::string quyishTugma;   // the paste button
    std::string diqqat;        // the note under the memo
    std::string ok, chiqish;
};

ListEntryTexts listEntryTextsUz();
ListEntryTexts listEntryTextsRu();

}  // namespace zenkora
