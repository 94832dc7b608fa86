#pragma once
// What the goals manager and its end-of-game goal step ask of the goals
// screen: its queue of award steps, its running flip of the cards to the
// next goals, the end of its presentation when a tap skips it, and its
// new-goals buttons (hidden once new goals are drawn).
#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTWinningSequenceQueue.h"

namespace KVT::Goals {

class KVTIGoalsAwardScreen {
public:
    virtual ~KVTIGoalsAwardScreen() = default;
    virtual Common::KVTWinningSequenceQueue& GetWinningSequenceQueue() = 0;
    // The flip of the goal cards to the next goals; none when there is none.
    virtual Common::KVTIWinningSequence* GetFlipAnimSequence() const = 0;
    // The award presentation has ended: the buttons take touches again.
    virtual void OnSequencesComplete() = 0;
    virtual void EnableGoalViews() = 0;
    // Stops the progression bar's animations without their completions.
    virtual void CancelProgressionAnimations() = 0;
    // Stops the flips of the goal cards to the next goals.
    virtual void CancelGoalFlipTweens() = 0;
    virtual void SetNewGoalsButtonsVisible(bool visible) = 0;
};

}  // namespace KVT::Goals
