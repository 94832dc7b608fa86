#pragma once
// A decoration of a hand-made garden, standing with its top-left cell on the
// board.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "events/royalgarden/KVTVector2Int.h"

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenMiniGameDecoration {
    KVTVector2Int topLeftPosition;
    std::int32_t decorationIndex = -1;

    // {"topLeftPosition":{"x":..,"y":..},"decorationIndex":..}
    std::string ToJson() const;
    static std::optional<KVTRoyalGardenMiniGameDecoration> FromJson(std::string_view text);
};

}  // namespace KVT::Events::RoyalGarden
