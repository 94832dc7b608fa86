/*
 * Draws one goal on a card with an incomplete and a complete side, and animates its changes.
 * ReloadViewFromModel is the central path: it fills the labels, progress and reward from the model
 * and picks the side to show. A flip swaps the model and redraws while the card is flat; a
 * completion fades the complete side in and then pulses the checkmark. Each animation keeps its
 * caller's callback in a member, taken out before it is called, so it runs at most once. The
 * cancel methods must leave the card in a finished state, so they choose for each tween whether
 * its completion still runs.
 */
#include "meta/goals/screens/KVTGoalView.h"

#include <algorithm>
#include <utility>

#include "content/localization/CultureFormat.h"
#include "content/localization/KVTLocalization.h"
#include "meta/goals/KVTGoal.h"
#include "meta/goals/KVTGoalStatInt.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Goals {
namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;

// The helpers here skip handles that resolve to null, so a card layout may leave out parts.
void Show(const Engine::Handle<Engine::Object>& o, bool active) {
    if (auto* obj = o.Get()) obj->SetActive(active);
}
void SetLabel(const Engine::Handle<Engine::UI::Label>& l, std::string_view text) {
    if (auto* label = l.Get()) label->SetText(text);
}
// Ends a running tween (at its end value), with or without its completion.
void End(UI::KVTTweenerPtr& tween, bool callOnComplete) {
    // The slot is emptied before Remove, so a completion that starts a new tween in the same slot
    // is not overwritten. A tween that has already completed is just released.
    if (auto t = std::exchange(tween, nullptr); t && !t->tweenCompleted())
        t->Remove(true, callOnComplete);
}
void SetInteractable(Engine::UI::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

void KVTGoalView::DescribeFields(Engine::FieldTable<KVTGoalView>& t) {
    using V = KVTGoalView;
    // Some quoted names differ from their members, as with _goalIndex and _coinIconTransform: the
    // table entry and the member name are separate.
    t.Field("goalIndex", &V::_goalIndex)
        .Field("parentIncomplete", &V::parentIncomplete)
        .Field("parentComplete", &V::parentComplete)
        .Field("textDescription", &V::textDescription)
        .Field("textDescriptionComplete", &V::textDescriptionComplete)
        .Field("textPremiumHeaderTitleIncomplete", &V::textPremiumHeaderTitleIncomplete)
        .Field("textPremiumHeaderTitleComplete", &V::textPremiumHeaderTitleComplete)
        .Field("parentProgress", &V::parentProgress)
        .Field("textProgress", &V::textProgress)
        .Field("sliderProgress", &V::sliderProgress)
        .Field("coinIconTransform", &V::_coinIconTransform)
        .Field("textRewardQty", &V::textRewardQty)
        .Field("textRewardComplete", &V::textRewardComplete)
        .Field("buttonSkip", &V::buttonSkip)
        .Field("buttonPlay", &V::buttonPlay)
        .Field("parentCheckmarkScale", &V::parentCheckmarkScale)
        .Field("flipRootTransform", &V::flipRootTransform)
        .Field("flipAnimationTime", &V::flipAnimationTime)
        .Field("disableOverlay", &V::disableOverlay)
        .Field("goalNumberLabels", &V::goalNumberLabels)
        .Field("premiumIcons", &V::premiumIcons);
}

void KVTGoalView::OnStart() {
    // The buttons raise the card's own events with the card.
    if (auto* skip = buttonSkip.Get()) {
        // Clears earlier listeners so that a click raises the event once, even if this runs again.
        // The handler is read at click time, so onSkipClicked may be set after the start.
        skip->onClick.RemoveAllListeners();
        skip->onClick.AddListener([this] {
            if (onSkipClicked) onSkipClicked(this);
        });
    }
    if (auto* play = buttonPlay.Get()) {
        play->onClick.RemoveAllListeners();
        play->onClick.AddListener([this] {
            if (onPlayClicked) onPlayClicked(this);
        });
    }
}

// The completions capture this card, so the tweens end without them. Waiting flip and completion
// callbacks are not called.
void KVTGoalView::OnDestroyed() {
    for (auto* t : {&completeFadeTweener, &checkmarkScaleUpTweener, &checkmarkScaleDownTweener,
                    &introTweener, &outroTweener, &overlayTweener})
        End(*t, false);
}

void KVTGoalView::Play(std::string_view hook) const {
    if (!isMuted_ && playAudioHook && GetObject().IsActiveInHierarchy()) playAudioHook(hook);
}

// A null goal keeps the current model and only redraws it.
void KVTGoalView::LoadModelImmediate(KVTGoal* goal) {
    if (goal) _model = goal;
    ReloadViewFromModel();
}

// Needs a model; ReloadViewFromModel checks for one before it calls this.
void KVTGoalView::DrawProgress() {
    Show(parentProgress, _model->showProgressBar);
    const std::int32_t current = _model->GetProgressCurValue(false);
    const std::int32_t maximum = _model->GetProgressMaxValue();
    // One integer stat with onlyShowProgressionText is enough to drop the maximum from the label,
    // so 3 of 10 shows as 3.
    bool onlyCurrent = false;
    for (const auto& stat : _model->stats)
        if (auto* i = dynamic_cast<const KVTGoalStatInt*>(stat.get());
            i && i->onlyShowProgressionText)
            onlyCurrent = true;
    SetLabel(textProgress, onlyCurrent ? std::to_string(current)
                                       : Content::KVTLocalization::Get(
                                             Content::LocKey::KVT::PROGRESS_LABEL_FORMAT,
                                             std::to_string(current), std::to_string(maximum)));
    if (auto* fill = sliderProgress.Get()) {
        // 3 of 10 fills 0.3 of the bar. A maximum of 0 gives an empty bar instead of a division by
        // zero, and 12 of 10 is cut to a full one.
        const float share =
            maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
        fill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
}

void KVTGoalView::ReloadViewFromModel() {
    if (!_model) {
        // Without a model only the side is reset to incomplete; the labels keep their last text.
        SetViewChecked(false);
        return;
    }
    const std::string description = _model->GetGoalDisplayDescription(false);
    SetLabel(textDescription, description);
    SetLabel(textDescriptionComplete, description);
    DrawProgress();
    std::int32_t reward = _model->xpAwarded;
    if (_model->isExtraGoal) {
        // The reward shown for an extra goal includes its bonus: 100 with a bonus of 50 shows 150.
        reward += _model->extraXpBonus;
        UpdatePremiumVisuals();
    }
    rewardText_ =
        Content::Culture::FormatGrouped(reward, Content::KVTLocalization::currentCulture());
    SetLabel(textRewardQty, rewardText_);
    SetLabel(textRewardComplete, rewardText_);
    // A goal that is achieved but not yet seen stays on the incomplete side, which leaves the
    // change to AnimateGoalCompletion.
    SetViewChecked(_model->currentGoalState() == GoalState::AwardedAndSeen);
}

void KVTGoalView::SetViewChecked(bool achieved) {
    if (auto* complete = parentComplete.Get()) {
        // The alpha is set along with the active flag because a completion starts its fade at 0;
        // activating the object alone could leave it invisible.
        complete->SetAlpha(achieved ? 1.0f : 0.0f);
        complete->GetObject().SetActive(achieved);
    }
    Show(parentIncomplete, !achieved);
}

void KVTGoalView::UpdatePremiumVisuals() {
    SetTextForPremiumHeaderTitle(Content::KVTLocalization::Get(Content::LocKey::KVT::PREMIUM_GOAL));
    // Gem icons and goal numbers exclude each other: showPremiumGemIcons shows one group and hides
    // the other.
    for (auto& icon : premiumIcons) Show(icon, showPremiumGemIcons);
    for (auto& label : goalNumberLabels) Show(label, !showPremiumGemIcons);
}

void KVTGoalView::SetTextForPremiumHeaderTitle(const std::string& text) {
    SetLabel(textPremiumHeaderTitleIncomplete, text);
    SetLabel(textPremiumHeaderTitleComplete, text);
}

// Lasts only until the next ReloadViewFromModel, which writes both labels again, so call it after
// the model is loaded.
void KVTGoalView::OverrideGoalDescText(const std::string& descText,
                                       const std::string& descCompleteText) {
    SetLabel(textDescription, descText);
    SetLabel(textDescriptionComplete, descCompleteText);
}

// ---------------------------------------------------------------------------
// Flip

void KVTGoalView::RestoreButtons() {
    // Puts back what AnimateModelToNew recorded instead of switching everything on, so a button
    // that was disabled before the flip stays disabled. A change made to either button during the
    // flip is overwritten here.
    SetInteractable(buttonPlay.Get(), playWasInteractable_);
    SetInteractable(buttonSkip.Get(), skipWasInteractable_);
}

// Flips the card in two halves and redraws it between them. A null goal flips the current model,
// which shows its changed values.
void KVTGoalView::AnimateModelToNew(KVTGoal* newGoal, std::function<void()> onComplete) {
    if (newGoal) _model = newGoal;
    // Both states must be read before the buttons are switched off below, or the flip would always
    // restore them as disabled.
    playWasInteractable_ = buttonPlay.Get() ? buttonPlay->IsInteractable() : false;
    skipWasInteractable_ = buttonSkip.Get() ? buttonSkip->IsInteractable() : false;
    SetButtonsInteractable(false);
    Play(_model && _model->isExtraGoal ? "premiumGoalFlip" : "goalFlip");
    Engine::Object* root = flipRootTransform.Get();
    if (!root) {
        // With nothing to rotate, the new goal is drawn at once and the callback runs before this
        // method returns.
        ReloadViewFromModel();
        RestoreButtons();
        if (onComplete) onComplete();
        return;
    }
    // While the award presentation is being skipped no tween starts: the
    // card keeps its drawing and buttons until the skip restores them.
    if (isSkippingAwardSequence && isSkippingAwardSequence()) return;
    flipCallback_ = std::move(onComplete);
    // Each half takes half the time: 0.4 seconds gives 0.2 to shrink the height to 0 and 0.2 to
    // grow it back to 1.
    const float half = flipAnimationTime * 0.5f;
    introTweener = std::make_shared<UI::KVTScaleTweener>(
        Engine::Vector3{1, 1, 1}, Engine::Vector3{1, 0, 1}, root, false, half, 0.0f, Easing::Linear,
        [this, root, half] {
            // The card has no height at this moment, so the change of content is not seen.
            ReloadViewFromModel();
            // Checked again because a skip may begin during the first half; cancelling the first
            // tween then runs this completion, which must not start another tween.
            if (isSkippingAwardSequence && isSkippingAwardSequence()) return;
            outroTweener = std::make_shared<UI::KVTScaleTweener>(
                Engine::Vector3{1, 0, 1}, Engine::Vector3{1, 1, 1}, root, false, half, 0.0f,
                Easing::Linear, [this] {
                    RestoreButtons();
                    if (auto done = std::exchange(flipCallback_, nullptr)) done();
                });
            outroTweener->Start();
        });
    introTweener->Start();
}

void KVTGoalView::CancelGoalFlipTweener() {
    // The order matters. Outside a skip, ending the first half runs its completion, which redraws
    // the card and starts the second half; the next line then ends that one too, restoring the
    // buttons and calling the callback. In reverse order the second half would be left running.
    End(introTweener, true);
    End(outroTweener, true);
}

// ---------------------------------------------------------------------------
// Completion and dimming

void KVTGoalView::AnimateGoalCompletion(std::function<void()> onComplete) {
    completionCallback_ = std::move(onComplete);
    if (auto* complete = parentComplete.Get()) {
        complete->SetAlpha(0.0f);
        complete->GetObject().SetActive(true);
        // The complete side fades in over the incomplete one, which is hidden only when the fade
        // has ended, so the card is not blank in between.
        completeFadeTweener = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
            0.0f, 1.0f, complete, COMPLETE_FADE_DURATION, 0.0f, Easing::Linear,
            [this] { Show(parentIncomplete, false); });
        completeFadeTweener->Start();
    }
    Engine::Object* check = parentCheckmarkScale.Get();
    // Shared by the path without a checkmark and the end of the pulse. Taking the callback out
    // first lets it start another completion without being cleared afterwards.
    auto finish = [this] {
        if (auto done = std::exchange(completionCallback_, nullptr)) done();
    };
    // Without a checkmark the callback runs at once, while the fade may still be going on.
    if (!check) {
        finish();
        return;
    }
    const Engine::Vector3 one{1, 1, 1};
    const Engine::Vector3 big{CHECKMARK_SCALE, CHECKMARK_SCALE, 1};
    // The fade's length is the delay here, so the pulse starts when the fade ends. The callback
    // comes after COMPLETE_FADE_DURATION plus twice CHECKMARK_SCALE_DURATION.
    checkmarkScaleUpTweener = std::make_shared<UI::KVTScaleTweener>(
        one, big, check, false, CHECKMARK_SCALE_DURATION, COMPLETE_FADE_DURATION, Easing::Linear,
        [this, check, one, big, finish] {
            // Plays when the checkmark is largest. The card's index picks the sound variant, and
            // an index outside the range plays nothing.
            if (_goalIndex >= 0 && _goalIndex < numGoalAwardedSounds && !isMuted_ &&
                playAudioHookVariant && GetObject().IsActiveInHierarchy())
                playAudioHookVariant("goalAwarded", static_cast<std::size_t>(_goalIndex));
            checkmarkScaleDownTweener = std::make_shared<UI::KVTScaleTweener>(
                big, one, check, false, CHECKMARK_SCALE_DURATION, 0.0f, Easing::Linear, finish);
            checkmarkScaleDownTweener->Start();
        });
    checkmarkScaleUpTweener->Start();
}

void KVTGoalView::CancelAnimateGoalCompletion(bool performCallback) {
    // The fade keeps its completion because that hides the incomplete side. The checkmark tweens
    // lose theirs: the first would play the sound and start shrinking, and the second would call
    // the callback whatever performCallback says.
    End(completeFadeTweener, true);
    End(checkmarkScaleUpTweener, false);
    End(checkmarkScaleDownTweener, false);
    // Ending the growing tween leaves the checkmark at its large end value, so the scale is set
    // back by hand.
    if (auto* check = parentCheckmarkScale.Get()) check->GetTransform().SetLocalScale({1, 1, 1});
    // Taken out even when it is not to be called, so a later animation cannot run it.
    auto done = std::exchange(completionCallback_, nullptr);
    if (performCallback && done) done();
}

// The overlay's own active flag is the disabled state; a card without an overlay is never
// disabled. During an animated enable it stays true until the fade has ended.
bool KVTGoalView::IsDisabled() const {
    auto* overlay = disableOverlay.Get();
    return overlay && overlay->GetObject().IsActiveSelf();
}

void KVTGoalView::SetViewEnabled(bool enabled, bool animate) {
    auto* overlay = disableOverlay.Get();
    // Goes on only for a real change: enabling needs a disabled card and disabling an enabled one,
    // so repeated calls do not restart the fade-in.
    if (!overlay || IsDisabled() != enabled) return;
    End(overlayTweener, false);
    if (enabled) {
        if (!animate) {
            overlay->SetAlpha(0.0f);
            overlay->GetObject().SetActive(false);
            return;
        }
        overlayTweener = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
            1.0f, 0.0f, overlay, DISABLE_FADE_DURATION, 0.0f, Easing::Linear, [this] {
                // Switched off only after the fade, or the fade would not be visible. The handle
                // is resolved again because the overlay may be gone by then.
                if (auto* o = disableOverlay.Get()) o->GetObject().SetActive(false);
            });
        overlayTweener->Start();
        return;
    }
    // Activated before any fade, so IsDisabled is true at once and a second disable returns early.
    overlay->GetObject().SetActive(true);
    if (!animate) {
        overlay->SetAlpha(1.0f);
        return;
    }
    overlayTweener = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
        0.0f, 1.0f, overlay, DISABLE_FADE_DURATION, 0.0f, Easing::Linear);
    overlayTweener->Start();
}

void KVTGoalView::SetButtonsInteractable(bool interactable) {
    SetPlayButtonInteractable(interactable);
    SetSkipButtonInteractable(interactable);
}
void KVTGoalView::SetPlayButtonInteractable(bool interactable) {
    SetInteractable(buttonPlay.Get(), interactable);
}
void KVTGoalView::SetSkipButtonInteractable(bool interactable) {
    SetInteractable(buttonSkip.Get(), interactable);
}
// Hides the whole button object and leaves its interactable state as it was.
void KVTGoalView::SetPlayButtonVisible(bool visible) {
    if (auto* b = buttonPlay.Get()) b->GetObject().SetActive(visible);
}
void KVTGoalView::SetSkipButtonVisible(bool visible) {
    if (auto* b = buttonSkip.Get()) b->GetObject().SetActive(visible);
}

// Both sides get the same sprites, so a description with icons looks alike before and after
// completion.
void KVTGoalView::SetTMPSpriteAssetForDescText(const std::string& spriteAsset) {
    for (auto* label : {textDescription.Get(), textDescriptionComplete.Get()})
        if (label) label->SetSpriteAsset(spriteAsset);
}

}  // namespace KVT::Goals
