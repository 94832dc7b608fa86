/*
 * Drives the daily challenger's popups: the feature reveal, the widget for the opponent's reveal,
 * and the lose and win results. Controllers pass texts, pictures and callbacks to the elements of
 * each layout, so a change of layout finds the same content in place. The win elements build on
 * the lose elements, adding a picture and a stamp clip that gives way to a looping idle clip. In
 * the result popups InitResultsInfo binds the buttons, while the setters only store the callbacks
 * those buttons look up when pressed, so either may be called first.
 */
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerPopups.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/base/services/KVTIAudioManager.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerAudio.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::DailyChallenges {

namespace {
// Replaces the button's listeners instead of adding to them, so binding twice does not run an
// action twice. This also drops listeners added elsewhere. An empty action leaves a button that
// does nothing.
void Rebind(Engine::UI::Button* button, Action action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action] {
        if (action) action();
    });
}
}  // namespace

// ---------------------------------------------------------------------------
// Feature reveal

void TBXDailyChallengerFeatureRevealElements::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerFeatureRevealElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("playNowButton", &TBXDailyChallengerFeatureRevealElements::playNowButton)
        .Field("notNowButton", &TBXDailyChallengerFeatureRevealElements::notNowButton);
}

void TBXDailyChallengerFeatureRevealController::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerFeatureRevealController>& t) {
    // The base fields are described first, through a view of the same table, so that the layouts
    // of the multi-layout base are read from data along with bgDim.
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVTMultiLayoutUI<TBXDailyChallengerFeatureRevealElements>>());
    t.Field("bgDim", &TBXDailyChallengerFeatureRevealController::bgDim);
}

// Both actions are copied into the buttons of each layout, so what they capture must stay valid as
// long as those buttons can be pressed.
void TBXDailyChallengerFeatureRevealController::InitButtonCallbacks(Action playNow, Action notNow) {
    ForEachLayout([&](TBXDailyChallengerFeatureRevealElements& e) {
        Rebind(e.playNowButton.Get(), playNow);
        Rebind(e.notNowButton.Get(), notNow);
    });
}

// The view stack only tells the popup of a tap on its dimmer: the popup
// leaves through the UI manager, as its buttons make it leave.
void TBXDailyChallengerFeatureRevealController::ViewDismissedByClickingDimmer() {
    if (auto* ui = KVT::UI::KVTUIManager::instance())
        ui->DismissView(this, nullptr, {}, true, true, true);
}

// The popup destroys its own object once dismissed, so one instance serves one showing. Nothing
// may use the controller's members after the Destroy call.
void TBXDailyChallengerFeatureRevealController::ViewWasDismissed() {
    bgDim.Reset();
    GetWorld().Destroy(GetObject());
}

// Null until a layout is displayed, as is the presentation target below, so callers must allow for
// that.
const KVT::UI::KVTPresentationParams*
TBXDailyChallengerFeatureRevealController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* TBXDailyChallengerFeatureRevealController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

// ---------------------------------------------------------------------------
// Reveal animation widget

void TBXDailyChallengerRevealAnimationWidget::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerRevealAnimationWidget>& t) {
    using W = TBXDailyChallengerRevealAnimationWidget;
    t.Field("rootCanvasGroup", &W::rootCanvasGroup)
        .Field("yourChallengerTitleCanvasGroup", &W::yourChallengerTitleCanvasGroup)
        .Field("challengerSilhouetteCanvasGroup", &W::challengerSilhouetteCanvasGroup)
        .Field("challengerNameCanvasGroup", &W::challengerNameCanvasGroup)
        .Field("challengerSilhouetteRectTransform", &W::challengerSilhouetteRectTransform)
        .Field("challengerAvatarImage", &W::challengerAvatarImage)
        .Field("challengerAvatarName", &W::challengerAvatarName);
}

// Records the silhouette's local pose as the one ResetChallengerSilhouetteState returns to. It has
// to run before anything animates the silhouette, or the moved pose would be taken for the
// original.
void TBXDailyChallengerRevealAnimationWidget::OnStart() {
    if (auto* s = challengerSilhouetteRectTransform.Get()) {
        const auto& t = s->GetTransform();
        challengerSilhouetteOriginalScale = t.LocalScale();
        challengerSilhouetteOriginalPosition = t.LocalPosition();
        challengerSilhouetteOriginalRotation = t.LocalEulerAngles();
    }
}

void TBXDailyChallengerRevealAnimationWidget::SetChallengerAvatarImage(
    const Engine::Sprite& picture) {
    if (auto* image = challengerAvatarImage.Get()) image->SetSprite(picture);
}

void TBXDailyChallengerRevealAnimationWidget::SetChallengerNameText(const std::string& text) {
    if (auto* l = challengerAvatarName.Get()) l->SetText(text);
}

// Values outside 0 to 1 are clamped by the shared helper, so 1.4 has the effect of 1.
void TBXDailyChallengerRevealAnimationWidget::SetAvatarImageBrightnessValue(float value) {
    SetChallengerBrightness(challengerAvatarImage.Get(), CHALLENGER_SHADER_BRIGHTNESS_NAME, value);
}

// Builds the fade but does not start it, which is left to the caller. The starting alpha is fixed
// at 0 or 1 and not read from the group, so a group at 0.5 does not fade on from there. With
// fadeIn false it runs from 1 to 0.
std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener>
TBXDailyChallengerRevealAnimationWidget::AlphaFadeInChallengerSilhouette(
    Engine::UI::CanvasGroup* group, bool fadeIn, float duration, float delay,
    KVT::UI::KVTTweenerBase::TweenEasing easing) {
    return KVT::UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
        fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, group, duration, delay, easing);
}

// Puts back the pose taken in OnStart, so the silhouette can be animated again from its starting
// place. Before OnStart has run there is no recorded pose to restore.
void TBXDailyChallengerRevealAnimationWidget::ResetChallengerSilhouetteState() {
    if (auto* s = challengerSilhouetteRectTransform.Get()) {
        auto& t = s->GetTransform();
        t.SetLocalScale(challengerSilhouetteOriginalScale);
        t.SetLocalPosition(challengerSilhouetteOriginalPosition);
        t.SetLocalEulerAngles(challengerSilhouetteOriginalRotation);
    }
}

// Sets alpha only and leaves the objects active, so later fades can bring the groups back. Groups
// missing from the layout are skipped.
void TBXDailyChallengerRevealAnimationWidget::HideAllCanvasGroups() {
    for (auto* g : {rootCanvasGroup.Get(), yourChallengerTitleCanvasGroup.Get(),
                    challengerSilhouetteCanvasGroup.Get(), challengerNameCanvasGroup.Get()})
        if (g) g->SetAlpha(0.0f);
}

// ---------------------------------------------------------------------------
// Result popups

void TBXDailyChallengerResultsLoseElements::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerResultsLoseElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = TBXDailyChallengerResultsLoseElements;
    t.Field("titleText", &E::titleText)
        .Field("mainText", &E::mainText)
        .Field("nextButtonText", &E::nextButtonText)
        .Field("buttonLeft", &E::buttonLeft)
        .Field("buttonRight", &E::buttonRight);
}

// The listeners hold a handle, so a press that arrives after the elements are gone is ignored.
// They call the members below, which read the callback at press time, so the callbacks can be
// changed later without binding again.
void TBXDailyChallengerResultsLoseElements::InitResultsInfo() {
    Engine::Handle<TBXDailyChallengerResultsLoseElements> self(this);
    Rebind(buttonRight.Get(), [self] {
        if (auto* e = self.Get()) e->OnRightButton();
    });
    Rebind(buttonLeft.Get(), [self] {
        if (auto* e = self.Get()) e->OnLeftButton();
    });
}

void TBXDailyChallengerResultsLoseElements::SetTitleText(const std::string& text) {
    if (auto* l = titleText.Get()) l->SetText(text);
}

void TBXDailyChallengerResultsLoseElements::SetMainText(const std::string& text) {
    if (auto* l = mainText.Get()) l->SetText(text);
}

// The callback is stored even when the layout has no label for the text.
void TBXDailyChallengerResultsLoseElements::SetNextButtonTextWithOnClickCallback(
    const std::string& text, Action action) {
    if (auto* l = nextButtonText.Get()) l->SetText(text);
    nextButtonClickCallback = std::move(action);
}

void TBXDailyChallengerResultsLoseElements::OnRightButton() {
    if (alreadyPressedNextButton) return;
    // The flag is set before the sound and the callback, so a second tap, or one caused by the
    // callback itself, returns at once.
    alreadyPressedNextButton = true;
    PlayDailyChallengerSound("dailyChallengerPlayNextButton");
    // Calls a local copy, so the callback may replace the stored one or destroy these elements
    // while it runs.
    if (auto next = nextButtonClickCallback) next();
}

void TBXDailyChallengerResultsLoseElements::OnLeftButton() {
    if (alreadyPressedMenuButton) return;
    alreadyPressedMenuButton = true;
    PlayDailyChallengerSound("dailyChallengerMenuButton");
    if (auto done = doneButtonClickCallback) done();
}

void TBXDailyChallengerResultsWinElements::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerResultsWinElements>& t) {
    // The lose elements' fields are described through the same table, so win data uses the same
    // ids for texts and buttons and adds its own.
    auto base = t.As<TBXDailyChallengerResultsLoseElements>();
    TBXDailyChallengerResultsLoseElements::DescribeFields(base);
    using E = TBXDailyChallengerResultsWinElements;
    t.Field("mainImage", &E::mainImage)
        .Field("mainImageConcussionStars", &E::mainImageConcussionStars)
        .Field("winAnimation", &E::winAnimation)
        .Field("winAnimationClipIdle", &E::winAnimationClipIdle)
        .Field("winAnimationClipStamp", &E::winAnimationClipStamp);
}

// Sets the portrait to half brightness. It works on the image and not on the sprite, so it is
// separate from SetMainImage.
void TBXDailyChallengerResultsWinElements::InitWin() {
    SetChallengerBrightness(mainImage.Get(), CHALLENGER_SHADER_BRIGHTNESS_NAME, 0.5f);
}

void TBXDailyChallengerResultsWinElements::SetMainImage(const Engine::Sprite& picture) {
    if (auto* image = mainImage.Get()) image->SetSprite(picture);
}

void TBXDailyChallengerResultsWinElements::SetConcussionStarsVisibility(bool visible) {
    if (auto* stars = mainImageConcussionStars.Get()) stars->SetActive(visible);
}

// Drops the held tween as well as removing it, so calling this again, or with nothing running, has
// no effect.
void TBXDailyChallengerResultsWinElements::EndRunningClip() {
    if (!animationTweener) return;
    animationTweener->Remove(false, false);
    animationTweener.reset();
}

// Loops the idle clip if the component knows one by the configured name, and otherwise leaves the
// picture as it is. The held tween is replaced, which after a stamp is the one that has just
// finished.
void TBXDailyChallengerResultsWinElements::PlayIdle() {
    auto* player = winAnimation.Get();
    if (!player || winAnimationClipIdle.empty()) return;
    const auto* state = player->Player().FindState(winAnimationClipIdle);
    if (!state || !state->clip) return;
    auto tween = KVT::UI::KVTClipAnimationTweener::Create(player, state->clip);
    // Set before Start so that the clip repeats. The loop has no end of its own and runs until
    // EndRunningClip removes it.
    tween->style = KVT::UI::KVTTweenerBase::PlayStyle::Loop;
    tween->Start();
    animationTweener = tween;
}

// Plays the stamp once, then goes over to the idle loop and reports completion. The callback may
// run before this method returns, namely when there is no stamp clip to play.
void TBXDailyChallengerResultsWinElements::PlayStampAnimation(Action onComplete) {
    // Ends an idle loop or an earlier stamp first, so that two tweens do not drive the same
    // animation component.
    EndRunningClip();
    auto* audio = KVT::Common::KVTIAudioManager::instance();
    // The sound does not depend on the clip: it is requested with its delay even if the stamp clip
    // turns out to be missing.
    if (GetAudioHooks() && audio)
        audio->PlayCoreSound("dailyChallengerStampDown", {}, winAnimationClipStampDelay, 1.0f);
    Engine::Handle<TBXDailyChallengerResultsWinElements> self(this);
    // Idle starts before onComplete, so the callback finds the popup already in its resting state.
    // The callback is called even if the elements are gone by then.
    auto finish = [self, onComplete] {
        if (auto* e = self.Get()) e->PlayIdle();
        if (onComplete) onComplete();
    };
    auto* player = winAnimation.Get();
    const auto* state = player && !winAnimationClipStamp.empty()
                            ? player->Player().FindState(winAnimationClipStamp)
                            : nullptr;
    // A missing component, name, state or clip ends here, and finishing at once keeps a caller
    // that waits for onComplete from hanging.
    if (!state || !state->clip) {
        finish();
        return;
    }
    animationTweener = KVT::UI::KVTClipAnimationTweener::Create(
        player, state->clip, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, finish);
    animationTweener->Start();
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::Init(
    const KVT::UI::KVTLayout& currentLayout, const KVT::UI::KVTLayout& supportedLayouts) {
    // Only sets up the layouts. The buttons stay unbound until InitResultsInfo is called.
    KVT::UI::KVTMultiLayoutUI<Elements>::Init(currentLayout, supportedLayouts);
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::InitResultsInfo() {
    this->ForEachLayout([](Elements& e) { e.InitResultsInfo(); });
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::SetTitleText(const std::string& text) {
    this->ForEachLayout([&](Elements& e) { e.SetTitleText(text); });
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::SetMainText(const std::string& text) {
    this->ForEachLayout([&](Elements& e) { e.SetMainText(text); });
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::SetNextButtonTextWithOnClickCallback(
    const std::string& text, Action action) {
    // The action is copied for each layout. Moving it would leave the layouts after the first with
    // an empty callback.
    this->ForEachLayout([&](Elements& e) { e.SetNextButtonTextWithOnClickCallback(text, action); });
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::SetDoneButtonOnClickCallback(Action action) {
    // Kept here as well as in the elements, because the close button is handled by the controller
    // while the menu button is handled by the layout's elements.
    menuButtonClickCallback = action;
    this->ForEachLayout([&](Elements& e) { e.SetDoneButtonOnClickCallback(action); });
}

template <typename Elements>
void TBXDailyChallengerResultsController<Elements>::HandleCloseButtonClicked(
    bool userPressedCloseButton) {
    // Dismissal comes first, so the callback can open another view after this one has been told to
    // leave. The controller must survive the dismiss call, since its callback is read afterwards.
    // With userPressedCloseButton false, the popup leaves without calling back.
    if (dismiss) dismiss(*this);
    if (userPressedCloseButton && menuButtonClickCallback) menuButtonClickCallback();
}

// The template's members are defined in this source file, so other files can link only against the
// element types listed here. A new type needs its own line, placed after the definitions above.
template class TBXDailyChallengerResultsController<TBXDailyChallengerResultsLoseElements>;
template class TBXDailyChallengerResultsController<TBXDailyChallengerResultsWinElements>;

void TBXDailyChallengerResultsLoseController::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerResultsLoseController>& t) {
    using Base = KVT::UI::KVTMultiLayoutUI<TBXDailyChallengerResultsLoseElements>;
    Base::DescribeFields(t.As<Base>());
    using C = TBXDailyChallengerResultsLoseController;
    t.Field("dimmer", &C::_dimmer)
        .Field("onlyDimTablet", &C::_onlyDimTablet)
        .Field("clickingDimmerDismissesView", &C::_clickingDimmerDismissesView);
}

// Runs for each showing, so a popup shown twice plays the sound and logs the event twice. The
// toolbar hook is optional.
void TBXDailyChallengerResultsLoseController::ViewWillBeShown() {
    if (hideToolbar) hideToolbar();
    PlayDailyChallengerSound("dailyChallengerLosePopup");
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "DailyStuckPrompt",
                            nullptr);
}

void TBXDailyChallengerResultsWinController::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerResultsWinController>& t) {
    using Base = KVT::UI::KVTMultiLayoutUI<TBXDailyChallengerResultsWinElements>;
    Base::DescribeFields(t.As<Base>());
    using C = TBXDailyChallengerResultsWinController;
    t.Field("dimmer", &C::_dimmer)
        .Field("onlyDimTablet", &C::_onlyDimTablet)
        .Field("clickingDimmerDismissesView", &C::_clickingDimmerDismissesView);
}

void TBXDailyChallengerResultsWinController::Init(const KVT::UI::KVTLayout& currentLayout,
                                                  const KVT::UI::KVTLayout& supportedLayouts) {
    // The base sets up the layouts first, and then the brightness is applied to the picture in
    // each of them.
    TBXDailyChallengerResultsController::Init(currentLayout, supportedLayouts);
    ForEachLayout([](TBXDailyChallengerResultsWinElements& e) { e.InitWin(); });
}

void TBXDailyChallengerResultsWinController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& layout) {
    TBXDailyChallengerResultsController::HandleScreenSizeChanged(layout);
    // Read after the base call, so this is the layout displayed after the change. Idle starts
    // there because each layout has its own animation component and tween.
    if (auto* e = currentlyDisplayedElement) e->PlayIdle();
}

void TBXDailyChallengerResultsWinController::SetMainImage(const Engine::Sprite& picture) {
    ForEachLayout([&](TBXDailyChallengerResultsWinElements& e) { e.SetMainImage(picture); });
}

void TBXDailyChallengerResultsWinController::SetConcussionStarsVisibility(bool visible) {
    ForEachLayout([visible](TBXDailyChallengerResultsWinElements& e) {
        e.SetConcussionStarsVisibility(visible);
    });
}

// Each layout plays the stamp and gets its own copy of onComplete, so with two layouts the
// callback can run twice and has to allow for it.
void TBXDailyChallengerResultsWinController::PlayStampAnimation(Action onComplete) {
    ForEachLayout(
        [&](TBXDailyChallengerResultsWinElements& e) { e.PlayStampAnimation(onComplete); });
}

void TBXDailyChallengerResultsWinController::ViewWillBeShown() {
    if (hideToolbar) hideToolbar();
    PlayDailyChallengerSound("dailyChallengerWinPopup");
}

// Covers each layout and not only the displayed one, since a stamp leaves an idle loop running in
// each layout that has the clip.
void TBXDailyChallengerResultsWinController::ViewWillBeDismissed() {
    ForEachLayout([](TBXDailyChallengerResultsWinElements& e) { e.EndRunningClip(); });
}

}  // namespace TBX::DailyChallenges
