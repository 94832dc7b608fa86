#pragma once
// One layout of the daily goals screen: the countdown, the summary bar (one
// cell per normal goal and the bonus panel), the scroll list of goal cards
// and the buttons. It draws the goals manager's goals and plays the
// completion, bonus, glow, scroll and flip animations the screen asks for.
//
// Data fields: those of the layout element base, "textCountdownTimer",
// "bonusCompleteTimerTextAndProgressBarColor", "bonusIncompleteBackground",
// "goalProgressBarBackground", "goalIncompleteParents",
// "goalCompleteParents", "goalCompleteCheckmarks",
// "goalCompleteRadialGlows", "goalCompleteStarGlows",
// "bonusIncompleteParent", "bonusIncompleteAmountText",
// "bonusCompleteParent", "bonusCompleteAmountText",
// "bonusCoinIconTransform", "bonusCompleteRadialGlow",
// "bonusCompleteStarGlow", "goalScrollRect", "goalViews", "buttonDone",
// "infoButton", "buttonNewGoals".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "meta/goals/screens/KVTGoalView.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Goals {

class KVTGoalsManager;

class KVTGoalsElements : public UI::KVTMultiLayoutElementBase {
public:
    static constexpr float SCROLL_DURATION = 0.25f;
    static constexpr float CHECK_FADE_DURATION = 1.083f;
    static constexpr float BONUS_PANEL_DELAY = 0.66f;

    static void DescribeFields(Engine::FieldTable<KVTGoalsElements>& t);

    void OnDestroyed() override;

    void Init();
    // Binds every card to the old goal of its slot while old goals exist,
    // else the current one, and sets the summary bar to match.
    void RefreshDailyGoals();
    void ReloadGoalView();
    void SetTimeLeftSB(std::string_view text);
    KVTGoalView* GetGoalViewAtIndex(std::int32_t index) const;
    void ScrollToGoalAtIndex(std::int32_t index, bool animated, std::function<void()> onCompleted,
                             bool alwaysDelay);
    void CancelScrollToGoalAtIndex(std::int32_t index, bool performCallback);
    bool IsScrolling() const;
    void AnimateGoalCompletion(std::int32_t index, std::function<void()> onComplete);
    void CancelAnimateGoalCompletion(std::int32_t index, bool performCallback);
    void SetGoalChecked(std::int32_t index, bool achieved, bool animated);
    bool IsGoalChecked(std::int32_t index) const;
    void SetBonusAchieved(bool achieved, bool animated, std::function<void()> onComplete);
    bool IsBonusAchieved() const;
    void AnimateBonusAchieved(std::function<void()> onComplete);
    void CancelAnimateBonusAchieved(bool useCompletionCallback);
    void AnimateGlowFX(Engine::UI::Image* radialGlow, Engine::UI::Image* starGlow,
                       float animationLength, float delay);
    void AnimateFlipToGoal(std::int32_t index, KVTGoal* newGoal, std::function<void()> onComplete);
    void StopAllGoalFlipTweeners();

    void SetDoneButtonInteractable(bool interactable);
    bool GetDoneButtonInteractable() const;
    void SetInfoButtonInteractable(bool interactable);
    void SetNewGoalsButtonInteractable(bool interactable);
    void SetViewButtonsInteractable(bool interactable);
    void SetViewPlayButtonsInteractable(bool interactable);
    void SetViewSkipButtonsInteractable(bool interactable);
    void SetAllButtonsInteractable(bool interactable);
    void SetSkipButtonsVisible(bool visible);
    void SetPlayButtonsVisible(bool visible);
    void SetNewGoalsButtonsVisible(bool visible);
    void SetTMPSpriteAssetForDescText(const std::string& spriteAsset);
    void HandleDoneButtonClicked();
    void HandleInfoButtonClicked();
    void HandleNewGoalsButtonClicked();
    void HandleGoalViewPlayClicked(KVTGoalView* view);
    void HandleGoalViewSkipClicked(KVTGoalView* view);

    Engine::Object* bonusCoinIconTransform() const { return _bonusCoinIconTransform.Get(); }
    std::int32_t NumNormalCards() const;
    // The manager the layout draws; unset: the registered one.
    KVTGoalsManager* goalsManager = nullptr;
    // Where the bonus sound goes (the core hook "goalBonus").
    std::function<void(std::string_view hook)> playAudioHook;

    std::function<void()> onButtonDoneClicked, onInfoButtonClicked, onNewGoalsButtonClicked;
    std::function<void(std::int32_t)> onPlayClicked, onSkipClicked;

    Engine::Handle<Engine::UI::Label> textCountdownTimer;
    Engine::Color bonusCompleteTimerTextAndProgressBarColor{1, 1, 1, 1};
    Engine::Color bonusIncompleteTimerTextColor{1, 1, 1, 1};
    Engine::Color goalProgressBarBackgroundColor{1, 1, 1, 1};
    Engine::Handle<Engine::UI::CanvasGroup> bonusIncompleteBackground;
    Engine::Handle<Engine::UI::Image> goalProgressBarBackground;
    std::vector<Engine::Handle<Engine::Object>> goalIncompleteParents;
    std::vector<Engine::Handle<Engine::UI::CanvasGroup>> goalCompleteParents;
    std::vector<Engine::Handle<Engine::Object>> goalCompleteCheckmarks;
    std::vector<Engine::Handle<Engine::UI::Image>> goalCompleteRadialGlows, goalCompleteStarGlows;
    Engine::Handle<Engine::Object> bonusIncompleteParent;
    Engine::Handle<Engine::UI::Label> bonusIncompleteAmountText;
    Engine::Handle<Engine::UI::CanvasGroup> bonusCompleteParent;
    Engine::Handle<Engine::UI::Label> bonusCompleteAmountText;
    Engine::Handle<Engine::Object> _bonusCoinIconTransform;
    Engine::Handle<Engine::UI::Image> bonusCompleteRadialGlow, bonusCompleteStarGlow;
    Engine::Handle<Engine::UI::ScrollRect> goalScrollRect;
    std::vector<Engine::Handle<KVTGoalView>> goalViews;
    KVTGoalView* extraGoalView = nullptr;
    // The premium card is the extra goal's card (none without the extra slot).
    KVTGoalView* premiumGoalView() const { return extraGoalView; }
    Engine::Handle<UI::KVTTMPButton> buttonDone;
    Engine::Handle<Engine::UI::Button> infoButton;
    Engine::Handle<UI::KVTTMPButton> buttonNewGoals;

    float originalSizeDeltaY = -1.0f;
    UI::KVTTweenerPtr completeFadeTweener, checkmarkScaleUpTweener, checkmarkScaleDownTweener,
        scrollTweener;
    std::vector<UI::KVTTweenerPtr> bonusCheckmarkScaleUpTweeners, bonusCheckmarkScaleDownTweeners,
        bonusGlowScaleTweeners, bonusGlowGraphicColorTweeners, checkFadeTweeners, bonusFadeTweeners;
    // The 0.66-second wait before the bonus panel changes (a delay tween).
    UI::KVTTweenerPtr bonusFadeTimer;

private:
    KVTGoalsManager* Manager() const;
    KVTGoal* GoalForSlot(std::int32_t index) const;
    void StopChecks();
    std::string bonusText_;
    std::function<void()> scrollCallback_;
    std::function<void()> bonusCallback_;
};

}  // namespace KVT::Goals
