/*
 * Encodes the three grid tables of TrialGrids into GridSnapshot and later compares fresh grids
 * against that encoding without decoding it. Each record is a zero count, a literal length (both
 * as 7-bit variable-length counts) and then the literal bytes. take encodes twice: once into a
 * Counter to learn the exact size, then into a Writer that appends to runs_. sameAs walks runs_
 * with one pointer through the tables in the same sinf, ustoz, xona order.
 */
#include "engine/builder/grid_snapshot.h"

#include <cstring>
#include <span>
#include <type_traits>

namespace zenkora {

namespace {

// bytesOf reads elements as raw bytes, which is only meaningful for trivially copyable element
// types.
static_assert(std::is_trivially_copyable_v<SinfJadval> && std::is_trivially_copyable_v<HaftaJadval>);

template <class T>
std::span<const uint8_t> bytesOf(const std::vector<T>& v) {
    return {reinterpret_cast<const uint8_t*>(v.data()), v.size() * sizeof(T)};
}

// Where the encoding goes: counted first, so that the copy is made once at its size
// rather than grown to up to twice it.
struct Counter {
    std::size_t n = 0;
    void push(uint8_t) { ++n; }
    void append(std::span<const uint8_t> b) { n += b.size(); }
};
struct Writer {
    std::vector<uint8_t>& out;
    void push(uint8_t b) { out.push_back(b); }
    void append(std::span<const uint8_t> b) { out.insert(out.end(), b.begin(), b.end()); }
};

template <class Sink>
void putCount(Sink& out, std::size_t n) {
    // Low 7 bits go first, and the high bit marks that more bytes follow: 300 is written as 0xAC
    // then 0x02.
    while (n >= 0x80) {
        out.push(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push(static_cast<uint8_t>(n));
}

std::size_t getCount(const uint8_t*& p) {
    std::size_t n = 0;
    // Inverse of putCount; p is not bounded, so it must point into records that encode wrote.
    for (int shift = 0;; shift += 7) {
        const uint8_t b = *p++;
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (b < 0x80) return n;
    }
}

// Zero bytes from i on, at most up to the end.
std::size_t zeroRun(std::span<const uint8_t> b, std::size_t i) {
    std::size_t j = i;
    while (j < b.size() && b[j] == 0) ++j;
    return j - i;
}

template <class Sink>
void encode(Sink& out, std::span<const uint8_t> b) {
    for (std::size_t i = 0; i < b.size();) {
        const std::size_t zeros = zeroRun(b, i);
        i += zeros;
        // A literal goes on over single zeros between other bytes: a run that short costs
        // more as its own count than as bytes.
        std::size_t end = i;
        while (end < b.size() && (b[end] != 0 || (end + 1 < b.size() && b[end + 1] != 0))) ++end;
        putCount(out, zeros);
        putCount(out, end - i);
        out.append(b.subspan(i, end - i));
        i = end;
    }
}

bool allZero(const uint8_t* p, std::size_t n) {
    // Compares in 256-byte blocks against a static all-zero block, then compares the remainder.
    static const uint8_t zeros[256] = {};
    for (; n >= sizeof zeros; p += sizeof zeros, n -= sizeof zeros)
        if (std::memcmp(p, zeros, sizeof zeros) != 0) return false;
    return std::memcmp(p, zeros, n) == 0;
}

bool matches(const uint8_t*& p, std::span<const uint8_t> b) {
    for (std::size_t i = 0; i < b.size();) {
        const std::size_t zeros = getCount(p);
        const std::size_t literal = getCount(p);
        // A record reaching past the table counts as a mismatch before any read of b; i < b.size()
        // here, so the subtraction cannot wrap.
        if (zeros + literal > b.size() - i) return false;
        if (!allZero(b.data() + i, zeros)) return false;
        i += zeros;
        if (std::memcmp(b.data() + i, p, literal) != 0) return false;
        i += literal;
        p += literal;
    }
    return true;
}

}  // namespace

void GridSnapshot::take(const TrialGrids& t) {
    const std::span<const uint8_t> tables[] = {bytesOf(t.sinf), bytesOf(t.ustoz), bytesOf(t.xona)};
    Counter counter;
    for (const auto& table : tables) encode(counter, table);
    // Swapping with an empty vector releases the old capacity, so reserve then allocates exactly
    // the counted size that bytes() reports.
    std::vector<uint8_t>().swap(runs_);
    runs_.reserve(counter.n);
    Writer writer{runs_};
    for (int k = 0; k < 3; ++k) {
        // Table lengths are kept so that sameAs can reject grids of a different size before
        // reading any records.
        sizes_[k] = tables[k].size();
        encode(writer, tables[k]);
    }
    taken_ = true;
}

bool GridSnapshot::sameAs(const TrialGrids& t) const {
    // Before the first take, no grids compare equal.
    if (!taken_) return false;
    const std::span<const uint8_t> tables[] = {bytesOf(t.sinf), bytesOf(t.ustoz), bytesOf(t.xona)};
    const uint8_t* p = runs_.data();
    for (int k = 0; k < 3; ++k)
        if (tables[k].size() != sizes_[k] || !matches(p, tables[k])) return false;
    return true;
}

}  // namespace zenkora
