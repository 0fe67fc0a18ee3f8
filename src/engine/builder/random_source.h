#pragma once
// The builder's only source of randomness: the draw among equally cheap candidates.
// Injectable, so tests can steer or count the draws; the default generator is
// seeded once per search, so draws never repeat because they fell in one tick of
// the clock.
#include <cstdint>
#include <random>

namespace zenkora {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer 0..n-1 (n >= 1).
    virtual uint32_t below(uint32_t n) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : gen_(seed) {}
    uint32_t below(uint32_t n) override {
        if (n <= 1) return 0;
        // Rejection keeps every value equally likely.
        const uint64_t range = uint64_t{1} << 32;
        const uint64_t limit = range - range % n;
        uint64_t x;
        do x = gen_() & 0xFFFFFFFFu;
        while (x >= limit);
        return static_cast<uint32_t>(x % n);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace zenkora
