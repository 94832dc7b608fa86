#pragma once
// The common base of the daily-challenge crown and trophy steps of the
// end-of-game queue: both play over the one daily-challenge victory view
// and hold only the tweens of their current stage.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "foundations/flow/KVTITapToSkip.h"
#include "foundations/flow/KVTIWinningSequence.h"
#include "foundations/time/DateTime.h"
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimation.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::DailyChallenges {

class KVTDailyChallengeVictoryAnimationSequence : public Common::KVTIWinningSequence,
                                                  public Common::KVTITapToSkip {
public:
    static constexpr std::string_view CLIP_FULL_ANIM = "Anim_Victory";
    static constexpr std::string_view CLIP_HALF_A_ANIM = "Anim_Victory_A";
    static constexpr std::string_view CLIP_HALF_B_ANIM = "Anim_Victory_B";
    static constexpr std::string_view CLIP_FULL_GOLD_TROPHY_ANIM = "Anim_Victory_GoldTrophy";

    // The deal's date is the challenge day; the deal itself is not kept.
    KVTDailyChallengeVictoryAnimationSequence(const Common::KVTDealBase& completedDeal,
                                              KVTDailyChallengeVictoryAnimation* victoryUI);

    bool canBeSkipped() const override { return false; }
    bool canBeAutoSkipped() const override { return false; }
    void SkipSequence() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    bool PerformTapToSkip() override;
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    virtual void OnAnimationComplete();
    float GetDuration() const override;

protected:
    KVTDailyChallengeVictoryAnimation* View() const { return victoryUI.Get(); }
    void ShowView(bool shown);
    void ClearTweeners();
    void Hold(const UI::KVTTweenerPtr& tween);
    static void PlaySound(std::string_view hook);

    System::DateTime completedDealDate;
    Engine::Handle<KVTDailyChallengeVictoryAnimation> victoryUI;
    std::vector<UI::KVTTweenerPtr> sequenceTweeners;
    std::function<void()> onSequenceComplete;
};

}  // namespace KVT::DailyChallenges
