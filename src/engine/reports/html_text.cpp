/*
 * Escapes text for HTML and writes colour values as hexadecimal strings for report markup.
 */
#include "engine/reports/html_text.h"

namespace zenkora {

std::string html(std::string_view matn) {
    std::string out;
    // The reservation covers text with no escapes; each escaped character grows the output
    // further.
    out.reserve(matn.size());
    for (char c : matn) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string rangCss(Rang rang) {
    static constexpr char raqam[] = "0123456789abcdef";
    std::string out = "#";
    // Shifts 0, 8 and 16 read red, green and blue in that order, so rgb(255, 128, 0) becomes
    // #ff8000; the top byte is ignored.
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned part = (rang >> shift) & 0xFFu;
        out += raqam[part >> 4];
        out += raqam[part & 0xFu];
    }
    return out;
}

std::string rangkodi(Rang rang) {
    std::string out = "\"";
    out += rangCss(rang);
    out += '"';
    return out;
}

}  // namespace zenkora
