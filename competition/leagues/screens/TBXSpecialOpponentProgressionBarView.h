#pragma once
// The special opponent's reward track as a bar: one present per reward,
// spread evenly with the last at the bar's end; earned presents open, the
// fill showing the wins on the way to the next reward, and a tap on a closed
// present showing its reward in a tooltip. After a win against the opponent
// the bar replays that win: from the state before it the bar fills, the
// present just reached bursts open (or the next one wiggles), and the
// rewards just earned are offered before the caller goes on.
//
// Present data fields: "animationComponent" (ClipAnimationComponent id),
// "button" (Button id), "unlockedIcon", "lockedIcon", "belowPresentNotch"
// (Image ids), "unlockedIconTexture", "lockedIconTexture" (resource
// paths). Bar data fields: "movingBar" (KVTHorizontalFill id),
// "presentTemplate" (present id), "presentParentContainer" (RectTransform
// id), "presentAnticipationWiggle", "presentBurst", "presentHold",
// "presentHoldLarge" (clips), "usesPresentHoldLargeForNextReward",
// "fillBarDuration", "fillBarDelay", "fillBarEasing",
// "animationCrossFadeDuration", "tooltipView" (TBXTooltipView id),
// "tooltipBounds" (RectTransform id), "sharedTooltipDimmer"
// (KVTBackgroundDimmer id).
#include <functional>
#include <memory>
#include <vector>

#include "competition/leagues/screens/TBXAnimationSequenceParameters.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace KVT::UI {
class KVTLayout;
}

namespace TBX::Leagues {
class TBXSpecialOpponentProgressArchive;
class TBXSpecialOpponentRewardDefinition;
}  // namespace TBX::Leagues

namespace TBX::Leagues::SpecialOpponent {

using RewardPtr = std::shared_ptr<TBXSpecialOpponentRewardDefinition>;
using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;

class TBXSpecialOpponentProgressionBarPresentView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentProgressionBarPresentView>& t);

    // The open icon exactly when unlocked; only a closed present is tappable.
    void SetPresentUnlocked(bool unlocked);
    void SetNotchVisible(bool visible);
    void SetReward(RewardPtr reward) { rewardConfig = std::move(reward); }
    // Plays a clip at once, stopping the others; nothing without one.
    void PlayClip(const ClipPtr& clip);

    Engine::Handle<Engine::Anim::ClipAnimationComponent> animationComponent;
    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Image> unlockedIcon;
    Engine::Handle<Engine::UI::Image> lockedIcon;
    Engine::Handle<Engine::UI::Image> belowPresentNotch;
    // The icons' pictures (resource paths), loaded when an icon first shows:
    // a screen whose presents stay hidden holds none.
    std::string unlockedIconTexture;
    std::string lockedIconTexture;
    RewardPtr rewardConfig;
    bool unlocked = false;
};

class TBXSpecialOpponentProgressionBarView : public Engine::Component {
public:
    static constexpr int MAX_BAR_FILL_SOUND_REPEATS = 100;

    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentProgressionBarView>& t);
    ~TBXSpecialOpponentProgressionBarView() override;

    void Populate(const TBXSpecialOpponentProgressArchive& archive);
    void RedrawProgressBarState(bool showPreviousProgress);
    float GetIntendedBarFillForWins(std::int32_t wins) const;
    void SetBarFill(float amount);
    // Replays the last win, then offers the rewards just earned; onComplete
    // runs once at the end (at once with no wins or while one runs).
    void AnimateLastWinProgress(std::function<void()> onComplete);
    void PopulateBeforeAnimatingProgress() { RedrawProgressBarState(true); }
    // Ends a running replay at its end state (its end step still runs).
    void CancelAnimations();
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);
    void OnPresentButtonPressed(TBXSpecialOpponentProgressionBarPresentView& present);

    bool isAnimatingProgress() const { return animationSequence != nullptr; }
    float barFill() const;
    const std::vector<Engine::Handle<TBXSpecialOpponentProgressionBarPresentView>>& Presents()
        const {
        return presents;
    }
    // The index of the present being replayed (-1: none) and whether it
    // bursts open, for the last replay.
    int animatedPresentIndex() const { return animatedPresent; }
    bool animatedPresentBursts() const { return rewardGranted; }
    int barFillSoundPlays() const { return barFillSoundPlays_; }

    Engine::Handle<KVT::UI::KVTHorizontalFill> movingBar;
    Engine::Handle<TBXSpecialOpponentProgressionBarPresentView> presentTemplate;
    Engine::Handle<Engine::UI::RectTransform> presentParentContainer;
    ClipPtr presentAnticipationWiggle;
    ClipPtr presentBurst;
    ClipPtr presentHold;
    ClipPtr presentHoldLarge;
    bool usesPresentHoldLargeForNextReward = false;
    // The fill tween's step; data fields "fillBarDuration", "fillBarDelay", "fillBarEasing".
    TBXAnimationSequenceParameters fillBarParameters{0.75f, 0.25f,
                                                     KVT::UI::KVTTweenerBase::TweenEasing::CubeOut};
    float animationCrossFadeDuration = 0.5f;
    Engine::Handle<TBX::TBXTooltipView> tooltipView;
    Engine::Handle<Engine::UI::RectTransform> tooltipBounds;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> sharedTooltipDimmer;

    std::int32_t totalWinsAchieved = 0;
    // Indexes into the presents of the first reward not yet granted and of
    // the one about to be granted (-1: none).
    int intendedToBeNextReward = -1;
    int intendedToBeGranted = -1;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void EndStep(std::function<void()> onComplete);
    void DismissTooltip();
    void StartBarFillSound();
    void PlayBarFillSoundOnce();
    void StopBarFillSound();
    const ClipPtr& RestingClipFor(std::size_t index, bool previousUnlocked) const;

    std::vector<Engine::Handle<TBXSpecialOpponentProgressionBarPresentView>> presentPool;
    std::vector<Engine::Handle<TBXSpecialOpponentProgressionBarPresentView>> presents;
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> animationSequence;
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> retiredSequence;
    float totalDelay = 0.0f;
    KVT::UI::KVTTweenerPtr sizeTransitionTimer;
    int animatedPresent = -1;
    bool rewardGranted = false;
    bool barFillSoundOn = false;
    int barFillSoundPlays_ = 0;
};

}  // namespace TBX::Leagues::SpecialOpponent
