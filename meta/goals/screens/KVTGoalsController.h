#pragma once
// The daily goals screen: the current goals with the time left until they
// refresh and the day's bonus, and the award presentation of the goals
// completed since it last showed them (each card ticked in turn, its XP
// flown into the XP bar, then the bonus). Each showing composes a fresh step
// queue; the buttons stay untouchable while it runs, or until the failsafe
// timeout passes.
//
// Index: KVTGoalsController.cpp (building, showing, frames, buttons),
// KVTGoalsControllerAward.cpp (the award presentation and the flips).
//
// Data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundations/events/KVTEventTarget.h"
#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "meta/goals/KVTIGoalsAwardScreen.h"
#include "meta/goals/screens/KVTGoalsElements.h"
#include "meta/goals/screens/KVTGoalsScreenServices.h"
#include "meta/goals/screens/KVTIGoalsScreen.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Goals {

class KVTGoalsController : public UI::KVTMultiLayoutUI<KVTGoalsElements>,
                           public virtual UI::KVTIGoalsScreen,
                           public KVTIGoalsAwardScreen,
                           public virtual UI::KVTIDimmableView,
                           public Common::KVTEventTarget {
public:
    static constexpr float FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_AWARD = 15.0f;
    static constexpr float FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT = 6.0f;
    static constexpr float SECONDS_BETWEEN_TIME_SYNCS = 10.0f;
    static constexpr float FLIP_STAGGER = 0.5f;
    static constexpr float BONUS_XP_DELAY = 1.25f;
    using DelCreateCustomForfeitDialog = std::function<void(std::function<void()> afterForfeit)>;

    static void DescribeFields(Engine::FieldTable<KVTGoalsController>& t) {
        UI::KVTMultiLayoutUI<KVTGoalsElements>::DescribeFields(
            t.As<UI::KVTMultiLayoutUI<KVTGoalsElements>>());
        t.Field("dimmer", &KVTGoalsController::_dimmer);
    }

    KVTGoalsController();
    ~KVTGoalsController() override;

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    bool HandleBackButtonPressed() override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    void SetPlayButtonsVisible(bool visible) override;
    void SetSkipButtonsVisible(bool visible);
    void SetNewGoalsButtonsVisible(bool visible) override;
    void SetTMPSpriteAssetForDescText(const std::string& spriteAsset);
    virtual void SetButtonsInteractable(bool interactable);
    virtual void HandleInfoButtonClicked();
    void CancelGoalFlipTweens() override;
    void ReloadGoalView();
    void EnableGoalViews() override;
    void OnSequencesComplete() override;
    // Ends the award presentation at once and closes the screen; false
    // once the presentation has passed its XP-bar hiding step.
    bool DoSimpleSkipOfGoalsAnimationsSequence() override;
    bool WillShowGoalAnimations() const;
    void CloseGoalsDialog();
    void FlipToNextGoals(std::function<void()> onComplete);
    void ScrollToNextRelevantGoal(std::function<void()> onComplete);

    void SetDoneButtonCallback(std::function<void()> cb) { delOnDoneButtonPressed = std::move(cb); }
    void SetCreateCustomForfeitDialogDelegate(DelCreateCustomForfeitDialog d) {
        delCreateCustomForfeitDialog = std::move(d);
    }
    void SetShouldAwardGoalsIfNeeded(bool award) override { shouldAwardGoalsIfNeeded = award; }
    void SetDoneCallback(std::function<void()> onDone) override {
        delOnDoneButtonPressed = std::move(onDone);
    }
    void SetGoalGameDealtCallback(std::function<void()> onDealt) override {
        onGoalGameDealt = std::move(onDealt);
    }
    void AddActionToOnCloseToDealGoalGame(std::function<void()> a) {
        onCloseToDealGoalGame.push_back(std::move(a));
    }
    void AssignActionToOnGoalGameDealt(std::function<void()> a) { onGoalGameDealt = std::move(a); }
    Common::KVTWinningSequenceQueue& GetWinningSequenceQueue() override { return sequencesQueue; }
    Common::KVTIWinningSequence* GetFlipAnimSequence() const override {
        return flipAnimSequence.get();
    }
    void CancelProgressionAnimations() override {
        if (services.cancelProgressionAnimations) services.cancelProgressionAnimations(false);
    }

    // The manager the screen shows; unset: the registered one.
    KVTGoalsManager* goalsManager = nullptr;
    KVTGoalsScreenServices services;

    std::vector<std::function<void()>> onCloseToDealGoalGame;
    std::function<void()> onGoalGameDealt;
    bool goalAwardSequenceDone = true;
    std::function<void()> delOnDoneButtonPressed;
    DelCreateCustomForfeitDialog delCreateCustomForfeitDialog;
    std::int32_t prevTimeLeftSeconds = -1;
    std::string timeLeftSB;
    std::string timeLeftLabelString;
    bool shouldAwardGoalsIfNeeded = false;
    bool awardSequenceRunning = false;
    float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
    float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
    float timeSinceShown = -1.0f;
    float timeToFailsafeRefresh = FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT;
    Common::KVTWinningSequenceQueue sequencesQueue;
    std::vector<UI::KVTTweenerPtr> flipGoalAnimCountdownTimers;
    std::shared_ptr<Common::KVTIWinningSequence> flipAnimSequence;
    bool _onlyDimTablet = true;
    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;

    // The countdown text for a number of whole seconds left ("HH:MM:SS",
    // hours with at least two digits), appended to the prefix in `out`.
    static void AppendTimeLeft(std::int64_t seconds, std::string& out);

protected:
    // Ends a running award while the layouts are still there: the steps'
    // cleanups mark the goal views, and the layouts, children of this
    // screen, are freed before it.
    void OnDestroyed() override;
    KVTGoalsManager* Manager() const;
    void ForEach(const std::function<void(KVTGoalsElements&)>& action) { ForEachLayout(action); }
    KVTGoalsElements* Displayed() const { return currentlyDisplayedElement; }
    void UpdateCountdown(float realDelta);
    void FitPopupOnScreenIfNeeded();
    void StartQueue();
    using Steps = std::vector<std::shared_ptr<Common::KVTIWinningSequence>>;
    // The award presentation of the old or the current goals (none when no
    // goal of the set is Awarded).
    void EnqueueAwardPresentation(bool oldGoals);
    std::vector<KVTGoal*> SetGoals(bool oldGoals) const;
    void DimUnawarded(const std::vector<KVTGoal*>& set);
    void ConsumeOneDelta();
    void OnNewGoalsReady();
    void HandleDoneButtonClicked();
    void HandleNewGoalsButtonClicked();
    void HandleSkipButtonClicked(std::int32_t slot);
    void HandlePlayButtonClicked(std::int32_t slot);
    void SkipGoal(std::int32_t slot);
    void DealGoalGame(std::int32_t slot);
    void Sound(std::string_view hook) const;

private:
    bool subscribedToNewGoals_ = false;
};

}  // namespace KVT::Goals
