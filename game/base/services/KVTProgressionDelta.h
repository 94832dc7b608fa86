#pragma once
// One XP award as the XP bar and the end-of-game steps animate it: the XP
// added and the level and XP within the level before and after.
#include <cstdint>

namespace KVT::Common {

struct KVTProgressionDelta {
    std::uint32_t expAdded = 0;
    std::uint32_t startingLevel = 0;
    std::uint32_t startingExp = 0;
    std::uint32_t endingLevel = 0;
    std::uint32_t endingExp = 0;
    bool operator==(const KVTProgressionDelta&) const = default;
};

}  // namespace KVT::Common
