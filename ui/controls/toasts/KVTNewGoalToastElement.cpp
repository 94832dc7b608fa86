/*
 * Plays the new-goal toast as a chain of steps: after a delay the parts slide, the toast's check
 * bounces, the toast flies to the goals button while fading, the button's check bounces and a
 * badge appears. Each step starts its tweeners, and the last one's callback leads to the next step
 * through Continue, which stops the chain when it should no longer run. Every way out passes
 * through CleanUpAnimations, which hides the toast and puts its parts back. The controller starts
 * the chain once its view is shown and cuts it short when the screen size changes.
 */
#include "ui/controls/toasts/KVTNewGoalToastElement.h"

#include "engine/ui/CanvasGroup.h"
#include "foundations/engine_bound/KVTBezierCurve.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/toasts/KVTGoalProgressToastElement.h"
#include "ui/controls/toasts/KVTGoalToastHost.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

using Easing = KVTTweenerBase::TweenEasing;

void KVTNewGoalToastElement::DescribeFields(Engine::FieldTable<KVTNewGoalToastElement>& t) {
    using E = KVTNewGoalToastElement;
    auto base = t.As<KVTToastElement>();
    KVTToastElement::DescribeFields(base);
    t.Field("checkImageTransform", &E::checkImageTransform)
        .Field("maskContainer", &E::maskContainer)
        .Field("textBar", &E::textBar)
        .Field("checkCircle", &E::checkCircle)
        .Field("yOffsetFromToolbar", &E::yOffsetFromToolbar);
}

void KVTNewGoalToastElement::ConfigToast(const KVTToastConfig& config) {
    // A clean-up left the toast transparent until it is configured again.
    if (auto* group = TargetGroup()) group->SetAlpha(1);
    KVTToastElement::ConfigToast(config, false);
    PlaceAboveToolbar(GetObject(), yOffsetFromToolbar);
}

void KVTNewGoalToastElement::SetToastText(const KVTToastConfig& config) {
    if (auto* label = toastLabel.Get()) label->SetText(config.text);
}

// A view about to show ends the chain at the next step boundary. Without a UI manager only the
// flag decides.
bool KVTNewGoalToastElement::shouldContinueAnimating() const {
    KVTUIManagerBaseCore* ui = KVTUIControlsHost::UIManager();
    return _animating && !(ui && ui->WillAnyViewBeShowing());
}

// Gate between steps: callbacks come here and do not call the next step directly, so a stopped
// chain is cleaned up and goes no further.
void KVTNewGoalToastElement::Continue(void (KVTNewGoalToastElement::*step)()) {
    if (shouldContinueAnimating())
        (this->*step)();
    else
        CleanUpAnimations();
}

// Keeps the tweener in activeTweeners before starting it, so that a clean-up or destruction can
// still remove it while it runs.
KVTTweenerPtr KVTNewGoalToastElement::Track(KVTTweenerPtr tweener) {
    activeTweeners.push_back(tweener);
    tweener->Start();
    return tweener;
}

Engine::UI::CanvasGroup* KVTNewGoalToastElement::TargetGroup() const {
    Engine::Object* target = presentationTarget.Get();
    return target ? target->Find<Engine::UI::CanvasGroup>() : nullptr;
}

// The flag must be up before the timer fires, since Continue tests it. A timer still waiting is
// stopped first, so a second call restarts the delay and does not run two chains.
void KVTNewGoalToastElement::StartAnimatingAfterDelay(bool goalButtonInHeader) {
    isGoalButtonInHeader = goalButtonInHeader;
    _animating = true;
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return;
    if (delayTimer) delayTimer->Stop();
    // The callback holds a handle, not this, because the element may be destroyed during the
    // delay.
    Engine::Handle<KVTNewGoalToastElement> self(this);
    delayTimer = timers->StartCountdownTimer(ANIMATION_DELAY, [self](Timer::KVTTimerBase&) {
        if (auto* e = self.Get()) {
            // The timer that is firing is let go first, so a clean-up reached from Continue does
            // not stop it from within its own callback.
            e->delayTimer.reset();
            e->Continue(&KVTNewGoalToastElement::Slide);
        }
    });
}

// Needs all the parts and the mask's rectangle; if one is absent the animation is given up before
// any position is saved. The positions are saved before the first move, because clean-up restores
// them.
void KVTNewGoalToastElement::Slide() {
    activeTweeners.clear();
    Engine::Object* mask = maskContainer.Get();
    Engine::Object* bar = textBar.Get();
    Engine::Object* circle = checkCircle.Get();
    Engine::Object* target = presentationTarget.Get();
    auto* maskRect = mask ? Engine::UI::RectTransform::Of(*mask) : nullptr;
    if (!mask || !bar || !circle || !target || !maskRect) {
        CleanUpAnimations();
        return;
    }
    containerMaskOriginalPosition = mask->GetTransform().LocalPosition();
    textBarOriginalPosition = bar->GetTransform().LocalPosition();
    checkCircleOriginalPosition = circle->GetTransform().LocalPosition();
    presentationTargetOriginalPosition = target->GetTransform().Position();
    setOriginalPositions = true;

    const float w = maskRect->Size().x;
    // d is how far the mask has to travel to reach x = w / 2. The circle goes twice that way and
    // the text bar twice the opposite way: with w = 400 and the mask at -100, d is 300, so the
    // mask ends at 200, the circle moves by +600 and the bar by -600.
    const float d = w / 2 - containerMaskOriginalPosition.x;
    auto moveX = [](Engine::Vector3 p, float x) { return Engine::Vector3{x, p.y, p.z}; };
    const Engine::Vector3 m = containerMaskOriginalPosition, c = checkCircleOriginalPosition,
                          b = textBarOriginalPosition;
    Track(KVTPositionTweener::GetPooledTween(m, moveX(m, w / 2), mask, false,
                                             SLIDE_ANIMATION_DURATION));
    Track(KVTPositionTweener::GetPooledTween(c, moveX(c, c.x + 2 * d), circle, false,
                                             SLIDE_ANIMATION_DURATION));
    Engine::Handle<KVTNewGoalToastElement> self(this);
    // All three slides last equally long, and only this one carries the callback, so the next step
    // starts once.
    Track(KVTPositionTweener::GetPooledTween(
        b, moveX(b, b.x - 2 * d), bar, false, SLIDE_ANIMATION_DURATION, 0.0f, Easing::Linear,
        [self] {
            if (auto* e = self.Get()) e->Continue(&KVTNewGoalToastElement::BounceToastCheck);
        }));
}

void KVTNewGoalToastElement::Bounce(Engine::Object& target,
                                    void (KVTNewGoalToastElement::*next)()) {
    activeTweeners.clear();
    const Engine::Vector3 s = target.GetTransform().LocalScale();
    const float half = CHECK_BOUNCE_ANIMATION_DURATION / 2;
    Track(
        KVTScaleTweener::GetPooledTween(s, s * 1.35f, &target, false, half, 0.0f, Easing::QuadIn));
    Track(KVTScaleTweener::GetPooledTween(s * 1.35f, s * 0.8f, &target, false, half, half,
                                          Easing::QuadOut));
    Engine::Handle<KVTNewGoalToastElement> self(this);
    Track(KVTScaleTweener::GetPooledTween(
        s * 0.8f, s, &target, false, CHECK_RESET_ANIMATION_DURATION,
        CHECK_BOUNCE_ANIMATION_DURATION, Easing::Linear, [self, next] {
            if (auto* e = self.Get()) e->Continue(next);
        }));
}

// Without a check image there is nothing to bounce, so the chain moves straight on to the flight.
void KVTNewGoalToastElement::BounceToastCheck() {
    if (Engine::Object* check = checkImageTransform.Get())
        Bounce(*check, &KVTNewGoalToastElement::Fly);
    else
        Fly();
}

// Looks the button up afresh on each call, since it can go away between steps. The check is child
// 1 in the header and child 0 in the toolbar, so the header's button needs at least two children;
// otherwise the result is null.
Engine::Object* KVTNewGoalToastElement::GoalButtonCheck() const {
    auto* host = KVTGoalToastHost::instance();
    if (!host) return nullptr;
    Engine::Object* button =
        isGoalButtonInHeader ? (host->headerSettingsButton ? host->headerSettingsButton() : nullptr)
                             : (host->toolbarGoalsButton ? host->toolbarGoalsButton() : nullptr);
    const std::size_t index = isGoalButtonInHeader ? 1 : 0;
    if (!button || button->ChildCount() <= index) return nullptr;
    return &button->Children()[index];
}

void KVTNewGoalToastElement::Fly() {
    activeTweeners.clear();
    KVTUIControlsHost::PlayAudioHook("newGoalsFlyUp");
    Engine::Object* target = presentationTarget.Get();
    Engine::Object* check = GoalButtonCheck();
    if (!target || !check) {
        CleanUpAnimations();
        return;
    }
    // Start and end are world positions, unlike the local ones in Slide, because the toast and the
    // button have different parents or may have.
    const Engine::Vector3 s = target->GetTransform().Position();
    const Engine::Vector3 e = check->GetTransform().Position();
    const float fx = isGoalButtonInHeader ? 0.25f : 0.75f;
    const float fy = isGoalButtonInHeader ? 0.75f : 0.25f;
    // The control point bends the path: towards the header the toast rises first, towards the
    // toolbar it goes sideways first. From (0, 0) to (400, 800) the point is (100, 600) for the
    // header and (300, 200) for the toolbar.
    const Engine::Vector3 control{s.x + (e.x - s.x) * fx, s.y + (e.y - s.y) * fy, e.z};
    Engine::Handle<KVTNewGoalToastElement> self(this);
    Track(KVTBezierCurvePositionTweener::GetPooledTween(
        s, control, e, target, true, GO_TO_GOALBUTTON_ANIMATION_DURATION, POST_BOUNCE_DELAY,
        Easing::QuadOut, [self] {
            if (auto* el = self.Get()) el->Continue(&KVTNewGoalToastElement::BounceButtonCheck);
        }));
    // The fade runs beside the flight on its own delay and carries no callback, so a target
    // without a canvas group still flies and finishes.
    if (auto* group = TargetGroup())
        Track(KVTCanvasGroupAlphaTweener::GetPooledTween(1.0f, 0.0f, group, FADE_DURATION,
                                                         FADE_DELAY));
}

// If the button's check has gone during the flight, the bounce is skipped but the badge step still
// runs.
void KVTNewGoalToastElement::BounceButtonCheck() {
    if (Engine::Object* check = GoalButtonCheck())
        Bounce(*check, &KVTNewGoalToastElement::Badge);
    else
        Badge();
}

// Last step of the chain: the badge goes to whichever button the toast flew to, and the clean-up
// follows even without a host.
void KVTNewGoalToastElement::Badge() {
    if (auto* host = KVTGoalToastHost::instance()) {
        if (isGoalButtonInHeader) {
            if (host->showHeaderSettingsBadge) host->showHeaderSettingsBadge();
        } else if (host->attachToolbarGoalsBadge) {
            host->attachToolbarGoalsBadge();
        }
    }
    CleanUpAnimations();
}

// May be called at any point of the chain, also before Slide. The flag drops first, so a Continue
// that comes later starts no further step.
void KVTNewGoalToastElement::CleanUpAnimations() {
    _animating = false;
    if (delayTimer) delayTimer->Stop();
    delayTimer.reset();
    // The list is moved out before the loop, so anything that Remove sets off cannot alter the
    // list being walked.
    auto tweeners = std::move(activeTweeners);
    activeTweeners.clear();
    for (auto& t : tweeners)
        if (t && !t->tweenCompleted()) t->Remove(true, false);
    if (auto* group = TargetGroup()) group->SetAlpha(0);
    // Until Slide has saved the positions there is nothing to restore, and the parts stay where
    // they are.
    if (setOriginalPositions) {
        if (auto* o = maskContainer.Get())
            o->GetTransform().SetLocalPosition(containerMaskOriginalPosition);
        if (auto* o = textBar.Get()) o->GetTransform().SetLocalPosition(textBarOriginalPosition);
        if (auto* o = checkCircle.Get())
            o->GetTransform().SetLocalPosition(checkCircleOriginalPosition);
        if (auto* o = presentationTarget.Get()) {
            o->GetTransform().SetPosition(presentationTargetOriginalPosition);
        }
    }
}

// Stops the timer and the tweeners but, unlike CleanUpAnimations, leaves positions and alpha
// alone, as the objects may be going away too.
void KVTNewGoalToastElement::OnDestroyed() {
    if (delayTimer) delayTimer->Stop();
    for (auto& t : activeTweeners)
        if (t) t->Remove(false, false);
    activeTweeners.clear();
}

// [controller]

void KVTNewGoalToastController::DescribeFields(Engine::FieldTable<KVTNewGoalToastController>& t) {
    auto base = t.As<KVTToastController>();
    KVTToastController::DescribeFields(base);
    t.Field("isGoalButtonInHeader", &KVTNewGoalToastController::isGoalButtonInHeader);
}

void KVTNewGoalToastController::ViewWillBeShown() {
    KVTUIControlsHost::PlayAudioHook("newGoalsNotify");
}

// The chain starts only once the view is shown; a current element of another kind gives null and
// is left alone.
void KVTNewGoalToastController::ViewWasShown() {
    if (auto* e = currentElementAsNewGoal()) e->StartAnimatingAfterDelay(isGoalButtonInHeader);
}

// The saved positions and running tweeners belong to the old size, so after the base class has
// handled the change the animation is ended, not resumed.
void KVTNewGoalToastController::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTToastController::HandleScreenSizeChanged(layout);
    if (auto* e = currentElementAsNewGoal()) e->CleanUpAnimations();
}

}  // namespace KVT::UI
