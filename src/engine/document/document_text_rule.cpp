/*
 * Filters typed or pasted UTF-8 one character at a time. Apostrophe forms become ', control
 * characters become spaces, and characters the code page can hold are copied as their own UTF-8
 * bytes. All other characters are dropped.
 */
#include "engine/document/document_text_rule.h"

#include "engine/document/cp1251.h"
#include "engine/school/utf8.h"

namespace zenkora {

namespace {

bool apostrophe(long c) { return c == 0x02BB || c == 0x02BC || c == 0x2018 || c == 0x2019; }

}  // namespace

HujjatMatni hujjatMatniga(std::string_view utf8) {
    HujjatMatni r;
    r.matn.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t from = i;
        const long c = utf8Belgi(utf8, i);
        const std::string_view belgi = utf8.substr(from, i - from);
        if (apostrophe(c)) {
            r.matn += '\'';
        } else if (c >= 0 && c < 0x20) {
            r.matn += ' ';
        } else if (c >= 0 && cp1251daYoziladi(belgi)) {
            r.matn += belgi;
        } else if (r.radEtilgan.empty()) {
            // Only the first dropped character is reported. A negative c is stored as a fixed
            // three-byte marker instead of its own bytes.
            r.radEtilgan = c < 0 ? std::string("\xEF\xBF\xBD") : std::string(belgi);
        }
    }
    return r;
}

}  // namespace zenkora
