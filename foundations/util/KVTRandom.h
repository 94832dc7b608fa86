#pragma once
// The general seeded pseudo-random generator (distinct from the card shuffle's
// fixed recurrence). Our own algorithm (SplitMix64 seeding a xoshiro128**), so
// that its sequence is the same with every standard library.
#include <cstdint>
#include <stdexcept>

namespace KVT::Common {

class KVTRandom {
public:
    explicit KVTRandom(std::int32_t seed) { Reseed(seed); }

    void Reseed(std::int32_t seed) {
        std::uint64_t x = static_cast<std::uint32_t>(seed);
        for (auto& s : state_) {
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
        }
        if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
    }

    // A non-negative integer below 2,147,483,647.
    std::int32_t Next() {
        for (;;) {
            std::uint32_t v = NextU32() >> 1;
            if (v != 0x7FFFFFFFu) return static_cast<std::int32_t>(v);
        }
    }

    // An integer in [0, maxValue): 0 for a maxValue of 0 (a draw is still made);
    // a negative maxValue throws std::out_of_range.
    std::int32_t Next(std::int32_t maxValue) {
        if (maxValue < 0) throw std::out_of_range("'maxValue' must be greater than or equal to 0.");
        return static_cast<std::int32_t>(MapToRange(static_cast<std::uint64_t>(maxValue)));
    }

    // An integer in [minValue, maxValue); minValue when maxValue <= minValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) {
        if (maxValue <= minValue) return minValue;
        std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) -
                                                         static_cast<std::int64_t>(minValue));
        return static_cast<std::int32_t>(static_cast<std::int64_t>(minValue) +
                                         static_cast<std::int64_t>(MapToRange(range)));
    }

    // A double in [0, 1).
    double NextDouble() { return (NextU32() >> 5) * (1.0 / 134217728.0); }

    std::uint32_t NextU32() {
        const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
        const std::uint32_t t = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 11);
        return result;
    }

private:
    // Maps one or more draws onto [0, range), range at most 2^32; 0 for a range of 0.
    std::uint64_t MapToRange(std::uint64_t range) {
        // Multiply-shift range mapping (Lemire), with rejection for exactness.
        std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * range;
        std::uint32_t low = static_cast<std::uint32_t>(m);
        if (low < range) {
            std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - range) % range);
            while (low < threshold) {
                m = static_cast<std::uint64_t>(NextU32()) * range;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return m >> 32;
    }

    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t state_[4]{};
};

}  // namespace KVT::Common
