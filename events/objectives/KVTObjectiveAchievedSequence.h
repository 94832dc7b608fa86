#pragma once
// The winning-sequence step that shows an achieved objective: after an
// optional delay (real time) the header marks the objective achieved and
// plays its completion presentation; when that reports its end (also when
// cancelled) the play-area banner ads are hidden, the header's objective
// container is cleaned up and hidden, and the queue goes on. Once started it
// ends only through the header.
#include <functional>
#include <memory>

#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Common {
class KVTIUIManagerBase;
}  // namespace KVT::Common
namespace KVT::Timer {
class KVTCountdownTimer;
}
namespace KVT::UI {
class KVTIHeaderController;
}

namespace KVT::Objectives {

class KVTObjectiveAchievedSequence : public Common::KVTIWinningSequence,
                                     public Common::KVTIKindedSequence {
public:
    // The header is the UI manager's in-game header; the UI manager is the
    // registered one at construction.
    explicit KVTObjectiveAchievedSequence(UI::KVTIHeaderController* inGameHeader,
                                          float argDelaySeconds = 0.0f);
    // A step dropped by its queue while it waits or animates stops its
    // timer; the header's late completion finds it gone and does nothing.
    ~KVTObjectiveAchievedSequence() override;
    KVTObjectiveAchievedSequence(const KVTObjectiveAchievedSequence&) = delete;
    KVTObjectiveAchievedSequence& operator=(const KVTObjectiveAchievedSequence&) = delete;

    Common::KVTWinningSequenceKind sequenceKind() const override {
        return Common::KVTWinningSequenceKind::ObjectiveAchieved;
    }
    bool canBeSkipped() const override { return false; }
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()> argOnComplete) override;
    void CancelSequence(bool, bool) override {}
    void SkipSequence() override {}
    float GetDuration() const override { return 0.0f; }
    void DoUpdate(Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}

    float delaySeconds() const { return delaySeconds_; }
    bool isWaiting() const { return delayTimer != nullptr && !headerStarted_; }

private:
    void PlayHeaderAnimation();

    Common::KVTIUIManagerBase* uiManager;
    UI::KVTIHeaderController* inGameHeader;
    std::shared_ptr<Timer::KVTCountdownTimer> delayTimer;
    float delaySeconds_ = 0.0f;
    bool headerStarted_ = false;
    std::function<void()> onComplete_;
    // Held weakly by the timer's and the header's callbacks.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace KVT::Objectives
