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

    explicit KVTSubtractiveRandom(std::int32_t seed) {
        // The magnitude of the smallest integer does not fit: it counts as the
        // largest. The arithmetic is 64-bit, so a seed above the magic number
        // cannot overflow.
        const std::int64_t s = seed == INT32_MIN ? MBIG : (seed < 0 ? -std::int64_t{seed} : seed);
        std::int64_t mj = 161803398 - s;
        seedArray_[55] = mj;
        std::int64_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            const int k = (21 * i) % 55;
            seedArray_[k] = mk;
            mk = mj - mk;
            if (mk < 0) mk += MBIG;
            mj = seedArray_[k];
        }
        for (int round = 0; round < 4; ++round)
            for (int i = 1; i < 56; ++i) {
                seedArray_[i] -= seedArray_[1 + (i + 30) % 55];
                if (seedArray_[i] < 0) seedArray_[i] += MBIG;
            }
    }

    // The next value of the sequence, in [0, MBIG) for every seed up to the
    // magic number (the month seeds among them).
    std::int64_t NextSample() {
        if (++inext_ >= 56) inext_ = 1;
        if (++inextp_ >= 56) inextp_ = 1;
        std::int64_t r = seedArray_[inext_] - seedArray_[inextp_];
        if (r == MBIG) --r;
        if (r < 0) r += MBIG;
        seedArray_[inext_] = r;
        return r;
    }
    // A uniform integer in [0, maxValue) (0 for a maxValue of 0 or below; a
    // draw is made all the same).
    std::int32_t Next(std::int32_t maxValue) {
        const double sample = static_cast<double>(NextSample()) / MBIG;
        if (maxValue <= 0) return 0;
        // A huge seed can leave a sample outside [0, MBIG): the draw still
        // stays below the bound.
        const auto drawn = static_cast<std::int64_t>(sample * maxValue);
        return static_cast<std::int32_t>(drawn < 0 ? 0
                                                   : (drawn >= maxValue ? maxValue - 1 : drawn));
    }

private:
    std::array<std::int64_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace KVT::Common
