#pragma once
// The jigsaw kind's authored data: the pool of puzzle cuts the events draw
// from, and the timings of the earned-piece and earned-puzzle animations.
#include <cstdint>
#include <optional>
#include <vector>

#include "events/framework/KVTEventBadgeAnimationTimings.h"
#include "meta/puzzles/KVTPuzzleShape.h"

namespace KVT::Common {
class KVTRandom;
}

namespace KVT::Events::Jigsaw {

class KVTJigsawEventsData {
public:
    // One of the cuts of exactly rows x cols pieces, each with equal chance;
    // none when no cut matches.
    std::optional<Common::KVTPuzzleShape> GetPuzzleShapeForSize(std::int32_t rows,
                                                                std::int32_t cols,
                                                                Common::KVTRandom& random) const;

    std::vector<Common::KVTPuzzleShape> puzzleShapes;
    // The earned-puzzle animation's timings, as every event's badge
    // animation has them (stored under the keys "dimmerFadeInDuration",
    // "fadeInDuration", "appearDuration", "holdDuration",
    // "moveToTabDuration", "fadeOutDuration", "dimmerAlpha",
    // "appearTweenElasticity", "minimumBadgeScale"), and the picture's
    // scale as it appears.
    KVTEventBadgeAnimationTimings badgeTimings;
    float puzzleScale = 0.3f;
};

}  // namespace KVT::Events::Jigsaw
