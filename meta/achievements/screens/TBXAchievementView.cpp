/*
 * Shows one achievement as a list row and switches its parts by the achievement's state. Loading a
 * model stores a pointer the row doesn't own, then refreshes the state first and the bar second,
 * because the state refresh picks which of two sliders the bar code fills. A claim press is only
 * passed on through onClaimClicked, so the owner does the claiming and refreshes the row
 * afterwards. Dimming and wiggling run apart from that refresh.
 */
#include "meta/achievements/screens/TBXAchievementView.h"

#include <utility>

#include "content/localization/KVTLocalization.h"
#include "meta/achievements/TBXAchievement.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace TBX::Goals {

namespace {

using State = Achievements::TBXAchievement::AchievementState;
using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

// Handles to plain objects are switched directly, handles to components through the object they
// sit on. An empty handle is skipped, so a layout may leave parts out.
template <typename T>
void Show(const Engine::Handle<T>& h, bool active) {
    if (auto* c = h.Get()) {
        if constexpr (std::is_same_v<T, Engine::Object>)
            c->SetActive(active);
        else
            c->GetObject().SetActive(active);
    }
}
void SetText(const Engine::Handle<Engine::UI::Label>& l, const std::string& text) {
    if (auto* label = l.Get()) label->SetText(text);
}
void SetColor(const Engine::Handle<Engine::UI::Label>& l, const Engine::Color& color) {
    if (auto* label = l.Get()) label->SetColor(color);
}

}  // namespace

void TBXAchievementView::DescribeFields(Engine::FieldTable<TBXAchievementView>& t) {
    using V = TBXAchievementView;
    // The strings are the keys used by the layout data and must keep matching it.
    // wiggleAnimationClip has no key here, so code has to assign it; until then the row does not
    // wiggle.
    t.Field("incompleteBg", &V::incompleteBg)
        .Field("completeBg", &V::completeBg)
        .Field("textDescription", &V::textDescription)
        .Field("parentProgress", &V::parentProgress)
        .Field("textProgress", &V::textProgress)
        .Field("sliderInProgress", &V::sliderInProgress)
        .Field("sliderClaimable", &V::sliderClaimable)
        .Field("buttonClaim", &V::buttonClaim)
        .Field("buttonClaimBg", &V::buttonClaimBg)
        .Field("buttonClaimTxt", &V::buttonClaimTxt)
        .Field("buttonTextColorClaimable", &V::buttonTextColorClaimable)
        .Field("buttonTextColorInProgress", &V::buttonTextColorInProgress)
        .Field("coinIconTransform", &V::_coinIconTransform)
        .Field("buttonRewardTxt", &V::buttonRewardTxt)
        .Field("parentCompletedText", &V::parentCompletedText)
        .Field("timesCompletedText", &V::timesCompletedText)
        .Field("lockImg", &V::lockImg)
        .Field("lockLevelTxt", &V::lockLevelTxt)
        .Field("parentCheckmarkScale", &V::parentCheckmarkScale)
        .Field("disableOverlay", &V::disableOverlay)
        .Field("wiggleAnimation", &V::wiggleAnimation);
}

void TBXAchievementView::OnCreated() {
    if (auto* button = buttonClaim.Get()) {
        // Clearing first leaves a single listener, so one press is reported once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { UI_HandleClaimClicked(); });
    }
}

void TBXAchievementView::UI_HandleClaimClicked() {
    if (onClaimClicked) onClaimClicked(*this);
}

// A null achievement sets the index to -1 and leaves the widgets showing their previous content,
// since the reload returns early without a model.
void TBXAchievementView::LoadModelImmediate(Achievements::TBXAchievement* achievement) {
    model_ = achievement;
    achievementIndex_ = achievement ? achievement->goalID : -1;
    ReloadViewFromModel();
}

void TBXAchievementView::ReloadViewFromModel() {
    if (!model_) return;
    UpdateViewToModelStatus();
    UpdateProgressBarFillAmount();
}

// Derives everything from the current state on each call, both showing and hiding, so a row reused
// for another achievement keeps nothing visible from the last one.
void TBXAchievementView::UpdateViewToModelStatus() {
    if (!model_) return;
    const State state = model_->currentAchievementState();
    SetText(textDescription, model_->GetGoalDisplayDescription(false));
    const bool maxed = state == State::Maxed;
    Show(completeBg, maxed);
    Show(parentCheckmarkScale, maxed);
    Show(parentCompletedText, maxed);
    Show(incompleteBg, !maxed);
    Show(parentProgress, !maxed);
    if (maxed) {
        SetText(timesCompletedText, std::to_string(model_->timesClaimed));
    } else {
        SetText(textProgress, KVTLocalization::Get(LocKey::KVT::PROGRESS_LABEL_FORMAT,
                                                   std::to_string(model_->GetProgressCurValue()),
                                                   std::to_string(model_->GetProgressMaxValue())));
        SetText(buttonRewardTxt, std::to_string(model_->xpAwardedForClaimLevel()));
    }
    const bool locked = state == State::Locked;
    Show(lockImg, locked);
    Show(lockLevelTxt, locked);
    if (locked)
        SetText(lockLevelTxt, KVTLocalization::Get(LocKey::TBX::ACHIEVEMENTS_LEVEL_REQUIRED,
                                                   std::to_string(model_->minLvlRequired)));
    const bool achieved = state == State::Achieved;
    // The button appears in two states: in progress it carries the reward caption, once achieved
    // the claim caption and its background. Locked and maxed rows hide it.
    SetClaimButtonVisible(state == State::InProgress || achieved);
    if (state == State::InProgress)
        if (auto* button = buttonClaim.Get()) button->SetButtonColorToNormalButtonColor();
    Show(buttonClaimBg, achieved);
    SetText(buttonClaimTxt,
            KVTLocalization::Get(achieved ? LocKey::TBX::TBX_LIFETIME_GOALS_CLAIM_BUTTON
                                          : LocKey::TBX::TBX_LIFETIME_GOALS_REWARD_BUTTON));
    const Engine::Color& textColor =
        achieved ? buttonTextColorClaimable : buttonTextColorInProgress;
    SetColor(buttonClaimTxt, textColor);
    SetColor(buttonRewardTxt, textColor);
    // Must be chosen before any fill is set, as both fill methods write to this cached slider. It
    // may be null when the layout lacks the slider.
    sliderToUse_ = achieved ? sliderClaimable.Get() : sliderInProgress.Get();
    Show(sliderClaimable, achieved);
    Show(sliderInProgress, !achieved);
}

void TBXAchievementView::UpdateProgressBarFillAmount() {
    if (model_ && sliderToUse_)
        sliderToUse_->SetFillAmount(model_->GetAchievementPercentageCompletedWithinCurrentTier());
}

void TBXAchievementView::UpdateSliderForAnim(float fill) {
    // Sets the bar alone, leaving the model and the progress text as they are. Values below the
    // minimum are raised, so -0.2 becomes 0; there is no upper limit here.
    if (sliderToUse_) sliderToUse_->SetFillAmount(std::max(MIN_SLIDER_PROGRESS, fill));
}

// The overlay's active flag is the only record of the enabled state. A row fading back in still
// counts as disabled until the fade's end hides the overlay. Without an overlay the row is always
// enabled.
bool TBXAchievementView::IsViewEnabled() const {
    const auto* overlay = disableOverlay.Get();
    return !overlay || !overlay->GetObject().IsActiveSelf();
}

void TBXAchievementView::SetViewEnabled(bool enabled, bool animate) {
    auto* overlay = disableOverlay.Get();
    if (!overlay || IsViewEnabled() == enabled) return;
    // An unfinished fade is removed before a new one starts, otherwise two tweeners would write
    // the same alpha.
    if (auto t = std::exchange(overlayTweener_, nullptr); t && !t->tweenCompleted())
        t->Remove(true, false);
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
    if (enabled) {
        if (!animate) {
            overlay->SetAlpha(0.0f);
            overlay->GetObject().SetActive(false);
            return;
        }
        // The callback holds a handle instead of the raw pointer and looks the overlay up again
        // when the fade ends, in case it is gone by then.
        Engine::Handle<Engine::UI::CanvasGroup> target(overlay);
        overlayTweener_ = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
            1.0f, 0.0f, overlay, DISABLE_FADE_DURATION, 0.0f, Easing::Linear, [target] {
                if (auto* o = target.Get()) o->GetObject().SetActive(false);
            });
        overlayTweener_->Start();
        return;
    }
    // Activated before the fade, so the overlay can be seen growing darker and IsViewEnabled
    // answers false from the start.
    overlay->GetObject().SetActive(true);
    if (!animate) {
        overlay->SetAlpha(1.0f);
        return;
    }
    overlayTweener_ = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
        0.0f, 1.0f, overlay, DISABLE_FADE_DURATION, 0.0f, Easing::Linear);
    overlayTweener_->Start();
}

void TBXAchievementView::SetClaimButtonInteractable(bool interactable) {
    if (auto* button = buttonClaim.Get()) button->SetInteractable(interactable);
}

void TBXAchievementView::SetClaimButtonVisible(bool visible) {
    Show(buttonClaim, visible);
}

// Both measures must pass: some progress within the current tier, and at least 0.8 of the overall
// target. With a target of 10, a value of 8 qualifies and 7 does not. The maximum is checked
// before the division, so a target of 0 gives false.
bool TBXAchievementView::CanPlayWiggleAnimation() const {
    if (!model_ || model_->currentAchievementState() != State::InProgress) return false;
    const std::int32_t maximum = model_->GetProgressMaxValue();
    return model_->GetAchievementPercentageCompletedWithinCurrentTier() > 0.0f && maximum > 0 &&
           static_cast<float>(model_->GetProgressCurValue()) / static_cast<float>(maximum) >=
               wiggleAnimationPercentageRequirement;
}

void TBXAchievementView::AnimateSoCloseAchievements() {
    auto* animation = wiggleAnimation.Get();
    if (!animation || !wiggleAnimationClip || !CanPlayWiggleAnimation()) return;
    auto& player = animation->Player();
    // The clip is added under this name once; later calls reuse the existing state.
    if (!player.FindState("wiggle")) player.AddClip(wiggleAnimationClip, "wiggle");
    player.Play("wiggle");
}

void TBXAchievementView::StopWiggleAnimation() {
    auto* animation = wiggleAnimation.Get();
    if (!animation) return;
    animation->Player().Stop();
    // Stopping alone could leave the row tilted mid-wiggle. The state is rewound to 0 and enabled
    // just long enough for one sample to apply the clip's first pose, then disabled so it doesn't
    // play on.
    if (auto* state = animation->Player().FindState("wiggle")) {
        state->time = 0.0f;
        state->enabled = true;
        animation->Sample();
        state->enabled = false;
    }
}

}  // namespace TBX::Goals
