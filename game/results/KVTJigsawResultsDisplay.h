#pragma once
// The jigsaw event's block on the framework results screen, as the screen
// uses it: the piece earned with its count and a button to the puzzle, and
// the sub-header texts. The jigsaw event provides the block; a layout
// without one shows none.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTJigsawResultsDisplay : public Engine::Component {
public:
    virtual void Configure(const std::shared_ptr<Engine::Texture>& pieceImage,
                           std::function<void()> action, int pieceCount, bool isDailyChallenge) = 0;
    virtual void SetSubHeaderText(const std::string& text) = 0;
    virtual void SetDailyChallengeSubHeaderText(const std::string& text) = 0;
    virtual void SetPieceCount(int count) = 0;
    virtual void SetButtonFlashing(bool on) = 0;
    virtual bool IsButtonFlashing() const = 0;
};

}  // namespace KVT::UI
