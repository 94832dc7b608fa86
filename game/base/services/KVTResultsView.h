#pragma once
// The results view of a won deal as the game logic configures it.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/base/services/KVTResultButtonConfig.h"
#include "game/base/services/KVTResultIcons.h"
#include "game/base/services/LeaderboardImages.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

class KVTResultsView {
public:
    virtual ~KVTResultsView() = default;
    virtual void SetResultIcon(KVTResultIcons icon) = 0;
    virtual void SetButton(int index, const KVTResultButtonConfig& config) = 0;
    virtual void SetLeaderboardButton(std::int32_t rankedLeaderboards, LeaderboardImages image,
                                      std::function<void()> action) = 0;
    virtual void SetPuzzlePieceButton(std::function<void()> action) = 0;
    virtual void SetUpForBrainTraining(std::function<void()> action) = 0;
    // The jigsaw event's look: the piece earned, its count and the button to
    // the puzzle. A view without the jigsaw block ignores it.
    virtual void ConfigureJigsawEventResults(const std::shared_ptr<Engine::Texture>& pieceImage,
                                             std::function<void()> action, int pieceCount,
                                             bool isDailyChallenge) {
        (void)pieceImage, (void)action, (void)pieceCount, (void)isDailyChallenge;
    }
};

}  // namespace KVT::Common
