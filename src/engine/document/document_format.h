#pragma once
// Pieces of the timetable document shared by its writer and its reader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zenkora {

// Why a document could not be read or written. `line` is the 1-based line of the
// document where reading stopped (0 for a file that could not be opened, or for a
// write). `message` is the full text for the user, in the edition's words.
struct DocumentError {
    int line = 0;
    std::string message;
};

// The message template with "%1" and "%2" replaced by the two values.
std::string xabarTuzish(std::string_view shablon, std::string_view birinchi, std::string_view ikkinchi = {});

// The one-character hours code of the curriculum lines: half-hours 0..9 are "0".."9",
// then the even values 10..30 are "a","b","v","g","d","e","j","k","l","m","n".
// Values between them (odd values above 10) are written as the value below; values
// above 30 as "n".
char soatKodi(uint8_t yarimSoat);
// The half-hours of a code character, or nothing for a character outside the code.
std::optional<uint8_t> soatQiymati(char kod);

// One working-time character: odd-week flag + 2 * even-week flag, "0".."3".
inline char ishVaqtiKodi(uint8_t toq, uint8_t juft) {
    return static_cast<char>('0' + (toq ? 1 : 0) + (juft ? 2 : 0));
}

// Days and periods of a working-time line: 6 days of 14 periods.
inline constexpr int ishVaqtiUzunligi = 6 * 14;

}  // namespace zenkora
