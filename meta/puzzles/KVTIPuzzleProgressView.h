#pragma once
// What the puzzle manager and the award step ask of the puzzle view that
// animates awards: the piece-award presentation, the completion without a
// flying piece, the award's length and the tap or resize that moves it on.
#include <functional>

#include "game/base/services/KVTPuzzleUpdateResult.h"

namespace KVT::Common {

class KVTIPuzzleProgressView {
public:
    virtual ~KVTIPuzzleProgressView() = default;
    virtual void StartPieceAwardAnimationSequence(const KVTPuzzleUpdateResult& result,
                                                  std::function<void()> onComplete) = 0;
    virtual void StartPuzzleAwardWithoutPieceAnimationSequence(
        const KVTPuzzleUpdateResult& result, std::function<void()> onComplete) = 0;
    // Seconds, without the bonus piece and the completion presentation.
    virtual float GetPuzzleAwardAnimationDuration() const = 0;
    virtual void AdvanceAnimation(bool isScreenSizeChange) = 0;
};

}  // namespace KVT::Common
