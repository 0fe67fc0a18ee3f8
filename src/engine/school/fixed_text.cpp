/*
 * Counts and cuts UTF-8 text by code points: every byte that is not a continuation byte (10xxxxxx)
 * starts a character.
 */
#include "engine/school/fixed_text.h"

#include <algorithm>

namespace zenkora {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

std::string fitText(std::string_view s, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            // Cuts before character n+1, so a multi-byte character is never split: n = 2 on "aбc"
            // keeps "aб", which is 3 bytes.
            if (chars == n) return std::string(s.substr(0, i));
            ++chars;
        }
    }
    return std::string(s);
}

std::size_t keptCapacity(std::size_t capacity, std::string_view stored) { return std::max(capacity, charCount(stored)); }

std::string keptText(std::string_view text, std::size_t capacity, std::string_view stored) {
    return fitText(text, keptCapacity(capacity, stored));
}

}  // namespace zenkora
