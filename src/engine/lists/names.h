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

// The first name too long for a field of `sigim` characters: of the names of a
// comma-separated text, or the whole text when it names one record (`bitta`). Empty when
// every name fits, so that nothing is stored cut.
std::string sigmaydiganNom(std::string_view matn, std::size_t sigim, bool bitta = false);

// Whether the name box of a reference editor takes the typed character `belgi` (one
// UTF-8 character) after its text: no space after a space, no comma after a comma or a
// space, no comma or space first, none of . / \ ? < > #, no comma when `vergulsiz`
// (one record is being changed). The teacher editor accepts the full stop.
bool nomBelgisiMumkin(std::string_view matn, std::string_view belgi, bool vergulsiz, bool nuqtaMumkin = false);

// The list entry dialog's lines joined onto a name box: ", " first unless the box is empty
// or ends with a comma, lines that are empty or one or two spaces skipped, the first line
// taken as it is and every later one after ", ". `birinchi` gets the first line taken.
std::string ruyxatniQushish(std::string_view qutiMatni, const std::vector<std::string>& qatorlar,
                            std::string* birinchi = nullptr);

}  // namespace zenkora
