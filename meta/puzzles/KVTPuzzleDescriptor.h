#pragma once
// One puzzle of the sequence: its id, the table background that shows its
// picture (unlocked when the puzzle is completed), its cut, its description
// and the part of the picture it shows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "meta/puzzles/KVTPuzzleShape.h"

namespace KVT::Common {

struct KVTPuzzleDescriptor {
    std::int32_t uniqueId = 0;
    std::int32_t imageCustomizationId = 0;
    std::shared_ptr<const KVTPuzzleShape> puzzleShape;
    std::string puzzleDescription;
    float cropSize = 1.0f;
    float cropCenterPositionX = 0.5f;
    float cropCenterPositionY = 0.5f;
    Engine::Color croppingToolBorderColor{0.0f, 0.0f, 0.0f, 0.8f};

    Engine::Vector2 cropCenterPosition() const {
        return {cropCenterPositionX, cropCenterPositionY};
    }
};

}  // namespace KVT::Common
