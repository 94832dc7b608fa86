#pragma once
// The seeded generator behind every reproducible card shuffle: the classic
// C-library rand() recurrence, so a deal rebuilt from its seed is the same on
// every device and build.
#include <cstdint>

namespace KVT::Common {

class KVTCardShuffleRandomGenerator {
public:
    explicit KVTCardShuffleRandomGenerator(std::int32_t argRandomSeed)
        : randomSeed(argRandomSeed) {}

    // Advances the state and returns bits 16..30 of the new state (0..32767).
    std::int32_t GetNext() {
        std::uint32_t s = static_cast<std::uint32_t>(randomSeed) * 214013u + 2531011u;
        randomSeed = static_cast<std::int32_t>(s);
        return static_cast<std::int32_t>((s >> 16) & 0x7FFFu);
    }

    std::int32_t randomSeed;
};

}  // namespace KVT::Common
