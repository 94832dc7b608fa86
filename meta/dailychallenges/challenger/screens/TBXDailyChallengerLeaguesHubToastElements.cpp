/*
 * Runs the toast's animation as a chain of tweens in which the completion callback of one stage
 * starts the next: AnimateToastToMenu, then Slide, Bounce and Fly. The stages share toastAnimating
 * and the list of started tweens, and ShouldContinue guards the entry to Slide, Bounce and Fly.
 * Callbacks hold a handle to the component rather than a raw pointer, so a tween that ends after
 * the toast is gone does nothing. The small source class at the end passes the hub's questions on
 * to the challenger manager.
 */
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerLeaguesHubToastElements.h"

#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAudioManager.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace TBX::DailyChallenges {

namespace {
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using KVT::UI::KVTPositionTweener;
using KVT::UI::KVTScaleTweener;

// Unscaled width of the object's rectangle. A null object or one without a RectTransform counts as
// 0, which would make Slide move the mask to x = 0.
float Width(const Engine::Object* o) {
    auto* rect = o ? Engine::UI::RectTransform::Of(*o) : nullptr;
    return rect ? rect->Size().x : 0.0f;
}

// Leaves the clip standing on its last frame: the pose is written now and the
// state keeps its end time with no speed, so nothing winds it back while the
// rest of the toast plays.
void HoldAtLastFrame(Engine::Anim::ClipAnimationComponent& animation,
                     const std::shared_ptr<const Engine::Anim::AnimationClip>& clip) {
    auto& player = animation.Player();
    auto* state = player.FindState(clip->Name());
    // A state found under the right name may still hold another clip, so the clip is added again
    // unless the state holds this very one.
    if (!state || state->clip != clip) {
        player.AddClip(clip, clip->Name());
        state = player.FindState(clip->Name());
    }
    if (!state) return;
    state->time = state->Length();
    state->speed = 0.0f;
    state->weight = 1.0f;
    state->enabled = true;
    // Sampling writes the pose at once instead of waiting for the player's next update.
    animation.Sample();
}
}  // namespace

void TBXDailyChallengerLeaguesHubToastElements::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerLeaguesHubToastElements>& t) {
    using E = TBXDailyChallengerLeaguesHubToastElements;
    t.Field("checkImageTransform", &E::checkImageTransform)
        .Field("maskContainer", &E::maskContainer)
        .Field("textBar", &E::textBar)
        .Field("checkCircle", &E::checkCircle)
        .Field("toastAnimation", &E::toastAnimation)
        .Field("toastContainer", &E::toastContainer)
        .Field("menuButton", &E::menuButton);
}

// Starts a tween and keeps it in the list, which is how CleanUp finds what to remove. A tween
// started without Hold would go on after a cancel.
void TBXDailyChallengerLeaguesHubToastElements::Hold(const KVT::UI::KVTTweenerPtr& tween) {
    if (!tween) return;
    activeToastTweeners.push_back(tween);
    tween->Start();
}

bool TBXDailyChallengerLeaguesHubToastElements::IsLeaguesHubShown() const {
    if (isLeaguesHubShown) return isLeaguesHubShown();
    const auto* ui = Leagues::TBXLeaguesUIManager::Current();
    return ui && ui->IsHubTheScreenShown();
}

// This is more than a query: when a condition fails it also calls CleanUp, so callers only need to
// return.
bool TBXDailyChallengerLeaguesHubToastElements::ShouldContinue() {
    auto* clip = toastAnimation.Get();
    const bool go =
        toastAnimating && IsLeaguesHubShown() && clip && clip->GetObject().IsActiveInHierarchy();
    if (!go) CleanUp();
    return go;
}

// Does nothing while the hub is not shown. Otherwise it ends the run, removes the held tweens and
// makes the toast transparent.
void TBXDailyChallengerLeaguesHubToastElements::CleanUp() {
    if (!IsLeaguesHubShown()) return;
    toastAnimating = false;
    for (auto& t : activeToastTweeners) t->Remove(false, false);
    activeToastTweeners.clear();
    if (auto* c = toastContainer.Get())
        if (auto* group = c->Find<Engine::UI::CanvasGroup>()) group->SetAlpha(0.0f);
}

void TBXDailyChallengerLeaguesHubToastElements::AnimateToastToMenu(Engine::Object* argMenuButton) {
    if (argMenuButton) menuButton = argMenuButton;
    // Has to come before the flag is set, because cancelling clears toastAnimating and would stop
    // the new run at Slide.
    CancelAnimation();
    toastAnimating = true;
    Engine::Handle<TBXDailyChallengerLeaguesHubToastElements> self(this);
    auto* clip = toastAnimation.Get();
    auto* state = clip ? clip->Player().DefaultClip().get() : nullptr;
    // With no default clip the slide begins directly. With no animation component at all, Slide's
    // own check fails and the run ends there.
    if (!clip || !state) {
        Slide();
        return;
    }
    clip->GetObject().SetActive(true);
    // The callback keeps its own reference to this clip, so the pose held at the end is that of
    // the clip played even if the default clip changes meanwhile.
    auto played = clip->Player().DefaultClip();
    auto tween = KVT::UI::KVTClipAnimationTweener::Create(
        clip, played, 0.0f, Easing::Linear, [self, played] {
            auto* e = self.Get();
            if (!e) return;
            if (auto* animation = e->toastAnimation.Get()) HoldAtLastFrame(*animation, played);
            e->Slide();
        });
    Hold(tween);
}

// Opens the bar with three tweens that share one delay and duration and so move in step. Only the
// bar's tween has a callback, so Bounce starts once.
void TBXDailyChallengerLeaguesHubToastElements::Slide() {
    if (!ShouldContinue()) return;
    auto* mask = maskContainer.Get();
    auto* bar = textBar.Get();
    auto* circle = checkCircle.Get();
    if (!mask || !bar || !circle) return;
    Engine::Handle<TBXDailyChallengerLeaguesHubToastElements> self(this);
    const Engine::Vector3 maskFrom = mask->GetTransform().LocalPosition();
    const Engine::Vector3 maskTo{Width(mask) / 2, maskFrom.y, maskFrom.z};
    // For a mask 200 wide at x = -20, the target is 100 and moved is 120. The circle then travels
    // 240 to the right and the bar 240 to the left.
    const float moved = maskTo.x - maskFrom.x;
    Hold(KVTPositionTweener::GetPooledTween(maskFrom, maskTo, mask, false, SLIDE_ANIMATION_DURATION,
                                            TOAST_DISMISS_DELAY));
    const Engine::Vector3 c = circle->GetTransform().LocalPosition();
    Hold(KVTPositionTweener::GetPooledTween(c, {c.x + 2 * moved, c.y, c.z}, circle, false,
                                            SLIDE_ANIMATION_DURATION, TOAST_DISMISS_DELAY));
    const Engine::Vector3 b = bar->GetTransform().LocalPosition();
    Hold(KVTPositionTweener::GetPooledTween(b, {b.x - 2 * moved, b.y, b.z}, bar, false,
                                            SLIDE_ANIMATION_DURATION, TOAST_DISMISS_DELAY,
                                            Easing::Linear, [self] {
                                                if (auto* e = self.Get()) e->Bounce();
                                            }));
}

// Starts three scale tweens together and orders them by delay: up to 1.35 times the scale until
// about 0.117 s, down to 0.8 until 0.233 s, and back to the starting scale by 0.267 s, when Fly
// follows.
void TBXDailyChallengerLeaguesHubToastElements::Bounce() {
    if (!ShouldContinue()) return;
    auto* check = checkImageTransform.Get();
    if (!check) return;
    Engine::Handle<TBXDailyChallengerLeaguesHubToastElements> self(this);
    const Engine::Vector3 s = check->GetTransform().LocalScale();
    const float half = CHECK_BOUNCE_ANIMATION_DURATION / 2;
    Hold(KVTScaleTweener::GetPooledTween(s, s * 1.35f, check, false, half, 0.0f, Easing::QuadIn));
    Hold(KVTScaleTweener::GetPooledTween(s * 1.35f, s * 0.8f, check, false, half, half,
                                         Easing::QuadOut));
    Hold(KVTScaleTweener::GetPooledTween(s * 0.8f, s, check, false, CHECK_RESET_ANIMATION_DURATION,
                                         CHECK_BOUNCE_ANIMATION_DURATION, Easing::Linear, [self] {
                                             if (auto* e = self.Get()) e->Fly();
                                         }));
}

Engine::Vector3 TBXDailyChallengerLeaguesHubToastElements::GetMenuButtonPosition() const {
    auto* button = menuButton.Get();
    if (!button) return {};
    auto* rect = Engine::UI::RectTransform::Of(*button);
    // The height is scaled to world units because Position is a world position. A height of 80 at
    // scale 0.5 gives 40, so the target lies 20 above the button's position.
    const float h = rect ? rect->Size().y * button->GetTransform().LossyScale().y : 0.0f;
    const Engine::Vector3 p = button->GetTransform().Position();
    return {p.x, p.y + h / 2, p.z};
}

void TBXDailyChallengerLeaguesHubToastElements::Fly() {
    if (!ShouldContinue()) return;
    auto* container = toastContainer.Get();
    if (!container) return;
    if (auto* audio = KVT::Common::KVTIAudioManager::instance())
        audio->PlayCoreSound("newGoalsFlyUp", {}, 0.0f, 1.0f);
    // Uses world positions, unlike the local ones in Slide, since the container and the button
    // need not share a parent.
    Hold(KVTPositionTweener::GetPooledTween(
        container->GetTransform().Position(), GetMenuButtonPosition(), container, true,
        GO_TO_GOALBUTTON_ANIMATION_DURATION, POST_BOUNCE_DELAY, Easing::QuadOut));
    // The fade ends 0.3 s after this point and the flight 0.55 s after it, so the toast vanishes
    // on the way. The seen date is written when the fade completes, and without a canvas group
    // there is no fade to write it.
    if (auto* group = container->Find<Engine::UI::CanvasGroup>())
        Hold(KVT::UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
            1.0f, 0.0f, group, FADE_DURATION, FADE_DELAY, Easing::Linear, [] {
                if (auto* manager = TBXDailyChallengerManager::TBXInstance())
                    manager->SetLastSeenLeaguesHubToastDate();
            }));
}

void TBXDailyChallengerLeaguesHubToastElements::CancelAnimation() {
    // Cleared here too because CleanUp returns early when the hub is not shown. Any callback still
    // to come then stops at ShouldContinue.
    toastAnimating = false;
    CleanUp();
    if (auto* clip = toastAnimation.Get()) clip->Player().Stop();
}

bool TBXDailyChallengerLeaguesHubToastSource::ShouldShowLeaguesHubDailyChallengerToast() const {
    return manager_.ShouldShowLeaguesHubDailyChallengerToast();
}

void TBXDailyChallengerLeaguesHubToastSource::SetLastSeenLeaguesHubToastDate(
    KVT::System::DateTime /*day*/) {
    manager_.SetLastSeenLeaguesHubToastDate();
}

}  // namespace TBX::DailyChallenges
