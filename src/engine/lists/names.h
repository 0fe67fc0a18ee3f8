#pragma once
// Names as the reference editors take them: several in one box, separated by commas,
// and the texts of pick lists matched back to what a record stores.
#include <string>
#include <string_view>
#include <vector>

namespace zenkora {

// The names of a comma-separated text, in order: leading spaces of each name are
// skipped, spaces inside and at the end stay, empty names are left out.
std::vector<std::string> nomlarniAjratish(std::string_view matn);

// True when the text is empty or holds only spaces.
bool bushmi(std::string_view matn);

// The item of a pick list that shows the stored text: the one equal to it, or else the
// one that a document of the older, narrower field (`eskiSigim` characters) cut to
// exactly this text. -1 when none does.
int tanlovIndeksi(const std::vector<std::string>& elementlar, std::string_view saqlangan, std::size_t eskiSigim);

}  // namespace zenkora
