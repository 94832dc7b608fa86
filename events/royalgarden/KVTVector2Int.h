#pragma once
// A grid position or size: x the column from the left, y the row from the top.
#include <compare>
#include <cstdint>

namespace KVT::Events::RoyalGarden {

struct KVTVector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    auto operator<=>(const KVTVector2Int&) const = default;
};

}  // namespace KVT::Events::RoyalGarden
