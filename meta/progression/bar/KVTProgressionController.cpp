/*
 * Drives the XP bar across its layouts: it answers their questions from the progression source,
 * slides and fades the displayed one and runs an award in it. The flag visible changes when a show
 * or hide begins, not when its tween ends, and later calls go by that flag. A show, a hide and an
 * award each have one stored callback, which is moved out before it is called. Interactability,
 * badges and the gradient go to every built layout, so they do not depend on which one is
 * displayed. Init must run first, since it builds the layouts.
 */
#include "meta/progression/bar/KVTProgressionController.h"

#include "content/localization/KVTLocalization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Progression {

namespace {

// Null when the layout has no presentation target or the target has no RectTransform; callers then
// leave out the movement.
Engine::UI::RectTransform* TargetRect(KVTProgressionElements& e) {
    return e.presentationTarget ? e.presentationTarget->Find<Engine::UI::RectTransform>() : nullptr;
}

}  // namespace

void KVTProgressionController::DescribeFields(Engine::FieldTable<KVTProgressionController> t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTProgressionElements>>());
    t.Field("showHideDuration", &KVTProgressionController::showHideDuration)
        .Field("tweenAlpha", &KVTProgressionController::tweenAlpha)
        .Field("tweenPosition", &KVTProgressionController::tweenPosition);
}

void KVTProgressionController::Init(const UI::KVTLayout& currentLayout,
                                    const UI::KVTLayout& supportedLayouts) {
    // Set before anything asks HasProgression, which reads progMan; the new-titles test below
    // already depends on it.
    progMan = KVTIProgressionBarSource::instance();
    CreateElementsForLayout(&currentLayout, &supportedLayouts);
    const bool newTitles = HasProgression() && progMan->GetNumNewTitles() > 0;
    for (auto* e : instancedLayouts) {
        e->titlesSource = progMan;
        PrepareLayout(*e);
        e->Init(*this);
        e->SetTitleBadgeVisible(newTitles && isInteractable);
        e->GetObject().SetActive(false);
    }
    // The layout a show brings in; hidden until then.
    currentlyDisplayedElement = GetMatchingLayout(currentLayout);
}

// ---------------------------------------------------------------------------
// The data source

std::string KVTProgressionController::GetCurrentTitle() {
    return HasProgression() ? progMan->GetPlayerTitleWithLevel()
                            : Content::KVTLocalization::Get(Content::LocKey::KVT::ANONYMOUS);
}

std::uint32_t KVTProgressionController::GetXpSinceLevel() {
    return HasProgression() ? progMan->GetDisplayExpSinceLevel() : FALLBACK_XP_SINCE_LEVEL;
}

std::uint32_t KVTProgressionController::GetXpToNextLevel() {
    // A level's threshold is the XP that leaves the level before it, so a bar displaying level 4
    // asks for the threshold of level 5.
    return HasProgression() ? progMan->GetExpThresholdForLevel(progMan->GetDisplayLevel() + 1)
                            : FALLBACK_XP_FOR_LEVEL;
}

std::uint32_t KVTProgressionController::GetCurrentLevel() {
    return HasProgression() ? progMan->GetDisplayLevel() : 1;
}

std::uint32_t KVTProgressionController::GetXpForLevel(std::uint32_t playerLevel) {
    return HasProgression() ? progMan->GetExpThresholdForLevel(playerLevel) : FALLBACK_XP_FOR_LEVEL;
}

void KVTProgressionController::SetTitlePopupVisible(bool isVisible) {
    // Repeated calls with the same state stop here, so titlePopupOpened runs only on a change from
    // closed to open.
    if (isVisible == titlePopupVisible) return;
    titlePopupVisible = isVisible;
    if (isVisible) {
        if (titlePopupOpened) titlePopupOpened();
    } else {
        // Closing puts the scroll position back to its initial -1. While the list stays open the
        // value is kept, so another layout can take it over.
        titlePopupScroll = -1.0f;
    }
}

// ---------------------------------------------------------------------------
// Show and hide

void KVTProgressionController::StopShowHideTweens() {
    if (alphaTween) alphaTween->Remove(false, false);
    if (positionTween) positionTween->Remove(false, false);
    alphaTween.reset();
    positionTween.reset();
}

void KVTProgressionController::ShowProgressionUI(const UI::KVTLayout& layout, bool interactable,
                                                 std::function<void()> showCallback) {
    // Covers the case where Init found no layout matching the screen.
    if (!currentlyDisplayedElement) currentlyDisplayedElement = GetMatchingLayout(layout, true);
    auto* e = currentlyDisplayedElement;
    // Already shown, or still sliding in: only interactability is updated, and the callback runs
    // at once without waiting for a running tween.
    if (visible) {
        if (interactable != isInteractable) SetInteractable(interactable);
        if (showCallback) showCallback();
        return;
    }
    // With no layout to show, the callback still runs, so a caller waiting for the show is not
    // left hanging.
    if (!e) {
        if (showCallback) showCallback();
        return;
    }
    BringToFront();
    e->GetObject().SetActive(true);
    SetInteractable(interactable);
    ReloadView();
    showCompleteCallback = std::move(showCallback);
    // A hide may still be running; its tweens have to go before new ones drive the same alpha and
    // position.
    StopShowHideTweens();
    const auto alphaEasing = static_cast<UI::KVTTweenerBase::TweenEasing>(tweenAlpha);
    const auto positionEasing = static_cast<UI::KVTTweenerBase::TweenEasing>(tweenPosition);
    if (auto* group = e->_showHideCanvasGroup.Get()) {
        alphaTween = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
            0.0f, 1.0f, group, showHideDuration, 0.0f, alphaEasing);
        alphaTween->Start();
    }
    visible = true;
    e->InvalidateSafeAreaSize();
    const Engine::Vector2 to = e->GetFinalAnchorPosition();
    // The tween's completion holds a handle instead of this, and does nothing if the controller is
    // gone by then.
    Engine::Handle<KVTProgressionController> self(this);
    auto shown = [self] {
        auto* c = self.Get();
        if (!c) return;
        // Moved out and cleared before the call, so a callback that starts another show can store
        // a new one without it being erased here.
        auto done = std::move(c->showCompleteCallback);
        c->showCompleteCallback = nullptr;
        if (done) done();
    };
    if (auto* rect = TargetRect(*e); rect && showHideDuration > 0.0f) {
        // The slide starts at the layout's offset less its top offset: with 200 and 30 it runs
        // from y 170 to the final anchor position.
        positionTween = std::make_shared<UI::KVTAnchoredPositionTweener>(
            Engine::Vector2{0.0f, e->_showHideYOffset - e->topOffset}, to, rect, showHideDuration,
            0.0f, positionEasing, shown);
        positionTween->Start();
    } else {
        // Without a slide the end state is set directly: final position, full alpha, and
        // completion within this call.
        if (auto* r = TargetRect(*e)) r->SetAnchoredPosition(to);
        if (auto* group = e->_showHideCanvasGroup.Get()) group->SetAlpha(1.0f);
        shown();
    }
    UpdateDailyStreakUITracker();
}

void KVTProgressionController::HideProgressionUI(std::function<void()> hideCallback) {
    auto* e = currentlyDisplayedElement;
    // With no layout, or a bar already hidden or sliding out, the request is ignored and
    // hideCallback is not called.
    if (!e || !visible) return;
    StopShowHideTweens();
    hideCompleteCallback = std::move(hideCallback);
    const auto alphaEasing = static_cast<UI::KVTTweenerBase::TweenEasing>(tweenAlpha);
    const auto positionEasing = static_cast<UI::KVTTweenerBase::TweenEasing>(tweenPosition);
    if (auto* group = e->_showHideCanvasGroup.Get()) {
        alphaTween = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
            1.0f, 0.0f, group, showHideDuration, 0.0f, alphaEasing);
        alphaTween->Start();
    }
    visible = false;
    e->InvalidateSafeAreaSize();
    const Engine::Vector2 from = e->GetFinalAnchorPosition();
    Engine::Handle<KVTProgressionController> self(this);
    // The layout being hidden is captured by handle, because a screen change during the tween can
    // make another one the displayed layout.
    Engine::Handle<KVTProgressionElements> layout(e);
    auto hidden = [self, layout] {
        auto* c = self.Get();
        if (!c) return;
        // If the bar was shown again in the meantime, the layout must stay active and its titles
        // list open; only the callback is still due.
        if (!c->visible) {
            c->titlePopupVisible = false;
            if (auto* l = layout.Get()) {
                l->HideTitlesView(false);
                l->GetObject().SetActive(false);
            }
        }
        auto done = std::move(c->hideCompleteCallback);
        c->hideCompleteCallback = nullptr;
        if (done) done();
    };
    if (auto* rect = TargetRect(*e); rect && showHideDuration > 0.0f) {
        const Engine::Vector2 at = rect->AnchoredPosition();
        // The end point is the current position raised by the offset: from y -20 with an offset of
        // 200 the bar leaves to y 180.
        positionTween = std::make_shared<UI::KVTAnchoredPositionTweener>(
            from, Engine::Vector2{at.x, at.y + e->_showHideYOffset}, rect, showHideDuration, 0.0f,
            positionEasing, hidden);
        positionTween->Start();
    } else {
        hidden();
    }
}

void KVTProgressionController::SetInteractable(bool interactable) {
    isInteractable = interactable;
    for (auto* e : instancedLayouts) e->SetInteractable(interactable);
}

void KVTProgressionController::ReloadView() {
    if (auto* e = currentlyDisplayedElement) e->ReloadViewData();
}

void KVTProgressionController::ShowTitlesUnlocked() {
    const std::string title = GetCurrentTitle();
    for (auto* e : instancedLayouts) e->SetTitleText(title);
}

std::optional<float> KVTProgressionController::VisibleHeight() const {
    // Since visible drops when a hide begins, there is no height to report even while the bar is
    // still sliding out.
    if (!visible || !currentlyDisplayedElement) return std::nullopt;
    return currentlyDisplayedElement->GetHeight();
}

Engine::Object* KVTProgressionController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->presentationTarget.Get()
                                     : nullptr;
}

// ---------------------------------------------------------------------------
// The award

void KVTProgressionController::StartProgressionAnimation(Engine::Handle<Engine::Object> origin,
                                                         std::uint32_t amount,
                                                         std::function<void()> onComplete) {
    // An unset handle still counts as one origin, because the other overload only checks that the
    // list is not empty.
    StartProgressionAnimation(std::vector<Engine::Handle<Engine::Object>>{origin}, amount,
                              std::move(onComplete));
}

void KVTProgressionController::StartProgressionAnimation(
    const std::vector<Engine::Handle<Engine::Object>>& origins, std::uint32_t amount,
    std::function<void()> onComplete) {
    auto* e = currentlyDisplayedElement;
    // An ignored request returns before the callback is stored, so it cannot replace the callback
    // of a running award; its own onComplete is not called.
    if (!e || origins.empty() ||
        e->currentAnimationState() != KVTProgressionElements::AnimState::Done)
        return;
    animationCompleteCallback = std::move(onComplete);
    awardingLayout = e;
    e->StartProgressAnimation(origins, amount);
}

bool KVTProgressionController::IsAnimating() const {
    // Asks the layout the award was started in, which need not be the displayed one.
    const auto* e = awardingLayout.Get();
    return e && e->currentAnimationState() != KVTProgressionElements::AnimState::Done;
}

void KVTProgressionController::DoUpdate(Common::KVTTimeVals timeVals) {
    auto* e = currentlyDisplayedElement;
    if (!e) return;
    const bool wasAnimating = e->currentAnimationState() != KVTProgressionElements::AnimState::Done;
    if (wasAnimating) e->UpdateProgressAnimation(timeVals.deltaGameTime());
    // An award that ended here (also one its particles cancelled) calls back once.
    if (awardingLayout.Get() == e &&
        e->currentAnimationState() == KVTProgressionElements::AnimState::Done) {
        // Both the layout and the callback are cleared before the call, so the callback can start
        // the next award at once without losing its state.
        awardingLayout = {};
        auto done = std::move(animationCompleteCallback);
        animationCompleteCallback = nullptr;
        if (done) done();
    }
}

void KVTProgressionController::CancelAnimation(bool useOnCompleteCallback) {
    for (auto* e : instancedLayouts)
        if (e->currentAnimationState() != KVTProgressionElements::AnimState::Done)
            e->CompleteProgressAnimation(true);
    // With no awarding layout, DoUpdate will not call back for the cancelled award a second time.
    awardingLayout = {};
    // Here the callback stays stored but uncalled, until a new award replaces it, a cancel with
    // true calls it, or CancelProgressionAnimationCompleteCallback clears it.
    if (!useOnCompleteCallback) return;
    auto done = std::move(animationCompleteCallback);
    animationCompleteCallback = nullptr;
    if (done) done();
}

void KVTProgressionController::EndAwardsOutsideDisplayedLayout() {
    // Only the displayed layout is advanced: an award left in another one is
    // ended as cancelled, and its caller is called back so it does not wait.
    auto* awarding = awardingLayout.Get();
    if (awarding && awarding != currentlyDisplayedElement) CancelAnimation(true);
}

void KVTProgressionController::ShowShortenedAnimationGradient(bool withAnimation) {
    for (auto* e : instancedLayouts) e->ShowShortenedAnimationGradient(withAnimation);
}

void KVTProgressionController::HideShortenedAnimationGradient(bool withAnimation) {
    for (auto* e : instancedLayouts) e->HideShortenedAnimationGradient(withAnimation);
}

void KVTProgressionController::SetGenderSelectionAvailable(bool available) {
    for (auto* e : instancedLayouts) e->SetGenderSelectionAvailable(available);
}

Engine::Object* KVTProgressionController::GetCoinIconTransform() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetCoinIconTransform() : nullptr;
}

// ---------------------------------------------------------------------------
// The daily-streak tracker

void KVTProgressionController::UpdateDailyStreakUITracker() {
    const bool available = Common::KVTIDailyStreakManager::IsFeatureAvailable();
    const auto* streak = Common::KVTIDailyStreakManager::instance();
    // The order of the tests matters: streak is only read once the feature is known to be
    // available. A pending freeze award holds the badge back.
    const bool badge =
        available && streak->ShouldShowUITrackerBadge() && !streak->IsFreezeAwardPending();
    for (auto* e : instancedLayouts) e->UpdateDailyStreakUITracker(available, badge);
}

void KVTProgressionController::AttachBadgeToUITracker() {
    if (!Common::KVTIDailyStreakManager::IsFeatureAvailable()) return;
    for (auto* e : instancedLayouts) e->AttachBadgeToUITracker();
}

void KVTProgressionController::RemoveUITrackerBadge() {
    if (!Common::KVTIDailyStreakManager::IsFeatureAvailable()) return;
    for (auto* e : instancedLayouts) e->RemoveUITrackerBadge();
}

// ---------------------------------------------------------------------------
// Screen changes

void KVTProgressionController::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    auto* e = GetMatchingLayout(layout, true);
    // Must be set before the next call, which compares the awarding layout with the displayed one.
    currentlyDisplayedElement = e;
    EndAwardsOutsideDisplayedLayout();
    if (e) {
        // Brings the incoming layout in line with the bar's state without a tween. If the bar is
        // shown, an inactive layout appears at full alpha in its final position with fresh
        // figures; if a hide has begun, a layout that is still active is switched off at once.
        if (e->GetObject().IsActiveSelf() != visible) {
            // Its award ends before the layout changes its active state, and the caller waiting
            // for that award is called back.
            if (e->currentAnimationState() != KVTProgressionElements::AnimState::Done)
                CancelAnimation(true);
            e->GetObject().SetActive(visible);
            if (auto* group = e->_showHideCanvasGroup.Get()) group->SetAlpha(visible ? 1.0f : 0.0f);
            e->InvalidateSafeAreaSize();
            if (auto* rect = TargetRect(*e)) rect->SetAnchoredPosition(e->GetFinalAnchorPosition());
            if (visible) e->ReloadViewData();
        }
        e->HandleScreenSizeChanged();
    }
    // Every layout is told, displayed or not, and only after the displayed one has handled the new
    // size.
    for (auto* l : instancedLayouts) l->UpdateProgressionAnimationsFromRotation();
}

void KVTProgressionController::OnDestroyed() {
    // Keeps a show or hide in progress from being driven on after the controller is destroyed.
    StopShowHideTweens();
}

}  // namespace KVT::Progression
