#pragma once
// The jigsaw kind's authored data: the pool of puzzle cuts the events draw
// from, and the timings of the earned-piece and earned-puzzle animations.
#include <cstdint>
#include <optional>
#include <vector>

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
    // Seconds, except the scale, alpha, elasticity and minimum scale.
    float dimmerFadeInDuration = 0.15f;
    float fadeInDuration = 0.3f;
    float appearDuration = 0.6f;
    float holdDuration = 1.35f;
    float moveToTabDuration = 0.6f;
    float fadeOutDuration = 0.3f;
    float puzzleScale = 0.3f;
    float dimmerAlpha = 0.7f;
    float appearTweenElasticity = 2.0f;
    float minimumBadgeScale = 0.05f;
};

}  // namespace KVT::Events::Jigsaw
