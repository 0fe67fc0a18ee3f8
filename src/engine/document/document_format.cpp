/*
 * Turns message templates into user texts, and converts half-hour counts to and from the
 * one-character hours code. soatQiymati undoes soatKodi exactly for 0..9 and the even values
 * 10..30.
 */
#include "engine/document/document_format.h"

#include <string_view>

namespace zenkora {

namespace {
// Codes of the even half-hour values 10, 12, ..., 30.
constexpr std::string_view evenCodes = "abvgdejklmn";
}  // namespace

std::string xabarTuzish(std::string_view shablon, std::string_view birinchi, std::string_view ikkinchi) {
    std::string out;
    for (std::size_t i = 0; i < shablon.size(); ++i) {
        // A "%" followed by any other character, or at the very end, is copied as it stands; "%1"
        // and "%2" may each appear any number of times.
        if (shablon[i] == '%' && i + 1 < shablon.size() && (shablon[i + 1] == '1' || shablon[i + 1] == '2')) {
            out += shablon[i + 1] == '1' ? birinchi : ikkinchi;
            ++i;
        } else {
            out += shablon[i];
        }
    }
    return out;
}

char soatKodi(uint8_t yarimSoat) {
    if (yarimSoat <= 9) return static_cast<char>('0' + yarimSoat);
    // For example, 15 gives (15 - 10) / 2 = 2, which is "v", and that reads back as 14.
    const std::size_t k = yarimSoat >= 30 ? evenCodes.size() - 1 : (yarimSoat - 10) / 2;
    return evenCodes[k];
}

std::optional<uint8_t> soatQiymati(char kod) {
    if (kod >= '0' && kod <= '9') return static_cast<uint8_t>(kod - '0');
    const std::size_t k = evenCodes.find(kod);
    if (k == std::string_view::npos) return std::nullopt;
    return static_cast<uint8_t>(10 + 2 * k);
}

}  // namespace zenkora
