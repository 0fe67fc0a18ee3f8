/*
 * Converts between OLE day numbers, calendar dates and date text. Day numbers become dates through
 * era arithmetic over 400-year cycles, with the epoch offset added or removed. A format string is
 * split into literal and field pieces, and each thread caches the last split. sanaMatni and
 * sananiOqish both walk those pieces in order, and a format that cannot be split falls back to
 * dd.MM.yyyy.
 */
#include "engine/document/ole_date.h"

#include <cmath>
#include <vector>

namespace zenkora {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date (era arithmetic, exact for
// every year).
long daysFromCivil(long y, long m, long d) {
    // Years are counted from 1 March, so January and February belong to the previous year and the
    // leap day comes last. For 1 January 1970, y becomes 1969, doy 306, doe 135080, and the result
    // is 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Months are numbered from March as 0, so m+9 is used for January and February and m-3
    // otherwise. (153*mp+2)/5 is the number of days before month mp.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

SanaQismlari civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(era * 400 + yoe + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr long oleEpoch = -25569;  // 30 December 1899, in days since 1970

// These bound the day numbers sanaQismlari accepts, years 1 to 9999.
long firstDay() { return daysFromCivil(1, 1, 1) - oleEpoch; }
long lastDay() { return daysFromCivil(9999, 12, 31) - oleEpoch; }

enum class Field { literal, day, month, year };

struct Piece {
    Field field = Field::literal;
    int width = 0;  // 1 or 2 for day and month, 2 or 4 for the year
    std::string text;
};

// Splits a format into fields and literal text, or nothing when it is not a plain
// numeric date format.
std::optional<std::vector<Piece>> compile(std::string_view f) {
    std::vector<Piece> out;
    int days = 0, months = 0, years = 0;
    auto literal = [&](char c) {
        // Consecutive literal characters merge into one piece.
        if (out.empty() || out.back().field != Field::literal) out.push_back({});
        out.back().text += c;
    };
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '\'') {
            std::size_t j = i + 1;
            // Two quotes in a row give one apostrophe. An unclosed quote takes the rest of the
            // format as literal text.
            if (j < f.size() && f[j] == '\'') { literal('\''); i += 2; continue; }
            while (j < f.size() && f[j] != '\'') literal(f[j++]);
            i = j + 1;
            continue;
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) { literal(c); ++i; continue; }
        std::size_t j = i;
        while (j < f.size() && f[j] == c) ++j;
        const int run = static_cast<int>(j - i);
        i = j;
        // A longer run such as ddd, or any other letter, rejects the whole format.
        if (c == 'd' && run <= 2) { out.push_back({Field::day, run, {}}); ++days; }
        else if (c == 'M' && run <= 2) { out.push_back({Field::month, run, {}}); ++months; }
        else if (c == 'y' && (run == 2 || run == 4)) { out.push_back({Field::year, run, {}}); ++years; }
        else return std::nullopt;
    }
    // dd.MM is rejected here for lacking a year.
    if (days != 1 || months != 1 || years != 1) return std::nullopt;
    return out;
}

const std::vector<Piece>& fallback() {
    // The pattern has one field of each kind, so compile always returns pieces for it.
    static const std::vector<Piece> pieces = *compile("dd.MM.yyyy");
    return pieces;
}

// A document writes and reads thousands of dates in one format: the last format's pieces
// are kept, per thread, rather than taken apart again for every date.
const std::vector<Piece>& compiled(std::string_view f) {
    struct Last {
        std::string format;
        std::optional<std::vector<Piece>> pieces;
        bool valid = false;
    };
    // A failed compile is cached too, so a bad format falls back without being split again.
    thread_local Last last;
    if (!last.valid || last.format != f) {
        last.pieces = compile(f);
        last.format.assign(f);
        last.valid = true;
    }
    return last.pieces ? *last.pieces : fallback();
}

// Digits are gathered least significant first, then padded to width with zeros. A wider number is
// not cut: 2024 at width 2 is written as "2024".
void appendNumber(std::string& out, int value, int width) {
    char buf[8];
    int n = 0;
    do { buf[n++] = static_cast<char>('0' + value % 10); value /= 10; } while (value > 0);
    for (int k = n; k < width; ++k) out += '0';
    while (n > 0) out += buf[--n];
}

std::optional<double> parse(std::string_view s, const std::vector<Piece>& pieces) {
    int y = 0, m = 0, d = 0;
    std::size_t i = 0;
    auto digits = [&](int most) {
        std::size_t n = 0;
        while (i + n < s.size() && n < static_cast<std::size_t>(most) && s[i + n] >= '0' && s[i + n] <= '9') ++n;
        int v = 0;
        for (std::size_t k = 0; k < n; ++k) v = v * 10 + (s[i + k] - '0');
        i += n;
        return std::pair<int, int>{static_cast<int>(n), v};
    };
    for (const Piece& p : pieces) {
        switch (p.field) {
        case Field::literal:
            if (s.substr(i, p.text.size()) != p.text) return std::nullopt;
            i += p.text.size();
            break;
        case Field::day:
        case Field::month: {
            auto [n, v] = digits(2);
            if (n == 0) return std::nullopt;
            (p.field == Field::day ? d : m) = v;
            break;
        }
        case Field::year: {
            auto [n, v] = digits(4);
            // Four digits are always taken as the year. Two are taken only for yy, so "24" gives
            // 2024 and "85" gives 1985, while three digits are refused.
            if (n == 4) y = v;
            else if (n == 2 && p.width == 2) y = v < 30 ? 2000 + v : 1900 + v;
            else return std::nullopt;
            break;
        }
        }
    }
    // Trailing text after the last piece rejects the date.
    if (i != s.size() || !sanaMavjud(y, m, d)) return std::nullopt;
    return static_cast<double>(sanaRaqami(y, m, d));
}

}  // namespace

bool sanaMavjud(int yil, int oy, int kun) {
    if (yil < 1 || yil > 9999 || oy < 1 || oy > 12 || kun < 1) return false;
    static constexpr int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (yil % 4 == 0 && yil % 100 != 0) || yil % 400 == 0;
    return kun <= length[oy - 1] + (oy == 2 && leap ? 1 : 0);
}

int sanaRaqami(int yil, int oy, int kun) {
    return static_cast<int>(daysFromCivil(yil, oy, kun) - oleEpoch);
}

SanaQismlari sanaQismlari(double kun) {
    // The comparison is negated so that NaN fails it and gives the default date.
    if (!(kun >= static_cast<double>(firstDay()) && kun < static_cast<double>(lastDay() + 1)))
        return SanaQismlari{};
    // The day number is floored, so -0.5 becomes -1, which is 29 December 1899.
    return civilFromDays(static_cast<long>(std::floor(kun)) + oleEpoch);
}

std::string sanaMatni(double kun, const SanaFormati& format) {
    const std::vector<Piece>& pieces = compiled(format.pattern);
    const SanaQismlari q = sanaQismlari(kun);
    std::string out;
    for (const Piece& p : pieces) {
        switch (p.field) {
        case Field::literal: out += p.text; break;
        case Field::day: appendNumber(out, q.kun, p.width); break;
        case Field::month: appendNumber(out, q.oy, p.width); break;
        // The year is written four wide even for yy, so reading it back takes the four-digit path.
        case Field::year: appendNumber(out, q.yil, 4); break;
        }
    }
    return out;
}

std::optional<double> sananiOqish(std::string_view matn, const SanaFormati& format) {
    return parse(matn, compiled(format.pattern));
}

}  // namespace zenkora
