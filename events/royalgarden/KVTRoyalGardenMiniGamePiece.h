#pragma once
// One hidden flower piece of a garden: the cells it covers and its shape.
// Placed pieces never change, so boards copied for review share them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/royalgarden/KVTVector2Int.h"

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenMiniGamePiece {
    std::vector<KVTVector2Int> positions;
    std::int32_t shapeIndex = -1;

    // {"positions":[{"x":..,"y":..},..],"shapeIndex":..}
    std::string ToJson() const;
    // None when the text is not such an object.
    static std::optional<KVTRoyalGardenMiniGamePiece> FromJson(std::string_view text);
};

}  // namespace KVT::Events::RoyalGarden
