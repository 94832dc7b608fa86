#pragma once
// The seeded subtractive generator after Knuth that monthly features draw
// from, so that every device draws the same sequence from the same seed (a
// month's daily challengers, for one). Its state is 55 values below
// 2^31 - 1, filled from the seed and stirred four times; each draw subtracts
// the value 21 places on.
#include <array>
#include <cstdint>

namespace KVT::Common {

class KVTSubtractiveRandom {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    explicit KVTSubtractiveRandom(std::int32_t seed) {
        // The magnitude of the smallest integer does not fit: it counts as the
        // largest. The state is 32-bit and wraps on overflow as the
        // platform's generator does, so a seed above the magic number still
        // gives every sample in [0, MBIG).
        const std::int32_t s = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
        std::int32_t mj = Sub(MSEED, s);
        seedArray_[55] = mj;
        std::int32_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            const int k = (21 * i) % 55;
            seedArray_[k] = mk;
            mk = Sub(mj, mk);
            if (mk < 0) mk = Add(mk, MBIG);
            mj = seedArray_[k];
        }
        for (int round = 0; round < 4; ++round)
            for (int i = 1; i < 56; ++i) {
                seedArray_[i] = Sub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
                if (seedArray_[i] < 0) seedArray_[i] = Add(seedArray_[i], MBIG);
            }
    }

    // The next value of the sequence, in [0, MBIG).
    std::int64_t NextSample() {
        if (++inext_ >= 56) inext_ = 1;
        if (++inextp_ >= 56) inextp_ = 1;
        std::int32_t r = Sub(seedArray_[inext_], seedArray_[inextp_]);
        if (r == MBIG) --r;
        if (r < 0) r = Add(r, MBIG);
        seedArray_[inext_] = r;
        return r;
    }
    // A uniform integer in [0, maxValue) (0 for a maxValue of 0 or below; a
    // draw is made all the same).
    std::int32_t Next(std::int32_t maxValue) {
        const double sample = static_cast<double>(NextSample()) / MBIG;
        if (maxValue <= 0) return 0;
        return static_cast<std::int32_t>(sample * maxValue);
    }

private:
    // Two's-complement wrapping, defined for every pair of values.
    static std::int32_t Sub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                         static_cast<std::uint32_t>(b));
    }
    static std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    }

    std::array<std::int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace KVT::Common
