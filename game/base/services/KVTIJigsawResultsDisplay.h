#pragma once
// The jigsaw event's block on the results screen, as the screen uses it: the
// current puzzle's icon with the pieces not yet placed, the buttons that lead
// to the board, the two subheaders and the build button's flashing. The
// jigsaw event provides the component; a layout without one shows none.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

class KVTIJigsawResultsDisplay : public Engine::Component {
public:
    virtual void Configure(const std::shared_ptr<Engine::Texture>& pieceImage,
                           std::function<void()> action, int pieceCount, bool isDailyChallenge) = 0;
    virtual void SetSubheaderText(const std::string& text) = 0;
    virtual void SetDailyChallengeSubheaderText(const std::string& text) = 0;
    virtual void SetDailyChallengeSubheaderActiveState(bool active) = 0;
    virtual void SetPieceCount(int count) = 0;
    virtual void SetButtonFlashing(bool on) = 0;
    virtual bool IsButtonFlashing() const = 0;
};

}  // namespace KVT::Common
