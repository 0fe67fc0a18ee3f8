/*
 * Reads and writes the preferences text, one integer per line. uqish cuts the text at LF, parses
 * each line with butun and passes it, with its 1-based line number, to qullash, which sets the
 * matching Preferences field. yozish writes the fields back in the same line order. faylniUqish
 * and faylgaYozish wrap these two for a file.
 */
#include "engine/settings/preferences.h"

#include "engine/document/document_writer.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace zenkora {

namespace {

// One line as a 32-bit decimal integer; spaces around it are allowed.
std::optional<int32_t> butun(std::string_view q) {
    while (!q.empty() && (q.back() == '\r' || q.back() == ' ' || q.back() == '\t')) q.remove_suffix(1);
    while (!q.empty() && (q.front() == ' ' || q.front() == '\t')) q.remove_prefix(1);
    bool manfiy = false;
    if (!q.empty() && (q.front() == '-' || q.front() == '+')) {
        manfiy = q.front() == '-';
        q.remove_prefix(1);
    }
    if (q.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : q) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Allows one past INT32_MAX so that "-2147483648" parses; a positive value that large is
        // rejected once the sign has been applied.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (manfiy) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

// Only the low 8 bits count: for example, 257 gives 1 and so turns an option on, while 256 gives
// 0.
int pastkiBayt(int32_t v) { return static_cast<int>(static_cast<uint32_t>(v) & 0xFFu); }

void qullash(Preferences& p, int qator, int32_t v) {
    if (qator == 1)
        p.fonRangi = v;
    else if (qator <= 10)
        p.ranglar[qator - 2] = v;
    else if (qator == 11)
        p.shriftUlchami = pastkiBayt(v);
    else if (qator == 12)
        p.tovush = pastkiBayt(v) == 1;
    else if (qator == 13) {
        if (pastkiBayt(v) >= 1 && pastkiBayt(v) <= 3) p.uskunalarUslubi = pastkiBayt(v);
    } else if (qator == 14)
        p.sahifaTepada = pastkiBayt(v) == 1;
    else if (qator == 15)
        p.miltillovchiKursorlar = pastkiBayt(v) == 1;
    else if (qator == 16)
        p.yulliQatorlar = pastkiBayt(v) == 1;
    else if (v >= LoadStatementWeeks::kMin && v <= LoadStatementWeeks::kMax)
        p.yuklamaXaftalari = v;
}

}  // namespace

std::array<int32_t, holatlarSoni> standartRanglar() {
    return {rangQiymati(244, 244, 244), rangQiymati(148, 255, 148), rangQiymati(255, 148, 148),
            rangQiymati(148, 255, 148), rangQiymati(255, 148, 148), rangQiymati(255, 255, 148),
            rangQiymati(0, 240, 255),   rangQiymati(118, 188, 255), rangQiymati(254, 176, 0)};
}

std::string yozish(const Preferences& p) {
    std::string out;
    auto qator = [&](int32_t v) { out += std::to_string(v) + "\r\n"; };
    qator(p.fonRangi);
    // The mask compares only the low 24 bits, so any value whose low 24 bits are white is written
    // as deyarliOq.
    for (int32_t r : p.ranglar) qator((r & 0xFFFFFF) == oq ? deyarliOq : r);
    qator(p.shriftUlchami);
    qator(p.tovush ? 1 : 0);
    qator(p.uskunalarUslubi);
    qator(p.sahifaTepada ? 1 : 2);
    qator(p.miltillovchiKursorlar ? 1 : 0);
    qator(p.yulliQatorlar ? 1 : 0);
    qator(p.yuklamaXaftalari);
    return out;
}

PreferencesRead uqish(std::string_view matn, Preferences& p) {
    PreferencesRead natija;
    std::size_t i = 0;
    while (natija.qatorlar < parametrlarQatorlari && i < matn.size()) {
        std::size_t oxiri = matn.find('\n', i);
        // A last line without a newline ends at the end of the text; i then steps past the size,
        // which tugadi counts as having reached the end.
        if (oxiri == std::string_view::npos) oxiri = matn.size();
        const std::optional<int32_t> v = butun(matn.substr(i, oxiri - i));
        if (!v) break;
        qullash(p, ++natija.qatorlar, *v);
        i = oxiri + 1;
    }
    natija.tugadi = i >= matn.size();
    return natija;
}

std::optional<PreferencesRead> faylniUqish(const std::string& yul, Preferences& p) {
    std::ifstream f(yul, std::ios::binary);
    if (!f) return std::nullopt;
    const std::string matn{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    return uqish(matn, p);
}

bool faylgaYozish(const std::string& yul, const Preferences& p, std::string* xato, Edition edition) {
    // Written beside the old file and renamed over it: a program starting at the same
    // moment, or a write cut short, never leaves half a file to be read.
    const std::optional<DocumentError> error = faylniXavfsizYozish(yul, yozish(p), edition);
    if (error && xato) *xato = error->message;
    return !error;
}

}  // namespace zenkora
