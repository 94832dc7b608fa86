#pragma once
// One goal card of the goals screen: the incomplete face (description,
// progress bar, XP reward, skip and play buttons) and the complete face with
// its check mark, a flip root that turns the card edge-on to show a new goal,
// and an overlay that dims the card. The card draws the goal it is bound to;
// the screen decides when.
//
// Data fields: "goalIndex", "parentIncomplete", "parentComplete" (a
// CanvasGroup), "textDescription", "textDescriptionComplete",
// "textPremiumHeaderTitleIncomplete", "textPremiumHeaderTitleComplete",
// "parentProgress", "textProgress" (Labels), "sliderProgress" (a
// KVTHorizontalFill), "coinIconTransform", "textRewardQty",
// "textRewardComplete", "buttonSkip" (a KVTButton), "buttonPlay" (a
// KVTTMPButton), "parentCheckmarkScale", "flipRootTransform",
// "flipAnimationTime", "disableOverlay" (a CanvasGroup), "goalNumberLabels",
// "premiumIcons" (object lists).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Goals {

class KVTGoal;

class KVTGoalView : public Engine::Component {
public:
    static constexpr float COMPLETE_FADE_DURATION = 0.33f;
    static constexpr float CHECKMARK_SCALE_DURATION = 0.16f;
    static constexpr float CHECKMARK_SCALE = 1.5f;
    static constexpr float DISABLE_FADE_DURATION = 0.33f;

    static void DescribeFields(Engine::FieldTable<KVTGoalView>& t);

    void OnStart() override;
    void OnDestroyed() override;

    // Binds the goal (none keeps the bound one) and redraws.
    void LoadModelImmediate(KVTGoal* goal);
    void ReloadViewFromModel();
    // Turns the card edge-on, redraws it with the new goal, and back.
    void AnimateModelToNew(KVTGoal* newGoal, std::function<void()> onComplete);
    void CancelGoalFlipTweener();
    // Fades the complete face in and pops the check mark.
    void AnimateGoalCompletion(std::function<void()> onComplete);
    void CancelAnimateGoalCompletion(bool performCallback);
    void SetViewChecked(bool achieved);
    void SetViewEnabled(bool enabled, bool animate);
    void SetButtonsInteractable(bool interactable);
    void SetPlayButtonInteractable(bool interactable);
    void SetSkipButtonInteractable(bool interactable);
    void SetPlayButtonVisible(bool visible);
    void SetSkipButtonVisible(bool visible);
    // The sprite asset of both description labels, for inline icons in goal
    // texts ("<sprite name=...>").
    void SetTMPSpriteAssetForDescText(const std::string& spriteAsset);
    // The extra (premium) goal's look: the premium title on both faces, and
    // the premium icons instead of the goal numbers when the game shows them.
    void UpdatePremiumVisuals();
    void UpdateExtraGoalVisuals() { UpdatePremiumVisuals(); }
    void SetTextForPremiumHeaderTitle(const std::string& text);
    void OverrideGoalDescText(const std::string& descText, const std::string& descCompleteText);
    void SetIsMuted(bool muted) { isMuted_ = muted; }
    bool isMuted() const { return isMuted_; }

    Engine::Object* coinIconTransform() const { return _coinIconTransform.Get(); }
    std::int32_t goalIndex() const { return _goalIndex; }
    KVTGoal* model() const { return _model; }
    bool IsDisabled() const;

    // Where its sounds go (the core audio hooks "goalFlip" and, for the
    // extra goal, "premiumGoalFlip"; "goalAwarded", one sound per goal slot,
    // as a variant); unset: silent.
    std::function<void(std::string_view hook)> playAudioHook;
    std::function<void(std::string_view hook, std::size_t variant)> playAudioHookVariant;
    // Whether the goals manager is skipping the award presentation (no flip
    // tween then); unset: never.
    std::function<bool()> isSkippingAwardSequence;
    // How many goal-awarded sounds there are (one per slot from 0).
    std::int32_t numGoalAwardedSounds = 4;
    // Whether the game shows premium gem icons on the premium card (this
    // game always does).
    bool showPremiumGemIcons = true;

    // Raised by the skip and play buttons with this card.
    std::function<void(KVTGoalView*)> onSkipClicked, onPlayClicked;

    std::int32_t _goalIndex = 0;
    Engine::Handle<Engine::Object> parentIncomplete;
    Engine::Handle<Engine::UI::CanvasGroup> parentComplete;
    Engine::Handle<Engine::UI::Label> textDescription, textDescriptionComplete;
    Engine::Handle<Engine::UI::Label> textPremiumHeaderTitleIncomplete,
        textPremiumHeaderTitleComplete;
    Engine::Handle<Engine::Object> parentProgress;
    Engine::Handle<Engine::UI::Label> textProgress;
    Engine::Handle<UI::KVTHorizontalFill> sliderProgress;
    Engine::Handle<Engine::Object> _coinIconTransform;
    Engine::Handle<Engine::UI::Label> textRewardQty, textRewardComplete;
    Engine::Handle<UI::KVTButton> buttonSkip;
    Engine::Handle<UI::KVTTMPButton> buttonPlay;
    Engine::Handle<Engine::Object> parentCheckmarkScale;
    Engine::Handle<Engine::Object> flipRootTransform;
    float flipAnimationTime = 0.36f;
    Engine::Handle<Engine::UI::CanvasGroup> disableOverlay;
    std::vector<Engine::Handle<Engine::Object>> goalNumberLabels, premiumIcons;

    UI::KVTTweenerPtr completeFadeTweener, checkmarkScaleUpTweener, checkmarkScaleDownTweener,
        introTweener, outroTweener, overlayTweener;

private:
    void Play(std::string_view hook) const;
    void RestoreButtons();
    void DrawProgress();

    KVTGoal* _model = nullptr;
    bool isMuted_ = false;
    bool playWasInteractable_ = true;
    bool skipWasInteractable_ = true;
    std::function<void()> completionCallback_;
    std::function<void()> flipCallback_;
    std::string rewardText_;
};

}  // namespace KVT::Goals
