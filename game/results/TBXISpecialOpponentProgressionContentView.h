#pragma once
// What the game results ask of the special opponent's progress view on
// their second page (the leagues screens provide it): filled for the
// opponent of the game, drawn as before the last win, light rays for a
// beaten opponent, the last win replayed after the podium, and its countdown
// and layout kept current.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "foundations/core/KVTTimeVals.h"

namespace KVT::UI {
class KVTLayout;
}

namespace Rummy::Results {

class TBXISpecialOpponentProgressionContentView : public Engine::Component {
public:
    // The opponent of that participant id and the user's progress against
    // it (none when the user has not met it).
    virtual void PopulateForSpecialOpponent(std::int32_t uniqueId) = 0;
    virtual void PopulateBeforeAnimatingProgress() = 0;
    virtual void SetGodraysEnabled(bool enabled) = 0;
    // The completion runs once, when the replay and the reward offer are over.
    virtual void AnimateLastWinProgress(std::function<void()> onComplete) = 0;
    virtual void CancelAnimations() = 0;
    virtual void Refresh() = 0;
    virtual void DoUpdate(KVT::Common::KVTTimeVals timeVals) = 0;
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) = 0;
};

}  // namespace Rummy::Results
